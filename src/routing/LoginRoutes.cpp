// Signing in with WeChat, on the login scene or from the hub: the server answers, WeChat names the user, and the
// user's record arrives.
#include "engine/base/Log.h"
#include "host/HostCallbacks.h"
#include "model/Text.h"
#include "routing/replies/Routes.h"
#include "screens/hub/StartScene.h"
#include "screens/startup/LoginScene.h"
#include "screens/startup/SynchroDataScene.h"
#include "storage/MySqlite.h"
#include "ui/Hub.h"
#include "ui/Layers.h"
#include "ui/TipLayer.h"
#include "ui/Toast.h"
#include "ui/WaitLayer.h"

namespace {

// The reply carries no data, so checkNetPurpose, set before the check is sent, tells which login
// goes on. An account login continues only on the login scene; on the hub only WeChat can be
// bound.
void checkNetCallback() {
    const LoginKind purpose = UserInfo::getInstance()->checkNetPurpose;
    if (auto* login = findScene<LoginScene>()) {
        if (purpose == LoginKind::WeChat) login->weixinLogin();
        if (purpose == LoginKind::Account) login->userLogin();
    }
    if (auto* hub = findScene<StartScene>(); hub && purpose == LoginKind::WeChat) hub->bindWeixin();
}

// WeChat users and account users are kept apart in the database, so the kind of login picks the
// update. False means that nobody has been signed in.
bool signIn(const UserInfo::UserData& record, bool isWeChat) {
    const auto database = MySqlite::user();
    return isWeChat ? database->updateDB(record) : database->updateGameCenterDB(record);
}

// The server knows no such user. An account that the device holds is kept and sent; otherwise a new one is made.
bool signUp(bool isWeChat) {
    const NetworkUtil* network = NetworkUtil::getInstance();
    const auto database = MySqlite::user();
    // The uid held on the device wins over the one this login was started with. With neither there
    // is nobody to create, and the false result makes getUserByIdBack report a failed connection.
    std::string uid = database->getUid(isWeChat ? UserRowId::WeChat : UserRowId::Account);
    if (uid.empty()) uid = network->pendingLoginUid();
    if (uid.empty()) return false;
    const std::string& name = network->pendingLoginName();
    return isWeChat ? database->initWeixinDB(uid, name) : database->initGameCenterDB(uid, name);
}

// An empty record is still an answer from the server and leads to signUp; a request that failed
// ends in getUserByIdFail instead.
void getUserByIdBack(const std::optional<UserInfo::UserData>& record) {
    UserInfo* user = UserInfo::getInstance();
    // A reply that finds a visitor is dropped before the database or the scene changes.
    if (user->isVisitor()) return;
    // On the hub somebody may already be signed in. This must come before signIn or signUp,
    // because it stores and sends the offline state for the uid still in use.
    if (findHub()) user->setOnLine(0);

    const bool isWeChat = user->loginKind == LoginKind::WeChat;
    const bool isSignedIn = record ? signIn(*record, isWeChat) : signUp(isWeChat);
    // The current scene stays, with a message over it.
    if (!isSignedIn) return NetworkUtil::getInstance()->connectFail("getUserById");

    // These were about whoever was signed in before.
    user->isVisitorDataLoaded = user->isStartGaussDone = user->isHeadChanged = false;
    Director::getInstance()->replaceScene(SynchroDataScene::create());
}

// The login scene handles the failure itself, while for the hub the message is shown from here.
void getUserByIdFail() {
    if (auto* login = findScene<LoginScene>()) login->getUserByIdFail();
    if (auto* hub = findScene<StartScene>()) {
        hub->bindWeixinFail();
        Global::showInfo(Text::signInFailed);
    }
}

}  // namespace

void routeLoginReplies(ReplyTable& replies) {
    replies.checkNet.onReply = checkNetCallback;
    replies.checkNet.onFailure = [] { NetworkUtil::getInstance()->connectFail(); };
    replies.getUserById.onReply = getUserByIdBack;
    replies.getUserById.onFailure = getUserByIdFail;
}

void NetworkUtil::connectFail() {
    // On the login scene and the hub a passing message is enough. Elsewhere a dialog opens, and
    // the check for TipLayer keeps several failing requests from stacking one over another.
    if (findScene<LoginScene>() || findHub()) {
        Global::removeWaitTip();
        Global::showInfo(Text::connectionFailed);
    } else if (!hasLayer<TipLayer>()) {
        Global::getTip(TipKind::ConnectionFailed);
    }
}

void HostCallbacks::wxCallBack(const std::string& uid, const std::string& name, const std::string& headUrl) {
    auto* login = findScene<LoginScene>();
    auto* hub = findScene<StartScene>();
    // The hub is asked only when there is no login scene. With neither open, or with no login
    // awaited there, WeChat's answer is ignored and no request follows.
    const bool isAwaited = login ? login->takeWeixinResult() : hub && hub->takeWeixinResult();
    if (!isAwaited) return;
    Log::info("-->{}", name);
    NetworkUtil::getInstance()->wxCallBack(uid, name, headUrl);
}

// Also reached from optFailCallBack when the host reports a failed WeChat login.
void HostCallbacks::wxFailBack() {
    if (auto* login = findScene<LoginScene>()) login->removeWaiting();
    if (auto* hub = findScene<StartScene>()) hub->bindWeixinFail();
}
