/*
 * Counts every reachability value except NotReachable as a network.
 */
#include "foundation/InternetChecker.h"

#include "platform/system/Application.h"

bool InternetChecker::IsInternetEnabled() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}
