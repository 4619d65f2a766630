#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"

namespace engine {

// An animator's named parameters. Nothing is animated on the desktop; the game sets the
// parameters and tests read them back. Its states take turns: each lasts `stateLength` seconds
// of game time while the animator is enabled (0: a state never ends by itself), and when one
// ends the behaviours attached to the states hear of it.
class Animator : public Component {
public:
    float stateLength = 0;

    void AddBehaviour(std::shared_ptr<StateMachineBehaviour> behaviour) {
        behaviours_.push_back(std::move(behaviour));
    }
    // Ends the current state now; the next one starts with a full length.
    void EndState();
    void Update() override;

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const { return Find(floats_, name, 0.0f); }
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const { return Find(ints_, name, 0); }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const { return Find(bools_, name, false); }
    void SetTrigger(const std::string& name) { ++triggers_[name]; }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    // How often the trigger was set since it was last reset.
    int TriggerCount(const std::string& name) const { return Find(triggers_, name, 0); }

private:
    template <class T>
    static T Find(const std::map<std::string, T>& m, const std::string& name, T fallback) {
        auto it = m.find(name);
        return it == m.end() ? fallback : it->second;
    }
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> triggers_;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours_;
    float stateTime_ = 0;
};

}  // namespace engine
