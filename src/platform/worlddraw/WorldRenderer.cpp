/*
 * Draws one frame in three steps: clear to the sky, gather what the camera sees into queue_, then
 * sort, upload and draw it in batches. Models, sprites, images and texts all become the same
 * Queued record, a mesh, a texture and an instance, so Submit needs to know nothing of the
 * components behind them. An entry's index in the sorted queue is also its index in the instance
 * buffer, which ties Submit and UploadInstances together. Queue entries hold bare mesh pointers
 * and texture names, so the caches are emptied only before a frame is gathered.
 */
#include "platform/worlddraw/WorldRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/worlddraw/BuiltInMeshes.h"
#include "platform/worlddraw/CameraView.h"

namespace engine {

namespace {

GLuint NewBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return id;
}

// Scales a bounding radius so that it covers the object whichever way it is turned. The sign is
// dropped because a scale may be negative, as a text's height is: (1, -3, 1) gives 3.
float LargestAxis(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

Vector3 Times(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// The scale is passed in, not read from the transform, because callers first multiply it by a
// fill, a text's size or a collider's size. Callers whose middle is off the object's origin
// overwrite the position afterwards.
DrawInstance Placed(const Transform& t, Vector3 scale, Color tint) {
    DrawInstance instance;
    instance.position = t.position();
    instance.rotation = t.rotation();
    instance.scale = scale;
    instance.tint = tint;
    return instance;
}

// The size of a collider's box in its object's axes, before the object's scale (a sphere's or a
// capsule's bounding box); false for a shape without one.
bool ColliderBox(const Collider& collider, Vector3& size) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        size = box->size();
        return true;
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        const float d = 2 * sphere->radius();
        size = {d, d, d};
        return true;
    }
    // The height counts the round ends, so it is never taken as less than the diameter. Radius 1,
    // height 5 along axis 1 gives {2, 5, 2}; height 1 gives {2, 2, 2}.
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const float d = 2 * capsule->radius();
        size = {d, d, d};
        (&size.x)[std::clamp(capsule->direction(), 0, 2)] = std::max(capsule->height(), d);
        return true;
    }
    return false;
}

}  // namespace

// Members are initialised in the order the header declares them, not the order written here.
// instanceBuffer_ must stay declared before meshes_, cube_ and quad_, which are all given its
// name.
WorldRenderer::WorldRenderer()
    : instanceBuffer_(NewBuffer()),
      meshes_(instanceBuffer_),
      cube_(std::make_unique<GpuMesh>(BuiltInMeshes::UnitCube(), instanceBuffer_)),
      quad_(std::make_unique<GpuMesh>(BuiltInMeshes::SpriteQuad(), instanceBuffer_)) {}

WorldRenderer::~WorldRenderer() {
    meshes_.Clear();
    glDeleteBuffers(1, &instanceBuffer_);
}

void WorldRenderer::Draw(int width, int height) {
    FollowRun();
    stats_.drawCalls = 0;
    stats_.triangles = 0;
    stats_.instances = 0;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);  // what was drawn over the last frame may have clipped
    glClearColor(look_.sky.r, look_.sky.g, look_.sky.b, 1);
    // glClear obeys the depth mask: with depth writes off, the last frame's depths would stay and
    // hide this frame's models.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Camera* camera = Camera::main();
    // Without a camera or a working shader the frame ends as plain sky, with the three frame
    // counters at 0.
    if (camera && error().empty()) {
        const CameraView view(*camera);
        drawables_.Refresh();
        queue_.clear();
        QueueMeshes(view);
        QueueSprites(view);
        QueueImages(view);
        QueueTexts(view);
        // The program must be in use before Submit, whose SetLit writes a uniform of the current
        // program.
        shader_.Begin(view, look_);
        Submit();
    }
    stats_.meshUploads = meshes_.uploads();
    stats_.textureUploads = textures_.uploads();
}

// A new engine run may name other models and images.
void WorldRenderer::FollowRun() {
    // Both caches are kept while the run's id stays the same, so meshes and textures outlive
    // single frames.
    if (run_ == RunState::CurrentId()) return;
    run_ = RunState::CurrentId();
    meshes_.Clear();
    textures_.Clear();
}

