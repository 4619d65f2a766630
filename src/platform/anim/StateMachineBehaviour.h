#pragma once

namespace engine {

class Animator;

// Game code attached to an animator's states, told when a state ends.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateExit(Animator& animator) = 0;
};

}  // namespace engine
