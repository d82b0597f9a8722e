// Where the host's callbacks go. One whose screen is not open does nothing.
#include "routing/HostRoutes.h"

#include "engine/scene/Director.h"
#include "host/HostListener.h"
#include "model/Text.h"
#include "model/UserInfo.h"
#include "protocol/NetworkUtil.h"
#include "routing/Payments.h"
#include "screens/playback/StoryStepping.h"
#include "ui/Toast.h"
#include "ui/WaitLayer.h"

namespace {

// The news of a failure waits until the device's own sheet has gone.
constexpr float kFailureDelaySeconds = 0.4f;

// The wait tip stays up until this runs, so it covers the delay as well. The parameter is only
// there for the timer's signature.
void reportFailure(float) {
    Global::removeWaitTip();
    Global::showInfo(Text::paymentFailed);
}

}  // namespace

// deliverPayment takes the pending kind, closes the channel dialog and hands the result to the
// first open screen that fits.
void HostCallbacks::modDiamod(int count, int money) {
    Global::deliverPayment(count, money);
}

// The channel dialog stays for another try, and the child learns that nothing was paid.
void HostCallbacks::payFailCallBack() {
    // Shown at once, unlike the general failure below. The pending kind is not taken here, as it
    // is in deliverPayment.
    Global::removeWaitTip();
    Global::showInfo(Text::paymentFailed);
}

void HostCallbacks::optFailCallBack(Operation kind) {
    // Goes through the listener's slot, which routeHostCallbacks fills with
    // HostCallbacks::wxFailBack; that one resets the scene that waits for the login.
    if (kind == Operation::WeChatLogin) HostListener::get().wxFailBack();
    // A failed WeChat login has been handled by now, and other special kinds end here without a
    // message.
    if (kind != Operation::General) return;
    // The timer is registered for the UserInfo instance, not for a screen, so the message needs no
    // particular screen to be open.
    Timers& timers = Director::getInstance()->timersOf(UserInfo::getInstance());
    timers.scheduleOnce("optFailCallBack_0", reportFailure, kFailureDelaySeconds);
}

void HostCallbacks::shareReward() {
    NetworkUtil::getInstance()->shareReward();
}

void HostCallbacks::playStoryPrevious() {
    Global::playPreviousStory();
}

void HostCallbacks::playStoryNext() {
    Global::playNextStory();
}

// Has to run before the host reports anything. The functions are spread over several routing
// sources, and a new callback takes effect only with its own line here. Running it again just
// assigns the same functions.
void routeHostCallbacks() {
    HostListener& listener = HostListener::get();
    listener.modDiamod = HostCallbacks::modDiamod;
    listener.payFailCallBack = HostCallbacks::payFailCallBack;
    listener.optFailCallBack = HostCallbacks::optFailCallBack;
    listener.wxCallBack = HostCallbacks::wxCallBack;
    listener.wxFailBack = HostCallbacks::wxFailBack;
    listener.shareReward = HostCallbacks::shareReward;
    listener.loadMusicSuccess = HostCallbacks::loadMusicSuccess;
    listener.loadMusicFail = HostCallbacks::loadMusicFail;
    listener.loadVideoSuccess = HostCallbacks::loadVideoSuccess;
    listener.loadVideoFail = HostCallbacks::loadVideoFail;
    listener.nativeGetCurrentPos = HostCallbacks::nativeGetCurrentPos;
    listener.playStoryPrevious = HostCallbacks::playStoryPrevious;
    listener.playStoryNext = HostCallbacks::playStoryNext;
    listener.getChooseFilePath = HostCallbacks::getChooseFilePath;
    listener.getAudioFile = HostCallbacks::getAudioFile;
    listener.getVideoFile = HostCallbacks::getVideoFile;
    listener.getFileFinish = HostCallbacks::getFileFinish;
    listener.onImageSaved = HostCallbacks::onImageSaved;
}
