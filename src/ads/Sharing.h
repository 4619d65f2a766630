#pragma once
#include <string>
#include <vector>

#include "ads/NativeBridgeOperations.h"
#include "platform/core/Event.h"

// Sharing to social networks through the native SDK; the outcome arrives as an event.
class Sharing {
public:
    using Parameters = VQEvents::ShareParameters;

    static std::vector<std::string> GetSocialNetworks();  // empty when the SDK gives none
    static void Share(const std::string& networkName, const Parameters& parameters);

    static engine::Event<>& Completed();
    static engine::Event<>& Canceled();
    static engine::Event<const std::string&>& Error();  // the error text in its JSON form

    static void OnCompletedEvent();
    static void OnCaneledEvent();
    static void OnErrorEvent(const std::string& errorText);
};
