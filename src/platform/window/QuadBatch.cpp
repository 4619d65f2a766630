/*
 * Collects triangles on the CPU and sends them to OpenGL in as few draw calls as their order
 * allows. Between Begin and End, triangles pile up in vertices_ for as long as the texture and the
 * clip stay the same; a change of either flushes the pile first, because both are GL state that
 * applies to a whole draw call. Begin sets up the program, blending and buffers that Flush relies
 * on, so nothing else may change them before End.
 */
#include "platform/window/QuadBatch.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/Debug.h"
#include "platform/window/GlTexture.h"

namespace engine {

namespace {

// Maps pixels to clip space: on a screen 1280 wide, x = 0 becomes -1, 640 becomes 0 and 1280
// becomes 1.
constexpr const char* kVertexShader = R"(#version 330 core
uniform vec2 screen;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
out vec2 fragmentUv;
out vec4 fragmentTint;
void main() {
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
    fragmentUv = uv;
    fragmentTint = tint;
})";

// The sampler is not set from the C++ side, so it keeps its initial value 0, the texture unit
// Begin makes active.
constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D picture;
in vec2 fragmentUv;
in vec4 fragmentTint;
out vec4 colour;
void main() { colour = texture(picture, fragmentUv) * fragmentTint; })";

unsigned Compile(GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Debug::LogError(std::string("Window: a shader does not compile: ") + text);
    }
    return shader;
}

// Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, while 1 gives 255.5,
// which is cut to 255.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

QuadBatch::QuadBatch() {
    const unsigned char white[4] = {255, 255, 255, 255};
    // One white pixel stands in for a null texture: white times the tint is the tint, so plain
    // colour needs no second shader.
    white_ = std::make_unique<GlTexture>(1, 1, white);
    const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    screenUniform_ = glGetUniformLocation(program_, "screen");

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    // The vertex array records which buffer each attribute reads, so the buffer has to be bound
    // before the pointers are set.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so bytes 0..255 reach the shader as 0..1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    vertices_.reserve(6 * 1024);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void QuadBatch::Begin(int width, int height) {
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque back buffer stays opaque: 0.5 over 1 gives 0.5 +
    // 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glActiveTexture(GL_TEXTURE0);
    // GL gives no texture object the name 0, so the first triangle of a frame sets its own.
    texture_ = 0;
    vertices_.clear();
    scissor_.reset();
    glDisable(GL_SCISSOR_TEST);
}

void QuadBatch::Use(unsigned texture) {
    if (texture == texture_) return;
    // The queued vertices belong to the old texture and must be drawn before it is replaced.
    Flush();
    texture_ = texture;
}

void QuadBatch::Triangle(const GlTexture* texture, const Corner& a, const Corner& b, const Corner& c,
                         Color tint) {
    Use(texture ? texture->id() : white_->id());
    const std::uint8_t r = Byte(tint.r), g = Byte(tint.g), bl = Byte(tint.b), al = Byte(tint.a);
    for (const Corner* corner : {&a, &b, &c})
        vertices_.push_back(
            {corner->position.x, corner->position.y, corner->uv.x, corner->uv.y, r, g, bl, al});
}

void QuadBatch::Quad(const GlTexture* texture, const Corner (&corners)[4], Color tint) {
    Triangle(texture, corners[0], corners[1], corners[2], tint);
    Triangle(texture, corners[0], corners[2], corners[3], tint);
}

void QuadBatch::ClipTo(Vector2 min, Vector2 max) {
    const int x = static_cast<int>(std::lround(min.x)), y = static_cast<int>(std::lround(min.y));
    // The edges are rounded, not the size, so boxes that share an edge also share it in pixels:
    // 10.4 to 20.6 becomes x = 10 and width 21 - 10 = 11. A max below min gives 0, since glScissor
    // rejects negative sizes.
    const std::array<int, 4> scissor{x, y, std::max(0, static_cast<int>(std::lround(max.x)) - x),
                                     std::max(0, static_cast<int>(std::lround(max.y)) - y)};
    if (scissor_ == scissor) return;
    Flush();
    scissor_ = scissor;
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
}

void QuadBatch::Unclip() {
    if (!scissor_) return;
    Flush();
    scissor_.reset();
    glDisable(GL_SCISSOR_TEST);
}

void QuadBatch::End() {
    Flush();
    Unclip();
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    // Bound just before drawing, so a texture uploaded since the last flush cannot be left bound
    // by mistake.
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace engine
