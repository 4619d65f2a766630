/*
 * Holds the run's two server addresses and can point both at one base address.
 */
#include "sdk/ServerAddresses.h"

#include <utility>

#include "platform/core/RunState.h"

ServerAddresses::Statics& ServerAddresses::S() { return engine::PerRun<Statics>(); }

void ServerAddresses::UseOneServer(std::string baseUrl) {
    while (baseUrl.ends_with('/')) baseUrl.pop_back();
    // Copied here and moved only afterwards; in the reverse order this field would get a
    // moved-from text.
    S().configServer = baseUrl;
    S().worldClock = std::move(baseUrl);
}
