#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/DateTime.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "sdk/IDateTimeUTCRequestManager.h"
#include "sdk/ServerTime.h"

// The network date: one GET to the world clock when the manager starts, then onSendDate once
// with the date in UTC, or with the device's UTC time when the service cannot be used. Kept for
// the whole run (the first instance wins).
class DateTimeUTCRequestManager : public engine::Component, public IDateTimeUTCRequestManager {
public:
    static constexpr const char* kPath = "/api/json/est/now";
    // A longer answer is a failed request: a date reply is a few hundred bytes.
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

    // Query parameters, added in order.
    using Headers = std::vector<std::pair<std::string, std::string>>;
    // The answer's body, or nothing when the request failed.
    using Callback = std::function<void(const std::optional<std::string>&)>;

    struct Statics {
        engine::Ref<DateTimeUTCRequestManager> instance;
        engine::Event<DateTime> onSendDate;
        double requestTimeoutSeconds = 10.0;
    };
    static Statics& S();

    // The manager's date; without a manager, the error line and the device's UTC time.
    static DateTime CurrentDateTime();
    // url + "?" or "&" + key + "=" + value, nothing escaped.
    static std::string SetRequestParametres(const std::string& url, const std::string& key,
                                            const std::string& value);

    std::string URL() const override;
    void Request() override;
    engine::Routine GetRequest(std::string api, Headers headers, Callback callback);
    // Turns the body into the date and raises onSendDate.
    void GetServerTime(const std::optional<std::string>& response);

    void Awake() override;
    void Start() override;

    DateTime currentDateTime = DateTimeUtcNow();
    ServerTime serverTime;
};
