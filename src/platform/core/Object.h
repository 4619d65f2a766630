#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/RunState.h"

namespace engine {

// Identifies an object for as long as it lives; a later object in the same slot gets another
// generation, so an old id never resolves to the newcomer.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no object
    bool operator==(const ObjectId&) const = default;
};

// Base of game objects and components: registered in the run's object table while alive.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return {index_, Table().slots[index_].generation}; }

    // The live object with this id, or null once it has been destroyed. Every handle read comes
    // here, so it is inline.
    static Object* Resolve(ObjectId id) {
        const ObjectTable& t = Table();
        if (id.generation == 0 || id.index >= t.slots.size()) return nullptr;
        const ObjectTable::Slot& slot = t.slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

private:
    friend class World;
    struct ObjectTable {
        struct Slot {
            Object* object = nullptr;
            std::uint32_t generation = 0;
        };
        std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: a default id resolves to null
        std::vector<std::uint32_t> free;
    };
    static ObjectTable& Table() { return PerRun<ObjectTable>(); }

    // Its slot in the run's object table; the generation is the slot's while the object lives,
    // so it is not kept here (a component then fits in 24 bytes).
    std::uint32_t index_ = 0;
};

}  // namespace engine
