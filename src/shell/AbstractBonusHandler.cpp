/*
 * Derives the current time from a date and the real time at which it was taken, so no timer has to
 * be summed up. One flag drives the coroutine: disabling, StopChecks or a failed check clears it,
 * and the loop ends when it next looks.
 */
#include "shell/AbstractBonusHandler.h"

#include <cmath>
#include <exception>

#include "platform/core/Debug.h"
#include "sdk/DateTimeUTCRequestManager.h"

namespace ZevaZoz::DailyBonusManager {

void AbstractBonusHandler::OnEnable() {
    dateConnection_ =
        DateTimeUTCRequestManager::S().onSendDate.Subscribe([this](DateTime date) { OnDate(date); });
    checking_ = true;
    StartCoroutine(CheckEverySecond());
}

void AbstractBonusHandler::OnDisable() {
    DateTimeUTCRequestManager::S().onSendDate.Unsubscribe(dateConnection_);
    checking_ = false;
}

DateTime AbstractBonusHandler::Now() const {
    // Seconds as a single-precision number, to the nearest millisecond.
    const float elapsed = engine::Time::realtimeSinceStartup() - startTime;
    // 2.5 s since startTime adds 2500 ms to the date.
    return currentDateTime + std::chrono::milliseconds(std::llround(static_cast<double>(elapsed) * 1000.0));
}

void AbstractBonusHandler::Check() {
    try {
        ChangeBonus();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        checking_ = false;
    }
}

void AbstractBonusHandler::OnDate(DateTime date) {
    currentDateTime = date;
    // Date and start time change together; otherwise Now would add time that passed before this
    // date.
    startTime = engine::Time::realtimeSinceStartup();
    dateArrived_ = true;
    Check();
}

engine::Routine AbstractBonusHandler::CheckEverySecond() {
    while (checking_) {
        Check();
        if (!checking_) break;
        co_await engine::RealSeconds(DELAY);
    }
}

}  // namespace ZevaZoz::DailyBonusManager
