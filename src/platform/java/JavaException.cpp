#include "platform/java/JavaException.h"

#include "platform/java/JavaStrings.h"

namespace engine {

std::optional<std::string> JavaException::Take(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return std::nullopt;
    env->ExceptionClear();
    std::string text = "unknown Java exception";
    jclass type = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (!env->ExceptionCheck()) text = JavaStrings::Read(env, described);
        env->DeleteLocalRef(described);
    }
    // toString itself may have thrown; nothing may stay pending.
    env->ExceptionClear();
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(thrown);
    return text;
}

}  // namespace engine
