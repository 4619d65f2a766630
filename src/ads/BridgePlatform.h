#pragma once
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "ads/BridgeOperation.h"

namespace VQEvents {

// How one bridge writes its debug lines: the platform's prefix, which groups of lines go to the
// engine's log without the facade's prefix, and its own wording.
struct BridgePlatform {
    const char* prefix;             // "Call Android. "
    unsigned engineLogged;          // Groups() whose lines skip the facade's logger
    bool androidWording = false;    // the Android lines of the table
    bool bareConnectivity = false;  // connectivity lines read "Call " + operation

    static const BridgePlatform Android, MacOS, UWP, IOS, TvOS, Mock;

    static constexpr unsigned Groups(std::initializer_list<LineGroup> groups) {
        unsigned mask = 0;
        for (LineGroup g : groups) mask |= 1u << static_cast<unsigned>(g);
        return mask;
    }

    // Writes the operation's line: `values` are the arguments and then the result, as debug texts.
    void WriteLine(BridgeOp op, std::vector<std::string> values) const;

    // Debug texts: booleans "True"/"False", integers in decimal, texts as they are.
    static std::string Text(bool value) { return value ? "True" : "False"; }
    static std::string Text(int value) { return std::to_string(value); }
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(const ShareParameters&) { return {}; }
    template <class... A>
    static std::vector<std::string> Texts(const std::tuple<A...>& values) {
        return std::apply([](const auto&... v) { return std::vector<std::string>{Text(v)...}; }, values);
    }
};

}  // namespace VQEvents
