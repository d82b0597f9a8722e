/*
 * Runs the start screen: its music, the version and notice check, and the ways to sign in. On a
 * first login the menu is off while getVersion and then activityInfo are asked, and
 * getNoticeSuccess turns it on again. Each way in starts with beginLogin, which turns the menu off
 * and records the kind of login. A lookup that fails for good and a timeout both end in
 * removeWaiting, which gives the menu back.
 */
#include "screens/startup/LoginScene.h"

#include <algorithm>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/nodes/ParticleSystem.h"
#include "host/Host.h"
#include "model/AppConstants.h"
#include "model/Random.h"
#include "protocol/NetworkUtil.h"
#include "screens/startup/NoticeLayer.h"
#include "screens/startup/SynchroDataScene.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

// The visitor panel lies over a notice, and a notice over the menu.
constexpr int kMenuZOrder = 2;
constexpr int kNoticeZOrder = 3;
constexpr int kInstructionZOrder = 9;
constexpr float kButtonGap = 300;

// The version is asked for once the scene stands on the screen, its menu already off.
constexpr float kVersionDelaySeconds = 0.1f;
constexpr float kWeixinTimeoutSeconds = 8;
constexpr int kVisitorNameLength = 8;
// A drawn value is a place in this row, not the digit itself.
constexpr std::string_view kVisitorNameDigits = "1234567890";

// False when it has been seen before. Nobody is signed in yet, so this holds for the whole device.
bool markAsSeen(UserInfo::PrizeInfo notice) {
    const auto database = MySqlite::user();
    if (database->havePrize(notice.id)) return false;
    // The parameter is a copy, so the mark goes to the database and the caller's list stays as it
    // was.
    notice.isGet = 1;
    database->insertPrizeInfo(notice);
    return true;
}

void askForWeixinLogin() {
    Global::getWaitTip();
    // Set before the question goes out, so that it is in place when the answer arrives. The
    // sign-in itself is weixinLogin.
    UserInfo::getInstance()->checkNetPurpose = LoginKind::WeChat;
    NetworkUtil::getInstance()->checkNet();
}

}  // namespace

REGISTER_SCREEN(LoginScene, {.open = [] { Director::getInstance()->replaceScene(LoginScene::create()); },
                             .kind = ScreenEntry::Kind::Scene});

LoginScene::LoginScene() {
    Audio::setBackgroundMusicVolume(UserInfo::getBgMusicVolume());
    Audio::setEffectsVolume(UserInfo::getEffectMusicVolume());
    addBackGround();
    addLoginInterface();
    // Once isFirstLogin is cleared, the screen skips the check and its menu can be used at once.
    if (!UserInfo::getInstance()->isFirstLogin) return;
    menu_->setEnabled(false);
    scheduleOnce(&LoginScene::checkVersionFromServer, kVersionDelaySeconds);
    // Otherwise the app would look like a new one, with no stories and nothing earned.
    if (!MySqlite::getInstance()->isUserDatabaseReadable())
        addChild(NoticeLayer::create(NoticeLayer::Mode::Notice, Text::storiesUnreadable), kNoticeZOrder);
}

void LoginScene::onEnter() {
    if (UserInfo::isPlayBgMusic()) Audio::playBackgroundMusic(AppConstants::kLoginMusic, true);
}

void LoginScene::onExit() {
    if (Audio::isBackgroundMusicPlaying()) Audio::stopBackgroundMusic();
}

void LoginScene::addBackGround() {
    add(makeSprite("loginbg.png"), kWinCenter);
    add(ParticleSystem::create("login/rain.plist"), {800, kWinSize.height})->setAutoRemoveOnFinish(true);
    add(makeSprite("title.png"), {kWinCenter.x, 800}, kMenuZOrder);
}

void LoginScene::addLoginInterface() {
    menu_ = add(Menu::create(), {kWinCenter.x, 250}, kMenuZOrder);
    addButton(menu_, "visitorbtn.png", {}, [this] { addVisitorInstruction(); });
    addButton(menu_, "wxbtn.png", {}, askForWeixinLogin);
    // Both buttons are added at the origin because this call gives them their places.
    menu_->alignItemsHorizontally(kButtonGap);
}

void LoginScene::enableMenu() {
    menu_->setEnabled(true);
}

void LoginScene::checkVersionFromServer(float) {
    NetworkUtil::getInstance()->getVersion();
}

void LoginScene::getVersionSuceess(const std::string& version) {
    Global::hideInfo();
    hasNewerVersion_ = version > AppConstants::kVersion;
    // Asked only after hasNewerVersion_ is set, since getNoticeSuccess chooses the notice by it.
    NetworkUtil::getInstance()->activityInfo();
}

void LoginScene::getVersionFail() {
    // Each failure asks again, so the menu stays off until the server answers. The message is put
    // up only if none is showing, or it would be repeated with each failure.
    if (!Global::findInfo()) Global::showInfo(Text::serverUnreachable);
    NetworkUtil::getInstance()->getVersion();
}

