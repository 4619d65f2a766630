#pragma once
#include <jni.h>

#include <optional>
#include <string>

namespace engine {

// The native methods that Java calls into the engine with:
// navalbattle.platform.NativeMessages.post(String object, String method, String text, int delayFrames)
// and navalbattle.platform.NativeMessages.frame().
class EngineNatives {
public:
    static constexpr const char* kClassName = "navalbattle.platform.NativeMessages";
    // Binds them; why not, when the class is not on the class path or does not match.
    static std::optional<std::string> Register(JNIEnv* env);
};

}  // namespace engine
