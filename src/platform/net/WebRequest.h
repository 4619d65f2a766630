#pragma once
#include <curl/curl.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/net/WebRequestResult.h"

namespace engine {

// One HTTP(S) or file:// request; an absolute local path is read as its file:// URL.
// Send() puts it in flight; WebRequests::Poll(), called once a frame, moves it along and
// completes it on the main thread. A request in flight is kept alive until it completes, so
// callers may drop their pointer and rely on OnCompleted.
// Ending the run aborts it: it then reports ConnectionError but never completes, because its
// callbacks belong to the run that ended.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
  public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string_view contentType);
    // A POST of the body as it is, with no Content-Type header unless the caller sets one.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);
    // A form POST: the fields URL-encoded in the given order, as application/x-www-form-urlencoded.
    static std::shared_ptr<WebRequest> PostForm(
        std::string url, const std::vector<std::pair<std::string, std::string>>& fields);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() override;

    // Replaces an earlier header of the same name. Only before sending.
    void SetRequestHeader(std::string_view name, std::string_view value);
    // Whole-request limit in seconds, 0 for none. Only before sending.
    void SetTimeout(double seconds);
    // Hands the body to `sink` piece by piece as it arrives instead of keeping it in Text(); the
    // sink answers false to abort the transfer (which then ends as a ConnectionError). Only
    // before sending.
    using BodySink = std::function<bool(std::string_view piece)>;
    void SetBodySink(BodySink sink);
    // The most body bytes to take, 0 for no limit; a longer body aborts the transfer as soon as
    // it passes the limit (a ConnectionError). Only before sending.
    void SetMaxBodyBytes(std::size_t bytes);

    // The request itself, as the operation a routine can wait on.
    std::shared_ptr<AsyncOperation> Send();
    // Runs the request to completion on the calling thread instead of over frames.
    WebRequestResult SendBlocking();

    const std::string& Url() const { return url_; }
    WebRequestResult Result() const { return result_; }
    long ResponseCode() const { return responseCode_; }
    const std::string& Text() const { return text_; }
    const std::string& Error() const { return error_; }
    // The request ended because it ran past its time limit (a ConnectionError).
    bool TimedOut() const { return timedOut_; }
    // Case-insensitive; empty when the response has no such header.
    std::string ResponseHeader(const std::string& name) const;

  private:
    friend class InFlightWebRequests;
    using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
    using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    WebRequest(std::string url, bool post, std::string body);

    // Creates the configured curl handle; false if the request was sent already.
    bool Start();
    CURL* Handle() const { return handle_.get(); }
    void Complete(CURLcode code);
    bool BodyTooLong() const { return maxBodyBytes_ > 0 && bodyBytes_ > maxBodyBytes_; }
    void Abort();

    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static int OnTransfer(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                          curl_off_t upNow);

    std::string url_;
    bool post_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    long timeoutMs_ = 0;
    BodySink bodySink_;
    std::size_t maxBodyBytes_ = 0;
    std::size_t bodyBytes_ = 0;

    EasyHandle handle_{nullptr, &curl_easy_cleanup};
    HeaderList headerList_{nullptr, &curl_slist_free_all};
    std::array<char, CURL_ERROR_SIZE> errorBuffer_{};

    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    bool timedOut_ = false;
    std::string text_;
    std::string error_;
};

}  // namespace engine
