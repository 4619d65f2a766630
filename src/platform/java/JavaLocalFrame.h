#pragma once
#include <jni.h>

namespace engine {

// A JNI local-reference frame for the span of one call: every local reference made inside it
// is released when it ends.
class JavaLocalFrame {
public:
    JavaLocalFrame(JNIEnv* env, jint capacity)
        : env_(env), pushed_(env->PushLocalFrame(capacity) == JNI_OK) {}
    ~JavaLocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    JavaLocalFrame(const JavaLocalFrame&) = delete;
    JavaLocalFrame& operator=(const JavaLocalFrame&) = delete;

    // False (with an OutOfMemoryError pending) when the frame could not be made.
    bool pushed() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

}  // namespace engine
