// What a parent's device does with the teacher's answers to an invitation.
#include "model/Dates.h"
#include "routing/replies/Routes.h"
#include "storage/MySqlite.h"
#include "ui/Layers.h"
#include "ui/TipLayer.h"

namespace {

// The parent has paid for a talk that did not take place, and so joins the same teacher's queue again.
void inviteAgain(const FriendEvent& event) {
    NetworkUtil* network = NetworkUtil::getInstance();
    UserInfo* user = UserInfo::getInstance();
    network->saveInviteTeacherInfo({
        .inviteId = MySqlite::createCrowdfundingId(),
        .storyId = event.msg1,
        .uid = user->uid,
        .expertUid = event.useridb,
        .inviteTime = Global::getCompleteCurrentTime(),
        .status = InviteStatus::New,
    });

    user->isInviteTeacher = InviteState::Waiting;
    const auto database = MySqlite::user();
    database->setIsInviteTeacher(user->isInviteTeacher);
    database->sendUserInfoToServer();
    network->waitCountAddOne(event.useridb);
}

void getInviteEventCallback(const std::vector<FriendEvent>& events) {
    // An open talk screen polls for its own events.
    if (findLayer(LayerTag::ExpertTalk)) return;

    for (const FriendEvent& event : events) {
        if (event.type == FriendEventType::TalkStarted) {
            Global::getTip(TipKind::JoinTalk)->invitation = {event.useridb, event.msg1, event.msg3};
        } else if (event.type == FriendEventType::TalkFinished) {
            if (UserInfo::getInstance()->isInviteTeacher != InviteState::None) inviteAgain(event);
        } else {
            continue;
        }
        NetworkUtil::getInstance()->unUserEvent(event.msgId);
    }
}

}  // namespace

void routeTeacherReplies(ReplyTable& replies) {
    replies.getInviteEvent.onReply = getInviteEventCallback;
}
