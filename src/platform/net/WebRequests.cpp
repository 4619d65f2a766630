/*
 * Steps the run's transfers for the frame loop, and reads local files directly, without a
 * transfer; for those, curl only takes a file: URL apart.
 */
#include "platform/net/WebRequests.h"

#include <curl/curl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "platform/core/RunState.h"
#include "platform/net/CurlGlobal.h"
#include "platform/net/InFlightWebRequests.h"

namespace engine {

namespace {
// The decoded local path of a file:// URL.
std::optional<std::string> FileUrlPath(std::string_view url) {
    CurlGlobal::Init();
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* path = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK)
        return std::nullopt;
    std::string result(path);
    curl_free(path);
    return result;
}
}  // namespace

void WebRequests::Poll() { PerRun<InFlightWebRequests>().Poll(); }

bool WebRequests::ReadFile(std::string_view pathOrUrl, std::string& out) {
    out.clear();
    std::optional<std::string> path(pathOrUrl);
    if (pathOrUrl.starts_with("file:")) path = FileUrlPath(pathOrUrl);
    std::error_code error;
    // A folder may open as a stream without an error, so only regular files go on. The error code
    // argument keeps a failed lookup from throwing.
    if (!path || !std::filesystem::is_regular_file(*path, error)) return false;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace engine
