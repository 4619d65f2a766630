/*
 * Counts its own calls behind the PlainUpdatable interface; the concrete type stays local to these
 * lines, so callers reach Update through the vtable.
 */
#include "PlainUpdatable.h"

namespace {

class PlainCounter : public PlainUpdatable {
public:
    void Update() override { ++updates_; }
    long updates() const override { return updates_; }

private:
    long updates_ = 0;
};

}  // namespace

std::vector<std::unique_ptr<PlainUpdatable>> PlainUpdatable::MakeCounters(int count) {
    std::vector<std::unique_ptr<PlainUpdatable>> out;
    for (int i = 0; i < count; ++i) out.push_back(std::make_unique<PlainCounter>());
    return out;
}
