#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "support/TestHttpServer.h"

namespace engine::test {

// The SDK's two servers on 127.0.0.1, on one port: the configuration server (POST
// /api/v1/get-config) and the world clock (GET /api/json/est/now). Each answers as told and
// records what reached it.
class GameServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
        bool dropConnection = false;  // promise a body, then close the connection without it
    };
    struct Received {
        std::string body;
        httplib::Headers headers;
        std::string target;  // path and query
    };

    // A configuration with one provider, "offers", as the server sends it.
    static constexpr const char* kConfiguration =
        "{\"offers\": {\"version\": \"7\", \"config\": {\"Contents\": {\"release_bonus\": \"05/20/2019 "
        "12:00\"}, "
        "\"count\": 3}}}";
    static constexpr const char* kClockReply =
        R"({"id":"1","currentDateTime":"2019-05-14T10:27-04:00","utcOffset":"-04:00:00",)"
        R"("isDayLightSavingsTime":true,"dayOfTheWeek":"Tuesday","timeZoneName":"Eastern Standard Time",)"
        R"("currentFileTime":132022372200000000,"ordinalDate":"2019-134","serviceResponse":null})";

    GameServer();

    // The base address to give the SDK ("http://127.0.0.1:<port>").
    std::string BaseUrl() const { return server_.Url(""); }
    void AnswerConfiguration(Answer answer);
    void AnswerClock(Answer answer);
    std::vector<Received> ConfigurationRequests() const;
    std::vector<Received> ClockRequests() const;

private:
    void Respond(const Answer& answer, httplib::Response& response);

    mutable std::mutex mutex_;
    Answer configuration_{200, kConfiguration};
    Answer clock_{200, kClockReply};
    std::vector<Received> configurationRequests_;
    std::vector<Received> clockRequests_;
    TestHttpServer server_;  // last: stopped first, while the handlers' state still exists
};

}  // namespace engine::test
