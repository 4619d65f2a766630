#pragma once

namespace engine {

// libcurl's process-wide set-up, which must run once before any other curl call.
class CurlGlobal {
  public:
    static void Init();
};

}  // namespace engine
