#pragma once

// A carousel page that wants to know when it stops being the current page.
class IDeactivatable {
public:
    virtual void Deactivate() = 0;

protected:
    ~IDeactivatable() = default;
};
