// Friendships, black lists and the events that users leave for each other.
#include <algorithm>

#include "protocol/wire/Constants.h"
#include "server/methods/Methods.h"
#include "server/methods/Users.h"

namespace Server {
namespace {

// Nothing when both ids are the same, so nobody can befriend or unfriend themselves.
std::optional<UserNexus> sentNexus(const Call& call) {
    const auto nexus = sentRecord<UserNexus>(call, "nexus", &UserNexus::userida, &UserNexus::useridb);
    return nexus && nexus->userida != nexus->useridb ? nexus : std::nullopt;
}

// In an event, `userida` is the receiver and `useridb` the sender.
std::vector<FriendEvent> eventsBetween(Store& store, const std::string& receiver, const std::string& sender,
                                       FriendEventType type) {
    return only(store.events.of(receiver),
                [&](const FriendEvent& event) { return event.useridb == sender && event.type == type; });
}

// Refused when block has stored this pair, with the asked as "uid" and the asker as "byUid".
// Asking again while the first request event still waits adds no second one.
Reply ask(Store& store, const std::string& asker, const std::string& asked) {
    if (store.blocks.has(asked, asker)) return Reply::refusal();
    store.friendRequests.add(asker, asked);
    if (eventsBetween(store, asked, asker, FriendEventType::Request).empty())
        postEvent(store, FriendEventType::Request, asked, asker);
    return Reply::done();
}

// Nobody becomes a friend without having asked.
Reply accept(Store& store, const std::string& asker, const std::string& asked) {
    if (!store.friendRequests.has(asker, asked)) return Reply::refusal();
    // The request is used up, so accepting a second time is refused unless the asker asks anew.
    store.friendRequests.remove(asker, asked);
    // Stored in both directions, so that a lookup from either side finds the friendship.
    // endFriendship must therefore remove both.
    store.friends.add(asker, asked);
    store.friends.add(asked, asker);
    postEvent(store, FriendEventType::Accepted, asker, asked);
    return Reply::done();
}

// `userida` is the one to be told and `useridb` the one who acts, so the roles swap between the
// two steps. When B asks A, the record holds A, B and becomes ask(B, A); when A accepts, it holds
// B, A and becomes accept(B, A).
Reply addFriend(Store& store, const Call& call) {
    const auto nexus = sentNexus(call);
    if (nexus && nexus->result == UserNexus::Result::Asked) return ask(store, nexus->useridb, nexus->userida);
    if (nexus && nexus->result == UserNexus::Result::Accepted) return accept(store, nexus->userida, nexus->useridb);
    return Reply::refusal();
}

// Requests go along with the friendship, in both directions, so an old one cannot be accepted
// afterwards without a new asking. Done even if the two were no friends.
Reply endFriendship(Store& store, const Call& call) {
    const auto nexus = sentNexus(call);
    if (!nexus) return Reply::refusal();
    for (auto* links : {&store.friends, &store.friendRequests}) {
        links->remove(nexus->userida, nexus->useridb);
        links->remove(nexus->useridb, nexus->userida);
    }
    return Reply::done();
}

Reply listFriends(Store& store, const Call& call) {
    std::vector<UserData> friends;
    for (const auto& uid : store.friends.of(call.text("uid"))) {
        // An id whose user is no longer found is left out of the list.
        if (const auto user = store.users.find(uid)) friends.push_back(*user);
    }
    // Friends see each other's records only after the private data is taken out.
    return json(withoutPrivateData(friends));
}

// A parent and a teacher talk while an invitation between them is in talk.
bool areTalking(const Store& store, const std::string& one, const std::string& other) {
    const auto talking = std::to_string(toInt(InviteStatus::Talking));
    // Either id may be the parent, so the condition tries both ways round.
    return store.invitations.countWhere(
               "status = ?3 AND ((parent = ?1 AND owner = ?2) OR (parent = ?2 AND owner = ?1))",
               {one, other, talking}) > 0;
}

// Chat reaches only a friend, or the other side of a talk.
bool maySpeak(const Store& store, const FriendEvent& event) {
    // One direction is enough here, since accept stores a friendship both ways.
    return store.friends.has(event.useridb, event.userida) || areTalking(store, event.useridb, event.userida);
}

bool isTalkEvent(FriendEventType type) {
    return type == FriendEventType::TalkStarted || type == FriendEventType::TalkFinished;
}

// A talk's events pass only between the parent and the teacher of the invitation that they name: its start from the
// teacher to the parent, its end either way.
bool isOfItsTalk(const Store& store, const FriendEvent& event) {
    // `msg3` of a talk event holds the invitation's id.
    const auto invitation = store.invitations.find(event.msg3);
    if (!invitation) return false;
    const bool isToParent = event.useridb == invitation->expertUid && event.userida == invitation->uid;
    const bool isToTeacher = event.useridb == invitation->uid && event.userida == invitation->expertUid;
    // With teacher T and parent P, a start from T to P passes and one from P to T does not; an end
    // passes from either. The sender must also be the one that the invitation names, not just
    // anyone who knows its id.
    return isToParent || (event.type == FriendEventType::TalkFinished && isToTeacher);
}

// Both sides ended the same talk: the end that still waits for this sender goes, and this one is not needed either.
// Else it would wait for a later talk, which it would end at once.
bool crossesOtherEnd(Store& store, const FriendEvent& event) {
    // Searches the events that wait for the sender of this one. If T's end of talk 7 still waits
    // for P when P ends talk 7 too, T's is removed and P's is never stored.
    const auto waiting = only(store.events.of(event.useridb), [&](const FriendEvent& other) {
        return other.type == FriendEventType::TalkFinished && other.msg3 == event.msg3 &&
               other.useridb == event.userida;
    });
    // Despite being asked as a question, this changes the store, so saveEvent calls it only once
    // the event has passed its checks.
    for (const auto& other : waiting) store.events.removeRecord(other);
    return !waiting.empty();
}

// Takes every kind of event that a user sends. The refusals come first, then the steps that change
// the store; a type that no check names is simply stored.
Reply saveEvent(Store& store, const Call& call) {
    const auto event = sentRecord<FriendEvent>(call, "event", &FriendEvent::msgId, &FriendEvent::userida);
    if (!event) return Reply::refusal();
    // These three speak with the server's voice.
    for (const auto type : {FriendEventType::Request, FriendEventType::Accepted, FriendEventType::SystemMessage}) {
        // The app cannot send these itself: ask and accept post the first two, after their own
        // checks.
        if (event->type == type) return Reply::refusal();
    }
    if (event->type == FriendEventType::Chat && !maySpeak(store, *event)) return Reply::refusal();
    // News of a story reaches the author's friends only.
    if (event->type == FriendEventType::StoryPublished && !store.friends.has(event->useridb, event->userida))
        return Reply::refusal();
    if (isTalkEvent(event->type) && !isOfItsTalk(store, *event)) return Reply::refusal();
    // Reported as done though nothing is stored, since the talk has ended for both sides.
    if (event->type == FriendEventType::TalkFinished && crossesOtherEnd(store, *event)) return Reply::done();
    // Here the receiver is the one who asked and the sender the one who refuses. With the request
    // gone, accept can no longer succeed, and the event itself is still stored to tell the asker.
    if (event->type == FriendEventType::Refused) store.friendRequests.remove(event->userida, event->useridb);
    store.events.put(*event);
    return Reply::done();
}

// Listing removes nothing: an event comes again until acknowledgeEvent takes it away.
Reply listEvents(Store& store, const Call& call) {
    auto events = store.events.of(call.text("uid"));
    for (auto& event : events) {
        // Name, score and level are filled in from the sender's present record, over whatever the
        // event was stored with. A sender who is not found gets the defaults of an empty UserData.
        const auto sender = store.users.find(event.useridb).value_or(UserData());
        event.useridbName = sender.shownName();
        event.useridbScore = sender.uploadStoryNum;
        event.useridbLevel = sender.level;
    }
    // No events means a refusal, not an empty list, unlike listFriends.
    return events.empty() ? Reply::refusal() : json(events);
}

// Done even when no event has that id, so a repeated acknowledgement does no harm.
Reply acknowledgeEvent(Store& store, const Call& call) {
    for (const auto& event : store.events.about(call.text("msgId"))) store.events.removeRecord(event);
    return Reply::done();
}

// Finds the events by receiver, sender and type, not by message id, and changes all that match.
// Only `result` is taken from what was sent; the other fields stay as stored.
Reply changeEvent(Store& store, const Call& call) {
    const auto change = sentRecord<FriendEvent>(call, "event", &FriendEvent::userida);
    if (!change) return Reply::refusal();
    for (auto event : eventsBetween(store, change->userida, change->useridb, change->type)) {
        event.result = change->result;
        store.events.put(event);
    }
    return Reply::done();
}

// The order of the pair matters: ask and isBlocked look it up the same way round.
Reply block(Store& store, const Call& call) {
    if (call.text("uid").empty() || call.text("byUid").empty()) return Reply::refusal();
    store.blocks.add(call.text("uid"), call.text("byUid"));
    return Reply::done();
}

Reply isBlocked(Store& store, const Call& call) {
    return {std::string(store.blocks.has(call.text("uid"), call.text("byUid")) ? "1" : Wire::kNotBlocked)};
}

// The app's names say little about the work: "invitePK" brings chat, talk and story events alike
// to saveEvent. The two block methods belong to the story service, the others to the user service.
constexpr Method kMethods[] = {
    {Service::User, "friendAdd", addFriend},       {Service::User, "unfriend", endFriendship},
    {Service::User, "friendList", listFriends},    {Service::User, "invitePK", saveEvent},
    {Service::User, "getFriendEvent", listEvents}, {Service::User, "unUserEvent", acknowledgeEvent},
    {Service::User, "modEvent", changeEvent},      {Service::Story, "setUserBlock", block},
    {Service::Story, "isUserBlock", isBlocked},
};

}  // namespace

std::span<const Method> friendMethods() {
    return kMethods;
}

}  // namespace Server
