// The host on a desktop computer. Recording, playing and choosing files are real; WeChat, payments and ads are
// simulated.
#pragma once

#include "host/Host.h"
#include "host/desktop/MediaScan.h"
#include "host/desktop/MusicService.h"
#include "host/desktop/Recorder.h"
#include "host/desktop/UserFolders.h"
#include "host/desktop/VideoPlayer.h"

class DesktopHost : public Host {
public:
    // For runs without a person in front of the computer.
    struct Options {
        // Stands in for the microphone. A recording is then as long as the stepped clock says.
        std::string microphoneFile;
        // Stands in for the user's home and all the folders in it.
        std::string userFolder;
        bool isWifi = true;
    };

    DesktopHost() : DesktopHost(Options{}) {}
    explicit DesktopHost(const Options& options);

    void wxLogin() override;
    void wxPayFun(int payKind, int fen, const std::string& uid) override;
    void aliPayFun(int payKind, int fen, const std::string& uid) override;
    void wxPayFun() override;
    void shareMedia(const std::string& mediaName, SharedMedia mediaKind, int scene, const std::string& title,
                    const std::string& text) override;
    void loadInteractionAd() override;

    bool isWifi() override { return isWifi_; }
    void setWifi(bool isWifi) { isWifi_ = isWifi; }
    std::string getApkFilePath() override;
    void installPackage(const std::string& path) override;
    void messageBox(const std::string& text, const std::string& title) override;
    bool openWebPage(const std::string& url) override;

    bool startRecordVoice(const std::string& folder, const std::string& name) override;
    bool stopRecordVoice() override;

    MediaPlayer& musicService() override { return music_; }
    void startFixedTime(int seconds) override { music_.startSleepTimer(seconds); }
    void cancelFixedTime() override { music_.cancelSleepTimer(); }

    MediaPlayer& videoPlayer() override { return video_; }
    void setVideoStage(Node* stage) override { video_.setStage(stage); }

    void openPhoto() override;
    void openCamera() override;
    void scanMediaFiles() override;
    void chooseFile() override;

private:
    UserFolders folders_;
    bool isWifi_;
    Recorder recorder_;
    MusicService music_;
    VideoPlayer video_;
    std::unique_ptr<MediaScan> scan_;
};
