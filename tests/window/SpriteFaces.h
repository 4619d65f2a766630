#pragma once
#include <map>
#include <string>

#include "platform/window/Painter.h"

namespace testing_support {

// What a sprite draws over the rectangle it is stretched on, read from its PNG file: how much of
// what lies under its middle shows through, and the picture it draws on its face (a ship on its
// button).
class SpriteFaces {
public:
    // Sprites are `folder`/<name>.png.
    explicit SpriteFaces(std::string folder);
    // The alpha of the sprite's middle: 1 hides what is under it; 1 for a sprite that cannot be
    // read, which is drawn as a plain rectangle.
    float Opacity(const std::string& sprite);
    // The part of `box` that the picture on the sprite's face covers; empty (min above max) when
    // the sprite has no face or nothing on it.
    engine::Box PictureOn(const std::string& sprite, const engine::Box& box);

private:
    struct Face {
        float opacity = 1;
        engine::Box picture{{1, 1}, {0, 0}};  // fractions of the sprite, from its lower left
    };
    const Face& Read(const std::string& sprite);

    std::string folder_;
    std::map<std::string, Face> read_;
};

}  // namespace testing_support
