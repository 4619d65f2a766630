#pragma once
#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

// Engine texts to and from java.lang.String, through UTF-16 so that any text survives (JNI's own
// "modified UTF-8" would mangle embedded NULs and characters beyond the BMP).
class JavaStrings {
public:
    // A new local reference; nullptr with a Java exception pending when it cannot be made.
    static jstring New(JNIEnv* env, std::string_view text);
    // A null string reads as "".
    static std::string Read(JNIEnv* env, jstring text);
};

}  // namespace engine
