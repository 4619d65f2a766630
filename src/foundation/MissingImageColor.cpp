/*
 * Tints an image once, on waking, and only if its sprite is empty.
 */
#include "foundation/MissingImageColor.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

void MissingImageColor::Awake() {
    auto* image = GetComponent<engine::Image>();
    if (image && image->sprite.empty()) image->color = color;
}
