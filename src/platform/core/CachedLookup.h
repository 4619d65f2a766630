#pragma once
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace engine {

// The answer of a lookup that is asked every frame, kept for as long as the world's lookup epoch
// stands still, so that it is searched again only after something it could find has changed.
template <class T>
class CachedLookup {
public:
    template <class Find>
    T* Get(Find&& find) {
        const std::uint64_t epoch = World::Get().lookupEpoch();
        if (epoch != epoch_) {
            found_ = find();
            epoch_ = epoch;
        }
        return found_.Get();
    }

private:
    std::uint64_t epoch_ = 0;  // the world's epochs start at 1
    Ref<T> found_;
};

}  // namespace engine
