#include "platform/worlddraw/WorldShader.h"

#include <epoxy/gl.h>

#include "platform/worlddraw/CameraView.h"
#include "platform/worlddraw/WorldLook.h"

namespace engine {

namespace {

// The instance's rotation turns the scaled vertex as the engine's Quaternion * Vector3 does. A
// normal goes through the scale's cofactors (the inverse transpose up to a factor, with no
// division, so a flattened object gives no infinities). The haze takes each fragment's own distance:
// a distance worked out at the vertices of a wide sea would be far everywhere between them.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexUv;
layout(location = 4) in vec4 placeAndOffsetX;
layout(location = 5) in vec4 rotation;
layout(location = 6) in vec4 scaleAndOffsetY;
layout(location = 7) in vec4 tint;
uniform mat4 viewProjection;
out vec4 color;
out vec2 uv;
out vec3 normal;
out vec3 world;

vec3 Rotate(vec4 q, vec3 v) {
    vec3 t = 2.0 * cross(q.xyz, v);
    return v + q.w * t + cross(q.xyz, t);
}

void main() {
    vec3 scale = scaleAndOffsetY.xyz;
    world = placeAndOffsetX.xyz + Rotate(rotation, vertexPosition * scale);
    normal = Rotate(rotation, vertexNormal * (scale.yzx * scale.zxy));
    color = vertexColor * tint;
    uv = vertexUv + vec2(placeAndOffsetX.w, scaleAndOffsetY.w);
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec4 color;
in vec2 uv;
in vec3 normal;
in vec3 world;
uniform vec3 eye;
uniform sampler2D image;
uniform bool lit;
uniform vec3 towardSun;
uniform vec3 sunlight;
uniform vec3 ambient;
uniform vec3 haze;
uniform vec2 hazeRange;
out vec4 fragment;

void main() {
    vec4 c = color * texture(image, uv);
    if (c.a < 0.01) discard;
    if (lit) {
        float n = length(normal);
        float facing = n > 0.0 ? max(dot(normal / n, towardSun), 0.0) : 1.0;
        c.rgb *= min(ambient + sunlight * facing, vec3(1.0));
    }
    float far = clamp((distance(world, eye) - hazeRange.x) / (hazeRange.y - hazeRange.x), 0.0, 1.0);
    fragment = vec4(mix(c.rgb, haze, far), c.a);
}
)";

void Set(int location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

}  // namespace

WorldShader::WorldShader()
    : program_(kVertex, kFragment),
      viewProjection_(program_.Uniform("viewProjection")),
      eye_(program_.Uniform("eye")),
      towardSun_(program_.Uniform("towardSun")),
      sunlight_(program_.Uniform("sunlight")),
      ambient_(program_.Uniform("ambient")),
      haze_(program_.Uniform("haze")),
      hazeRange_(program_.Uniform("hazeRange")),
      lit_(program_.Uniform("lit")),
      image_(program_.Uniform("image")) {}

void WorldShader::Begin(const CameraView& view, const WorldLook& look) const {
    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, view.viewProjection().Data());
    const Vector3 eye = view.eye();
    glUniform3f(eye_, eye.x, eye.y, eye.z);
    glUniform3f(towardSun_, look.towardSun.x, look.towardSun.y, look.towardSun.z);
    Set(sunlight_, look.sunlight);
    Set(ambient_, look.ambient);
    Set(haze_, look.sky);
    glUniform2f(hazeRange_, view.farClipPlane() * look.hazeFrom, view.farClipPlane());
    glUniform1i(image_, 0);
}

void WorldShader::SetLit(bool lit) const { glUniform1i(lit_, lit ? 1 : 0); }

}  // namespace engine
