#include "platform/net/CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

// Never cleaned up: handles held by the last run's state are released at exit, after any static
// clean-up would have run.
void CurlGlobal::Init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace engine
