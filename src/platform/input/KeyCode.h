#pragma once

namespace engine {

// Keys the game looks at. The back key of a phone arrives as Escape.
enum class KeyCode { None, BackQuote, Escape, Space, Return, Tab, F1, F2, F3, A, D, S, W, UpArrow, DownArrow, LeftArrow, RightArrow };

}  // namespace engine
