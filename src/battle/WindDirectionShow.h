#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/SpriteRenderer.h"

// The wind indicator, a child of the ship: a strip of arrows that glide downwind, one launched
// every 57 steps at the far end and fading in, and a red background that lights up as the ship
// heads into the wind (fully red dead ahead, clear from 34 degrees off it).
class WindDirectionShow : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> tArrows;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprArrows;  // one per arrow, in order
    engine::Ref<engine::GameObject> tWindBack;
    engine::Ref<engine::SpriteRenderer> sprWindBack;
    engine::Color colWinBackFull{1, 0, 0, 1};
    engine::Color colWinBackEmpty{1, 0, 0, 0};
    int count = 0;    // steps since the last launch
    int iter = 0;     // arrows launched so far
    int div = 0;      // the arrow fading in
    int divNext = 0;  // the arrow fading out
    float angleForw = 0;  // degrees between the heading and the wind
    engine::Vector3 vectWind;

    // Takes the arrows' and the background's sprite renderers.
    void Start() override;
    // The parent's forward axis is the heading.
    void FixedUpdate() override;

protected:
    void ShowWind(const engine::Transform& heading);

private:
    void MoveArrows();
    void LaunchArrow();
    void AddArrowAlpha(int index, float delta);
    engine::SpriteRenderer* ArrowSprite(int index) const;
    void TintBackground();
};
