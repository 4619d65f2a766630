/*
 * Places one ship's meshes under its model object from the layout's numbers and returns the parts
 * that move. The same sail references go to the caller and to the SailOpening, so both act on the
 * same objects.
 */
#include "scenes/ShipModel.h"

#include <string>

#include "scenes/Models.h"
#include "scenes/SailOpening.h"
#include "scenes/ShipLayout.h"

namespace scenes {

namespace {
engine::GameObject* Part(const std::string& name, engine::GameObject& model, engine::Vector3 position,
                         const std::string& mesh) {
    engine::GameObject* part = engine::GameObject::Create(name, &model.transform());
    part->transform().SetLocalPosition(position);
    AddModel(*part, mesh);
    return part;
}
}  // namespace

ShipModelParts BuildShipModel(engine::GameObject& model, ShipType type) {
    const ShipLayout layout = PlayerShipLayout(type);
    ShipModelParts parts;
    parts.hull = Part("Hull", model, {}, models::Hull(type));
    Part("Rig", model, {}, models::Rig(type));
    // One sail per mast, numbered from the bow: a Frigate gets Sail0 to Sail2 at z 10, 0 and -10,
    // hung at height 3 + 20 * 0.85 = 20.
    for (std::size_t i = 0; i < layout.mastsZ.size(); ++i)
        parts.sails.emplace_back(Part("Sail" + std::to_string(i), model, {0, layout.yard(), layout.mastsZ[i]},
                                      models::Sail(type)));
    // front() needs at least one mast in the layout.
    parts.flag = Part("Flag", model, {0, layout.mastTop(), layout.mastsZ.front()}, models::Flag(type));
    parts.flag->transform().SetLocalEulerAngles({-90, 0, 0});
    model.AddComponent<SailOpening>()->sails = parts.sails;
    return parts;
}

}  // namespace scenes
