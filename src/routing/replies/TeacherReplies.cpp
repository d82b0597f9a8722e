// Who hears of teachers: their lists and queues, the invitations, a parent's talk and the teacher's desk.
#include <algorithm>

#include "model/Dates.h"
#include "model/Settings.h"
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/teachers/ExpertTalkLayer.h"
#include "screens/teachers/InviteTeacherLayer.h"
#include "screens/teachers/ParentTalkLayer.h"
#include "storage/MySqlite.h"
#include "ui/Layers.h"
#include "ui/TipLayer.h"

namespace {

template <auto method>
constexpr auto toInvitation = toLayer<InviteTeacherLayer, method>;
template <auto method>
constexpr auto toTalk = toLayer<ExpertTalkLayer, method>;

// The parent has paid for a talk that did not take place, and so joins the same teacher's queue again.
void inviteAgain(const FriendEvent& event) {
    NetworkUtil* network = NetworkUtil::getInstance();
    UserInfo* user = UserInfo::getInstance();
    network->saveInviteTeacherInfo({
        .inviteId = MySqlite::createRecordId(),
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

// An event comes again until its acknowledgement has landed; it is acted on once, and acknowledged each time.
bool isFirstSeen(const std::string& msgId) {
    auto& handled = UserInfo::getInstance()->handledInviteEvents;
    if (std::ranges::find(handled, msgId) != handled.end()) return false;
    handled.push_back(msgId);
    return true;
}

void getInviteEventCallback(const std::vector<FriendEvent>& events) {
    // An open talk screen polls for its own events.
    if (hasLayer<ExpertTalkLayer>()) return;

    for (const FriendEvent& event : events) {
        if (event.type != FriendEventType::TalkStarted && event.type != FriendEventType::TalkFinished) continue;
        if (isFirstSeen(event.msgId)) {
            if (event.type == FriendEventType::TalkStarted) {
                Global::getTip(TipKind::JoinTalk)->invitation = {event.useridb, event.msg1, event.msg3};
            } else if (UserInfo::getInstance()->isInviteTeacher != InviteState::None) {
                inviteAgain(event);
            }
        }
        NetworkUtil::getInstance()->unUserEvent(event.msgId);
    }
}

// The desk takes its queue only while the teacher is online.
void getInviteListCallback(const std::vector<UserInfo::InviteTeacherInfo>& invitations) {
    if (UserInfo::getInstance()->onLine != 1) return;
    toLayer<ParentTalkLayer, &ParentTalkLayer::updateInviteList>(invitations);
}

}  // namespace

void routeTeacherReplies(ReplyTable& replies) {
    // The invitation screen.
    replies.getPsychologyTeacherList.onReply = toInvitation<&InviteTeacherLayer::getPsychologyTeacherSuccess>;
    replies.getPsychologyTeacherList.onFailure = toInvitation<&InviteTeacherLayer::getTeacherFail>;
    replies.getCommentTeacherList.onReply = toInvitation<&InviteTeacherLayer::getCommentTeacherSuccess>;
    replies.getWaitPeopleList.onReply = toInvitation<&InviteTeacherLayer::getWaitListSuccess>;
    replies.getWaitPeopleList.onFailure = toInvitation<&InviteTeacherLayer::getWaitListFail>;
    replies.saveInviteTeacherInfo.onReply = [] { Settings::setUnsentInvitation(""); };

    // The parent's poll, the parent's talk and the teacher's desk.
    replies.getInviteEvent.onReply = getInviteEventCallback;
    replies.getInviteList.onReply = getInviteListCallback;
    replies.getExpertCommentList.onReply = toTalk<&ExpertTalkLayer::getCommentListSuccess>;
    replies.getExpertCommentList.onFailure = toTalk<&ExpertTalkLayer::getCommentListFail>;
    replies.getOnlineStatusByUid.onReply = toTalk<&ExpertTalkLayer::receiveOnlineStatus>;

    // A saved comment is told in CommentReplies.cpp, to the comment dialog and the rating after a talk alike.
}
