#pragma once
#include <string>

// A source of the network date: its address and the request that fetches it.
class IDateTimeUTCRequestManager {
public:
    virtual ~IDateTimeUTCRequestManager() = default;
    virtual std::string URL() const = 0;
    virtual void Request() = 0;
};
