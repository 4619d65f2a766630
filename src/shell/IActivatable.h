#pragma once

// A carousel page that wants to know when it becomes the current page.
class IActivatable {
public:
    virtual void Activate() = 0;

protected:
    ~IActivatable() = default;
};
