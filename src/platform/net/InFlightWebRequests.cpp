#include "platform/net/InFlightWebRequests.h"

#include <utility>
#include <vector>

#include "platform/net/CurlGlobal.h"
#include "platform/net/WebRequest.h"

namespace engine {

namespace {
CURLM* NewMultiHandle() {
    CurlGlobal::Init();
    return curl_multi_init();
}
}  // namespace

InFlightWebRequests::InFlightWebRequests() : multi_(NewMultiHandle(), &curl_multi_cleanup) {}

// Runs while the run's state is torn down, so it neither logs nor runs completion callbacks.
InFlightWebRequests::~InFlightWebRequests() {
    for (auto& [handle, request] : requests_) {
        curl_multi_remove_handle(multi_.get(), handle);
        request->Abort();
    }
}

void InFlightWebRequests::Add(std::shared_ptr<WebRequest> request) {
    CURL* handle = request->Handle();
    if (curl_multi_add_handle(multi_.get(), handle) != CURLM_OK) {
        request->Complete(CURLE_FAILED_INIT);
        return;
    }
    requests_.emplace(handle, std::move(request));
}

void InFlightWebRequests::Poll() {
    if (requests_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_.get(), &running);

    std::vector<std::pair<std::shared_ptr<WebRequest>, CURLcode>> ended;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with the removal of its handle, so it is read first.
        CURL* handle = message->easy_handle;
        CURLcode code = message->data.result;
        curl_multi_remove_handle(multi_.get(), handle);
        auto it = requests_.find(handle);
        ended.emplace_back(std::move(it->second), code);
        requests_.erase(it);
    }
    // Completion callbacks may send requests or even end the run, so `this` is not touched here.
    for (auto& [request, code] : ended) request->Complete(code);
}

}  // namespace engine
