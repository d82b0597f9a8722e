#include <gtest/gtest.h>

#include "model/UserInfo.h"
#include "screens/social/ChatLayer.h"
#include "screens/social/FriendLayer.h"

namespace {

FriendEvent chatEvent(std::string msgId, std::string content, std::string kind, std::string seconds) {
    return {.msgId = std::move(msgId),
            .useridb = "leo",
            .type = FriendEventType::Chat,
            .msg1 = std::move(content),
            .msg2 = std::move(kind),
            .msg3 = std::move(seconds),
            .sendTime = "2026-12-29 08:00:00"};
}

}  // namespace

TEST(Chat, APartnersEventBecomesAMessageOnlyWhenItsIdCanNameAFile) {
    const struct {
        FriendEvent event;
        std::optional<std::pair<ChatKind, int>> message;
    } cases[] = {
        {chatEvent("a1_B-2", "hi", "0", "0"), std::pair(ChatKind::Text, 0)},
        {chatEvent("v1", "", "1", "2"), std::pair(ChatKind::Voice, 2)},
        {chatEvent("e1", "look10", "2", "0"), std::pair(ChatKind::Emoticon, 0)},
        // What the app can't show reads as text, and numbers that are none are 0.
        {chatEvent("e2", "look99", "2", "0"), std::pair(ChatKind::Text, 0)},
        {chatEvent("k1", "hi", "7", "x"), std::pair(ChatKind::Text, 0)},
        {chatEvent("k2", "", "1", "2s"), std::pair(ChatKind::Voice, 0)},
        {chatEvent("k3", "", "1", "-5"), std::pair(ChatKind::Voice, 0)},
        {chatEvent("../../evil", "", "1", "2"), std::nullopt},
        {chatEvent("a b", "hi", "0", "0"), std::nullopt},
        {chatEvent("", "hi", "0", "0"), std::nullopt},
    };
    for (const auto& [event, expected] : cases) {
        const auto message = ChatLayer::fromEvent(event);
        ASSERT_EQ(message.has_value(), expected.has_value()) << event.msgId;
        if (!message) continue;
        EXPECT_EQ(std::pair(message->kind, message->seconds), *expected) << event.msgId;
        EXPECT_EQ(std::tuple(message->chatId, message->sendUid, message->content, message->isRead),
                  std::tuple(event.msgId, "leo", event.msg1, 0));
    }
}

TEST(Friends, TheCardCountsEveryPageOfEveryStory) {
    const auto stories = [](std::initializer_list<const char*> durations) {
        std::vector<UserInfo::StoryInfo> list;
        for (const char* duration : durations) list.push_back({.durationInfo = duration});
        return list;
    };
    EXPECT_EQ(FriendLayer::countTotalSeconds(stories({})), 0);
    EXPECT_EQ(FriendLayer::countTotalSeconds(stories({"3600/120", "5"})), 3725);
    EXPECT_EQ(FriendLayer::countTotalSeconds(stories({"", "4//6/", "7s/x"})), 17);
    EXPECT_EQ(FriendLayer::getTotalStoryDurationToMinSec(stories({"3600/120", "5"})), "1h 2m 5s");
}
