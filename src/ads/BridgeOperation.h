#pragma once
#include "ads/NativeBridgeOperations.h"

namespace VQEvents {

// Which debug lines a platform may send to the engine's log instead of the facade's logger.
enum class LineGroup { Plain, Consent, ConsentStatus, Connectivity };

// What one bridge operation calls on the native side and what it logs: one row per operation.
struct BridgeOperation {
    BridgeOp op;
    const char* javaMethod = nullptr;    // static method of com.velto.events.Event; nullptr: none
    const char* descriptor = nullptr;    // its JNI descriptor
    const char* answerMethod = nullptr;  // the message name passed after the receiver
    // The debug line after the platform's prefix: {0}, {1}... are the arguments, then the result.
    const char* line = "";
    LineGroup group = LineGroup::Plain;
    const char* androidLine = nullptr;      // Android's wording where it differs
    const char* androidFollowUp = nullptr;  // a second Android debug line
    const char* beforeCall = nullptr;       // written before every Java call, whatever the debug mode
    const char* onFailure = nullptr;        // written just before a failed Java call's exception
    bool needsClassHandle = false;          // calls Java only once an earlier call made the class handle
    bool showsOrientation = false;          // the screen orientation's name follows the arguments

    static const BridgeOperation& Of(BridgeOp op);
};

}  // namespace VQEvents
