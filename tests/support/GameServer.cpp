/*
 * Serves two fixed routes with answers the test can swap while the server runs. Requests are
 * handled on the server's threads, so the mutex guards the answers and the request lists, and the
 * getters return copies.
 */
#include "support/GameServer.h"

#include <utility>

namespace engine::test {

GameServer::GameServer() {
    auto record = [this](std::vector<Received>& into, const Answer& answer) {
        // The handler keeps references to the member list and answer, so a later AnswerClock or
        // AnswerConfiguration reaches it without new routes.
        return [this, &into, &answer](const httplib::Request& request, httplib::Response& response) {
            Answer now;
            {
                std::lock_guard lock(mutex_);
                into.push_back({request.body, request.headers, request.target});
                // Copied under the lock so that a delayed answer is sent without holding it.
                now = answer;
            }
            Respond(now, response);
        };
    };
    server_.Routes().Post("/api/v1/get-config", record(configurationRequests_, configuration_));
    server_.Routes().Get("/api/json/est/now", record(clockRequests_, clock_));
    server_.Start();
}

void GameServer::AnswerConfiguration(Answer answer) {
    std::lock_guard lock(mutex_);
    configuration_ = std::move(answer);
}

void GameServer::AnswerClock(Answer answer) {
    std::lock_guard lock(mutex_);
    clock_ = std::move(answer);
}

std::vector<GameServer::Received> GameServer::ConfigurationRequests() const {
    std::lock_guard lock(mutex_);
    return configurationRequests_;
}

std::vector<GameServer::Received> GameServer::ClockRequests() const {
    std::lock_guard lock(mutex_);
    return clockRequests_;
}

void GameServer::Respond(const Answer& answer, httplib::Response& response) {
    if (answer.delay.count() > 0) server_.Sleep(answer.delay);
    response.status = answer.status;
    if (!answer.dropConnection) {
        response.set_content(answer.body, "application/json");
        return;
    }
    // Announces 100 bytes more than the body and then supplies none: a 20-byte body is promised as
    // 120, and returning false ends the transfer.
    response.set_content_provider(answer.body.size() + 100, "application/json",
                                  [](size_t, size_t, httplib::DataSink&) { return false; });
}

}  // namespace engine::test
