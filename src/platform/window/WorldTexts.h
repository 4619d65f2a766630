#pragma once
#include "platform/worlddraw/WorldTextImage.h"

namespace engine {

class TextCache;

// The world's texts (damage numbers) rasterised by the same cache as the screen's texts, centred
// line by line; the cache must outlive the source.
WorldTextSource WorldTexts(TextCache& texts);

}  // namespace engine
