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
    // 1 once done, unless it finished short of its end.
    float Progress() const { return progress_; }

    void OnCompleted(std::function<void()> callback) {
        if (done_)
            callback();
        else
            completed_.push_back(std::move(callback));
    }

protected:
    void SetProgress(float p) {
        if (!done_) progress_ = p;
    }
    void Finish() { FinishAt(1.0f); }
    // Finishes where the work stopped, as a failed load does: the progress stays as reached.
    void FinishShort() { FinishAt(progress_); }

private:
    void FinishAt(float progress) {
        if (done_) return;
        done_ = true;
        progress_ = progress;
        auto callbacks = std::move(completed_);
        completed_.clear();
        for (auto& c : callbacks) c();
    }

    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
