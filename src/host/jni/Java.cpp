/*
 * Carries out calls into Java through JNI. Each public call takes the current thread's
 * environment, opens a frame for local references and passes through invoke(), which finds class
 * and method and clears whatever exception arises. A missing environment, class or method
 * therefore ends as an empty result, not as a crash. setMachine must have run before, or there is
 * no environment and every call is skipped.
 */
#include "host/jni/Java.h"

#include <vector>

#include "engine/base/Log.h"

namespace Java {
namespace {

// A text argument costs four references: the byte array, the String class, the charset name and
// the string itself. Three texts thus need 12, well within this.
constexpr int kLocalReferences = 32;

JavaVM* machine = nullptr;

// Releases the local references that were made during its life.
class LocalFrame {
public:
    // Without an environment, or when the frame can't be opened, env_ stays null. The destructor
    // then pops nothing, and invoke() refuses the call.
    explicit LocalFrame(JNIEnv* env) : env_(env && env->PushLocalFrame(kLocalReferences) == JNI_OK ? env : nullptr) {}
    ~LocalFrame() {
        if (env_) env_->PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame twice.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    JNIEnv* env() const { return env_; }

private:
    JNIEnv* env_;
};

// The engine runs on a thread of the Java host, so that thread is attached already.
JNIEnv* currentEnv() {
    void* env = nullptr;
    // On a thread that is not attached, GetEnv leaves the pointer null.
    if (machine) machine->GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(env);
}

bool threw(JNIEnv* env, const Method& method) {
    if (!env->ExceptionCheck()) return false;
    // Most JNI functions must not be called while an exception is pending, so it is cleared before
    // anything else happens.
    env->ExceptionClear();
    Log::info("skipped the Java call {}.{}{}", method.className, method.name, method.signature);
    return true;
}

jobject toJava(JNIEnv* env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env->FindClass("java/lang/String");
    // The string is built from bytes and a charset name, because NewStringUTF expects JNI's
    // modified UTF-8, which writes an emoji differently. For the plain ASCII of "UTF-8" both forms
    // agree.
    return env->NewObject(type, env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                          env->NewStringUTF("UTF-8"));
}

std::vector<jvalue> toJava(JNIEnv* env, Arguments arguments) {
    std::vector<jvalue> values;
    for (const auto& argument : arguments) {
        jvalue& value = values.emplace_back();
        // A jvalue is a union, so just the member that fits the argument's type is written. The
        // method's signature must name the same types in the same order.
        if (const auto* number = std::get_if<int>(&argument)) value.i = *number;
        if (const auto* number = std::get_if<float>(&argument)) value.f = *number;
        if (const auto* text = std::get_if<std::string>(&argument)) value.l = toJava(env, *text);
    }
    return values;
}

// Looks the method up and hands it to `call`. False when it is missing or threw.
template <class Call>
bool invoke(JNIEnv* env, const Method& method, decltype(&JNIEnv::GetMethodID) lookUp, Call call) {
    if (!env) return false;
    jclass type = env->FindClass(method.className);
    if (threw(env, method)) return false;
    jmethodID id = (env->*lookUp)(type, method.name, method.signature);
    if (threw(env, method)) return false;
    call(type, id);
    return !threw(env, method);
}

// Passes no arguments, so it suits only methods without parameters. An object it returns is a
// local reference of `frame`; the caller must keep that frame alive while using the object.
template <class Result>
std::optional<Result> askStatic(const LocalFrame& frame, const Method& method,
                                Result (JNIEnv::*call)(jclass, jmethodID, const jvalue*)) {
    Result result{};
    const auto ask = [&](jclass type, jmethodID id) { result = (frame.env()->*call)(type, id, nullptr); };
    return invoke(frame.env(), method, &JNIEnv::GetStaticMethodID, ask) ? std::optional(result) : std::nullopt;
}

}  // namespace

void setMachine(JavaVM* javaMachine) {
    machine = javaMachine;
}

void callStatic(const Method& method, Arguments arguments) {
    const LocalFrame frame(currentEnv());
    invoke(frame.env(), method, &JNIEnv::GetStaticMethodID, [&](jclass type, jmethodID id) {
        frame.env()->CallStaticVoidMethodA(type, id, toJava(frame.env(), arguments).data());
    });
}

std::optional<bool> callStaticBool(const Method& method) {
    const auto result = askStatic(LocalFrame(currentEnv()), method, &JNIEnv::CallStaticBooleanMethodA);
    // Keeps "Java said no" apart from "Java gave no answer", which is an empty optional.
    return result ? std::optional(*result != JNI_FALSE) : std::nullopt;
}

std::optional<int> callStaticInt(const Method& method) {
    return askStatic(LocalFrame(currentEnv()), method, &JNIEnv::CallStaticIntMethodA);
}

std::string callStaticString(const Method& method) {
    const LocalFrame frame(currentEnv());
    const auto result = askStatic(frame, method, &JNIEnv::CallStaticObjectMethodA);
    return toUtf8(frame.env(), static_cast<jstring>(result.value_or(nullptr)));
}

void callOn(const Method& getter, const Method& method, Arguments arguments) {
    const LocalFrame frame(currentEnv());
    jobject object = askStatic(frame, getter, &JNIEnv::CallStaticObjectMethodA).value_or(nullptr);
    // The getter may be missing, throw or return null; in each case there is nothing to call the
    // method on.
    if (!object) return;
    invoke(frame.env(), method, &JNIEnv::GetMethodID, [&](jclass, jmethodID id) {
        frame.env()->CallVoidMethodA(object, id, toJava(frame.env(), arguments).data());
    });
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env);
    constexpr Method kGetBytes{"java/lang/String", "getBytes", "(Ljava/lang/String;)[B"};
    jbyteArray bytes = nullptr;
    const auto encode = [&](jclass, jmethodID id) {
        // getBytes yields standard UTF-8, where JNI's own functions would give the modified form.
        bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, id, env->NewStringUTF("UTF-8")));
    };
    if (!invoke(frame.env(), kGetBytes, &JNIEnv::GetMethodID, encode)) return {};
    const jsize size = env->GetArrayLength(bytes);
    std::string result(size, '\0');
    // The bytes are copied out before the frame closes and releases the array.
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

}  // namespace Java
