#include "platform/core/Object.h"

#include <vector>

#include "platform/core/RunState.h"

namespace engine {

namespace {
struct ObjectTable {
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: a default id resolves to null
    std::vector<std::uint32_t> free;
};
ObjectTable& Table() { return PerRun<ObjectTable>(); }
}  // namespace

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

ObjectId Object::Id() const { return {index_, Table().slots[index_].generation}; }

Object* Object::Resolve(ObjectId id) {
    auto& t = Table();
    if (id.generation == 0 || id.index >= t.slots.size()) return nullptr;
    const auto& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
