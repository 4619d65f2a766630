#pragma once
#include <string>

#include "platform/core/Event.h"

// The native SDK's connectivity checks; each answer arrives as Succeeded or NotEstablished.
class Internet {
public:
    static void CheckInternetAccess(const std::string& url);
    // Periodic checks every timeInterval, in the native SDK's unit.
    static void StartInternetChecking(const std::string& url, int timeInterval);
    static void StopInternetChecking();

    static engine::Event<>& Succeeded();
    static engine::Event<>& NotEstablished();

    static void OnSucceededEvent();
    static void OnNotEstablishedEvent();
};
