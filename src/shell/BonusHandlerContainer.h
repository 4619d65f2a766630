#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/KeepFirstInstance.h"
#include "platform/core/Ref.h"
#include "platform/core/RunState.h"

namespace ZevaZoz::DailyBonusManager {

// A persistent list of the bonus handlers of one kind: the first container of its kind is kept
// for the run, with the handlers placed on its object; a later one destroys its own object.
template <class Container, class Handler>
class BonusHandlerContainer : public engine::Component {
public:
    std::vector<engine::Ref<Handler>> handlers;

    struct Statics {
        engine::Ref<Container> instance;
    };
    static Statics& S() { return engine::PerRun<Statics>(); }

    void Awake() override { engine::KeepFirstInstance(S().instance, static_cast<Container&>(*this)); }

protected:
    // The first handler whose asset (the member `asset`) is `bonus`, or null. A list entry that
    // is gone ends the search with the error lines.
    template <class Bonus>
    Handler* Find(const std::shared_ptr<Bonus>& bonus, std::shared_ptr<Bonus> Handler::*asset) const {
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            Handler* handler = handlers[i].Get();
            if (!handler) {
                engine::Debug::LogError("Не найден запрашиваемый элемент в списке Handlers.");
                engine::Debug::LogError("The handler at index " + std::to_string(i) + " is missing");
                return nullptr;
            }
            if (handler->*asset == bonus) return handler;
        }
        return nullptr;
    }
};

}  // namespace ZevaZoz::DailyBonusManager
