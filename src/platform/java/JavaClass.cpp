/*
 * Makes static Java calls through a class handle that copies share. Find turns a dotted name into
 * a global reference, and the typed CallStatic methods pass their JNI call as a lambda to one
 * shared template. That template looks up the method, checks result kind and arguments, builds the
 * Java values, calls, and collects any exception. Each early return carries an error, and the
 * local frame is popped on every path after it was pushed.
 */
#include "platform/java/JavaClass.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "platform/java/JavaArguments.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaLocalFrame.h"
#include "platform/java/JavaStrings.h"
#include "platform/java/JavaVirtualMachine.h"
#include "platform/java/JniDescriptor.h"

namespace engine {

// The class's global reference and the static methods found on it so far.
struct JavaClass::Handle {
    struct Method {
        jmethodID id;
        JniDescriptor descriptor;
    };

    // A global reference is valid on every thread and keeps the class loaded, which in turn keeps
    // the stored method ids valid.
    jclass type = nullptr;
    std::mutex mutex;
    // The descriptor is part of the key, so overloads such as "show()V" and "show(I)V" get entries
    // of their own.
    std::map<std::string, Method, std::less<>> methods;  // by name + descriptor

    ~Handle() {
        // Runs on whichever thread drops the last copy of the handle.
        if (JNIEnv* env = JavaVirtualMachine::AttachedEnv()) env->DeleteGlobalRef(type);
    }
};

namespace {
constexpr jint kLocalFrameCapacity = 16;

std::string VmUnavailable() {
    return "Java VM not available: " + JavaVirtualMachine::BootError().value_or("it did not start");
}

std::string WithCause(std::string text, const std::optional<std::string>& cause) {
    if (cause) text += " (" + *cause + ")";
    return text;
}

// One static call: finds the method (once per handle), checks the arguments, makes the call inside
// a local frame, and turns a Java exception at any step into `error`. `invoke` makes the call and
// converts the value while the frame still holds the Java result.
template <class T, class Invoke>
JavaCallResult<T> CallStatic(JavaClass::Handle* handle, const std::string& className, std::string_view method,
                             std::string_view descriptor, const std::vector<JavaArg>& args,
                             std::string_view resultType, Invoke invoke) {
    JavaCallResult<T> result;
    // Only failures name the method, so the common path formats nothing.
    auto signature = [&] { return fmt::format("{}.{}{}", className, method, descriptor); };
    if (!handle) {
        result.error = "no Java class handle for " + signature();
        return result;
    }
    JNIEnv* env = JavaVirtualMachine::Env();
    if (!env) {
        result.error = VmUnavailable();
        return result;
    }
    // Frees the references made from here on when the function returns, so nothing that outlives
    // the call may hold a Java object; results leave as C++ values.
    JavaLocalFrame frame(env, kLocalFrameCapacity);
    if (!frame.pushed()) {
        result.error = WithCause("no room for local references", JavaException::Take(env));
        return result;
    }
    const JavaClass::Handle::Method* found = nullptr;
    {
        std::string key = std::string(method) + std::string(descriptor);
        // Held for the lookup alone and released before the call, so the Java method may itself
        // lead to another call on this handle.
        std::lock_guard lock(handle->mutex);
        if (auto known = handle->methods.find(key); known != handle->methods.end()) {
            found = &known->second;
        } else {
            auto parsed = JniDescriptor::Parse(descriptor);
            if (!parsed) {
                result.error = "malformed JNI descriptor: " + signature();
                return result;
            }
            jmethodID id = env->GetStaticMethodID(handle->type, std::string(method).c_str(),
                                                  std::string(descriptor).c_str());
            const auto cause = JavaException::Take(env);
            if (!id) {
                result.error = WithCause("method not found: " + signature(), cause);
                return result;
            }
            // The pointer is used after the lock is gone. That works because map nodes stay in
            // place when others are added, and entries are not erased while the handle lives.
            found =
                &handle->methods.emplace(std::move(key), JavaClass::Handle::Method{id, std::move(*parsed)})
                     .first->second;
        }
    }
    // Calling with the wrong kinds would be undefined behaviour in JNI: refused instead.
    if (found->descriptor.result != resultType) {
        result.error = fmt::format("{} does not return {}", signature(), resultType);
        return result;
    }
    if (auto mismatch = JavaArguments::Mismatch(found->descriptor, args)) {
        result.error = signature() + ": " + *mismatch;
        return result;
    }
    const std::vector<jvalue> values = JavaArguments::Build(env, args, result.error);
    if (result.error) return result;
    invoke(env, handle->type, found->id, values.data(), result);
    if (auto thrown = JavaException::Take(env)) {
        // After an exception the value JNI returned means nothing, so it is reset to the default
        // before the error is set.
        result = {};
        result.error = std::move(thrown);
    }
    return result;
}
}  // namespace

JavaCallResult<JavaClass> JavaClass::Find(std::string_view dottedName) {
    JavaCallResult<JavaClass> result;
    JNIEnv* env = JavaVirtualMachine::Env();
    if (!env) {
        result.error = VmUnavailable();
        return result;
    }
    std::string internalName(dottedName);
    // FindClass wants slashes: "java.util.HashMap" becomes "java/util/HashMap". A "$" before a
    // nested class's name must already be in the given name.
    for (char& c : internalName)
        if (c == '.') c = '/';
    jclass local = env->FindClass(internalName.c_str());
    const auto cause = JavaException::Take(env);
    if (!local) {
        result.error = WithCause("class not found: " + std::string(dottedName), cause);
        return result;
    }
    auto handle = std::make_shared<Handle>();
    handle->type = static_cast<jclass>(env->NewGlobalRef(local));
    // No local frame is pushed here, so the local reference is deleted by hand; on a native thread
    // it could otherwise last until the thread detaches.
    env->DeleteLocalRef(local);
    if (!handle->type) {
        result.error =
            WithCause("no global reference for " + std::string(dottedName), JavaException::Take(env));
        return result;
    }
    // Set only once the global reference exists, so a failed Find answers an empty handle whose
    // valid() is false.
    result.value.handle_ = std::move(handle);
    result.value.name_ = std::string(dottedName);
    return result;
}

JavaCallResult<void> JavaClass::CallStaticVoid(std::string_view method, std::string_view descriptor,
                                               const std::vector<JavaArg>& args) const {
    // "V" is the descriptor's result part for void; the lambda ignores the result parameter, as
    // there is no value to store.
    return CallStatic<void>(handle_.get(), name_, method, descriptor, args, "V",
                            [](JNIEnv* env, jclass type, jmethodID id, const jvalue* values,
                               JavaCallResult<void>&) { env->CallStaticVoidMethodA(type, id, values); });
}

JavaCallResult<bool> JavaClass::CallStaticBoolean(std::string_view method, std::string_view descriptor,
                                                  const std::vector<JavaArg>& args) const {
    return CallStatic<bool>(
        handle_.get(), name_, method, descriptor, args, "Z",
        [](JNIEnv* env, jclass type, jmethodID id, const jvalue* values, JavaCallResult<bool>& r) {
            r.value = env->CallStaticBooleanMethodA(type, id, values) == JNI_TRUE;
        });
}

JavaCallResult<int> JavaClass::CallStaticInt(std::string_view method, std::string_view descriptor,
                                             const std::vector<JavaArg>& args) const {
    return CallStatic<int>(
        handle_.get(), name_, method, descriptor, args, "I",
        [](JNIEnv* env, jclass type, jmethodID id, const jvalue* values, JavaCallResult<int>& r) {
            r.value = env->CallStaticIntMethodA(type, id, values);
        });
}

JavaCallResult<std::string> JavaClass::CallStaticString(std::string_view method, std::string_view descriptor,
                                                        const std::vector<JavaArg>& args) const {
    return CallStatic<std::string>(
        handle_.get(), name_, method, descriptor, args, "Ljava/lang/String;",
        [](JNIEnv* env, jclass type, jmethodID id, const jvalue* values, JavaCallResult<std::string>& r) {
            auto text = static_cast<jstring>(env->CallStaticObjectMethodA(type, id, values));
            // The text is read here, while the local frame still holds the Java string. With an
            // exception pending the string must not be touched, so the value stays empty and
            // CallStatic reports the exception.
            if (!env->ExceptionCheck()) r.value = JavaStrings::Read(env, text);
        });
}

}  // namespace engine
