// Who hears of user records. The one that answers a login becomes the signed-in user.
#include "routing/replies/Routes.h"
#include "storage/MySqlite.h"

namespace {

bool signIn(const UserInfo::UserData& record, bool isWeChat) {
    const auto database = MySqlite::user();
    return isWeChat ? database->updateDB(record) : database->updateGameCenterDB(record);
}

// The server knows no such user. An account that the device holds is kept and sent; otherwise a new one is made.
bool signUp(bool isWeChat) {
    const NetworkUtil* network = NetworkUtil::getInstance();
    const auto database = MySqlite::user();
    std::string uid = database->getUid(isWeChat ? UserRowId::WeChat : UserRowId::Account);
    if (uid.empty()) uid = network->pendingLoginUid();
    if (uid.empty()) return false;
    const std::string& name = network->pendingLoginName();
    return isWeChat ? database->initWeixinDB(uid, name) : database->initGameCenterDB(uid, name);
}

void getUserByIdBack(const std::optional<UserInfo::UserData>& record) {
    const UserInfo* user = UserInfo::getInstance();
    if (user->isVisitor()) return;

    const bool isWeChat = user->loginKind == LoginKind::WeChat;
    const bool isSignedIn = record ? signIn(*record, isWeChat) : signUp(isWeChat);
    if (!isSignedIn) return NetworkUtil::getInstance()->connectFail("getUserById");
}

}  // namespace

void routeUserReplies(ReplyTable& replies) {
    replies.getUserById.onReply = getUserByIdBack;
}
