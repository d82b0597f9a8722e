// The hall of fame, teachers, their queues and the invitations to them.
#include <limits>

#include "server/methods/Methods.h"
#include "server/methods/Users.h"

namespace Server {
namespace {

constexpr std::pair<std::string_view, int Account::*> kFlags[] = {
    {"isHallOfFameUser", &Account::isHallOfFameUser},
    {"isPsychologyTeacher", &Account::isPsychologyTeacher},
    {"isCommentTeacher", &Account::isCommentTeacher},
};

Reply listFlaggedUsers(Store& store, const Call& call) {
    for (const auto& flag : kFlags) {
        if (flag.first != call.text("flag")) continue;
        return json(
            withoutPrivateData(only(store.users.all(), [&](const UserData& user) { return user.*flag.second == 1; })));
    }
    return Reply::refusal();
}

Reply listQueues(Store& store, const Call&) {
    std::vector<WaitPeopleInfo> queues;
    for (const auto& teacher : only(store.users.all(), isTeacher)) queues.push_back({teacher.uid, teacher.waitCount});
    return json(queues);
}

Reply setQueueLength(Store& store, const Call& call) {
    const int count = call.number("count").value_or(-1);
    return Reply::doneIf(count >= 0 &&
                         store.users.change(call.text("uid"), [&](UserData& user) { user.waitCount = count; }));
}

Reply lengthenQueue(Store& store, const Call& call) {
    return Reply::doneIf(store.users.change(call.text("uid"), [](UserData& user) {
        if (user.waitCount < std::numeric_limits<int>::max()) ++user.waitCount;
    }));
}

Reply saveInvitation(Store& store, const Call& call) {
    const auto invitation =
        sentRecord<InviteTeacherInfo>(call, "inviteStr", &InviteTeacherInfo::inviteId, &InviteTeacherInfo::expertUid);
    if (invitation) store.invitations.add(*invitation);
    return Reply::doneIf(invitation.has_value());
}

Reply listInvitations(Store& store, const Call& call) {
    return json(only(store.invitations.of(call.text("uid")),
                     [](const InviteTeacherInfo& invitation) { return invitation.status != InviteStatus::Done; }));
}

// A talk that is over no longer begins: the start that waits for its parent goes.
void dropWaitingStart(Store& store, const InviteTeacherInfo& invitation) {
    for (const auto& event : store.events.of(invitation.uid)) {
        if (event.type == FriendEventType::TalkStarted && event.msg3 == invitation.inviteId)
            store.events.removeRecord(event);
    }
}

// An invitation only moves forward.
Reply setInvitationStatus(Store& store, const Call& call) {
    const auto status = static_cast<InviteStatus>(call.number("status").value_or(-1));
    if (status < InviteStatus::New || status > InviteStatus::Done) return Reply::refusal();
    const bool isChanged = store.invitations.change(call.text("inviteId"), [&](InviteTeacherInfo& invitation) {
        invitation.status = std::max(invitation.status, status);
    });
    if (!isChanged) return Reply::refusal();
    if (const auto invitation = store.invitations.find(call.text("inviteId"));
        invitation && invitation->status == InviteStatus::Done)
        dropWaitingStart(store, *invitation);
    return Reply::done();
}

constexpr Method kMethods[] = {
    {Service::Story, "getHallOfFameUser", listFlaggedUsers},
    {Service::Story, "getWaitInfo", listQueues},
    {Service::Story, "updateWaitCount", setQueueLength},
    {Service::Story, "waitCountPlus", lengthenQueue},
    {Service::Story, "invite", saveInvitation},
    {Service::Story, "getWaitList", listInvitations},
    {Service::Story, "updateInvite", setInvitationStatus},
};

}  // namespace

std::span<const Method> teacherMethods() {
    return kMethods;
}

}  // namespace Server
