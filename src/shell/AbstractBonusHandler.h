#pragma once
#include "foundation/DateTime.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"

namespace ZevaZoz::DailyBonusManager {

// The clock and the checks that both bonus handlers share. The clock follows the network date
// from the moment it arrives, and the device's UTC date taken at creation until then; real time
// carries it on, so it runs while the game is paused. While enabled, the handler checks at
// once, then every DELAY seconds of real time, and again whenever the network date arrives.
class AbstractBonusHandler : public engine::Component {
public:
    static constexpr float DELAY = 1.0f;

    DateTime currentDateTime = DateTimeUtcNow();
    float startTime = engine::Time::realtimeSinceStartup();

    // One check of the bonus.
    virtual void ChangeBonus() = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // currentDateTime + the real time since startTime.
    DateTime Now() const;
    // A check whose failure is logged and stops the checks every second.
    void Check();
    // Ends the checks every second; the other triggers stay.
    void StopChecks() { checking_ = false; }
    // The clock follows the date that the network-date manager sent (its fallback included),
    // not the device's date of the handler's creation.
    bool DateArrived() const { return dateArrived_; }

private:
    void OnDate(DateTime date);
    engine::Routine CheckEverySecond();

    engine::Connection dateConnection_;
    bool checking_ = false;
    bool dateArrived_ = false;
};

}  // namespace ZevaZoz::DailyBonusManager
