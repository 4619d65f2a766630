/*
 * Claims a slot in the run's table for each new object and gives it back on destruction, reusing
 * freed slots first.
 */
#include "platform/core/Object.h"

namespace engine {

Object::Object() {
    auto& t = Table();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    auto& slot = t.slots[index];
    slot.object = this;
    // A slot reused after generation 1 becomes 2, so ids still holding 1 resolve to null.
    ++slot.generation;
    index_ = index;
}

Object::~Object() {
    auto& t = Table();
    if (index_ < t.slots.size() && t.slots[index_].object == this) {
        t.slots[index_].object = nullptr;
        t.free.push_back(index_);
    }
}

}  // namespace engine
