#pragma once
#include <functional>
#include <vector>

namespace engine {

// Something that finishes over frames (a scene load, a web request). Routines can await it;
// `completed` callbacks run once, when it finishes (at once if it already has).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.0f : progress_; }

    void OnCompleted(std::function<void()> callback) {
        if (done_)
            callback();
        else
            completed_.push_back(std::move(callback));
    }

protected:
    void SetProgress(float p) { progress_ = p; }
    void Finish() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        auto callbacks = std::move(completed_);
        completed_.clear();
        for (auto& c : callbacks) c();
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
