#pragma once

// Which coordinate of a swipe a carousel measures; its pages always move along x.
enum class CarouselOrientations { Horizontal = 0, Vertical = 1 };
