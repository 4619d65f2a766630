#pragma once

// The corner of an offer window's close cross.
enum class CrossPosition { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
