#pragma once

namespace engine {

// How a web request ended. ProtocolError: the server answered with an HTTP status of 400 or more.
enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError };

}  // namespace engine
