/*
 * Awake looks the object's name up in a run-wide list: a known name destroys the object, a new one
 * is recorded and made persistent.
 */
#include "foundation/DontDestoy.h"

#include <algorithm>

#include "platform/core/RunState.h"
#include "platform/core/World.h"

DontDestoy::Statics& DontDestoy::S() { return engine::PerRun<Statics>(); }

void DontDestoy::Awake() {
    auto& claimed = S().instanses;
    if (std::find(claimed.begin(), claimed.end(), gameObject().name()) != claimed.end()) {
        engine::Destroy(&gameObject());
        return;
    }
    claimed.push_back(gameObject().name());
    engine::DontDestroyOnLoad(&gameObject());
}
