#pragma once
#include <string>
#include <string_view>

namespace engine {

// The web request facility as a whole.
class WebRequests {
  public:
    // Moves every request in flight along without blocking; the frame loop calls it once a frame.
    static void Poll();
    // Reads a local file, given as a plain path or a file:// URL, at once. False (and `out`
    // empty) if it cannot be read.
    static bool ReadFile(std::string_view pathOrUrl, std::string& out);
};

}  // namespace engine
