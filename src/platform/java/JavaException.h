#pragma once
#include <jni.h>

#include <optional>
#include <string>

namespace engine {

// The pending Java exception, taken: cleared, and described as its toString() text.
class JavaException {
public:
    // nullopt when no exception is pending.
    static std::optional<std::string> Take(JNIEnv* env);
};

}  // namespace engine
