#pragma once
#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/java/JavaArg.h"
#include "platform/java/JniDescriptor.h"

namespace engine {

// The JNI argument array of one call, made from engine values after checking each against the
// method's parameter types. The Java objects it makes are local references: the caller's local
// frame releases them.
class JavaArguments {
public:
    // Why `args` cannot be passed as the descriptor's parameters; nullopt when they can.
    static std::optional<std::string> Mismatch(const JniDescriptor& descriptor,
                                               const std::vector<JavaArg>& args);
    // The arguments must match (see Mismatch). On failure `error` says why and the array is not
    // usable.
    static std::vector<jvalue> Build(JNIEnv* env, const std::vector<JavaArg>& args,
                                     std::optional<std::string>& error);
};

}  // namespace engine
