/*
 * Checks the discovery screens and the plain functions beneath them, from lengths of stories and
 * month grids to the story panel, the rankings, the check-in calendar, a user's page and the
 * search. The fixtures sign a visitor in, and where a screen is opened in the constructor, its
 * data and images are loaded first. Most tests play the server themselves: they hand a reply to a
 * screen's success method or pass it in by its tag with feedReply. Only the check-in tests use a
 * server that answers, since they follow a request from the tap to its reply. The results are read
 * from the screen's lists and from the nodes it shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/nodes/Label.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/Text.h"
#include "protocol/wire/Json.h"
#include "screens/discovery/Calendar.h"
#include "screens/discovery/RanklistLayer.h"
#include "screens/discovery/SearchLayer.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/discovery/ShowUserLayer.h"
#include "screens/discovery/StoryFacts.h"
#include "screens/playback/StoryVisit.h"
#include "screens/shop/RewardLayer.h"
#include "storage/MySqlite.h"
#include "support/BackgroundWork.h"
#include "support/Network.h"
#include "support/RecordingServer.h"
#include "support/UiTest.h"
#include "ui/Layers.h"
#include "ui/RollingLabel.h"
#include "ui/WaitLayer.h"

namespace {

// The parts between the slashes are seconds and are added up: 12 + 30 + 45 = 87, shown as "1m
// 27s". A unit that is zero is left out, which leaves a blank after "2m ", but a total of zero
// shows both units. An empty part counts nothing, and of "7s" the leading digits count.
TEST(StoryFacts, TellsTheLengthOfAStoryAndOfAUsersStories) {
    const struct {
        const char* durationInfo;
        const char* shown;
    } cases[] = {
        {"12/30/45", "1m 27s"},
        {"120", "2m "},
        {"45", "45s"},
        {"", "0m 0s"},
        {"0/0", "0m 0s"},
        // What is not a number counts nothing, and nothing is less than nothing.
        {"x/5", "5s"},
        {"-30/5", "5s"},
        {"4//6/", "10s"},
        {"7s/x", "7s"},
    };
    for (const auto& [durationInfo, shown] : cases) EXPECT_EQ(StoryFacts::minutesAndSeconds(durationInfo), shown);

    // 3600 + 120 + 5 = 3725 seconds over both stories, so 1h 2m 5s. Unlike the shorter form, this
    // one names all three units even when they are zero.
    std::vector<Record::StoryInfo> stories(2);
    stories[0].durationInfo = "3600/120";
    stories[1].durationInfo = "5";
    EXPECT_EQ(StoryFacts::hoursMinutesAndSeconds(stories), "1h 2m 5s");
    EXPECT_EQ(StoryFacts::hoursMinutesAndSeconds({}), "0h 0m 0s");
}

// A closing comma must not add an empty member, and an empty text has no members rather than one
// empty one.
TEST(StoryFacts, ReadsASetsMembersWithOrWithoutAClosingComma) {
    const std::vector<std::string> members{"a", "b"};
    EXPECT_EQ(StoryFacts::setMembers("a,b"), members);
    EXPECT_EQ(StoryFacts::setMembers("a,b,"), members);
    EXPECT_TRUE(StoryFacts::setMembers("").empty());
}

class StoryPanelTest : public UiTest {
protected:
    StoryPanelTest() {
        MySqlite::copyData(AppConstants::kCatalogueDatabase);
        TestDatabases::signInVisitor();
        story.uid = "olive";
        story.name = "Olive Owl";
        story.storyId = "moon";
        story.storyName = "The Moon Mouse";
        story.type = StoryType::Narration;
    }

    // Adds a further panel to the scene without taking away an earlier one, so two can be open at
    // once.
    ShowStoryLayer* openPanel() { return scene->add(ShowStoryLayer::create(story, {})); }

    // Members are built before the constructor's body runs, so the session is in place before any
    // panel can send a request.
    NetworkSession network{"http://127.0.0.1:9"};
    UserInfo::StoryInfo story;
};

// The open panel is known through one pointer in the user's shared data, and the newest panel
// takes it over. A panel that leaves may clear the pointer only while it still points to that
// panel; otherwise closing the first would lose the second.
TEST_F(StoryPanelTest, AClosingPanelLeavesTheOneThatTookItsPlace) {
    ShowStoryLayer* first = openPanel();
    ShowStoryLayer* second = openPanel();
    EXPECT_EQ(UserInfo::getInstance()->showStoryLayer, second);
    first->removeFromParent();
    director->step();
    EXPECT_EQ(UserInfo::getInstance()->showStoryLayer, second);
    second->removeFromParent();
    director->step();
    EXPECT_EQ(UserInfo::getInstance()->showStoryLayer, nullptr);
}

// The panel waits for its author's record to build itself. A record with another uid is passed
// over, and once the panel is built, a second record or a late failure must not build it again.
TEST_F(StoryPanelTest, IsBuiltOnceFromItsOwnAuthorsRecord) {
    ShowStoryLayer* panel = openPanel();
    UserInfo::UserData someoneElse;
    someoneElse.uid = "benny";
    panel->getUserHonorSuccess(someoneElse);
    EXPECT_EQ(findShown("Author: Olive Owl"), nullptr);

    UserInfo::UserData author;
    author.uid = "olive";
    author.isVIP = 1;
    panel->getUserHonorSuccess(author);
    director->step();
    ASSERT_NE(findShown("Author: Olive Owl"), nullptr);
    // Counted after the first build, so that anything added by the two calls below would show as a
    // difference.
    const auto children = panel->getChildren().size();
    panel->getUserHonorSuccess(author);
    panel->getUserHonorFail();
    EXPECT_EQ(panel->getChildren().size(), children);
    EXPECT_NE(findShown("vipsmall01.png"), nullptr);
}

TEST_F(StoryPanelTest, TheNarrationPlayerGoesRoundPastWhatItCannotPlay) {
    // 0 a narration, 1 a video, 2 a paid narration not bought, 3 a narration from a file.
    std::vector<UserInfo::StoryInfo> stories(4, story);
    // This leaves only places 0 and 3 playable.
    stories[1].type = StoryType::Video;
    stories[2].isCharge = 1;
    stories[3].type = StoryType::AudioFile;
    const struct {
        int at;
        int direction;
        // Place -1 means that nothing is chosen yet: forwards begins at 0, backwards at the last.
        // From 0 forwards, 1 and 2 are skipped and 3 is next; from 3 forwards the search wraps
        // round to 0.
        int next;
    } cases[] = {{-1, 1, 0}, {-1, -1, 3}, {0, 1, 3}, {3, 1, 0}, {0, -1, 3}, {3, -1, 0}};
    for (const auto& [at, direction, next] : cases)
        EXPECT_EQ(nextNarration(stories, at, direction), next) << at << " by " << direction;

    // Now none of the four can be played. The search has to end with no value instead of going
    // round for ever, and an empty list gives no value as well.
    stories[0].type = StoryType::Picture;
    stories[3].type = StoryType::Video;
    EXPECT_EQ(nextNarration(stories, 0, 1), std::nullopt);
    EXPECT_EQ(nextNarration({}, -1, 1), std::nullopt);
}

// A gift given from the player over the panel shows among its gifts at once.
TEST_F(StoryPanelTest, AGiftGivenWhileItIsOpenShowsAtOnce) {
    SpriteFrameCache::addSheet("reward/reward.plist");
    ShowStoryLayer* panel = openPanel();
    UserInfo::UserData author;
    author.uid = "olive";
    panel->getUserHonorSuccess(author);
    // An empty list of gifts is an answer too: the panel then says that there are none, which is
    // the state the gifts below must change.
    panel->getRewardListSuccess({});
    director->step();
    const std::string none = Text::rewardsCaption + ": " + Text::noRewardsYet;
    ASSERT_TRUE(findShown(none));

    // A gift to another story leaves this one's as they are.
    UserInfo::StoryInfo other = story;
    other.storyId = "sun";
    // The success is reported to the reward layer directly, so no payment takes place. Both
    // stories have the same author, so only the storyId tells them apart.
    showLayer(RewardLayer::create(other))->rewardSuccess(PayType::Alipay);
    director->step();
    EXPECT_TRUE(findShown(none));
    // The first reward layer is closed before one for the panel's own story is opened.
    removeLayer<RewardLayer>();
    director->step();

    showLayer(RewardLayer::create(story))->rewardSuccess(PayType::Alipay);
    director->step();
    EXPECT_FALSE(findShown(none));
    EXPECT_TRUE(findShown(std::string(Text::viewRewards)));
}

}  // namespace

namespace {

// A month that fills whole weeks gets no days of its neighbours: 28 days make exactly four rows.
TEST(Calendar, LaysAMonthOutInWholeWeeksFromSunday) {
    using Day = Calendar::Day;
    // February 2015 begins on a Sunday and ends on a Saturday.
    const auto february = Calendar::monthGrid(2015, 2);
    ASSERT_EQ(february.size(), 28u);
    EXPECT_EQ(february.front(), (Day{2015, 2, 1}));
    // January 2021 begins on a Friday: five days of December stand before it, and February's first six after it.
    const auto january = Calendar::monthGrid(2021, 1);
    // 5 + 31 + 6 = 42 days, or six weeks. The days added at either end carry their own month and
    // year, so the grid of January 2021 starts in 2020.
    ASSERT_EQ(january.size(), 42u);
    EXPECT_EQ(january.front(), (Day{2020, 12, 27}));
    EXPECT_EQ(january[5], (Day{2021, 1, 1}));
    EXPECT_EQ(january.back(), (Day{2021, 2, 6}));

    const struct {
        // A year that ends a century is a leap year only if 400 divides it: 2000 is one, 1900 and
        // 2100 are not.
        int year;
        int days;
    } februaries[] = {{2000, 29}, {1900, 28}, {2100, 28}, {2024, 29}, {2023, 28}};
    for (const auto& [year, days] : februaries) EXPECT_EQ(Calendar::daysOfMonth(year, 2), days) << year;
    // Month and day have no leading zeros. The stored check-ins are compared with this same text,
    // so a change of its form would touch them too.
    EXPECT_EQ(Calendar::dayText({2024, 5, 3}), "2024-5-3");
}

}  // namespace

namespace {

using Ranking = RanklistLayer::Ranking;

class RankingsTest : public UiTest {
protected:
    RankingsTest() {
        MySqlite::copyData(AppConstants::kCatalogueDatabase);
        TestDatabases::signInVisitor();
        SpriteFrameCache::addSheet("ranklist/rank.plist");
        rankings = showLayer(RanklistLayer::create());
    }

    // Builds the body of a reply: the stories as JSON, each with its id as its name, so that a
    // list can be checked by ids alone.
    static std::string page(std::initializer_list<const char*> ids) {
        std::vector<UserInfo::StoryInfo> stories;
        for (const char* id : ids) {
            UserInfo::StoryInfo story;
            story.uid = "olive";
            story.storyId = id;
            story.storyName = id;
            story.type = StoryType::Narration;
            stories.push_back(story);
        }
        return Wire::toJson(stories);
    }

    static std::vector<std::string> idsOf(const std::vector<UserInfo::StoryInfo>& stories) {
        std::vector<std::string> ids;
        for (const auto& story : stories) ids.push_back(story.storyId);
        return ids;
    }

    // Built before the constructor's body opens the rankings, whose requests need the session.
    NetworkSession network{"http://127.0.0.1:9"};
    RanklistLayer* rankings;
};

// The first three replies are held back: "liked" has come, yet its list stays empty until the
// fourth is there. A refusal, "-1", counts as one of the four and only leaves its own ranking, the
// best, without stories.
TEST_F(RankingsTest, FillsAllFourOnlyWhenTheFourthReplyComes) {
    feedReply("upNum", page({"liked"}));
    feedReply("nominate", "-1");
    feedReply("reward", page({"gift"}));
    EXPECT_TRUE(rankings->getStories(Ranking::Liked).empty());
    feedReply("updateTime", page({"new1", "new2"}));
    EXPECT_TRUE(rankings->getStories(Ranking::Best).empty());
    EXPECT_EQ(idsOf(rankings->getStories(Ranking::Liked)), std::vector<std::string>{"liked"});
    EXPECT_EQ(idsOf(rankings->getStories(Ranking::Newest)), (std::vector<std::string>{"new1", "new2"}));
    EXPECT_EQ(findLayer<WaitLayer>(), nullptr);
}

// The fourth reply must end the wait even if it can't be read. The other three were sound, but the
// lists are not filled from them: the best stays empty although its page had come.
TEST_F(RankingsTest, AnUnreadableFourthReplyEndsTheWaitAsAFailure) {
    feedReply("upNum", page({"liked"}));
    feedReply("nominate", page({"best"}));
    feedReply("reward", page({"gift"}));
    feedReply("updateTime", "<html>");
    EXPECT_EQ(findLayer<WaitLayer>(), nullptr);
    EXPECT_TRUE(rankings->getStories(Ranking::Best).empty());
}

// The reply's tag chooses the list, not the ranking on view. Once all four are filled, a further
// page is added behind the stories its ranking already has.
TEST_F(RankingsTest, APageGoesToTheRankingThatAskedForIt) {
    for (const char* tag : {"nominate", "upNum", "updateTime", "reward"}) feedReply(tag, page({tag}));
    // The best must be on view here; were it the liked, a page that wrongly went to the ranking on
    // view would not be noticed.
    ASSERT_EQ(rankings->getCurrentRanking(), Ranking::Best);
    feedReply("upNum", page({"upNum2"}));
    EXPECT_EQ(idsOf(rankings->getStories(Ranking::Liked)), (std::vector<std::string>{"upNum", "upNum2"}));
    EXPECT_EQ(idsOf(rankings->getStories(Ranking::Best)), std::vector<std::string>{"nominate"});
}

}  // namespace

namespace {

class CheckInTest : public UiTest {
protected:
    CheckInTest() {
        TestDatabases::signInVisitor();
        SpriteFrameCache::addSheet("ranklist/rank.plist");
    }

    // Answers every check-in as the server grants it, or refuses it with "-1".
    RecordingServer server;
    // Takes its address from the server, so it has to be declared after it.
    NetworkSession network{server.address()};
};

TEST_F(CheckInTest, PaysItsStarsOnceADayAndOnlyForItsOwnRequest) {
    UserInfo* user = UserInfo::getInstance();
    const int stars = user->starNum;
    showLayer(Calendar::create(2017, 12, 20));
    settle();
    // A reply that the calendar did not ask for reaches nobody.
    feedReply("saveSignInInfo", "1");
    EXPECT_EQ(user->starNum, stars);

    // A refusal pays nothing and tells the user so, and the button can still be tapped for the
    // next try.
    server.answerWith("-1");
    tapOn("Check in");
    deliverResults();
    EXPECT_EQ(user->starNum, stars);
    EXPECT_NE(findShown(Text::checkInFailed), nullptr);

    server.answerWith("1");
    tapOn("Check in");
    deliverResults();
    EXPECT_EQ(user->starNum, stars + Calendar::kSignInStars);
    // The check-in is stored under the device's current date, not under the date of 2017 given to
    // create. The list must hold that one day and nothing else, so the refused try has left no
    // record.
    const auto today = Global::currentDateTime();
    const std::string day = Calendar::dayText({today.year, today.month, today.day});
    EXPECT_EQ(MySqlite::user()->getSignInTimeByMonth(user->uid, today.month, today.year),
              std::vector<std::string>{day});
    EXPECT_NE(findShown("todaysuresignin.png"), nullptr);
}

// The answer to a calendar that has been closed finds nothing to tell, not even the calendar opened after it.
TEST_F(CheckInTest, AClosedCalendarsAnswerPaysNobody) {
    UserInfo* user = UserInfo::getInstance();
    const int stars = user->starNum;
    server.answerWith("1");
    auto* asker = showLayer(Calendar::create(2017, 12, 20));
    settle();
    tapOn("Check in");
    // The request is on its way when its calendar goes. The results are delivered only after a
    // second calendar stands in its place, which could mistake the answer for its own.
    asker->removeFromParent();
    settle();
    showLayer(Calendar::create(2017, 12, 20));
    settle();
    deliverResults();
    settle();
    // Proves that the tap did send its request and that the second calendar sent none; without
    // this, unchanged stars could simply mean that nothing was asked.
    EXPECT_EQ(server.takeRequests().size(), 1u);
    EXPECT_EQ(user->starNum, stars);
    EXPECT_EQ(findShown("todaysuresignin.png"), nullptr);
}

// Each day of the grid stands in its weekday's column, 170 apart from 205, and its week's row, 80 apart downwards, the
// first at 240 below the frame's top.
TEST_F(CheckInTest, TheDaysStandInColumnsOfWeekdaysAndRowsOfWeeks) {
    showLayer(Calendar::create(2017, 12, 20));
    settle();
    std::vector<const Node*> days;
    // Walks the tree from parent to child in the order of the children, so the numbers are
    // gathered as the grid placed them. A label with no text is left out by its own test, because
    // all_of is true for an empty range.
    const std::function<void(const Node*)> collect = [&](const Node* node) {
        if (dynamic_cast<const Label*>(node) && !node->describe().empty() &&
            std::ranges::all_of(node->describe(), [](unsigned char c) { return std::isdigit(c) != 0; }))
            days.push_back(node);
        for (const Node* child : node->getChildren()) collect(child);
    };
    collect(findLayer<Calendar>());
    const auto today = Global::currentDateTime();
    const auto grid = Calendar::monthGrid(today.year, today.month);
    // Has to stop the test if it fails, since the loop below reads days[k] for each day of the
    // grid.
    ASSERT_EQ(days.size(), grid.size());
    for (std::size_t k = 0; k < grid.size(); ++k) {
        EXPECT_EQ(days[k]->describe(), std::to_string(grid[k].day));
        // The number stands in its cell, the cell is the button that the grid places.
        const Node* button = days[k]->getParent()->getParent();
        // The positions are measured from the bottom, so the rows are counted down from the height
        // of the frame, three parents above the button.
        const float frameHeight = button->getParent()->getParent()->getParent()->getHeight();
        const auto row = static_cast<float>(k / 7);
        const auto column = static_cast<float>(k % 7);
        // For k = 8 the row and the column are both 1, so the button stands at x = 205 + 170 = 375
        // and 240 + 80 = 320 below the top.
        EXPECT_EQ(button->getPosition(), (Vec2{205 + 170 * column, frameHeight - 240 - 80 * row})) << k;
    }
}

}  // namespace

namespace {

class UserPageTest : public UiTest {
protected:
    UserPageTest() { TestDatabases::signInVisitor(); }

    // For a set, storyInfo holds the ids of its members, separated by commas; other stories leave
    // it empty.
    static UserInfo::StoryInfo story(const char* id, StoryType type, const char* durationInfo,
                                     const char* storyInfo = "") {
        UserInfo::StoryInfo story;
        story.uid = "olive";
        story.storyId = id;
        story.storyName = id;
        story.type = type;
        story.durationInfo = durationInfo;
        story.storyInfo = storyInfo;
        return story;
    }

    NetworkSession network{"http://127.0.0.1:9"};
};

// The reply gives a, s, b and the page lists b, s: the order is turned round, and "a" is left out
// because the set "s" holds it. The time still counts it: 3000 + 600 + 125 = 3725 seconds, or 1h
// 2m 5s.
TEST_F(UserPageTest, ListsTheNewestFirstAndASetWithoutItsStoriesButCountsThemAll) {
    UserInfo::UserData olive;
    olive.uid = "olive";
    auto* page = showLayer(ShowUserLayer::create(olive, nullptr));
    page->showPlayerInfoSuccess({story("a", StoryType::Narration, "3000/600"),
                                 story("s", StoryType::StorySet, "", "a,"), story("b", StoryType::AudioFile, "125")});
    std::vector<std::string> rows;
    for (const auto& shown : page->getStories()) rows.push_back(shown.storyId);
    EXPECT_EQ(rows, (std::vector<std::string>{"b", "s"}));
    EXPECT_NE(findShown("1h 2m 5s"), nullptr);
}

}  // namespace

namespace {

class SearchTest : public UiTest {
protected:
    SearchTest() {
        MySqlite::copyData(AppConstants::kCatalogueDatabase);
        TestDatabases::signInVisitor();
        search = showLayer(SearchLayer::create());
    }

    static std::vector<UserInfo::StoryInfo> stories(std::initializer_list<const char*> names) {
        std::vector<UserInfo::StoryInfo> found;
        for (const char* name : names) {
            auto& story = found.emplace_back();
            story.uid = "olive";
            story.name = "Olive Owl";
            story.storyId = name;
            story.storyName = name;
        }
        return found;
    }

    // In place before the constructor's body opens the search screen.
    NetworkSession network{"http://127.0.0.1:9"};
    SearchLayer* search;
};

// The stories of a search replace the recommended ones at once, while their users are still asked for: a tap on a row
// of the old list shows nothing of it.
TEST_F(SearchTest, ARowOfAReplacedListShowsNothing) {
    search->getRecommendRanklistSuccess(stories({"Otters", "Beavers", "Herons"}));
    settle();
    const Node* row = findShown("Beavers");
    ASSERT_TRUE(row);
    // The place is kept as a point because the row may not outlive the list that is replaced next.
    // Beavers was the second row and the new list has only one, so the tap falls where no story
    // stands any more.
    const Vec2 place = row->getWorldBox().center();
    search->searchStorySuccess(stories({"Moles"}));
    settle();
    EXPECT_FALSE(findShown("Beavers"));
    tap(place);
    settle();
    EXPECT_FALSE(findShown("Beavers"));
    EXPECT_TRUE(findShown("Moles"));
}

// The detail beside the list shows the first story of the new list, not the story that led the old one.
TEST_F(SearchTest, TheDetailFollowsANewListBeforeItsUsersCome) {
    search->getRecommendRanklistSuccess(stories({"Otters"}));
    settle();
    ASSERT_TRUE(findShown("Otters"));
    search->searchStorySuccess(stories({"Moles"}));
    settle();
    EXPECT_FALSE(findShown("Otters"));
    // A search that finds nothing is a new list as well: it has to clear the detail, not leave the
    // last story standing there.
    search->searchStorySuccess({});
    settle();
    EXPECT_FALSE(findShown("Moles"));
}

// A story's row of 660 x 170 has its name on the middle of the row, centred at 435, right of its cover.
TEST_F(SearchTest, AStoryRowHasItsNameBesideItsCover) {
    search->getRecommendRanklistSuccess(stories({"Otters"}));
    settle();
    // The text found is a label inside the rolling one, and it is the rolling label that the row
    // places. The climb ends at null if there is none, which the next check catches.
    const Node* name = findShown("Otters");
    while (name && !dynamic_cast<const RollingLabel*>(name)) name = name->getParent();
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getParent()->getContentSize(), (Size{660, 170}));
    // The position is relative to the row: 85 is half its height of 170, while 435 lies right of
    // its middle at 330.
    EXPECT_EQ(name->getPosition(), (Vec2{435, 85}));
}

}  // namespace
