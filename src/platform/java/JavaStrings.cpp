#include "platform/java/JavaStrings.h"

#include <limits>

#include "platform/java/Utf16.h"

namespace engine {

jstring JavaStrings::New(JNIEnv* env, std::string_view text) {
    const std::u16string utf16 = Utf16::FromUtf8(text);
    if (utf16.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) {
        env->ThrowNew(env->FindClass("java/lang/OutOfMemoryError"), "text too long for a Java string");
        return nullptr;
    }
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
}

std::string JavaStrings::Read(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string utf16(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    return Utf16::ToUtf8(utf16);
}

}  // namespace engine
