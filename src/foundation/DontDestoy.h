#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

// Keeps one object per name across scene loads: the first object of a name survives, every
// later one of that name (in any scene, for the rest of the run) destroys itself.
class DontDestoy : public engine::Component {
public:
    struct Statics {
        std::vector<std::string> instanses;  // names already claimed; a name stays claimed
    };
    static Statics& S();

    void Awake() override;
};
