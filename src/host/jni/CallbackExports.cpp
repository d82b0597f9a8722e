// The native methods through which the Java host reports. It calls them on the engine's thread.
#include "host/HostListener.h"
#include "host/jni/Java.h"
#include "host/jni/JniHost.h"

using Java::toUtf8;

extern "C" {

// Receives the calls of the Java host and passes them to the shared HostListener, with Java
// strings turned into UTF-8 on the way. The virtual machine calls JNI_OnLoad when it loads the
// library; this stores the machine for later calls into Java and installs the JniHost, the
// opposite direction. The returned number is the JNI version that the library asks for.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    Java::setMachine(machine);
    Host::install(std::make_unique<JniHost>());
    return JNI_VERSION_1_6;
}

// The virtual machine finds these functions by name: "Java_", then package, class and method
// joined by "_". Renaming one, or moving its Java class, breaks the link, and Java gets an
// UnsatisfiedLinkError at the first call.
JNIEXPORT void Java_com_quirel_utils_JNIObject_modDiamod(JNIEnv*, jobject, jint count, jint money) {
    HostListener::get().modDiamod(count, money);
}

JNIEXPORT void Java_com_quirel_utils_JNIObject_payFailCallBack(JNIEnv*, jobject) {
    HostListener::get().payFailCallBack();
}

JNIEXPORT void Java_com_quirel_utils_JNIObject_optFailCallBack(JNIEnv*, jobject, jint kind) {
    // The number is cast without a check, so the Java constants must agree with the values of
    // Operation.
    HostListener::get().optFailCallBack(static_cast<HostCallbacks::Operation>(kind));
}

JNIEXPORT void Java_com_quirel_utils_JNIObject_wxCallBack(JNIEnv* env, jobject, jstring uid, jstring name,
                                                          jstring headUrl) {
    // The string references are valid only during this call, so the listener is given converted
    // texts and never the references themselves.
    HostListener::get().wxCallBack(toUtf8(env, uid), toUtf8(env, name), toUtf8(env, headUrl));
}

JNIEXPORT void Java_com_quirel_utils_JNIObject_wxFailBack(JNIEnv*, jobject) {
    HostListener::get().wxFailBack();
}

JNIEXPORT void Java_com_quirel_utils_JNIObject_shareReward(JNIEnv*, jobject) {
    HostListener::get().shareReward();
}

JNIEXPORT void Java_com_quirel_story_AppActivity_getChooseFilePath(JNIEnv* env, jobject, jstring name, jstring path) {
    HostListener::get().getChooseFilePath(toUtf8(env, name), toUtf8(env, path));
}

JNIEXPORT void Java_com_quirel_story_AppActivity_getAudioFile(JNIEnv* env, jobject, jstring path, jint milliseconds) {
    // A jint goes through unchanged; only the text needs the environment pointer, which is why the
    // exports without strings leave it unnamed.
    HostListener::get().getAudioFile(toUtf8(env, path), milliseconds);
}

JNIEXPORT void Java_com_quirel_story_AppActivity_getVideoFile(JNIEnv* env, jobject, jstring path, jint milliseconds) {
    HostListener::get().getVideoFile(toUtf8(env, path), milliseconds);
}

JNIEXPORT void Java_com_quirel_story_AppActivity_getFileFinish(JNIEnv*, jobject) {
    HostListener::get().getFileFinish();
}

JNIEXPORT void Java_com_quirel_story_ImagePicker_onImageSaved(JNIEnv* env, jobject, jstring path) {
    HostListener::get().onImageSaved(toUtf8(env, path));
}

JNIEXPORT void Java_com_quirel_services_PlayingMusicServices_loadMusicSuccess(JNIEnv*, jobject) {
    HostListener::get().loadMusicSuccess();
}

JNIEXPORT void Java_com_quirel_services_PlayingMusicServices_loadMusicFail(JNIEnv*, jobject) {
    HostListener::get().loadMusicFail();
}

JNIEXPORT void Java_com_quirel_services_PlayingMusicServices_playStoryPrevious(JNIEnv*, jobject) {
    HostListener::get().playStoryPrevious();
}

JNIEXPORT void Java_com_quirel_services_PlayingMusicServices_playStoryNext(JNIEnv*, jobject) {
    HostListener::get().playStoryNext();
}

JNIEXPORT void Java_com_quirel_story_VideoHelper_loadVideoSuccess(JNIEnv*, jobject) {
    HostListener::get().loadVideoSuccess();
}

JNIEXPORT void Java_com_quirel_story_VideoHelper_loadVideoFail(JNIEnv*, jobject) {
    HostListener::get().loadVideoFail();
}

JNIEXPORT void Java_com_quirel_story_VideoHelper_nativeGetCurrentPos(JNIEnv*, jobject, jint milliseconds) {
    HostListener::get().nativeGetCurrentPos(milliseconds);
}

}  // extern "C"