void WorldRenderer::QueueMeshes(const CameraView& view) {
    for (const Ref<MeshRenderer>& ref : drawables_.meshes()) {
        MeshRenderer* renderer = ref.Get();
        if (!renderer || !renderer->isActiveAndEnabled()) continue;
        const GpuMesh* mesh = meshes_.Find(renderer->mesh);
        if (!mesh) {
            QueueStandIns(renderer->gameObject());
            continue;
        }
        const Transform& t = renderer->transform();
        const Vector3 scale = t.lossyScale();
        // A mesh of radius 2 under scale (1, -3, 1) is tested as a sphere of radius 6. That may
        // keep an object just out of view, but a smaller sphere could drop one whose long side
        // still shows.
        if (!view.Sees(t.position(), mesh->radius() * LargestAxis(scale))) continue;
        DrawInstance instance = Placed(t, scale, Color::White());
        instance.uvOffsetX = renderer->material.mainTextureOffset.x;
        instance.uvOffsetY = renderer->material.mainTextureOffset.y;
        queue_.push_back({false, mesh, textures_.Of(renderer->material.mainTexture), instance});
    }
}

void WorldRenderer::QueueSprites(const CameraView& view) {
    for (const Ref<SpriteRenderer>& ref : drawables_.sprites()) {
        SpriteRenderer* renderer = ref.Get();
        if (!renderer || !renderer->isActiveAndEnabled() || renderer->sprite.empty() ||
            renderer->color.a <= 0)
            continue;
        const unsigned texture = textures_.Sprite(renderer->sprite);
        const Transform& t = renderer->transform();
        if (texture) QueueQuad(view, t, t.lossyScale(), {0, 0, 0}, texture, renderer->color);
    }
}

// A horizontal fill keeps the quad's part from its left edge (local -X) to the filled fraction.
void WorldRenderer::QueueImages(const CameraView& view) {
    for (const Ref<Image>& ref : drawables_.images()) {
        Image* image = ref.Get();
        if (!image || !image->isActiveAndEnabled() || image->color.a <= 0) continue;
        // Any other fill method is drawn whole here. The clamp keeps an amount above 1 from
        // stretching the quad past its frame.
        const float fill =
            image->fillMethod == ImageFillMethod::Horizontal ? std::clamp(image->fillAmount, 0.0f, 1.0f) : 1;
        if (fill <= 0) continue;
        const unsigned texture = image->sprite.empty() ? textures_.white() : textures_.Sprite(image->sprite);
        if (!texture) continue;
        const Transform& t = image->transform();
        const Vector3 scale = t.lossyScale();
        // The quad shrinks about its middle, so the middle moves left to hold the left edge still.
        // At a fill of 0.25 it lies at -0.375 and the quad reaches from -0.5 to -0.25. The shift
        // is in the object's own axes, before its scale.
        QueueQuad(view, t, {scale.x * fill, scale.y, scale.z}, {(fill - 1) * 0.5f, 0, 0}, texture,
                  image->color);
    }
}

// Rasterised rows run from the top: the quad is turned upside down (a negative height) to match.
void WorldRenderer::QueueTexts(const CameraView& view) {
    if (!textSource_) return;
    for (const Ref<Text>& ref : drawables_.texts()) {
        Text* text = ref.Get();
        if (!text || !text->isActiveAndEnabled() || text->text.empty() || text->color.a <= 0) continue;
        const WorldTextImage image = textSource_(text->text, text->fontSize);
        // The height divides below, so an image without one is skipped.
        if (!image.texture || image.height <= 0) continue;
        // "a\nb" counts as 2 lines. With an image of 200 x 80 pixels the quad is 2 units tall and
        // 2 * 200 / 80 = 5 wide, which keeps the image's proportions.
        const auto lines = static_cast<float>(1 + std::count(text->text.begin(), text->text.end(), '\n'));
        const float width = lines * static_cast<float>(image.width) / static_cast<float>(image.height);
        const Transform& t = text->transform();
        QueueQuad(view, t, Times(t.lossyScale(), {width, -lines, 1}), {0, 0, 0}, image.texture, text->color);
    }
}

