// The MP3 encoder for the Java recorder, which calls it from its own thread.
#include <jni.h>

#include "host/LameBridge.h"

namespace {

// The elements of a Java array for the length of one call. They are copied back at its end.
template <class Element, class Array, auto kGet, auto kRelease>
class Pinned {
public:
    // A null Java array is not passed to JNI. It leaves elements_ null, which the destructor and
    // span() both check.
    Pinned(JNIEnv* env, Array array)
        : env_(env), array_(array), elements_(array ? (env->*kGet)(array, nullptr) : nullptr) {}
    // Mode 0 copies the elements back into the Java array and frees the buffer. For the MP3 array
    // this is what brings the encoded bytes to Java.
    ~Pinned() {
        if (elements_) (env_->*kRelease)(array_, elements_, 0);
    }
    // A copy would release the same elements a second time.
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

    // The span is valid only while this object lives. A null array, or one whose elements could
    // not be had, gives an empty span.
    std::span<Element> span() const {
        if (!elements_) return {};
        return {reinterpret_cast<Element*>(elements_), static_cast<std::size_t>(env_->GetArrayLength(array_))};
    }

private:
    JNIEnv* env_;
    Array array_;
    decltype((env_->*kGet)(array_, nullptr)) elements_;
};

using Samples = Pinned<std::int16_t, jshortArray, &JNIEnv::GetShortArrayElements, &JNIEnv::ReleaseShortArrayElements>;
using Bytes = Pinned<unsigned char, jbyteArray, &JNIEnv::GetByteArrayElements, &JNIEnv::ReleaseByteArrayElements>;

}  // namespace

extern "C" {

JNIEXPORT void Java_com_quirel_record_util_LameUtil_init(JNIEnv*, jclass, jint inSampleRate, jint channels,
                                                         jint outSampleRate, jint bitrate, jint quality) {
    LameBridge::init(inSampleRate, channels, outSampleRate, bitrate, quality);
}

JNIEXPORT jint Java_com_quirel_record_util_LameUtil_encode(JNIEnv* env, jclass, jshortArray left, jshortArray right,
                                                           jint samples, jbyteArray mp3) {
    // The three temporaries last until the end of the full expression, so the spans hold during
    // the encoding and the arrays are released just after it. Storing a span in a variable first
    // would leave it dangling.
    return LameBridge::encode(Samples(env, left).span(), Samples(env, right).span(), samples, Bytes(env, mp3).span());
}

JNIEXPORT jint Java_com_quirel_record_util_LameUtil_flush(JNIEnv* env, jclass, jbyteArray mp3) {
    return LameBridge::flush(Bytes(env, mp3).span());
}

JNIEXPORT void Java_com_quirel_record_util_LameUtil_close(JNIEnv*, jclass) {
    LameBridge::close();
}

}  // extern "C"