void LoginScene::getNoticeSuccess(const std::vector<UserInfo::PrizeInfo>& list) {
    enableMenu();
    const auto type = hasNewerVersion_ ? PrizeType::Update : PrizeType::Notice;
    // Only the first entry of the wanted type counts. An update notice is shown each time; a plain
    // one only if its id is not stored yet, and if it is, later entries are not tried.
    const auto first = std::ranges::find(list, type, &UserInfo::PrizeInfo::type);
    if (first == list.end()) return;
    if (hasNewerVersion_)
        addChild(NoticeLayer::create(NoticeLayer::Mode::Update, first->prizeDesc), kNoticeZOrder);
    else if (markAsSeen(*first))
        addChild(NoticeLayer::create(NoticeLayer::Mode::Notice, first->prizeDesc), kNoticeZOrder);
}

void LoginScene::addVisitorInstruction() {
    // The start screen lies blurred and dimmed behind the panel, as under every dialog, so that its title and figures
    // do not show sliced around it.
    visitorShade_ = add(makeNineSlice("s0004.png", kWinSize), kWinCenter, kInstructionZOrder);
    blurBehindShade(visitorShade_);
    auto* panel = add(makeSprite("visitorbg.png", 0.1f), kWinCenter, kInstructionZOrder);
    panel->swallowTouches();
    panel->runAction(Act::scaleTo(0.2f, 1, Ease::BackOut));
    auto* menu = addMenuTo(panel);
    addButton(menu, "vistorsure.png", {550, 338}, [this, panel, menu] {
        // Keeps a second tap during the closing animation from starting the login twice.
        menu->setEnabled(false);
        visitorYesInstructionMoveOut(panel);
    });
}

void LoginScene::visitorYesInstructionMoveOut(Node* panel) {
    // The fade is over after 0.2 s but the shrinking takes 0.3, and the call waits for the longer
    // one. The login comes last in it because it replaces this scene.
    panel->runAction(Act::sequence(Act::together(Act::scaleTo(0.3f, 0.01f, Ease::BackIn), Act::fadeOut(0.2f)),
                                   Act::call([this, panel] {
                                       panel->removeFromParent();
                                       if (visitorShade_) visitorShade_->removeFromParent();
                                       visitorShade_ = nullptr;
                                       visitorLogin();
                                   })));
}

void LoginScene::beginLogin(LoginKind kind) {
    menu_->setEnabled(false);
    UserInfo::getInstance()->loginKind = kind;
}

char LoginScene::visitorDigit(unsigned drawn) {
    // The remainder keeps the place inside the row whatever is drawn: 0 gives '1', 9 gives '0',
    // and 10 wraps round to '1'.
    return kVisitorNameDigits[drawn % kVisitorNameDigits.size()];
}

std::string LoginScene::createVisitorName() {
    Global::setSrand();
    std::string digits;
    for (int count = 0; count < kVisitorNameLength; ++count)
        digits += visitorDigit(static_cast<unsigned>(Global::randInt(0, kVisitorNameDigits.size())));
    return digits;
}

void LoginScene::visitorLogin() {
    beginLogin(LoginKind::Visitor);
    const auto database = MySqlite::user();
    // A name is drawn only on the first landing; later ones read the visitor's data without
    // passing a new name.
    if (database->isVisitorFirstLanding())
        UserInfo::getInstance()->readVisitorUserData(Text::visitorNamePrefix + createVisitorName());
    else
        UserInfo::getInstance()->readVisitorUserData();
    Director::getInstance()->replaceScene(SynchroDataScene::create());
}

void LoginScene::weixinLogin() {
    beginLogin(LoginKind::WeChat);
    const auto database = MySqlite::user();
    // With a local record the uid is looked up on the server, and neither the timeout nor the
    // host's login is started.
    if (database->isWeixinRecordLocal())
        return NetworkUtil::getInstance()->getUserById(database->getUid(UserRowId::WeChat));
    // The pending timeout doubles as the mark that an answer is awaited. It is set before the host
    // is called, so that even an immediate answer finds it.
    scheduleOnce(&LoginScene::loginOverTimeUpdate, kWeixinTimeoutSeconds);
    Host::get().wxLogin();
}

void LoginScene::userLogin() {
    beginLogin(LoginKind::Account);
    const auto database = MySqlite::user();
    if (database->isGameCenterRecordLocal())
        NetworkUtil::getInstance()->getUserById(database->getUid(UserRowId::Account));
}

bool LoginScene::takeWeixinResult() {
    // Read before unscheduling, which clears it. The result is true once per request; after a
    // timeout, or for a second answer, it is false.
    const bool isAwaited = isScheduled(&LoginScene::loginOverTimeUpdate);
    unschedule(&LoginScene::loginOverTimeUpdate);
    return isAwaited;
}

void LoginScene::getUserByIdFail() {
    NetworkUtil* network = NetworkUtil::getInstance();
    // The first failure sets the flag and repeats the lookup if a uid is pending. The next failure
    // finds the flag set and goes on to the message.
    if (!std::exchange(hasRetriedLookup_, true) && !network->pendingLoginUid().empty())
        return network->getUserById(network->pendingLoginUid());
    removeWaiting();
    Global::showInfo(Text::signInFailed);
}

void LoginScene::loginOverTimeUpdate(float) {
    removeWaiting();
    Global::showInfo(Text::signInTimedOut);
}

void LoginScene::removeWaiting() {
    // Without this, a failure reported early could be followed by the timeout's message as well.
    unschedule(&LoginScene::loginOverTimeUpdate);
    Global::removeWaitTip();
    enableMenu();
}
