#pragma once
#include <map>
#include <string>

#include "platform/core/Component.h"

namespace engine {

// An animator's named parameters. Nothing is animated on the desktop; the game sets the
// parameters and tests read them back.
class Animator : public Component {
public:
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
};

}  // namespace engine
