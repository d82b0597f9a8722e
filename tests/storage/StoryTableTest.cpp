/*
 * Writes rows to the story table through MySqlite and compares what comes back, for single
 * stories, edits, setters and lists. The fixture holds one database handle for the length of a
 * test and gives stories without an owner to the signed-in visitor. Stories under another uid
 * serve to show that a list stops at its own user. Lists are reduced to a line of ids, so one
 * comparison covers both the selection and the order.
 */
#include "StorageTest.h"

namespace {

using Story = UserInfo::StoryInfo;

class StoryTable : public StorageTest {
protected:
    // A failed ASSERT leaves only this helper and not the test that called it, so the checks after
    // it still run.
    void add(Story story) {
        if (story.uid.empty()) story.uid = uid;
        ASSERT_TRUE(db->insertStoryInfo(story));
    }

    // The order is kept, so a missing, extra or misplaced row changes the text.
    static std::string ids(const std::vector<Story>& stories) {
        return fmt::to_string(fmt::join(each(stories, &Story::storyId), " "));
    }

    const MySqlite::Bracket db = MySqlite::user();
};

}  // namespace

TEST_F(StoryTable, AStoryComesBackAsItWasWritten) {
    // One story has its fields filled with awkward values, the other has little more than an id.
    // "007" would lose its zeros if the id were ever treated as a number.
    for (const auto& story : {filled<Story>(), Story{.storyId = "007"}}) {
        ASSERT_TRUE(db->insertStoryInfo(story));
        EXPECT_EQ(db->getStoryInfo(story.storyId), story);
        ASSERT_TRUE(db->deleteStoryInfo(story.storyId));
        EXPECT_FALSE(db->haveStory(story.storyId));
        // The row is gone by now, so an edit that finds no row has to report false and not pass as
        // done.
        EXPECT_FALSE(db->modifyStoryInfo(story));
    }
}

TEST_F(StoryTable, EditingKeepsTheCountersAndARefreshKeepsTheOwner) {
    auto wanted = filled<Story>();
    auto newer = filled<Story>(200);
    // Both calls find the row by id, so the newer story must carry the stored one's.
    newer.storyId = wanted.storyId;
    add(wanted);

    ASSERT_TRUE(db->modifyStoryInfo(newer));
    // Returns a tuple of references. Assigning one such tuple to another copies just these fields
    // into wanted and leaves newer whole for the refresh below.
    const auto edited = [](Story& story) {
        return std::tie(story.storyName, story.storyBrief, story.storyBgId, story.pageNum, story.storyInfo,
                        story.durationInfo, story.updateTime, story.status, story.verdict, story.tagList,
                        story.designResolution);
    };
    edited(wanted) = edited(newer);
    EXPECT_EQ(db->getStoryInfo(wanted.storyId), wanted);

    ASSERT_TRUE(db->updateStoryInfo(newer));
    // Set only after the call, so the refresh was handed a different owner and name and must have
    // left the stored ones in place.
    newer.uid = wanted.uid;
    newer.name = wanted.name;
    EXPECT_EQ(db->getStoryInfo(wanted.storyId), newer);
}

