#pragma once
#include <vector>

namespace engine {

class GameObject;

// The order the UI lies in, back to front, for drawing it and for finding what a finger lands
// on alike: the roots of the loaded scenes in the order they were made, then the roots kept
// across scenes (the no-connection alert, the console) over them; under each root, every
// object over its parent and later siblings over earlier ones.
class WidgetOrder {
public:
    // The live root objects, back to front, into `out` (cleared first).
    static void Roots(std::vector<GameObject*>& out);
};

}  // namespace engine
