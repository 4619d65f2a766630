#pragma once
#include <cstdint>
#include <vector>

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

// The same for a lookup that finds many. The pointers need no guard: a component is destroyed
// only after the epoch has moved, and the list is searched again before it is read.
template <class T>
class CachedLookupList {
public:
    template <class Find>
    const std::vector<T*>& Get(Find&& find) {
        const std::uint64_t epoch = World::Get().lookupEpoch();
        if (epoch != epoch_) {
            found_ = find();
            epoch_ = epoch;
        }
        return found_;
    }

private:
    std::uint64_t epoch_ = 0;
    std::vector<T*> found_;
};

}  // namespace engine