TEST_F(StoryTable, EachSetterWritesItsOwnColumnOfOneStory) {
    auto wanted = filled<Story>();
    const auto bystander = filled<Story>(200);
    const auto fresh = filled<Story>(300);
    add(wanted);
    add(bystander);
    // Puts the new value into the expected story and into the row through the setter. The filled
    // numbers and texts come from different seeds, so a setter that hits a wrong column or the
    // bystander's row is caught by the whole-row comparisons below.
    const auto set = [&]<class Value>(auto setter, Value Story::*field) {
        wanted.*field = fresh.*field;
        EXPECT_TRUE((MySqlite::getInstance()->*setter)(wanted.storyId, fresh.*field));
    };
    set(&MySqlite::setStoryStatus, &Story::status);
    set(&MySqlite::setStoryVerdict, &Story::verdict);
    set(&MySqlite::setStoryUpNum, &Story::upNum);
    set(&MySqlite::setStoryReadNum, &Story::readNum);
    set(&MySqlite::setStoryRepostNum, &Story::repostNum);
    set(&MySqlite::setStoryCommentNum, &Story::commentNum);
    set(&MySqlite::setStoryRewardTimes, &Story::rewardTimes);
    set(&MySqlite::setStoryRewardMoney, &Story::rewardMoney);
    set(&MySqlite::setStoryUpdateTime, &Story::updateTime);
    set(&MySqlite::setStoryResult, &Story::result);
    set(&MySqlite::setStoryScore, &Story::score);
    set(&MySqlite::setStoryPrice, &Story::price);
    set(&MySqlite::setStoryIsShow, &Story::isShow);
    set(&MySqlite::setStoryRecommendStatus, &Story::recommendStatus);
    set(&MySqlite::setStoryMark, &Story::mark);
    set(&MySqlite::setStoryDaily, &Story::daily);
    EXPECT_EQ(db->getStoryInfo(wanted.storyId), wanted);
    EXPECT_EQ(db->getStoryInfo(bystander.storyId), bystander);
    EXPECT_EQ(db->getStoryStatus(wanted.storyId), fresh.status);
    EXPECT_EQ(db->getStoryPrice(wanted.storyId), fresh.price);
    // The bystander's uid is built from another seed, so its reward money stays out of this sum.
    EXPECT_EQ(db->getTotalRewardMoneyByUid(wanted.uid), fresh.rewardMoney);
}

// "c" is eight hours into the 24th and comes first. "b" has a bare date and "d" the same day's
// midnight, which count as equal, so they stay in the order they were added. "a" is a day older,
// and "e" belongs to someone else.
TEST_F(StoryTable, ListsAreNewestFirstAndKeepTheOrderOfEqualTimes) {
    add({.storyId = "a", .updateTime = "2018-11-23"});
    add({.storyId = "b", .updateTime = "2018-11-24"});
    add({.storyId = "c", .updateTime = "2018-11-24 08:00:00"});
    add({.storyId = "d", .updateTime = "2018-11-24 00:00:00"});
    add({.uid = "other", .storyId = "e"});
    EXPECT_EQ(ids(db->getAllStoryInfo(uid)), "c b d a");
    EXPECT_EQ(db->getStoryNum(uid), 4);
}

TEST_F(StoryTable, ListsSelectByKindAndState) {
    using enum StoryType;
    using enum StoryStatus;
    // The first part of storyInfo is what the lookup by read id goes by. Asking for 12 must find
    // "text" but not "book", whose 123 merely begins alike, nor "picture", which is of another
    // type, nor "theirs", which has another owner.
    add({.storyId = "picture", .storyInfo = "12\t0", .status = Passed, .type = Picture});
    add({.storyId = "text", .storyInfo = "12\tA\tf\t0", .status = Passed, .type = ReadAloud});
    add({.storyId = "book", .storyInfo = "123\tB\tf\t1", .status = Waiting, .type = ReadAloud});
    add({.storyId = "video", .status = InReview, .type = Video, .isCharge = 1});
    add({.storyId = "audio", .status = OnDevice, .type = AudioFile});
    add({.storyId = "set", .status = Rejected, .type = StorySet});
    add({.uid = "other", .storyId = "theirs", .storyInfo = "12\tB\tf\t1", .status = Passed, .type = ReadAloud});

    // Of the two ReadAloud stories, the one ending in 1 is listed and the one ending in 0 is left
    // out.
    EXPECT_EQ(ids(db->getAllStoryInfoWithoutReadStory(uid)), "picture book video audio set");
    EXPECT_EQ(ids(db->getAllStoryInfoWithoutReadStoryPass(uid)), "picture");
    EXPECT_EQ(ids(db->getCollectStoryList(uid)), "set");
    EXPECT_EQ(ids(db->getPictureUploadStoryInfo(uid, 0)), "audio");
    EXPECT_EQ(ids(db->getPictureUploadStoryInfo(uid, 1)), "video");
    EXPECT_EQ(ids(db->getStoryListByReadId(uid, 12)), "text");
    EXPECT_EQ(db->getStoryInfoWithoutReadStoryPassOrWaitPassNum(uid), 3);
    EXPECT_TRUE(db->isStoryCharge("video"));
}
