// User events, the only channel from one client to another, and the relation between two users.
#pragma once

#include <string>

#include "model/Enums.h"
#include "model/Fields.h"

// What the three message fields hold, by type:
//   Chat            the text or the emoticon's picture; the ChatKind in decimal; a voice message's seconds
//   TalkStarted     the story's id; its name; the invitation's id
//   TalkFinished    the story's id; nothing; the invitation's id
//   SystemMessage   the text
//   StoryPublished  the story's name (the event's id is the story's)
struct FriendEvent {
    std::string msgId;
    std::string userida;  // The receiver.
    std::string useridb;  // The sender. The server fills in the next three.
    std::string useridbName;
    int useridbScore = 0;  // The number of uploaded stories.
    int useridbLevel = 0;
    FriendEventType type = FriendEventType::None;
    int result = 0;
    int handle = 0;
    std::string msg1;
    std::string msg2;
    std::string msg3;
    std::string sendTime;

    bool operator==(const FriendEvent&) const = default;

    static void fields(auto& self, auto&& field) {
        field("msgId", self.msgId, TextLimit::kKey);
        field("userida", self.userida, TextLimit::kKey);
        field("useridb", self.useridb, TextLimit::kKey);
        field("useridbName", self.useridbName, TextLimit::kNickname);
        field("useridbScore", self.useridbScore);
        field("useridbLevel", self.useridbLevel);
        field("type", self.type);
        field("result", self.result);
        field("handle", self.handle);
        field("msg1", self.msg1, TextLimit::kChat);
        field("msg2", self.msg2, TextLimit::kStoryTitle);
        field("msg3", self.msg3, TextLimit::kKey);
        field("sendTime", self.sendTime, TextLimit::kKey);
    }
};

// The signed-in user is `useridb` when asking or accepting, and `userida` when ending a friendship.
struct UserNexus {
    enum class Result { Ended = 0, Asked = 1, Accepted = 2 };  // The server's numbers.

    std::string userida;
    std::string useridb;
    int type = 0;
    Result result = Result::Ended;

    bool operator==(const UserNexus&) const = default;

    static void fields(auto& self, auto&& field) {
        field("userida", self.userida, TextLimit::kKey);
        field("useridb", self.useridb, TextLimit::kKey);
        field("type", self.type);
        field("result", self.result);
    }
};

namespace Wire {

// An event as a client posts it: without the sender's name, score and level.
std::string toPostedJson(const FriendEvent& event);
// A change to an event: only the two users, the type and the result.
std::string toChangedJson(const FriendEvent& event);

}  // namespace Wire
