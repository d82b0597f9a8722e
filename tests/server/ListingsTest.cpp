// The listings that SQLite selects, sorts and cuts: they give what a reading of every record would, and read no more
// records than they give.
#include <gmock/gmock.h>

#include <algorithm>

#include "server/methods/Methods.h"
#include "support/TempFolder.h"

using namespace Server;

namespace {

constexpr char kStoryService[] = "/StoryServer/StoryService";
constexpr char kUserService[] = "/StoryServer/UserService";
using Fields = std::map<std::string, std::string, std::less<>>;

// Holds a store of its own for each test and puts calls straight to answerCall, so no network or
// running server stands between a test and the listing it checks.
class ServerListings : public testing::Test {
protected:
    // A constructor can't use ASSERT_TRUE, which returns from the function, so a store that fails
    // to prepare is reported here and the test body still runs.
    ServerListings() { EXPECT_TRUE(store.prepare("")); }

    std::string ask(const std::string& method, Fields fields = {}, const char* service = kStoryService) {
        fields["method"] = method;
        return answerCall(store, Call{.path = service, .fields = std::move(fields)}).body;
    }

    // How many bytes the call read from the database.
    std::size_t bytesRead(const std::string& method, const Fields& fields, const char* service) {
        // The database counts upwards, so the cost of one call is the difference between two
        // readings. The reply is dropped: a caller that needs to know the call did its work must
        // check that separately.
        const auto before = store.database.bytesRead();
        ask(method, fields, service);
        return store.database.bytesRead() - before;
    }

    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // store opens its files and outlives it.
    TempFolder folder;
    Store store{folder.path(), "12345678"};
};

// What the listings gave when they read every story into C++: the public ones newest first, then sorted stably.
std::vector<StoryInfo> publicNewestFirst(const Store& store) {
    // This and the two helpers below work out the expected answer in plain C++, without the SQL
    // under test.
    auto stories = store.stories.all();
    std::erase_if(stories,
                  [](const StoryInfo& story) { return !(story.isShow == 1 && story.status == StoryStatus::Passed); });
    // The reversal must come before any sort: it turns the order of arrival into newest first,
    // which a stable sort then keeps among equal values.
    std::ranges::reverse(stories);
    return stories;
}

template <class Value>
std::vector<StoryInfo> highestFirst(std::vector<StoryInfo> stories, Value StoryInfo::*field) {
    // Stability decides the ties. Likes of 2, 5, 2 for first, second, third arrive here as third,
    // second, first and leave as second, third, first.
    std::ranges::stable_sort(stories, std::greater(), field);
    return stories;
}

std::vector<StoryInfo> pageOf(const std::vector<StoryInfo>& stories, std::size_t start) {
    // A start beyond the end is cut to the size and gives an empty page instead of an invalid
    // iterator. With 28 stories, start 20 gives the last 8 and start 40 gives none.
    const auto first = std::min(start, stories.size());
    return {stories.begin() + static_cast<long>(first),
            stories.begin() + static_cast<long>(std::min(first + 20, stories.size()))};
}

// Many ties, numbers that sort otherwise as text, and times that sort only as text.
TEST_F(ServerListings, EveryListingGivesWhatAReadingOfEveryRecordWould) {
    // As text, 9.5 would rank above 100 and 10, so a listing that compares rewards as strings
    // fails.
    constexpr double kRewards[] = {0, 9.5, 10, 100, 2.25};
    // As text, "2024-5-1" ranks above "2024-05-01 10:00", since '5' is greater than '0', and the
    // empty time ranks last. The listing has to keep this order and not read the values as dates.
    constexpr const char* kTimes[] = {"2024-05-01", "2024-5-1", "2024-05-01 10:00", "", "2023-12-31"};
    constexpr StoryStatus kStatuses[] = {StoryStatus::Passed, StoryStatus::Waiting, StoryStatus::Passed,
                                         StoryStatus::Rejected};
    // A fixed seed gives the same stories on each run, so a failure can be repeated.
    unsigned seed = 7;
    const auto next = [&](unsigned range) {
        // Unsigned arithmetic wraps without undefined behaviour. The result is taken from the
        // upper bits because the low bits of such a generator repeat after a short cycle.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int index = 0; index < 70; ++index) {
        // Initializers in braces are evaluated from left to right, so the calls of next fall in a
        // fixed order. Adding or moving a field that calls it changes all the data after it.
        StoryInfo story{.uid = "author" + std::to_string(next(6)),
                        .storyId = "s" + std::to_string(index),
                        .storyName = next(3) == 0 ? "The OWL and the Cat" : "Moon " + std::to_string(index),
                        .upNum = static_cast<int>(next(4)),
                        .updateTime = kTimes[next(5)],
                        .status = kStatuses[next(4)],
                        .rewardMoney = kRewards[next(5)],
                        .isShow = next(5) == 0 ? 0 : 1,
                        .recommendStatus = static_cast<RecommendStatus>(next(4)),
                        .mark = static_cast<int>(next(3)),
                        .daily = static_cast<int>(next(2))};
        // 12 contains the digits of both 1 and 2, so a search for a tag as bare text would wrongly
        // find a story tagged only 12.
        for (const int tag : {1, 2, 12}) {
            if (next(2) == 0) story.tagList.push_back(tag);
        }
        store.stories.put(story);
    }
    // A later copy keeps the place of the first.
    auto changed = store.stories.find("s3").value();
    // Three is the most likes that next(4) can give, so s3 joins the top group, where its place
    // among the ties shows whether the second put moved it.
    changed.upNum = 3;
    store.stories.put(changed);

    // Read after the change to s3, so that the expected lists contain it.
    const auto stories = publicNewestFirst(store);
    // Filters without reordering, so what it keeps is still newest first.
    const auto only = [&](auto test) {
        std::vector<StoryInfo> kept;
        std::ranges::copy_if(stories, std::back_inserter(kept), test);
        return kept;
    };
    // The first three rankings are sorted by a field. The nominated stories are only filtered and
    // stay newest first.
    const std::pair<std::string, std::vector<StoryInfo>> rankings[] = {
        {RankType::kUpNum, highestFirst(stories, &StoryInfo::upNum)},
        {RankType::kUpdateTime, highestFirst(stories, &StoryInfo::updateTime)},
        {RankType::kReward, highestFirst(stories, &StoryInfo::rewardMoney)},
        {RankType::kNominate,
         only([](const StoryInfo& story) { return story.recommendStatus >= RecommendStatus::Granted; })},
    };
    for (const auto& [type, ranked] : rankings) {
        SCOPED_TRACE(type);
        // Start 5 isn't a multiple of the page size of 20, so a listing that rounds the start to
        // whole pages fails.
        for (const std::size_t start : {0, 5, 20, 40}) {
            EXPECT_EQ(ask("userTop", {{"type", type}, {"startPos", std::to_string(start)}}),
                      Wire::toJson(pageOf(ranked, start)));
        }
        // The stories use author0 to author5 only, so author6 has no place in any ranking and must
        // get "-1".
        for (int author = 0; author < 7; ++author) {
            const auto uid = "author" + std::to_string(author);
            // The first match in ranked order is the author's best story. Places count from 1, so
            // a match at index 0 is "1".
            const auto best = std::ranges::find(ranked, uid, &StoryInfo::uid);
            EXPECT_EQ(ask("userTopPos", {{"type", type}, {"uid", uid}}),
                      best == ranked.end() ? "-1" : std::to_string(best - ranked.begin() + 1))
                << uid;
        }
    }
    const auto hasTags = [](std::vector<int> tags) {
        // The tags are captured by value because the returned test outlives the parameter. A story
        // must have all of them, and an empty list accepts every story.
        return [tags](const StoryInfo& story) {
            return std::ranges::all_of(tags, [&](int tag) { return std::ranges::count(story.tagList, tag) > 0; });
        };
    };
    EXPECT_EQ(ask("getStoryByTag", {{"tags", "12,1"}, {"startPos", "0"}}),
              Wire::toJson(pageOf(only(hasTags({12, 1})), 0)));
    // No tags means no filter: the second page of all public stories.
    EXPECT_EQ(ask("getStoryByTag", {{"tags", ""}, {"startPos", "20"}}), Wire::toJson(pageOf(stories, 20)));
    // A negative start is refused, not cut to 0.
    EXPECT_EQ(ask("getStoryByTag", {{"tags", "2"}, {"startPos", "-1"}}), "-1");
    // Part of a name is enough and case doesn't count.
    EXPECT_EQ(ask("getStoryByName", {{"name", "owl AND"}}),
              Wire::toJson(only([](const StoryInfo& story) { return story.storyName == "The OWL and the Cat"; })));
    // An empty pattern would be part of every name, yet it finds nothing.
    EXPECT_EQ(ask("getStoryByName", {{"name", ""}}), "[]");
    EXPECT_EQ(ask("getDailyStory"), Wire::toJson(only([](const StoryInfo& story) { return story.daily == 1; })));
    EXPECT_EQ(ask("getBoutiqueStory", {{"mark", "1"}}),
              Wire::toJson(only([](const StoryInfo& story) { return story.mark == 1; })));
    // A mark that isn't a number matches no story, not even those with mark 0.
    EXPECT_EQ(ask("getBoutiqueStory", {{"mark", "one"}}), "[]");
}

// Each listing below wants one record or none among a hundred large ones: it reads less than two of them.
TEST_F(ServerListings, AListingReadsOnlyWhatItGives) {
    // 65,536 bytes, so two such records reach the limit of 131,072 checked below, while reading
    // the whole table would take over 6 million.
    const std::string large(64 << 10, 'x');
    for (int index = 0; index < 100; ++index) {
        const auto id = std::to_string(index);
        // Record 40 differs from the other 99 in each table that a call filters. Its story is
        // waiting, which leaves 99 public ones, so userTop from 98 gives exactly one.
        const bool isTheOne = index == 40;
        store.stories.put(StoryInfo{.uid = "author" + id,
                                    .storyId = "s" + id,
                                    .storyName = isTheOne ? "Moon" : "Sun",
                                    .storyInfo = large,
                                    .status = isTheOne ? StoryStatus::Waiting : StoryStatus::Passed,
                                    .tagList = {isTheOne ? 9 : 1},
                                    .isShow = 1});
        store.comments.put(CommentInfo{.commentId = "c" + id,
                                       .content = large,
                                       .sendUid = "reader",
                                       .receiveStoryId = "s" + id,
                                       .receiveStoryUid = isTheOne ? "ann" : "author" + id});
        UserData user;
        user.uid = "user" + id;
        user.brief = large;
        user.isHallOfFameUser = user.isCommentTeacher = isTheOne ? 1 : 0;
        store.users.put(user);
        store.invitations.put(InviteTeacherInfo{
            .inviteId = "i" + id, .uid = "parent" + id, .expertUid = "teacher" + id, .status = InviteStatus::Talking});
        store.projects.put(
            CrowdfundingStrInfo{.crowdfundingId = "p" + id,
                                .uid = "author" + id,
                                .desc = large,
                                .status = isTheOne ? CrowdfundingStatus::Funding : CrowdfundingStatus::Submitted});
    }
    // These are the two sides of invitation i3, which is in state Talking, so the chat is allowed
    // without a friendship.
    const FriendEvent chat{.msgId = "m1", .userida = "parent3", .useridb = "teacher3", .type = FriendEventType::Chat};
    UserData reviewer;
    reviewer.uid = "reviewer";
    reviewer.isCheckUser = 1;
    store.users.put(reviewer);

    const std::tuple<std::string, Fields, const char*> calls[] = {
        {"userTop", {{"type", RankType::kUpNum}, {"startPos", "98"}}, kStoryService},
        {"userTopPos", {{"type", RankType::kReward}, {"uid", "author99"}}, kStoryService},
        {"getStoryByName", {{"name", "moon"}}, kStoryService},
        {"getStoryByTag", {{"tags", "9"}, {"startPos", "0"}}, kStoryService},
        {"getDailyStory", {}, kStoryService},
        {"getBoutiqueStory", {{"mark", "1"}}, kStoryService},
        {"getCheckStory", {{"uid", "reviewer"}}, kStoryService},
        {"getCommentByStoryUid", {{"uid", "ann"}}, kStoryService},
        {"getHallOfFameUser", {{"flag", "isHallOfFameUser"}}, kStoryService},
        {"getWaitInfo", {}, kStoryService},
        {"getAllCrowd", {}, kStoryService},
        // A chat between the two sides of a talk is checked against the invitations.
        {"invitePK", {{"event", Wire::toJson(chat)}}, kUserService},
    };
    for (const auto& [method, fields, service] : calls) {
        // One large record fits under this limit and two don't.
        EXPECT_LT(bytesRead(method, fields, service), 2 * large.size()) << method;
    }
    // A refused call would also read little. These last checks show that the chat was kept and
    // that the listings found their record. All rewards are equal, so the newest story, that of
    // author99, comes first.
    EXPECT_EQ(store.events.of("parent3").size(), 1u);
    EXPECT_EQ(ask("userTopPos", {{"type", RankType::kReward}, {"uid", "author99"}}), "1");
    EXPECT_THAT(ask("getCheckStory", {{"uid", "reviewer"}}), testing::HasSubstr(R"("storyId":"s40")"));
}

// A server that kept only the keys beside each record moves to the columns at its next start, in the same order.
TEST_F(ServerListings, StoriesKeptWithoutColumnsAreListedAfterTheMove) {
    TempFolder older;
    {
        Database database(older.path() + "server.sqlite");
        // The table as it was: the keys and the JSON, with no column for what the listings sort
        // and filter by. SQLite numbers arrival itself as the rows go in.
        database.run(
            "CREATE TABLE IF NOT EXISTS stories (arrival INTEGER PRIMARY KEY, id TEXT UNIQUE, owner TEXT, "
            "subject TEXT, json TEXT)");
        // First and third tie at 2 likes, so the result also shows that the move kept their order
        // of arrival.
        for (const auto& [id, likes] : {std::pair{"first", 2}, {"second", 5}, {"third", 2}}) {
            const StoryInfo story{
                .uid = "ann", .storyId = id, .upNum = likes, .status = StoryStatus::Passed, .isShow = 1};
            database.run("INSERT INTO stories (id, owner, subject, json) VALUES (?, ?, '', ?)",
                         {story.storyId, story.uid, Wire::toJson(story)});
        }
        // JSON that can't be read must neither stop the move nor cost the row.
        database.run("INSERT INTO stories (id, owner, subject, json) VALUES ('broken', 'ann', '', '{')");
    }
    // The block above has ended, so the old database is closed before the store opens the same
    // file.
    Store moved(older.path(), "12345678");
    ASSERT_TRUE(moved.prepare(""));
    const auto ids = [&](const char* type) {
        std::vector<std::string> found;
        const auto reply = answerCall(
            moved, Call{.path = kStoryService, .fields = {{"method", "userTop"}, {"type", type}, {"startPos", "0"}}});
        // A reply that isn't a list makes value() throw, which fails the test.
        const auto stories = Wire::parseList<StoryInfo>(reply.body).value();
        for (const auto& story : stories) found.push_back(story.storyId);
        return found;
    };
    EXPECT_THAT(ids(RankType::kUpNum), testing::ElementsAre("second", "third", "first"));
    EXPECT_THAT(ids(RankType::kNominate), testing::IsEmpty());
    // The unreadable row is still in the table, though no listing gives it.
    EXPECT_TRUE(moved.stories.has("broken"));
    // And a second start finds nothing to move.
    Store again(older.path(), "12345678");
    ASSERT_TRUE(again.prepare(""));
    // Three and not four: all() leaves out the broken row, and the second start has doubled
    // nothing.
    EXPECT_EQ(again.stories.all().size(), 3u);
}

}  // namespace
