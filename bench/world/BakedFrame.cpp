/*
 * Draws the main camera's view from meshes whose vertices were already placed in world space on
 * the CPU. Bake gathers the visible meshes and sprites, merges them by blend flag and texture, and
 * uploads one GpuMesh per group; Draw then makes one call per group. Draw shows the objects as the
 * last Bake found them, but through the camera as it stands at the time of drawing.
 */
#include "BakedFrame.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/worlddraw/BuiltInMeshes.h"
#include "platform/worlddraw/CameraView.h"
#include "platform/worlddraw/DrawInstance.h"

namespace {

using engine::Mesh;
using engine::Vector3;

float LargestAxis(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

Vector3 Times(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Appends a mesh as the shader would place it: scaled, turned, moved, tinted and offset.
void BakeInto(Mesh& into, const Mesh& mesh, const engine::Transform& t, engine::Color tint,
              engine::Vector2 offset) {
    const Vector3 position = t.position(), scale = t.lossyScale();
    const engine::Quaternion rotation = t.rotation();
    // Normals need the inverse of the scale; these products are that inverse times the
    // determinant, which avoids dividing by a zero axis. Scale (2, 1, 1) gives (1, 2, 2), so
    // normal (1, 1, 0) turns to (1, 2, 0) before it is normalized.
    const Vector3 cofactors{scale.y * scale.z, scale.z * scale.x, scale.x * scale.y};
    const auto first = static_cast<std::uint32_t>(into.vertices.size());
    for (const engine::MeshVertex& v : mesh.vertices) {
        const Vector3 normal = rotation * Times(v.normal, cofactors);
        into.vertices.push_back(
            {position + rotation * Times(v.position, scale),
             normal.Normalized(),
             {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a},
             v.uv + offset});
    }
    // A mesh's indices count from its own first vertex, so they shift by the vertices already
    // there: after 4 vertices, index 0 becomes 4.
    for (const std::uint32_t i : mesh.indices) into.indices.push_back(first + i);
}

}  // namespace

BakedFrame::BakedFrame() {
    glGenBuffers(1, &identity_);
    glBindBuffer(GL_ARRAY_BUFFER, identity_);
    const engine::DrawInstance identity;
    glBufferData(GL_ARRAY_BUFFER, sizeof identity, &identity, GL_STATIC_DRAW);
}

BakedFrame::~BakedFrame() {
    // The meshes were built over identity_, so they go before that buffer is deleted.
    baked_.clear();
    glDeleteBuffers(1, &identity_);
}

void BakedFrame::Bake() {
    // Emptied before the camera check, so without a main camera nothing stale is left to draw or
    // count.
    baked_.clear();
    triangles_ = 0;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::CameraView view(*camera);
    drawables_.Refresh();
    std::map<Key, Mesh> meshes;
    for (const auto& ref : drawables_.meshes()) {
        const engine::MeshRenderer* renderer = ref.Get();
        const Mesh* mesh = renderer ? engine::MeshLibrary::Find(renderer->mesh) : nullptr;
        // The culling sphere grows by the largest axis so that it covers uneven scales: radius 2
        // at scale (1, 3, 1) is tested as 6.
        if (!mesh || !view.Sees(renderer->transform().position(),
                                mesh->Radius() * LargestAxis(renderer->transform().lossyScale())))
            continue;
        // The texture offset goes into the vertices' uv, so meshes with different offsets can
        // still share one group.
        BakeInto(meshes[{false, textures_.Of(renderer->material.mainTexture)}], *mesh, renderer->transform(),
                 engine::Color::White(), renderer->material.mainTextureOffset);
    }
    const Mesh quad = engine::BuiltInMeshes::SpriteQuad();
    for (const auto& ref : drawables_.sprites()) {
        const engine::SpriteRenderer* renderer = ref.Get();
        if (!renderer || renderer->sprite.empty() || renderer->color.a <= 0) continue;
        const unsigned texture = textures_.Sprite(renderer->sprite);
        // 0.7072 is just over half the diagonal of a 1 x 1 square, so the sphere reaches the
        // corners of such a quad.
        if (!texture || !view.Sees(renderer->transform().position(),
                                   0.7072f * LargestAxis(renderer->transform().lossyScale())))
            continue;
        BakeInto(meshes[{true, texture}], quad, renderer->transform(), renderer->color, {0, 0});
    }
    for (const auto& [key, mesh] : meshes) {
        triangles_ += mesh.indices.size() / 3;
        baked_.emplace(key, std::make_unique<engine::GpuMesh>(mesh, identity_));
    }
}

void BakedFrame::Draw(int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(look_.sky.r, look_.sky.g, look_.sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    shader_.Begin(engine::CameraView(*camera), look_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    // The map sorts false before true, so the opaque meshes fill the depth buffer before any
    // sprite is blended over them. It also means the blend state set for sprites need not be
    // undone inside the loop.
    for (const auto& [key, mesh] : baked_) {
        const bool sprite = key.first;
        shader_.SetLit(!sprite);
        if (sprite) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        glBindTexture(GL_TEXTURE_2D, key.second);
        mesh->DrawInstances(0, 1);
    }
    // glClear obeys the depth mask, so leaving it off would keep the next frame's clear from
    // resetting the depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}
