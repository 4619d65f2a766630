#pragma once
#include <jni.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/java/JavaArg.h"
#include "platform/java/JavaCallResult.h"

namespace engine {

// A handle of a Java class (a JNI global reference, shared by copies) for static calls by method
// name and JNI descriptor. Any thread may call; the thread is attached to the VM on first use.
//
// After every JNI step a pending exception is described into the result's `error` and cleared,
// so nothing is left pending for the next call; local references are released before returning.
// Texts cross as UTF-16, so any Unicode text (embedded NUL, characters beyond the BMP) survives.
// The result kind and the arguments are checked against the descriptor: a mismatch is an error,
// never a call (JNI would have undefined behaviour).
// This layer logs nothing: callers log `error` through their own logger. A failed lookup is not
// remembered, so the next call tries again.
class JavaClass {
public:
    // An empty handle: every call on it answers its default with an error.
    JavaClass() = default;

    // Looks the class up by its dotted name ("com.velto.events.Event").
    static JavaCallResult<JavaClass> Find(std::string_view dottedName);

    JavaCallResult<void> CallStaticVoid(std::string_view method, std::string_view descriptor,
                                        const std::vector<JavaArg>& args = {}) const;
    JavaCallResult<bool> CallStaticBoolean(std::string_view method, std::string_view descriptor,
                                           const std::vector<JavaArg>& args = {}) const;
    JavaCallResult<int> CallStaticInt(std::string_view method, std::string_view descriptor,
                                      const std::vector<JavaArg>& args = {}) const;
    JavaCallResult<std::string> CallStaticString(std::string_view method, std::string_view descriptor,
                                                 const std::vector<JavaArg>& args = {}) const;

    bool valid() const { return static_cast<bool>(handle_); }
    const std::string& name() const { return name_; }

    struct Handle;  // opaque: the global reference and the methods found on it

private:
    std::shared_ptr<Handle> handle_;
    std::string name_;
};

}  // namespace engine
