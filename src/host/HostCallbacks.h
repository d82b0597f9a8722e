// Everything that the host tells the app, always on the main thread. routing/ defines these functions and enters them
// into the `HostListener`, through which the hosts call them.
#pragma once

#include <string>

namespace HostCallbacks {

enum class Operation { General = 0, WeChatLogin = 1 };  // The numbers that the device's side sends.

// A payment went through. `count` is the diamonds or wheat bought, and `money` is in fen.
void modDiamod(int count, int money);
void payFailCallBack();
void optFailCallBack(Operation kind);

void wxCallBack(const std::string& uid, const std::string& name, const std::string& headUrl);
void wxFailBack();
void shareReward();

void getChooseFilePath(const std::string& name, const std::string& path);
void getAudioFile(const std::string& path, int milliseconds);
void getVideoFile(const std::string& path, int milliseconds);
void getFileFinish();
void onImageSaved(const std::string& path);

void loadMusicSuccess();
void loadMusicFail();
// The buttons of the music service's notification.
void playStoryPrevious();
void playStoryNext();

void loadVideoSuccess();
void loadVideoFail();
void nativeGetCurrentPos(int milliseconds);

}  // namespace HostCallbacks
