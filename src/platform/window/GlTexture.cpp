/*
 * Puts an image's RGBA bytes into a GL texture that lives as long as the object. Both constructors
 * set the size before Upload, which reads it; the GL context must be current then and in the
 * destructor.
 */
#include "platform/window/GlTexture.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {

GlTexture::GlTexture(SDL_Surface& surface) {
    // ABGR8888 is R, G, B, A in memory on a little-endian machine: what GL_RGBA reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return;
    width_ = rgba->w;
    height_ = rgba->h;
    SDL_LockSurface(rgba);
    // SDL gives the pitch in bytes and GL wants the row length in pixels of 4 bytes, so padded
    // rows are still read right.
    Upload(rgba->pitch / 4, rgba->pixels);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

GlTexture::GlTexture(int width, int height, const unsigned char* rgba) : width_(width), height_(height) {
    Upload(width, rgba);
}

void GlTexture::Upload(int rowLength, const void* rgba) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The row length is state of the context; left set, it would carry over into later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // GL's default minifying filter needs mipmaps, and none are made here: without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    if (id_) glDeleteTextures(1, &id_);
}

}  // namespace engine
