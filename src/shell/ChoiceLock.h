#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Widgets.h"
#include "shell/LockParam.h"
#include "shell/ShipType.h"

// Tells the player what battle record a ship class needs: picking a locked class fades in a
// panel with the player's level, lifetime damage and ships sunk beside the class's thresholds.
// The fades step once a frame.
class ChoiceLock : public engine::Component {
public:
    engine::Ref<engine::Text> textLevel1, textDamage1, textHits1;  // the player's values
    engine::Ref<engine::Text> textLevel2, textDamage2, textHits2;  // the class's thresholds
    engine::Ref<engine::GameObject> objPanel;
    LockParam lockCorvette, lockShooner, lockDrakar, LockFrigate;
    std::vector<engine::Ref<engine::Image>> masIm;  // the graphics that fade with the panel
    std::vector<engine::Ref<engine::Text>> masText;

    // `type` is a ShipType value; an open class shows nothing.
    void Open(int type);
    void Close();
    // The Corvette, and any value that names no other class, is always open.
    bool IsOpen(int type) const;
    const LockParam& GetShipLockParam(int type) const;

    void Awake() override;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    void SetAlpha(float alpha);

    float k_ = 0;  // the fade level, kept from one fade to the next
    bool isOpen_ = false;
};
