/*
 * Asks a web service for the current date and passes it on in UTC, falling back to the device
 * clock. Start lets only the registered instance call Request, whose coroutine GetRequest hands
 * the body, or nothing after a failure, to a callback. That callback leads to GetServerTime, which
 * parses the text, stores the date and raises onSendDate in either case, so subscribers hear of a
 * failed request too.
 */
#include "sdk/DateTimeUTCRequestManager.h"

#include <fmt/format.h>

#include <cctype>
#include <sstream>

#include "platform/core/Debug.h"
#include "platform/core/KeepFirstInstance.h"
#include "platform/core/RunState.h"
#include "platform/net/WebRequest.h"
#include "sdk/ServerAddresses.h"

namespace {

// The date library reads no more fractional digits than the duration holds: digits past the
// millisecond are dropped, as the library drops them (the time is floored).
std::string WithMillisecondsAtMost(std::string text) {
    // Without a 'T' the search starts at npos and finds nothing, so such text comes back
    // unchanged.
    const auto point = text.find('.', text.find('T'));
    if (point == std::string::npos) return text;
    auto end = point + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // Seven digits lose four: .1234567+02:00 becomes .123+02:00, with the offset kept.
    if (end - point > 4) text.erase(point + 4, end - point - 4);
    return text;
}

// An ISO 8601 date-time with a zone offset ("+02:00", "+0200", "+02" or "Z"), minutes or seconds
// given, as UTC. Nothing later than the year 9000: the bonus clocks add periods to the date and
// store the sums, which a date near the calendar's end would carry past it.
std::optional<DateTime> ParseUtc(const std::string& text) {
    const std::string trimmed = WithMillisecondsAtMost(text);
    for (const char* format : {"%FT%T%Ez", "%FT%T%z", "%FT%R%Ez", "%FT%R%z", "%FT%TZ", "%FT%RZ"}) {
        // Each format gets a fresh stream, as a failed attempt leaves its position and error state
        // behind.
        std::istringstream in(trimmed);
        DateTime when;
        in >> date::parse(format, when);
        // A format counts only when it uses up the whole text; otherwise the next one is tried.
        if (!in || in.peek() != std::char_traits<char>::eof()) continue;
        if (date::year_month_day(std::chrono::floor<date::days>(when)).year() > date::year{9000}) break;
        return when;
    }
    return std::nullopt;
}

}  // namespace

DateTimeUTCRequestManager::Statics& DateTimeUTCRequestManager::S() { return engine::PerRun<Statics>(); }

DateTime DateTimeUTCRequestManager::CurrentDateTime() {
    // This is the date of the last answer, or of the manager's construction before one; it does
    // not run on with the clock.
    if (const auto* manager = S().instance.Get()) return manager->currentDateTime;
    engine::Debug::LogError("Объект не найден");
    return DateTimeUtcNow();
}

std::string DateTimeUTCRequestManager::SetRequestParametres(const std::string& url, const std::string& key,
                                                            const std::string& value) {
    return url + (url.find('?') == std::string::npos ? "?" : "&") + key + "=" + value;
}

std::string DateTimeUTCRequestManager::URL() const { return ServerAddresses::S().worldClock + kPath; }

void DateTimeUTCRequestManager::Request() {
    // The answer may come after the manager is gone, so the callback tests the Ref before using
    // it.
    engine::Ref<DateTimeUTCRequestManager> self(this);
    StartCoroutine(GetRequest("", {}, [self](const std::optional<std::string>& response) {
        if (self) self->GetServerTime(response);
    }));
}

// The parameters are taken by value because the coroutine outlives the call, and references could
// dangle across the wait.
engine::Routine DateTimeUTCRequestManager::GetRequest(std::string api, Headers headers, Callback callback) {
    // Kept without the query parameters for the connection error line below.
    const std::string address = URL() + api;
    std::string url = address;
    for (const auto& [key, value] : headers) url = SetRequestParametres(url, key, value);
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(S().requestTimeoutSeconds);
    request->SetMaxBodyBytes(kMaxAnswerBytes);
    request->Send();
    co_await engine::Wait(request);
    if (request->Result() == engine::WebRequestResult::ConnectionError) {
        engine::Debug::Log(fmt::format("[Webrequest] error on url={}; error={}", address, request->Error()));
        callback(std::nullopt);
    } else if (request->Result() == engine::WebRequestResult::ProtocolError) {
        engine::Debug::Log(fmt::format("[Webrequest] error {}", request->Text()));
        callback(std::nullopt);
    } else {
        engine::Debug::Log(fmt::format("[Webrequest] successful={}", request->Text()));
        callback(request->Text());
    }
}

void DateTimeUTCRequestManager::GetServerTime(const std::optional<std::string>& response) {
    // The device time stands unless every step below succeeds: a body, readable JSON and a date
    // that ParseUtc accepts.
    DateTime date = DateTimeUtcNow();
    if (response && !response->empty()) {
        if (auto reply = ServerTime::FromJson(*response)) {
            serverTime = *reply;
            if (auto utc = ParseUtc(serverTime.currentDateTime)) date = *utc;
        }
    }
    // Stored before the event, so a handler that reads currentDateTime already finds the new date.
    currentDateTime = date;
    S().onSendDate.Raise(date);
}

void DateTimeUTCRequestManager::Awake() { engine::KeepFirstInstance(S().instance, *this); }

void DateTimeUTCRequestManager::Start() {
    if (S().instance == this) Request();
}
