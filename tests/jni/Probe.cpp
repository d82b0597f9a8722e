// Stands in for the screens: it makes every call to the host, and tells Java of every callback that arrives.
#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "host/Host.h"
#include "host/HostListener.h"
#include "host/jni/Java.h"

namespace {

// Joins the name and the values with blanks into one string for Java: note("seek", 3, 4) sends
// "seek 3 4", and without values the name goes alone. Each value must be one that fmt can format.
template <class... Values>
void note(const char* name, const Values&... values) {
    Java::callStatic({"com/quirel/Calls", "note", "(Ljava/lang/String;)V"},
                     {(std::string(name) + ... + fmt::format(" {}", values))});
}

// The callback keeps only the pointer, so the name must outlive it, as a string literal does.
auto noteAs(const char* name) {
    return [name](const auto&... values) { note(name, values...); };
}

void drive(MediaPlayer& player) {
    player.play("/a.mp3");
    player.pause();
    player.resume();
    player.seek(1500);
    player.setVolume(0.5f);
    player.stop();
    note("answers", player.state() == MediaPlayer::State::Paused, player.position(), player.duration());
}

}  // namespace

extern "C" {

// Java finds these functions by their names, which spell the package, class and method, so
// renaming one on either side breaks the link.
JNIEXPORT void Java_com_quirel_HostTest_listen(JNIEnv*, jclass) {
    auto& listener = HostListener::get();
// One word gives both the member and the text sent to Java, so the two cannot drift apart.
#define LISTEN(name) listener.name = noteAs(#name)
    LISTEN(modDiamod);
    LISTEN(payFailCallBack);
    LISTEN(wxCallBack);
    LISTEN(wxFailBack);
    LISTEN(shareReward);
    LISTEN(getChooseFilePath);
    LISTEN(getAudioFile);
    LISTEN(getVideoFile);
    LISTEN(getFileFinish);
    LISTEN(onImageSaved);
    LISTEN(loadMusicSuccess);
    LISTEN(loadMusicFail);
    LISTEN(playStoryPrevious);
    LISTEN(playStoryNext);
    LISTEN(loadVideoSuccess);
    LISTEN(loadVideoFail);
    LISTEN(nativeGetCurrentPos);
#undef LISTEN
    // Its argument is cast to a number for fmt, so it cannot go through LISTEN.
    listener.optFailCallBack = [](auto kind) { note("optFailCallBack", static_cast<int>(kind)); };
}

JNIEXPORT void Java_com_quirel_HostTest_callActivity(JNIEnv*, jclass) {
    Host& host = Host::get();
    host.wxLogin();
    host.wxPayFun(3, 600, "u1");
    host.aliPayFun(9, 800, "u2");
    host.wxPayFun();
    // The emoji lies beyond the 16-bit range, where JNI's own UTF-8 differs from the standard one,
    // so it shows whether text is converted properly.
    host.shareMedia("7_1", Host::SharedMedia::Video, 2, "小猫🐱", "brief");
    host.loadInteractionAd();
    host.messageBox("text", "title");
    host.scanMediaFiles();
    host.chooseFile();
    host.installPackage(host.getApkFilePath());
    note("isWifi", host.isWifi());
}

JNIEXPORT void Java_com_quirel_HostTest_callHelpers(JNIEnv*, jclass) {
    Host& host = Host::get();
    host.startRecordVoice("/record/", "page");
    host.stopRecordVoice();
    host.openPhoto();
    host.openCamera();
    host.startFixedTime(600);
    host.cancelFixedTime();
    drive(host.musicService());

    auto* stage = Node::create();
    // The stage has its place and size before the player is given it.
    stage->setPosition({10, 20});
    stage->setContentSize({300, 200});
    host.setVideoStage(stage);
    drive(host.videoPlayer());
}

// A failed lookup leaves a Java exception pending, which must be cleared before the next JNI call.
// The calls in a row, and the note after them, show that it is.
JNIEXPORT void Java_com_quirel_HostTest_callWhatIsMissing(JNIEnv*, jclass) {
    Java::callStatic({"com/quirel/Absent", "absent"});
    Java::callStatic({"com/quirel/Calls", "absent"});
    note("answered", Java::callStaticBool({"com/quirel/Calls", "absent", "()Z"}).has_value());
}

}  // extern "C"
