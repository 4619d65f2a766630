#pragma once

// How a carousel sizes its pages: as the whole canvas, or at its own size with spacing.
enum class SizeTypes { Fullscreen = 0, Custom = 1 };
