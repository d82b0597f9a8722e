// The host of the Android app: each call goes to a Java method.
#pragma once

#include "host/Host.h"
#include "host/jni/JniPlayer.h"

// Both players are held by value and live as long as the host. Each is a JniPlayer bound to one
// Java class name, so music and video share the same forwarding code and differ only in the class
// that gets the calls.
class JniHost : public Host {
public:
    JniHost();

    void wxLogin() override;
    void wxPayFun(int payKind, int fen, const std::string& uid) override;
    void aliPayFun(int payKind, int fen, const std::string& uid) override;
    void wxPayFun() override;
    void shareMedia(const std::string& mediaName, SharedMedia mediaKind, int scene, const std::string& title,
                    const std::string& text) override;
    void loadInteractionAd() override;

    bool isWifi() override;
    std::string getApkFilePath() override;
    void installPackage(const std::string& path) override;
    void messageBox(const std::string& text, const std::string& title) override;

    bool startRecordVoice(const std::string& folder, const std::string& name) override;
    bool stopRecordVoice() override;

    // Hands out a reference to a member, so it must not be kept beyond the life of the host. A
    // state or time that Java fails to give comes back from the player as 0.
    MediaPlayer& musicService() override { return music_; }
    void startFixedTime(int seconds) override;
    void cancelFixedTime() override;

    MediaPlayer& videoPlayer() override { return video_; }
    void setVideoStage(Node* stage) override;

    void openPhoto() override;
    void openCamera() override;
    void scanMediaFiles() override;
    void chooseFile() override;

private:
    JniPlayer music_;
    JniPlayer video_;
};
