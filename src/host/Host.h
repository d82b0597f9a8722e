// What the device does for the app. Results come back through HostCallbacks.h, on the main thread and never inside the
// call. This base class is a device that offers nothing: every call is skipped, and analytics go to the log.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/MediaPlayer.h"

class Node;

class Host {
public:
    enum class SharedMedia { Narration = 0, Video = 1 };  // The numbers that the device's side is given.

    static Host& get();
    // Null goes back to the host that offers nothing.
    static void install(std::unique_ptr<Host> host);

    virtual ~Host() = default;

    // Answers with `wxCallBack`, `wxFailBack` or `optFailCallBack`.
    virtual void wxLogin() {}
    // These answer with `modDiamod` or `payFailCallBack`. `payKind` is a `PayKind`.
    virtual void wxPayFun(int /*payKind*/, int /*fen*/, const std::string& /*uid*/) {}
    virtual void aliPayFun(int /*payKind*/, int /*fen*/, const std::string& /*uid*/) {}
    // The form without an amount, which leaves the offer to the host.
    virtual void wxPayFun() {}
    // A finished share answers with `shareReward`. `scene` is a `WxShareScene`.
    virtual void shareMedia(const std::string& /*mediaName*/, SharedMedia /*mediaKind*/, int /*scene*/,
                            const std::string& /*title*/, const std::string& /*text*/) {}
    virtual void loadInteractionAd() {}

    virtual bool isWifi() { return true; }
    // Where an update package is to be stored. Empty when the host cannot take one.
    virtual std::string getApkFilePath() { return {}; }
    virtual void installPackage(const std::string& /*path*/) {}
    virtual void messageBox(const std::string& /*text*/, const std::string& /*title*/) {}
    // Shows the page in the device's browser; false when no browser could be opened.
    virtual bool openWebPage(const std::string& url);

    // Records the microphone to `folder` + `name` + ".mp3", replacing an older file. It answers at once, unlike the
    // rest: false when nothing is being recorded, as without a microphone, and the host has told the user why. A host
    // that cannot tell says true, and then only the file shows whether a recording was made.
    virtual bool startRecordVoice(const std::string& /*folder*/, const std::string& /*name*/) { return false; }
    // The file is complete when this returns. False when the recording could not be kept and the host has told the
    // user why, as on a full disk; a host that cannot tell says true.
    virtual bool stopRecordVoice() { return true; }

    // Plays long narrations, also in the background. Loading ends in `loadMusicSuccess` or `loadMusicFail`.
    virtual MediaPlayer& musicService() { return noPlayer_; }
    // The sleep timer: stops the music service after `seconds`, whichever narration it plays by then.
    virtual void startFixedTime(int /*seconds*/) {}
    virtual void cancelFixedTime() {}

    // Loading ends in `loadVideoSuccess` or `loadVideoFail`; while it plays, it calls `nativeGetCurrentPos`.
    virtual MediaPlayer& videoPlayer() { return noPlayer_; }
    // Call this before playing. The picture is fitted into the content size of `stage`; its owner stops the player.
    virtual void setVideoStage(Node* /*stage*/) {}

    // These answer with `onImageSaved`, or not at all when the user gives up.
    virtual void openPhoto() {}
    virtual void openCamera() {}
    // Answers with `getAudioFile` or `getVideoFile` for each file on the device, and then with `getFileFinish`.
    virtual void scanMediaFiles() {}
    // The system's picker for a sound or video file. Answers with `getChooseFilePath`, or not at all.
    virtual void chooseFile() {}

    // Money is in fen, and `source` is the payment channel.
    virtual void analyticsEvent(const std::string& name, const std::map<std::string, std::string>& attributes);
    virtual void analyticsBuy(const std::string& item, int amount, double price);
    virtual void analyticsPay(double cash, int source, double coins);
    virtual void analyticsPay(double cash, int source, const std::string& item, int amount, double price);
    virtual void analyticsBonus(const std::string& item, int amount, double price, int source);
    virtual void analyticsProfileSignIn(const std::string& uid);
    virtual void analyticsProfileSignOff();

private:
    MediaPlayer noPlayer_;
};
