/*
 * Checks engine values against a method's parsed parameter types and turns them into the jvalue
 * array a JNI call takes. Mismatch comes first and needs no JNIEnv; Build then trusts the kinds
 * and creates Java strings and maps. A Java exception on the way is taken off the env and handed
 * back as the error text.
 */
#include "platform/java/JavaArguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/java/JavaException.h"
#include "platform/java/JavaStrings.h"

namespace engine {

namespace {
// The parameter types each kind of argument may be passed as.
bool Accepts(const JavaArg& arg, std::string_view type) {
    // Types are compared as exact descriptors, with no widening: an int fits "I" but not "J".
    // Object is listed for strings and maps alike, since both are Java objects.
    static constexpr std::array<std::string_view, 3> kStringTypes = {
        "Ljava/lang/String;", "Ljava/lang/CharSequence;", "Ljava/lang/Object;"};
    static constexpr std::array<std::string_view, 4> kMapTypes = {
        "Ljava/util/HashMap;", "Ljava/util/AbstractMap;", "Ljava/util/Map;", "Ljava/lang/Object;"};
    auto among = [type](const auto& types) {
        return std::find(types.begin(), types.end(), type) != types.end();
    };
    // The cases follow the order of JavaArg's alternatives, as do the names in KindName;
    // reordering the variant means changing both.
    switch (arg.index()) {
        case 0:
            return among(kStringTypes);
        case 1:
            return type == "I";
        case 2:
            return type == "Z";
        default:
            return among(kMapTypes);
    }
}

const char* KindName(const JavaArg& arg) {
    static constexpr std::array<const char*, 4> kNames = {"String", "int", "boolean", "HashMap"};
    return kNames[arg.index()];
}

// A java.util.HashMap filled with put(key, value) in the pairs' order; nullptr with `error` set
// on failure.
jobject NewHashMap(JNIEnv* env, const JavaStringMap& pairs, std::optional<std::string>& error) {
    jclass type = env->FindClass("java/util/HashMap");
    // Each step runs only if the one before gave a result, because JNI lookups must not be made
    // with an exception pending. The check below then covers the whole chain.
    jmethodID make = type ? env->GetMethodID(type, "<init>", "()V") : nullptr;
    jmethodID put =
        make ? env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;")
             : nullptr;
    jobject map = put ? env->NewObject(type, make) : nullptr;
    if ((error = JavaException::Take(env)) || !map) {
        if (!error) error = "java.util.HashMap could not be made";
        return nullptr;
    }
    for (const auto& [key, value] : pairs) {
        jstring javaKey = JavaStrings::New(env, key);
        jstring javaValue = javaKey ? JavaStrings::New(env, value) : nullptr;
        // put answers the value it replaced, itself a new local reference: for the pairs (a,1),
        // (a,2) the second call answers "1" and the map keeps a=2.
        jobject previous = javaValue ? env->CallObjectMethod(map, put, javaKey, javaValue) : nullptr;
        // Released at once: a large map must not fill the local frame.
        env->DeleteLocalRef(previous);
        env->DeleteLocalRef(javaValue);
        env->DeleteLocalRef(javaKey);
        // Checked after the deletes, as DeleteLocalRef is among the few JNI calls allowed while an
        // exception is pending.
        if ((error = JavaException::Take(env))) return nullptr;
    }
    return map;
}
}  // namespace

std::optional<std::string> JavaArguments::Mismatch(const JniDescriptor& descriptor,
                                                   const std::vector<JavaArg>& args) {
    // The count is compared first, so the loop can index the parameters by argument. Positions in
    // the message count from 1: a string and an int given for a String and a "Z" fail at argument
    // 2.
    if (args.size() != descriptor.parameters.size())
        return fmt::format("{} arguments given for {} parameters", args.size(), descriptor.parameters.size());
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!Accepts(args[i], descriptor.parameters[i]))
            return fmt::format("argument {} is a {}, the parameter is {}", i + 1, KindName(args[i]),
                               descriptor.parameters[i]);
    return std::nullopt;
}

std::vector<jvalue> JavaArguments::Build(JNIEnv* env, const std::vector<JavaArg>& args,
                                         std::optional<std::string>& error) {
    // Integers and booleans leave `error` untouched, so the caller must pass it in empty.
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const JavaArg& arg = args[i];
        if (const auto* text = std::get_if<std::string>(&arg)) {
            values[i].l = JavaStrings::New(env, *text);
            if ((error = JavaException::Take(env))) return {};
        } else if (const auto* number = std::get_if<int>(&arg)) {
            values[i].i = *number;
        } else if (const auto* flag = std::get_if<bool>(&arg)) {
            values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
        } else {
            values[i].l = NewHashMap(env, std::get<JavaStringMap>(arg), error);
            if (error) return {};
        }
    }
    return values;
}

}  // namespace engine
