#pragma once
#include <cstdint>
#include <string>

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

    ObjectId Id() const;

    // The live object with this id, or null once it has been destroyed.
    static Object* Resolve(ObjectId id);

private:
    friend class World;
    // Its slot in the run's object table; the generation is the slot's while the object lives,
    // so it is not kept here (a component then fits in 24 bytes).
    std::uint32_t index_ = 0;
};

}  // namespace engine
