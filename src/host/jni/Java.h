// Calls Java methods by name and signature. A call whose class or method is missing, or that throws, is skipped.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>

namespace Java {

using Argument = std::variant<int, float, std::string>;
using Arguments = std::initializer_list<Argument>;

struct Method {
    const char* className;
    const char* name;
    const char* signature = "()V";
};

void setMachine(JavaVM* machine);

void callStatic(const Method& method, Arguments arguments = {});
std::optional<bool> callStaticBool(const Method& method);
std::optional<int> callStaticInt(const Method& method);
std::string callStaticString(const Method& method);
// Calls `method` on the object that the static method `getter` returns.
void callOn(const Method& getter, const Method& method, Arguments arguments = {});

// Real UTF-8, which JNI's own conversion does not give for emoji. Null reads as empty.
std::string toUtf8(JNIEnv* env, jstring text);

}  // namespace Java
