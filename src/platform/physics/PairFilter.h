#pragma once
#include <btBulletCollisionCommon.h>

#include "platform/physics/LayerMatrix.h"

namespace engine {

// Decides which Bullet objects may touch: not two static ones, not two parts of one body, and not
// two colliders whose layers ignore each other. Compound parts are matched one by one through
// Bullet's global part hooks, which Install points at this filter.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    void Install() const;
    void Uninstall() const;

private:
    static bool PartsMayTouch(const btCollisionShape* a, const btCollisionShape* b);

    const LayerMatrix& layers_;
};

}  // namespace engine
