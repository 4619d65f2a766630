#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace engine {

// The persistent-singleton rule: the first instance registers itself and its object survives
// scene changes; a later copy, while that instance lives, destroys its own object. True when
// `self` became the instance.
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T& self) {
    if (instance) {
        Destroy(&self.gameObject());
        return false;
    }
    instance = &self;
    DontDestroyOnLoad(&self.gameObject());
    return true;
}

}  // namespace engine
