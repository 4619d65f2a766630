#pragma once
#include <chrono>

#include "foundation/DateTime.h"
#include "platform/core/Event.h"

// A time-based bonus, shared by every scene: its date, the time left that its handler writes on
// every check, and the events that the bonus views listen to.
class AbstractBonusItem {
public:
    using TimeSpan = std::chrono::milliseconds;

    virtual ~AbstractBonusItem() = default;

    engine::Event<> onChangeReleaseDate;
    engine::Event<> onTimerCheck;  // after RemainingTime was written

    TimeSpan RemainingTime() const { return remainingTime; }
    void SetRemainingTime(TimeSpan value) { remainingTime = value; }

    void ChangeReleaseDate() { onChangeReleaseDate.Raise(); }
    void TimeCheck() { onTimerCheck.Raise(); }

    // UTC dates.
    virtual DateTime ReleaseDate() = 0;
    virtual void SetReleaseDate(DateTime value) = 0;

protected:
    TimeSpan remainingTime{};
};
