#pragma once
#include <curl/curl.h>

#include <memory>
#include <unordered_map>

namespace engine {

class WebRequest;

// The web requests of one run that are in flight, on one curl multi handle. Per-run state:
// ending the run aborts them.
class InFlightWebRequests {
  public:
    InFlightWebRequests();
    InFlightWebRequests(const InFlightWebRequests&) = delete;
    InFlightWebRequests& operator=(const InFlightWebRequests&) = delete;
    ~InFlightWebRequests();

    // The request must have been started (it has its curl handle).
    void Add(std::shared_ptr<WebRequest> request);
    // One non-blocking step of every transfer; completes the ones that ended.
    void Poll();

  private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    std::unordered_map<CURL*, std::shared_ptr<WebRequest>> requests_;
};

}  // namespace engine
