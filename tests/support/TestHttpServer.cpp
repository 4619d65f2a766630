#include "support/TestHttpServer.h"

#include <stdexcept>

namespace engine::test {

TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    if (thread_.joinable()) {
        server_.stop();
        thread_.join();
    }
}

void TestHttpServer::Start() {
    // One request per connection: no idle keep-alive connection can hold up the shutdown.
    server_.set_keep_alive_max_count(1);
    // Bound only here: the library closes a bound socket only when stopping a running server.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("TestHttpServer: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() has no effect until the accept loop runs, so the destructor must not race it.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string TestHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void TestHttpServer::Sleep(std::chrono::milliseconds duration) {
    std::unique_lock lock(mutex_);
    stopping_.wait_for(lock, duration, [this] { return stopped_; });
}

}  // namespace engine::test
