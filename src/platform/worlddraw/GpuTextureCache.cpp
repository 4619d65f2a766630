/*
 * Turns encoded images into GL textures and remembers them at two levels. Of first looks a texture
 * up by address, then goes through Image, which shares one GL texture between all textures with
 * the same encoded bytes; Sprite keeps its own map by name. Both end in Upload, which decodes and
 * creates the texture. The ids in images_ and sprites_ are owned here, while textures_ only holds
 * copies of them or of white_.
 */
#include "platform/worlddraw/GpuTextureCache.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/core/Debug.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/Resources.h"
#include "platform/worlddraw/RgbaImage.h"

namespace engine {

namespace {

GLuint NewTexture(int width, int height, const std::uint8_t* rgba, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // GL's default, which whoever uploads next may assume
    // The minifying filter below reads the smaller levels, so they are made once the full image is
    // in place.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

GpuTextureCache::GpuTextureCache() {
    constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
    white_ = NewTexture(1, 1, kWhite, true);
}

GpuTextureCache::~GpuTextureCache() {
    Clear();
    glDeleteTextures(1, &white_);
}

void GpuTextureCache::Clear() {
    // Zero marks an image that failed to decode. The ids in textures_ are not deleted, as they are
    // repeated from here or are the white one.
    for (const auto& [encoded, id] : images_)
        if (id) glDeleteTextures(1, &id);
    for (const auto& [name, id] : sprites_)
        if (id) glDeleteTextures(1, &id);
    textures_.clear();
    images_.clear();
    sprites_.clear();
}

unsigned GpuTextureCache::Upload(std::string_view encoded, bool repeat) {
    const std::optional<RgbaImage> image = RgbaImage::Decode(encoded);
    if (!image) return 0;
    // Counted only after a successful decode, so failures and the white texture are left out.
    ++uploads_;
    return NewTexture(image->width, image->height, image->pixels.data(), repeat);
}

unsigned GpuTextureCache::Of(const std::shared_ptr<const Texture2D>& texture) {
    if (!texture || texture->encoded().empty()) return white_;
    const std::string& encoded = texture->encoded();
    if (const auto it = textures_.find(texture.get()); it != textures_.end()) {
        const Seen& seen = it->second;
        // Two pointers share an owner when neither orders before the other. This also works on an
        // expired weak_ptr, so a new texture at a freed address is not taken for the old one.
        const bool sameOwner = !seen.owner.owner_before(texture) && !texture.owner_before(seen.owner);
        if (sameOwner && seen.version == texture->version()) return seen.id;
    } else {
        // A texture not seen before: forget the ones that are gone, so the list stays short.
        std::erase_if(textures_, [](const auto& entry) { return entry.second.owner.expired(); });
    }
    const unsigned image = Image(encoded);
    const unsigned id = image ? image : white_;
    // Replaces the entry when the version or the owner changed. An undecodable image is remembered
    // as white here, but as 0 in images_.
    textures_[texture.get()] = {texture, texture->version(), id};
    return id;
}

unsigned GpuTextureCache::Image(const std::string& encoded) {
    if (const auto it = images_.find(encoded); it != images_.end()) return it->second;
    // A failure is stored too, so the same bad bytes are not decoded again until Clear.
    return images_.emplace(encoded, Upload(encoded, true)).first->second;
}

unsigned GpuTextureCache::Sprite(const std::string& name) {
    if (const auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    const std::string file = Resources::FileOf("Sprites/" + name, {".png"});
    const unsigned id = file.empty() ? 0 : Upload(ReadFile(file), false);
    if (!id) Debug::LogWarning("WorldRenderer: no image for the sprite \"" + name + "\"");
    // Storing 0 as well keeps a missing sprite from being searched for and logged at every
    // request.
    sprites_.emplace(name, id);
    return id;
}

}  // namespace engine
