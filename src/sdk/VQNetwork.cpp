/*
 * Sends the SDK's HTTP traffic through engine requests whose time limits come from the shared
 * statics. The blocking GET reports a failure by event and an empty string, a download lets its
 * failure leave as an exception, and both POSTs store whatever body they get in postRequestResult
 * without checking the outcome. A running download polls stopDownload, which StopDownload sets and
 * the end of the download clears.
 */
#include "sdk/VQNetwork.h"

#include <memory>
#include <utility>

#include "platform/core/KeepFirstInstance.h"
#include "platform/core/RunState.h"
#include "platform/net/FileDownload.h"
#include "platform/net/WebRequest.h"
#include "platform/system/Application.h"

namespace VQUtils {

namespace {
constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

// Dividing by a double keeps parts of a second: 1500 gives 1.5, and the default request limit of
// 10000 gives 10.
double Seconds(int milliseconds) { return milliseconds / 1000.0; }

std::shared_ptr<engine::WebRequest> FormPost(const std::string& url,
                                             const std::vector<VQNetwork::UrlParam>& urlParams) {
    std::vector<std::pair<std::string, std::string>> fields;
    fields.reserve(urlParams.size());
    for (const auto& p : urlParams) fields.emplace_back(p.name, p.value);
    auto request = engine::WebRequest::PostForm(url, fields);
    request->SetTimeout(Seconds(VQNetwork::S().requestTimeoutMs));
    return request;
}

// Clears the stop flag however the download ends, so that a failed download does not stop the next.
struct ClearStopOnExit {
    ~ClearStopOnExit() { VQNetwork::S().stopDownload = false; }
};
}  // namespace

VQNetwork::Statics& VQNetwork::S() { return engine::PerRun<Statics>(); }

bool VQNetwork::IsConnected() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

std::string VQNetwork::GetRequest(const std::string& url, const std::string& urlParams) {
    auto request = engine::WebRequest::Get(url + urlParams);
    request->SetRequestHeader("User-Agent", kUserAgent);
    request->SetRequestHeader("Content-Type", kFormContentType);
    request->SetTimeout(Seconds(S().requestTimeoutMs));
    if (request->SendBlocking() != engine::WebRequestResult::Success) {
        S().ErrorWebDownload.Raise();
        return "";
    }
    return request->Text();
}

std::string VQNetwork::FileGetRequest(const std::string& url, const std::string& urlParams,
                                      const std::string& filePathToDownload) {
    auto& s = S();
    // Declared before the download and so destroyed after it: the flag is cleared on a return and
    // on an exception alike.
    const ClearStopOnExit clearStop;
    engine::FileDownload download(url + urlParams, filePathToDownload, kDownloadChunkBytes);
    download.SetRequestHeader("User-Agent", kUserAgent);
    download.SetTimeout(Seconds(s.downloadTimeoutMs));
    download.SetStopCheck([&s] { return s.stopDownload.load(); });
    if (download.Run() == engine::FileDownload::Outcome::Stopped) return "";
    return "Downloaded file : " + filePathToDownload;
}

void VQNetwork::StopDownload() { S().stopDownload = true; }

std::string VQNetwork::PostRequest(const std::string& url, const std::vector<UrlParam>& urlParams) {
    auto request = FormPost(url, urlParams);
    request->SendBlocking();
    return S().postRequestResult = request->Text();
}

// Both arguments are taken by value because the routine can outlive the call that started it, and
// references could dangle by then.
engine::Routine VQNetwork::PostRequestOverFrames(std::string url, std::vector<UrlParam> urlParams) {
    auto request = FormPost(url, urlParams);
    request->Send();
    co_await engine::Wait(request);
    S().postRequestResult = request->Text();
}

void VQNetwork::Awake() {
    // A duplicate that wakes later leaves the flag alone, so it cannot cancel a stop meant for a
    // running download.
    if (engine::KeepFirstInstance(S().Instance, *this)) S().stopDownload = false;
}

}  // namespace VQUtils
