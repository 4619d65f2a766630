#pragma once
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "sdk/VQLogger.h"

namespace VQUtils {

// Reachability and simple HTTP calls of the SDK: a blocking GET, a blocking file download that
// can be stopped, and a form POST either blocking or over frames. Kept for the whole run (the
// first instance wins); its members are static, so callers need no instance.
class VQNetwork : public engine::Component {
public:
    // One form field.
    struct UrlParam {
        std::string name;
        std::string value;
    };

    struct Statics {
        engine::Ref<VQNetwork> Instance;
        // Set to stop a running download. Atomic because a download blocks the main thread, so
        // the stop comes from elsewhere.
        std::atomic<bool> stopDownload = false;
        std::string postRequestResult;
        engine::Event<> ErrorWebDownload;
        VQLogger vqLogger = VQLogger::GetInstance("VQNetwork: ");
        // Time limits of the blocking calls; tests shorten them.
        int requestTimeoutMs = 10000;
        int downloadTimeoutMs = 300000;
    };
    static Statics& S();

    static constexpr const char* kUserAgent = "User-Agent=Mozilla/5.0 Firefox/1.0.7";
    static constexpr std::size_t kDownloadChunkBytes = 262144;

    // True when the device reports a carrier data network or a local network; sends nothing.
    static bool IsConnected();
    // Blocking GET of url + urlParams. A web failure (no connection, time-out, an error status)
    // raises ErrorWebDownload and gives "".
    static std::string GetRequest(const std::string& url, const std::string& urlParams);
    // Blocking download of url + urlParams into the file at the path: "Downloaded file : " + the
    // path, or "" when stopped (then no file is left under that path). A failure throws
    // std::runtime_error and leaves an earlier file there as it was.
    static std::string FileGetRequest(const std::string& url, const std::string& urlParams,
                                      const std::string& filePathToDownload);
    static void StopDownload();
    // Blocking form POST, one field per parameter in order, limited like the GET:
    // postRequestResult := the body (empty when no answer came), which is also returned.
    static std::string PostRequest(const std::string& url, const std::vector<UrlParam>& urlParams);
    // The same POST over frames, for a component to start; stores the body in postRequestResult.
    static engine::Routine PostRequestOverFrames(std::string url, std::vector<UrlParam> urlParams);

    void Awake() override;
};

}  // namespace VQUtils
