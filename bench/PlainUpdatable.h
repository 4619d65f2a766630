#pragma once
#include <memory>
#include <vector>

// A plain polymorphic object with an Update, defined in its own translation unit so that the
// calls through it stay virtual: the bare loop that engine dispatch is measured against.
class PlainUpdatable {
public:
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;
    virtual long updates() const = 0;

    // `count` objects whose Update counts its calls, each allocated on its own.
    static std::vector<std::unique_ptr<PlainUpdatable>> MakeCounters(int count);
};
