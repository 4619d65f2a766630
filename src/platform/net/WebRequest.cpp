/*
 * Runs one request on a curl easy handle, either in the run's multi handle (Send) or on the
 * calling thread (SendBlocking). The setters only store values, which Start() turns into curl
 * options; a set handle_ marks the request as sent, and the setters then refuse changes. During
 * the transfer curl calls OnBody() and OnTransfer() with the request as context. Complete() turns
 * curl's code and the HTTP status into the result and error text, then calls Finish().
 */
#include "platform/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/core/RunState.h"
#include "platform/net/CurlGlobal.h"
#include "platform/net/InFlightWebRequests.h"

namespace engine {

namespace {
bool Unreserved(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// The unsigned byte keeps the shifted value within 0 to 15: 0xE9 picks kHex[14] and kHex[9] and
// gives %E9.
void AppendPercentEncoded(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

// Form encoding: unreserved characters stay, a blank becomes '+', every other byte %XX.
std::string FormEncoded(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (Unreserved(c))
            out += static_cast<char>(c);
        else if (c == ' ')
            out += '+';
        else
            AppendPercentEncoded(out, c);
    }
    return out;
}

// A local path (no scheme) is requested as the file:// URL of its absolute form, percent-encoded;
// anything else as it is. A working folder that is gone leaves the path as it is, and the request
// then fails as a missing file does.
std::string RequestUrl(const std::string& url) {
    if (url.empty() || url.find("://") != std::string::npos) return url;
    std::error_code noWorkingFolder;
    const std::filesystem::path absolute = std::filesystem::absolute(url, noWorkingFolder);
    std::string out = "file://";
    for (unsigned char c : (noWorkingFolder ? std::filesystem::path(url) : absolute).string()) {
        if (Unreserved(c) || c == '/')
            out += static_cast<char>(c);
        else
            AppendPercentEncoded(out, c);
    }
    return out;
}

bool SameHeaderName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

WebRequest::WebRequest(std::string url, bool post, std::string body)
    : url_(RequestUrl(url)), post_(post), body_(std::move(body)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // std::make_shared cannot reach the private constructor, and Send() needs a shared owner for
    // shared_from_this().
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), false, {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::string_view contentType) {
    auto request = Post(std::move(url), std::move(body));
    request->SetRequestHeader("Content-Type", contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), true, std::move(body)));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(
    std::string url, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each field adds at least its '=', so an empty body means the first field. The fields a =
        // "x y" and b = "1&2" give a=x+y&b=1%262.
        if (!body.empty()) body += '&';
        body += FormEncoded(name) + '=' + FormEncoded(value);
    }
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (handle_) {
        Debug::LogError("WebRequest: header set after sending " + url_);
        return;
    }
    auto same =
        std::ranges::find_if(requestHeaders_, [&](const auto& h) { return SameHeaderName(h.first, name); });
    if (same != requestHeaders_.end())
        same->second = value;
    else
        requestHeaders_.emplace_back(name, value);
}

void WebRequest::SetTimeout(double seconds) {
    if (handle_) {
        Debug::LogError("WebRequest: time-out set after sending " + url_);
        return;
    }
    // curl reads 0 as no limit, so a tiny positive time is raised to 1 ms: 0.0004 s is 0.4 ms,
    // which the cast cuts to 0. Zero, negative and NaN seconds all give 0.
    timeoutMs_ = seconds > 0 ? std::max(1L, static_cast<long>(seconds * 1000.0)) : 0;
}

void WebRequest::SetBodySink(BodySink sink) {
    if (handle_) {
        Debug::LogError("WebRequest: body sink set after sending " + url_);
        return;
    }
    bodySink_ = std::move(sink);
}

void WebRequest::SetMaxBodyBytes(std::size_t bytes) {
    if (handle_) {
        Debug::LogError("WebRequest: body limit set after sending " + url_);
        return;
    }
    maxBodyBytes_ = bytes;
}

std::shared_ptr<AsyncOperation> WebRequest::Send() {
    if (Start())
        PerRun<InFlightWebRequests>().Add(shared_from_this());
    else
        Debug::LogError("WebRequest: sent twice " + url_);
    return shared_from_this();
}

WebRequestResult WebRequest::SendBlocking() {
    if (!Start()) {
        Debug::LogError("WebRequest: sent twice " + url_);
        // The state left by the first sending, still InProgress if that one has not ended.
        return result_;
    }
    Complete(curl_easy_perform(handle_.get()));
    return result_;
}

std::string WebRequest::ResponseHeader(const std::string& name) const {
    curl_header* header = nullptr;
    // Index 0 is the first header of that name, and request -1 is the last one made, so after
    // redirects the final answer is searched.
    if (!handle_ || curl_easy_header(handle_.get(), name.c_str(), 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
        return {};
    return header->value;
}

bool WebRequest::Start() {
    if (handle_) return false;
    CurlGlobal::Init();
    handle_.reset(curl_easy_init());
    CURL* h = handle_.get();
    // curl copies the URL but keeps bare pointers to the error buffer, the POST body, the header
    // list and this object. These must neither move nor change until the transfer ends, which is
    // why they are members.
    curl_easy_setopt(h, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    // Signals would fire on whatever thread the game runs; time-outs work without them.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs_);
    // A body whose announced length is past the limit is refused before it is received.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    // Progress calls are off by default in curl; without this OnTransfer() would never run.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &WebRequest::OnTransfer);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
    if (post_) {
        // Setting this also makes the request a POST. The explicit size lets a body that contains
        // zero bytes go out whole.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body_.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    }
    // The list is released first: appending returns the head of the same list, and reset() would
    // free a head it still held.
    auto appendHeader = [this](const std::string& line) {
        headerList_.reset(curl_slist_append(headerList_.release(), line.c_str()));
    };
    for (const auto& [name, value] : requestHeaders_)
        // "Name;" is curl's way of sending a header with an empty value.
        appendHeader(value.empty() ? name + ";" : name + ": " + value);
    if (post_) {
        // "Name:" removes a header curl would add: its form Content-Type when the caller set
        // none, and the "Expect: 100-continue" wait before larger bodies.
        const bool typed = std::ranges::any_of(
            requestHeaders_, [](const auto& h) { return SameHeaderName(h.first, "Content-Type"); });
        if (!typed) appendHeader("Content-Type:");
        appendHeader("Expect:");
    }
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList_.get());
    return true;
}

void WebRequest::Complete(CURLcode code) {
    if (code != CURLE_OK) {
        result_ = WebRequestResult::ConnectionError;
        timedOut_ = code == CURLE_OPERATION_TIMEDOUT;
        // CURLE_WRITE_ERROR also comes from a sink that answered false, so the length is blamed
        // only when the count is past the limit.
        if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && BodyTooLong()))
            error_ = "The body is longer than " + std::to_string(maxBodyBytes_) + " bytes";
        else
            error_ = errorBuffer_[0] != '\0' ? errorBuffer_.data() : curl_easy_strerror(code);
        text_.clear();
    } else {
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &responseCode_);
        if (responseCode_ >= 400) {
            result_ = WebRequestResult::ProtocolError;
            error_ = "HTTP error " + std::to_string(responseCode_);
        } else {
            result_ = WebRequestResult::Success;
        }
    }
    Finish();
}

// InFlightWebRequests takes the handle off its multi handle before this call, so no later piece
// can refill the cleared text.
void WebRequest::Abort() {
    result_ = WebRequestResult::ConnectionError;
    error_ = "Aborted: the run ended";
    text_.clear();
}

size_t WebRequest::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const size_t length = size * count;
    // Counted before the check and with or without a sink, so the limit holds even when no length
    // was announced: with a limit of 10 and pieces of 4 bytes, the third makes 12 and is refused.
    request->bodyBytes_ += length;
    // Any count other than `length` makes curl abort the transfer.
    if (request->BodyTooLong()) return 0;
    if (!request->bodySink_) {
        request->text_.append(data, length);
        return length;
    }
    return request->bodySink_(std::string_view(data, length)) ? length : 0;
}

int WebRequest::OnTransfer(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t, curl_off_t) {
    // The total is 0 while the length is unknown; progress then keeps its last value, and nothing
    // is divided by zero.
    if (downTotal > 0)
        static_cast<WebRequest*>(self)->SetProgress(static_cast<float>(downNow) /
                                                    static_cast<float>(downTotal));
    return 0;
}

}  // namespace engine
