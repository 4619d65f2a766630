#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"

// A component base that keeps the first instance of T for the whole run, across scene changes,
// and makes one on demand.
template <class T>
class GenericSingletonClass : public engine::Component {
public:
    // The registered instance; else the first live T in the scenes; else a new object named
    // after T with a T added.
    static T* Instance() {
        auto& instance = Registered();
        if (!instance) instance = engine::FindObjectOfType<T>();
        if (!instance) instance = engine::GameObject::Create(TypeName())->AddComponent<T>();
        return instance.Get();
    }

    // A later copy destroys its object. An object that Instance() registered before it woke
    // is the instance itself and stays.
    void Awake() override {
        auto& instance = Registered();
        if (instance && instance.Get() != this) {
            engine::Destroy(&gameObject());
            return;
        }
        instance = static_cast<T*>(this);
        engine::DontDestroyOnLoad(&gameObject());
    }

protected:
    bool IsInstance() const { return Registered().Get() == this; }

private:
    struct Slot {
        engine::Ref<T> instance;
    };
    static engine::Ref<T>& Registered() { return engine::PerRun<Slot>().instance; }

    // T's name without its namespaces.
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        const auto colons = name.rfind("::");
        return colons == std::string::npos ? name : name.substr(colons + 2);
    }
};
