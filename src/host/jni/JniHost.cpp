/*
 * Passes the app's requests on to the Java classes of the Android host. Methods of the activity
 * run on its single instance, which callActivity fetches anew each time; those of the picker, the
 * recorder, the music service and the video helper are static. Only isWifi and getApkFilePath
 * bring an answer back from Java. As methods are found by name and signature at run time, a
 * mismatch shows up as a skipped call and not as a build error.
 */
#include "host/jni/JniHost.h"

#include "engine/scene/Node.h"

namespace {

constexpr const char* kActivity = "com/quirel/story/AppActivity";
constexpr const char* kImagePicker = "com/quirel/story/ImagePicker";
constexpr const char* kVideoHelper = "com/quirel/story/VideoHelper";
constexpr const char* kRecorder = "com/quirel/record/MP3Recorder";
constexpr const char* kMusicService = "com/quirel/services/PlayingMusicServices";

constexpr const char* kPaySignature = "(IILjava/lang/String;)V";
constexpr const char* kTwoTextsSignature = "(Ljava/lang/String;Ljava/lang/String;)V";

void callActivity(const char* name, const char* signature = "()V", Java::Arguments arguments = {}) {
    // The getter is spelled so in Java.
    Java::callOn({kActivity, "getInstatnce", "()Ljava/lang/Object;"}, {kActivity, name, signature}, arguments);
}

}  // namespace

JniHost::JniHost() : music_(kMusicService), video_(kVideoHelper) {}

void JniHost::wxLogin() {
    callActivity("wxLogin");
}

void JniHost::wxPayFun(int payKind, int fen, const std::string& uid) {
    callActivity("wxPayFun", kPaySignature, {payKind, fen, uid});
}

void JniHost::aliPayFun(int payKind, int fen, const std::string& uid) {
    callActivity("aliPayFun", kPaySignature, {payKind, fen, uid});
}

void JniHost::wxPayFun() {
    // Java has two methods of this name. The default signature "()V" picks the one without
    // parameters, and kPaySignature the other.
    callActivity("wxPayFun");
}

void JniHost::shareMedia(const std::string& mediaName, SharedMedia mediaKind, int scene, const std::string& title,
                         const std::string& text) {
    // The signature lists a string, two ints and two strings, in the order of the arguments. The
    // enum is cast because an Argument holds only int, float or string.
    callActivity("shareMedia", "(Ljava/lang/String;IILjava/lang/String;Ljava/lang/String;)V",
                 {mediaName, static_cast<int>(mediaKind), scene, title, text});
}

void JniHost::loadInteractionAd() {
    callActivity("loadInteractionAd");
}

bool JniHost::isWifi() {
    // If Java gives no answer, the connection counts as Wi-Fi.
    return Java::callStaticBool({kActivity, "isWifi", "()Z"}).value_or(true);
}

std::string JniHost::getApkFilePath() {
    // A skipped call gives an empty path.
    return Java::callStaticString({kActivity, "getApkFilePath", "()Ljava/lang/String;"});
}

void JniHost::installPackage(const std::string& path) {
    Java::callStatic({kActivity, "install", "(Ljava/lang/String;)V"}, {path});
}

void JniHost::messageBox(const std::string& text, const std::string& title) {
    callActivity("showMessageBox", kTwoTextsSignature, {text, title});
}

// The Java recorder gives no answer.
bool JniHost::startRecordVoice(const std::string& folder, const std::string& name) {
    Java::callStatic({kRecorder, "startRecordVoice", kTwoTextsSignature}, {folder, name});
    // True means just that the request was handed over; it is returned even when the call was
    // skipped.
    return true;
}

bool JniHost::stopRecordVoice() {
    // The number means nothing to the recorder.
    Java::callStatic({kRecorder, "stopRecordVoice", "(I)V"}, {0});
    return true;
}

void JniHost::startFixedTime(int seconds) {
    Java::callStatic({kMusicService, "startFixedTime", "(I)V"}, {seconds});
}

void JniHost::cancelFixedTime() {
    Java::callStatic({kMusicService, "cancelFixedTime"});
}

// Java lays its own view over that part of the design area.
void JniHost::setVideoStage(Node* stage) {
    // Without a stage a default Rect is sent, so Java still hears of the change. The four values
    // must be floats to fit "(FFFF)V".
    const Rect box = stage ? stage->getWorldBox() : Rect{};
    Java::callStatic({kVideoHelper, "setArea", "(FFFF)V"}, {box.minX(), box.minY(), box.size.width, box.size.height});
}

void JniHost::openPhoto() {
    Java::callStatic({kImagePicker, "openPhoto"});
}

void JniHost::openCamera() {
    Java::callStatic({kImagePicker, "openCamera"});
}

void JniHost::scanMediaFiles() {
    callActivity("scanMediaFiles");
}

void JniHost::chooseFile() {
    callActivity("chooseFile");
}
