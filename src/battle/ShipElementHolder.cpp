/*
 * Turns the held part references into transforms, with the check for a missing part kept in
 * TransformOf.
 */
#include "battle/ShipElementHolder.h"

std::vector<engine::Transform*> ShipElementHolder::GetSails() const {
    std::vector<engine::Transform*> sails;
    // Missing sails are skipped, so positions can shift: with the second of three gone, the third
    // comes at index 1.
    for (const auto& sail : tMasSails)
        if (engine::Transform* t = TransformOf(sail)) sails.push_back(t);
    return sails;
}

engine::Transform* ShipElementHolder::TransformOf(const engine::Ref<engine::GameObject>& part) {
    engine::GameObject* object = part.Get();
    return object ? &object->transform() : nullptr;
}
