#pragma once

// Whether the device reports a network (carrier data or local area). Sends no request.
class InternetChecker {
public:
    InternetChecker() = delete;

    static bool IsInternetEnabled();
};
