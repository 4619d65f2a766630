#pragma once
// The packaged cpp-httplib library is built with these; its header must see the same so that the
// shared types have the same layout on both sides.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine::test {

// An HTTP server on 127.0.0.1, on a port the OS picks, serving on a background thread.
// Add routes through Routes(), then Start() (Port and Url are known from then on); the
// destructor stops it.
class TestHttpServer {
  public:
    TestHttpServer() = default;
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;
    ~TestHttpServer();

    httplib::Server& Routes() { return server_; }
    void Start();

    int Port() const { return port_; }
    // "http://127.0.0.1:<port><path>"
    std::string Url(std::string_view path) const;

    // For handlers that stall: sleeps, but wakes at once when the server is being stopped.
    void Sleep(std::chrono::milliseconds duration);

  private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
};

}  // namespace engine::test
