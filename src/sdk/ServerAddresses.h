#pragma once
#include <string>

// Where the SDK's servers are. The configuration server's address is packaged in
// "app_config.json" and the world clock's is built in; a run can point both at one server.
class ServerAddresses {
public:
    ServerAddresses() = delete;

    static constexpr const char* kWorldClockHost = "http://worldclockapi.com";

    struct Statics {
        std::string configServer;  // "": the packaged address
        std::string worldClock = kWorldClockHost;
    };
    static Statics& S();

    // Both servers at one base address (scheme and host); a trailing "/" is dropped.
    static void UseOneServer(std::string baseUrl);
};
