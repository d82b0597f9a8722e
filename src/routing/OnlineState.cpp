// The user's online state, and the poll for teacher invitations.
#include "engine/scene/Director.h"
#include "host/Host.h"
#include "protocol/NetworkUtil.h"
#include "screens/teachers/ExpertTalkLayer.h"
#include "storage/MySqlite.h"
#include "ui/Layers.h"

namespace {

constexpr float kInvitePollSeconds = 10;

bool isTeacher(const UserInfo& user) {
    return user.isPsychologyTeacher == 1 || user.isCommentTeacher == 1;
}

bool hasInvited(const UserInfo& user) {
    return user.isInviteTeacher == InviteState::Waiting || user.isInviteTeacher == InviteState::Talking;
}

}  // namespace

void UserInfo::setOnLine(int online) {
    // Without a uid there is no user to report, and an unchanged state costs neither a database
    // write nor a request.
    if (uid.empty() || online == onLine) return;
    onLine = online;
    {
        // The inner block lets go of the database before the analytics calls. The state is stored
        // first and the user's record sent after it.
        const auto database = MySqlite::user();
        database->setOnline(online);
        database->sendUserInfoToServer();
    }
    // A visitor's state is stored and sent like any other, but not reported to analytics.
    if (isVisitor()) return;
    if (online == 1) Host::get().analyticsProfileSignIn(uid);
    if (online == 0) Host::get().analyticsProfileSignOff();
}

void UserInfo::checkIsInvite() {
    if (!isTeacher(*this) && !hasInvited(*this)) return;
    // The member function's address is the timer's key, and cancelInvite must use the same one to
    // stop the poll.
    Director::getInstance()->timersOf(this).schedule(
        &UserInfo::checkIsInviteUpdate, [this](float seconds) { checkIsInviteUpdate(seconds); }, kInvitePollSeconds);
}

void UserInfo::checkIsInviteUpdate(float) {
    NetworkUtil* network = NetworkUtil::getInstance();
    if (isTeacher(*this)) network->getInviteList(uid);
    // Tested again at each tick, since the invitation may have changed after the poll began. A
    // teacher who has also invited someone makes both kinds of request in one tick.
    if (!hasInvited(*this)) return;
    network->resendInvitation();
    // While the talk is open its event is not asked for, though the invitation is still resent.
    if (!hasLayer<ExpertTalkLayer>()) network->getInviteEvent(uid);
}

void UserInfo::cancelInvite() {
    Director::getInstance()->timersOf(this).unschedule(&UserInfo::checkIsInviteUpdate);
}