void WorldRenderer::QueueQuad(const CameraView& view, const Transform& t, Vector3 scale, Vector3 centre,
                              unsigned texture, Color tint) {
    // Rounded up from 0.70710..., so that the corners stay inside the sphere.
    constexpr float kQuadRadius = 0.7072f;  // half the diagonal of the unit square
    const Vector3 middle = t.TransformPoint(centre);
    if (!view.Sees(middle, kQuadRadius * LargestAxis(scale))) return;
    DrawInstance instance = Placed(t, scale, tint);
    instance.position = middle;
    queue_.push_back({true, quad_.get(), texture, instance});
}

void WorldRenderer::QueueStandIns(const GameObject& object) {
    // An inactive object ends the walk for its whole branch.
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled() || !ComponentTypes::IsA<Collider>(*c)) continue;
        const auto& collider = *ComponentTypes::Cast<Collider>(c.get());
        Vector3 size;
        if (collider.isTrigger() || !ColliderBox(collider, size)) continue;
        const Transform& t = object.transform();
        DrawInstance instance = Placed(t, Times(t.lossyScale(), size), look_.missingModel);
        // The collider's centre goes through the transform, so the box follows the object's turn
        // and scale.
        instance.position = t.TransformPoint(collider.center());
        queue_.push_back({false, cube_.get(), textures_.white(), instance});
    }
    for (const Transform* child : object.transform().children()) QueueStandIns(child->gameObject());
}

// One draw call per mesh and image: the queue sorted so that the copies of each lie together,
// the models first and then the sprites, blended over them without writing depth.
void WorldRenderer::Submit() {
    // Stable: blended quads of one image keep their creation order (a bar's fill over its back).
    std::stable_sort(queue_.begin(), queue_.end(), [](const Queued& a, const Queued& b) {
        // False sorts before true, which puts models first. The order of mesh pointers means
        // nothing; it only brings equal ones together. Quads all share one mesh, so their texture
        // decides their order, not their distance from the camera.
        return std::tie(a.sprite, a.mesh, a.texture) < std::tie(b.sprite, b.mesh, b.texture);
    });
    // Must follow the sort, because the draws below address instances by their place in the queue.
    UploadInstances();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Quads are seen from both sides, and a negative scale, such as a text's height, reverses the
    // winding; culling would make some of them vanish.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    shader_.SetLit(true);
    bool spritePass = false;
    for (std::size_t first = 0, end; first < queue_.size(); first = end) {
        const Queued& batch = queue_[first];
        // Finds the end of the run that shares one mesh and texture: a queue of A A B gives the
        // ranges [0, 2) and [2, 3). The end starts past the first entry, so the outer loop always
        // moves on.
        for (end = first + 1; end < queue_.size(); ++end) {
            const Queued& q = queue_[end];
            if (q.sprite != batch.sprite || q.mesh != batch.mesh || q.texture != batch.texture) break;
        }
        // Happens once at most: after the sort no model follows a sprite, so the state need not be
        // switched back within the loop.
        if (batch.sprite && !spritePass) {
            spritePass = true;
            shader_.SetLit(false);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // A batch that gives false here is left out of the draw and triangle counts, though
        // stats_.instances still counts its entries.
        if (!batch.mesh->DrawInstances(first, end - first)) continue;
        ++stats_.drawCalls;
        stats_.triangles += batch.mesh->triangles() * (end - first);
    }
    stats_.instances = queue_.size();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

// The frame's copies in draw order, in one write. The buffer's storage is renewed first (it grows,
// never shrinks), so that the write need not wait for the last frame's draws to be done with it.
void WorldRenderer::UploadInstances() {
    instances_.clear();
    for (const Queued& q : queue_) instances_.push_back(q.instance);
    if (instances_.empty()) return;
    // After a frame of 100 copies, one of 40 still renews room for 100 and writes only the first
    // 40.
    instanceCapacity_ = std::max(instances_.size(), instanceCapacity_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(DrawInstance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances_.size() * sizeof(DrawInstance)),
                    instances_.data());
}

}  // namespace engine
