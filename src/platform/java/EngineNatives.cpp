/*
 * Binds two C++ functions to a Java class's native methods, through which Java posts messages into
 * the engine and reads its count of stages run.
 */
#include "platform/java/EngineNatives.h"

#include <exception>
#include <iterator>

#include "platform/java/JavaException.h"
#include "platform/java/JavaStrings.h"
#include "platform/java/NativeMessages.h"

namespace engine {

namespace {
void JNICALL Post(JNIEnv* env, jclass, jstring object, jstring method, jstring text, jint delayFrames) {
    // No C++ exception may cross into Java.
    try {
        NativeMessages::Post(JavaStrings::Read(env, object), JavaStrings::Read(env, method),
                             JavaStrings::Read(env, text), delayFrames);
    } catch (const std::exception& e) {
        // ThrowNew leaves the error pending and returns normally; Java sees it once this function
        // has returned.
        env->ThrowNew(env->FindClass("java/lang/OutOfMemoryError"), e.what());
    }
}

jlong JNICALL Frame(JNIEnv*, jclass) { return static_cast<jlong>(NativeMessages::StagesRun()); }
}  // namespace

std::optional<std::string> EngineNatives::Register(JNIEnv* env) {
    jclass type = env->FindClass("navalbattle/platform/NativeMessages");
    if (!type) {
        const auto cause = JavaException::Take(env);
        return std::string(kClassName) + " not found" + (cause ? " (" + *cause + ")" : "");
    }
    static const JNINativeMethod methods[] = {
        {const_cast<char*>("post"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"),
         reinterpret_cast<void*>(&Post)},
        {const_cast<char*>("frame"), const_cast<char*>("()J"), reinterpret_cast<void*>(&Frame)},
    };
    const bool bound = env->RegisterNatives(type, methods, std::size(methods)) == JNI_OK;
    // Taken on success too, so the caller gets the env back with no exception pending.
    const auto cause = JavaException::Take(env);
    env->DeleteLocalRef(type);
    if (bound) return std::nullopt;
    return std::string(kClassName) + ": its natives could not be bound" + (cause ? " (" + *cause + ")" : "");
}

}  // namespace engine
