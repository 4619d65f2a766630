/*
 * Builds the meshes of the battle's effects from balls and cones, each in a fresh MeshBuilder. The
 * two helpers lay cones round a circle: AddSpikes keeps the colour its caller has set, while
 * AddFlames sets its own and leaves the builder on the flash colour.
 */
#include "scenes/meshes/EffectModels.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "scenes/meshes/MeshBuilder.h"

namespace scenes {

using engine::Vector3;

namespace {
constexpr engine::Color kFlash{1, 0.92f, 0.55f, 1};
constexpr engine::Color kFlame{1, 0.55f, 0.1f, 1};
constexpr engine::Color kEmber{0.85f, 0.2f, 0.05f, 1};
constexpr engine::Color kGreySmoke{0.55f, 0.55f, 0.55f, 1};
constexpr engine::Color kBlackSmoke{0.16f, 0.15f, 0.15f, 1};

// Cones pointing out of `center` every way round, like the spikes of a burst.
void AddSpikes(MeshBuilder& mesh, Vector3 center, float length, float width, int count) {
    for (int i = 0; i < count; ++i) {
        const float a = 2 * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        // Even spikes lean up and odd ones down; normalizing the direction first gives them all
        // the same length.
        const Vector3 out{std::cos(a), (i % 2 == 0 ? 0.6f : -0.3f), std::sin(a)};
        mesh.Frustum(center, out.Normalized() * length, width, 0, 4);
    }
}

// Tongues of flame round a ring, taller toward the middle.
void AddFlames(MeshBuilder& mesh, Vector3 base, float ring, float height, int count) {
    for (int i = 0; i < count; ++i) {
        const float a = 2 * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        const Vector3 at = base + Vector3{std::cos(a) * ring, 0, std::sin(a) * ring};
        mesh.SetColor(i % 2 == 0 ? kFlame : kEmber);
        // Every third tongue has the full height and the others 0.7 of it: with a height of 8,
        // that is 8 or 5.6.
        mesh.Frustum(at, {0, height * (i % 3 == 0 ? 1.0f : 0.7f), 0}, ring * 0.45f, 0, 5);
    }
    mesh.SetColor(kFlash);
    // The middle tongue overtops the ring: on the deck fire it is 9.6 high and, from its base at y
    // = 2, reaches 11.6.
    mesh.Frustum(base, {0, height * 1.2f, 0}, ring * 0.6f, 0, 5);
}
}  // namespace

engine::Mesh ShotFlashMesh() {
    MeshBuilder mesh;
    mesh.SetColor(kFlash);
    mesh.Frustum({}, {0, 0, 3}, 0.9f, 0, 6);
    mesh.SetColor(kFlame);
    mesh.Ball({0, 0, 0.6f}, 0.8f);
    mesh.SetColor(kGreySmoke);
    // The puff spans z from 0.9 to 3.5, so the flash cone's tip at z = 3 ends inside it.
    mesh.Ball({0, 0.4f, 2.2f}, 1.3f);
    return mesh.Build();
}

engine::Mesh HitBurstMesh() {
    MeshBuilder mesh;
    mesh.SetColor(kFlame);
    mesh.Ball({}, 1.4f);
    mesh.SetColor(kFlash);
    // The spikes start at the ball's centre, so only what is longer than its radius shows: about
    // 1.6 of their 3 units.
    AddSpikes(mesh, {}, 3, 0.5f, 8);
    return mesh.Build();
}

engine::Mesh SinkingBlastMesh() {
    MeshBuilder mesh;
    mesh.SetColor(kFlame);
    mesh.Ball({0, 4, 0}, 7);
    mesh.SetColor(kFlash);
    AddSpikes(mesh, {0, 4, 0}, 11, 2, 10);
    mesh.SetColor(kBlackSmoke);
    mesh.Ball({0, 13, 0}, 5);
    mesh.Ball({2, 18, 1}, 4);
    return mesh.Build();
}

engine::Mesh DeckFireMesh() {
    MeshBuilder mesh;
    AddFlames(mesh, {0, 2, 0}, 2.5f, 8, 7);
    return mesh.Build();
}

engine::Mesh SmokeMesh() {
    MeshBuilder mesh;
    mesh.SetColor(kGreySmoke);
    float radius = 2;
    for (int puff = 0; puff < 5; ++puff) {
        const float height = 5 + static_cast<float>(puff) * 4.5f;
        // The puffs swing between x = -0.5 and 1 and drift back along -z while they climb from y =
        // 5 to 23, the radius growing from 2 to 4.4.
        mesh.Ball({static_cast<float>(puff % 2) * 1.5f - 0.5f, height, -static_cast<float>(puff) * 1.2f},
                  radius);
        radius += 0.6f;
    }
    return mesh.Build();
}

}  // namespace scenes
