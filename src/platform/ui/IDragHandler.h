#pragma once
#include "platform/ui/PointerEventData.h"

namespace engine {

// A component that follows pointer drags that begin on its object's area.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;

protected:
    ~IDragHandler() = default;
};

}  // namespace engine
