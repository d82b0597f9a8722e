// The hall of fame, teachers, their queues and the invitations to them.
#include <limits>

#include "server/methods/Methods.h"
#include "server/methods/Users.h"

namespace Server {
namespace {

// Each flag of an account, and the column of the users that holds it.
constexpr std::pair<std::string_view, std::string_view> kFlags[] = {
    {"isHallOfFameUser", "hallOfFame"},
    {"isPsychologyTeacher", "psychologyTeacher"},
    {"isCommentTeacher", "storyTeacher"},
};

Reply listFlaggedUsers(Store& store, const Call& call) {
    for (const auto& [flag, column] : kFlags) {
        // The flag from the call is only compared; the column put into the SQL comes from kFlags.
        // So "isCommentTeacher" selects with "storyTeacher = 1", and an unknown flag falls through
        // to the refusal.
        if (flag == call.text("flag"))
            return json(withoutPrivateData(store.users.select({.condition = fmt::format("{} = 1", column)})));
    }
    return Reply::refusal();
}

// isTeacher, for SQLite.
Reply listQueues(Store& store, const Call&) {
    std::vector<WaitPeopleInfo> queues;
    // Only the uid and the queue's length are copied, so nothing else of a teacher's account goes
    // into the reply.
    for (const auto& teacher : store.users.select({.condition = "psychologyTeacher = 1 OR storyTeacher = 1"}))
        queues.push_back({teacher.uid, teacher.waitCount});
    return json(queues);
}

Reply setQueueLength(Store& store, const Call& call) {
    // A missing count becomes -1, which fails the test below before the store is touched. Zero is
    // allowed and empties the queue.
    const int count = call.number("count").value_or(-1);
    return Reply::doneIf(count >= 0 &&
                         store.users.change(call.text("uid"), [&](UserData& user) { user.waitCount = count; }));
}

Reply lengthenQueue(Store& store, const Call& call) {
    return Reply::doneIf(store.users.change(call.text("uid"), [](UserData& user) {
        // Counts up from the stored value, so the app needn't know it. At the int limit the count
        // stays as it is, and the call is still answered as done.
        if (user.waitCount < std::numeric_limits<int>::max()) ++user.waitCount;
    }));
}

Reply saveInvitation(Store& store, const Call& call) {
    const auto invitation =
        sentRecord<InviteTeacherInfo>(call, "inviteStr", &InviteTeacherInfo::inviteId, &InviteTeacherInfo::expertUid);
    // Nothing is stored when the JSON is broken or when the invitation's id or its expert is
    // empty; the same test then decides the answer.
    if (invitation) store.invitations.add(*invitation);
    return Reply::doneIf(invitation.has_value());
}

Reply listInvitations(Store& store, const Call& call) {
    // Invitations that are done are left out here but stay in the store, and the rest keep their
    // order.
    return json(only(store.invitations.of(call.text("uid")),
                     [](const InviteTeacherInfo& invitation) { return invitation.status != InviteStatus::Done; }));
}

// A talk that is over no longer begins: the start that waits for its parent goes.
void dropWaitingStart(Store& store, const InviteTeacherInfo& invitation) {
    for (const auto& event : store.events.of(invitation.uid)) {
        // Both tests are needed: the user may have other kinds of events, and starts of talks from
        // other invitations, which must stay.
        if (event.type == FriendEventType::TalkStarted && event.msg3 == invitation.inviteId)
            store.events.removeRecord(event);
    }
}

// An invitation only moves forward.
Reply setInvitationStatus(Store& store, const Call& call) {
    const auto status = static_cast<InviteStatus>(call.number("status").value_or(-1));
    // The cast accepts any number, so the range is checked before the status can reach the store.
    if (status < InviteStatus::New || status > InviteStatus::Done) return Reply::refusal();
    const bool isChanged = store.invitations.change(call.text("inviteId"), [&](InviteTeacherInfo& invitation) {
        // A late or repeated call is harmless: New sent after Done leaves Done, and the answer is
        // still a yes.
        invitation.status = std::max(invitation.status, status);
    });
    if (!isChanged) return Reply::refusal();
    // Read back because the stored status decides, not the sent one. A late New for an invitation
    // that is Done therefore also clears a waiting start.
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
