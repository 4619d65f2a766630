#pragma once
#include <string>

#include "platform/worlddraw/ShaderProgram.h"

namespace engine {

class CameraView;
struct WorldLook;

// The one program every world draw uses: each vertex of a mesh placed by its instance's pose and
// scale, coloured by vertex colour x texture (at the instance's offset) x tint, lit by the sun
// and the ambient term (or unlit, for sprites), and hazed toward the sky with distance.
class WorldShader {
public:
    WorldShader();

    // Empty when the program compiled and linked.
    const std::string& error() const { return program_.error(); }
    // Binds the program for this frame's camera; texture unit 0 is the image.
    void Begin(const CameraView& view, const WorldLook& look) const;
    void SetLit(bool lit) const;

private:
    ShaderProgram program_;
    int viewProjection_, eye_, towardSun_, sunlight_, ambient_, haze_, hazeRange_, lit_, image_;
};

}  // namespace engine
