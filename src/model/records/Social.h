// What users say to each other.
#pragma once

#include <string>

#include "model/Enums.h"
#include "model/Fields.h"

namespace Record {

// A comment on a story or on another comment, and a report about it.
struct CommentInfo {
    std::string commentId;
    std::string title;
    std::string content;
    std::string createTime;
    std::string sendUid;
    std::string sendName;
    std::string receiveStoryId;
    std::string receiveStoryUid;
    std::string receiveName;  // In a rating, the name of who is rated.
    std::string receiveCommentUid;
    CommentType type = CommentType::OnStory;
    int tipoffStatus = 0;
    std::string tipoffDesc;
    int starNum = 0;

    bool operator==(const CommentInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("commentId", self.commentId, TextLimit::kKey);
        field("title", self.title, TextLimit::kStoryTitle);
        // The limit is passed without looking at `type`, so this one bound has to suit every kind
        // of comment that the record can hold, not just those of teachers.
        field("content", self.content, TextLimit::kTeacherComment);
        field("createTime", self.createTime, TextLimit::kKey);
        field("sendUid", self.sendUid, TextLimit::kKey);
        field("sendName", self.sendName, TextLimit::kNickname);
        field("receiveStoryId", self.receiveStoryId, TextLimit::kKey);
        field("receiveStoryUid", self.receiveStoryUid, TextLimit::kKey);
        // The key differs from the member: what the code calls receiveName travels under
        // "receiveCommentId". Renaming the member is harmless, but changing the key would cut the
        // link to data already written under it. Search for both names when tracing this value.
        field("receiveCommentId", self.receiveName, TextLimit::kKey);
        field("receiveCommentUid", self.receiveCommentUid, TextLimit::kKey);
        field("type", self.type);
        field("tipoffStatus", self.tipoffStatus);
        field("tipoffDesc", self.tipoffDesc, TextLimit::kReportWithReason);
        field("starNum", self.starNum);
    }
};

// A chat message.
struct ChatInfo {
    std::string chatId;
    std::string sendUid;
    std::string receiveUid;
    std::string time;
    std::string content;
    int isRead = 0;
    ChatKind kind = ChatKind::Text;
    // Stays 0 unless it is filled, which fits the default kind, Text. Nothing in the record ties
    // the two together, so whoever sets `kind` to a voice message must set this as well.
    int seconds = 0;  // The length of a voice message.

    bool operator==(const ChatInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("chatId", self.chatId, TextLimit::kKey);
        field("sendUid", self.sendUid, TextLimit::kKey);
        field("receiveUid", self.receiveUid, TextLimit::kKey);
        field("time", self.time, TextLimit::kKey);
        // The same limit applies whatever `kind` says, so content that is not typed text has to
        // fit within it too.
        field("content", self.content, TextLimit::kChat);
        field("isRead", self.isRead);
        field("kind", self.kind);
        field("seconds", self.seconds);
    }
};

// How many messages of one partner are unread.
struct ChatNotRead {
    std::string uid;
    int count = 0;

    // Compares the count along with the partner, so an entry with 2 unread messages differs from
    // one for the same uid with 3. To find a partner's entry in a list, compare uid alone. There
    // is no fields() here, so the tally cannot be passed to a field visitor as the other records
    // can.
    bool operator==(const ChatNotRead&) const = default;
};

// A friend request to `receiveUid`, or the answer to one of theirs.
struct FriendReceiveInfo {
    std::string receiveId;
    std::string receiveUid;
    std::string sendUid;
    // The sender's name, story count and level are copies held in the request itself, so it can be
    // shown without the sender's account. They do not follow later changes to that account.
    std::string sendName;
    int sendUploadStoryNum = 0;
    int level = 0;
    std::string sendTime;
    FriendEventType type = FriendEventType::None;
    int isRead = 0;
    FriendAnswer result = FriendAnswer::Open;

    bool operator==(const FriendReceiveInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("receiveId", self.receiveId, TextLimit::kKey);
        field("receiveUid", self.receiveUid, TextLimit::kKey);
        field("sendUid", self.sendUid, TextLimit::kKey);
        field("sendName", self.sendName, TextLimit::kNickname);
        field("sendUploadStoryNum", self.sendUploadStoryNum);
        field("level", self.level);
        field("sendTime", self.sendTime, TextLimit::kKey);
        field("type", self.type);
        field("isRead", self.isRead);
        field("result", self.result);
    }
};

// An invitation to a teacher to talk about a story.
struct InviteTeacherInfo {
    std::string inviteId;
    std::string storyId;
    std::string uid;
    std::string expertUid;
    std::string inviteTime;
    InviteStatus status = InviteStatus::New;

    bool operator==(const InviteTeacherInfo&) const = default;

    // The story and both users appear by id only. A screen that wants to show a title or a name
    // has to look it up, unlike with a friend request, which carries the sender's name.
    static void fields(auto& self, auto&& field) {
        field("inviteId", self.inviteId, TextLimit::kKey);
        field("storyId", self.storyId, TextLimit::kKey);
        field("uid", self.uid, TextLimit::kKey);
        field("expertUid", self.expertUid, TextLimit::kKey);
        field("inviteTime", self.inviteTime, TextLimit::kKey);
        field("status", self.status);
    }
};

// The length of a teacher's queue.
struct WaitPeopleInfo {
    std::string uid;
    int waitCount = 0;

    bool operator==(const WaitPeopleInfo&) const = default;

    // Both keys, and the limit on uid, are the ones that Account::fields() uses, so this record is
    // a small slice of an account that can refresh the queue length alone. Keep the keys equal in
    // both places.
    static void fields(auto& self, auto&& field) {
        field("uid", self.uid, TextLimit::kKey);
        field("waitCount", self.waitCount);
    }
};

}  // namespace Record
