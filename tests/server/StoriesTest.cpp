/*
 * Checks what the server accepts from a story record that a client sends, and what it decides or
 * counts by itself. The tests start from an empty server, save users and stories through the
 * fixture, and use server.operate for what a moderator does. Many then save a copy that was
 * fetched earlier, as a reader's app would, and read the story again to see which fields changed.
 * The order of these steps matters: a copy is old only because something happened after it was
 * fetched.
 */
#include "model/records/Shop.h"
#include "model/records/Social.h"
#include "model/records/StoryRelations.h"
#include "server/ServerTest.h"

using namespace Record;
using testing::ElementsAre;
using testing::IsEmpty;
using ServerStories = ServerTest;

TEST_F(ServerStories, AStoryIsPublicOnlyBetweenItsPassAndItsWithdrawal) {
    save(newUser("ann"));
    save(newUser("rev"));
    server.operate({"give-role", "rev", "reviewer"});
    auto sent = newStory("s1");
    sent.tagList = {22, 27};
    // The sender claims a pass and a mark that ann has no role to give, so the server must store
    // Waiting and 0 instead.
    sent.status = StoryStatus::Passed;
    sent.mark = 1;
    save(sent);
    EXPECT_EQ(story("s1").status, StoryStatus::Waiting);
    EXPECT_EQ(story("s1").mark, 0);
    EXPECT_THAT(storyIds("getCheckStory", {{"uid", "rev"}}), ElementsAre("s1"));
    EXPECT_THAT(storyIds("getCheckStory", {{"uid", "ann"}}), IsEmpty());
    EXPECT_THAT(storyIds("getShowStory", {{"uid", "ann"}}), ElementsAre("s1"));
    // Given before the pass, so that the missing pass alone keeps the story out of the lists
    // below.
    for (const auto* command : {"feature-story", "daily-story", "recommend-story"}) server.operate({command, "s1"});

    // There is one story in all, so a list holds either 0 or 1. The author's uploadStoryNum must
    // agree with the lists, which means that a waiting or withdrawn story is not counted.
    const auto expectListed = [&](std::size_t count) {
        const std::pair<std::string, Fields> lists[] = {
            {"getStoryInfo", {{"uid", "ann"}}},
            {"getStoryByName", {{"name", "oWL"}}},
            {"getStoryByTag", {{"startPos", "0"}, {"tags", "27,22"}}},
            {"getDailyStory", {}},
            {"getBoutiqueStory", {{"mark", "1"}}},
            {"userTop", {{"type", "nominate"}, {"startPos", "0"}}},
        };
        for (const auto& [method, fields] : lists) EXPECT_EQ(storyIds(method, fields).size(), count) << method;
        EXPECT_EQ(user("ann").uploadStoryNum, static_cast<int>(count));
    };
    expectListed(0);
    server.operate({"pass-story", "s1"});
    expectListed(1);
    // The story has the tags 22 and 27. Tag 27 fits but 2 does not, so a search needs all its
    // tags, and 2 must not match as the beginning of 22.
    EXPECT_THAT(storyIds("getStoryByTag", {{"startPos", "0"}, {"tags", "27,2"}}), IsEmpty());

    // Fetched while the story is still shown and saved after it is hidden, so the copy would show
    // it again if the server took its isShow.
    auto readersCopy = story("s1");
    ask("isShowChange", {{"storyId", "s1"}, {"isShow", "0"}});
    ++readersCopy.readNum;
    save(readersCopy);
    expectListed(0);
    EXPECT_THAT(storyIds("getShowStory", {{"uid", "ann"}}), IsEmpty());
}

// Runs once for an author whose uploads wait for a pass and once for one whose uploads pass at
// once. A second edition sends ann's story back to Waiting, and her old copy, which says Passed,
// must not pass it unseen.
TEST_F(ServerStories, AnOldCopyNeverOverwritesTheAuthorsStory) {
    for (const std::string author : {"ann", "trusted"}) {
        SCOPED_TRACE(author);
        save(newUser(author));
        auto edition = newStory(author + "Story", author);
        if (author == "trusted") {
            server.operate({"give-role", author, "always-passed"});
            edition.status = StoryStatus::Passed;
        }
        auto oldCopy = publish(edition);
        oldCopy.readNum = 5;
        save(oldCopy);

        edition.storyInfo = "second edition";
        save(edition);
        EXPECT_EQ(story(edition.storyId).status, edition.status);

        // The reads are the one thing taken from an old copy, and they never go down: after 5, a
        // copy with 1 leaves 5 and a copy with 6 makes it 6.
        for (const int reads : {1, 6}) {
            oldCopy.readNum = reads;
            save(oldCopy);
            const auto stored = story(edition.storyId);
            EXPECT_EQ(stored.storyInfo, "second edition");
            EXPECT_EQ(stored.status, edition.status);
            EXPECT_EQ(stored.readNum, std::max(reads, 5));
        }
    }
    // annStory exists since the first round of the loop and belongs to ann, so an upload of that
    // id under another uid is refused.
    EXPECT_EQ(send("saveStoryInfo", "storyInfo", newStory("annStory", "thief")), "-1");
}

TEST_F(ServerStories, OnlyItsAuthorTakesAStoryBackToAnEarlierVersion) {
    for (const auto status : {StoryStatus::Waiting, StoryStatus::Passed}) {
        // The status in the name gives each round its own user and story, so the role given in the
        // second round cannot affect the first.
        const auto author = "ann" + std::to_string(toInt(status));
        SCOPED_TRACE(author);
        save(newUser(author));
        if (status == StoryStatus::Passed) server.operate({"give-role", author, "always-passed"});
        auto first = newStory(author + "Story", author);
        first.status = status;
        first.verdict = " ";
        save(first);
        auto reviewersCopy = story(first.storyId);
        ++reviewersCopy.readNum;
        save(reviewersCopy);

        auto second = first;
        second.storyInfo = "second edition";
        save(second);
        // Both this copy and first hold the first edition's storyInfo. The reviewer's copy was
        // fetched and has one read more, and must change nothing; first is exactly what the author
        // uploaded, and must bring the old text back.
        save(reviewersCopy);
        EXPECT_EQ(story(first.storyId).storyInfo, second.storyInfo);
        save(first);
        EXPECT_EQ(story(first.storyId).storyInfo, first.storyInfo);
    }
}

// The reviewer's copy dates from before the refusal, so it knows neither the Rejected status nor
// the verdict, and saving it must not wipe them. The author's new upload puts the story up for
// judgement again and clears both.
TEST_F(ServerStories, AVerdictOutlastsAReviewersReadButNotANewUpload) {
    save(newStory("s1"));
    auto reviewersCopy = story("s1");
    server.operate({"refuse-story", "s1", "Too quiet"});
    ++reviewersCopy.readNum;
    save(reviewersCopy);
    EXPECT_EQ(story("s1").status, StoryStatus::Rejected);
    EXPECT_EQ(story("s1").verdict, "Too quiet");

    save(newStory("s1"));
    EXPECT_EQ(story("s1").status, StoryStatus::Waiting);
    EXPECT_EQ(story("s1").verdict, "");
}

TEST_F(ServerStories, TheRecommendationBonusIsGrantedByTheServerAndPaidOnce) {
    auto copy = publish(newStory("s1"));
    // A client that claims the reward only makes a request: the story turns up among those waiting
    // for the operator.
    copy.recommendStatus = RecommendStatus::Rewarded;
    save(copy);
    EXPECT_EQ(server.operate({"waiting"}), "recommendation\ts1\tThe Owl s1\n");

    server.operate({"recommend-story", "s1"});
    // The first save takes the bonus and sets result to 1. The second sends 0, which must not
    // reset it, or the bonus could be taken again.
    for (const int result : {1, 0}) {
        copy.result = result;
        save(copy);
        EXPECT_EQ(story("s1").result, 1);
    }
}

// The copy claims a like and a reward of its own, and is saved in every round, yet only the
// messages sent for them count. Bob, cleo and cleo again make 2 likes, and 2 comments because the
// repeated one has the same commentId. The reward is sent twice after a single order and counts
// once, for 1 time and 5 in money.
TEST_F(ServerStories, LikesCommentsAndRewardsCountOnceEach) {
    auto copy = publish(newStory("s1"));
    copy.upNum = copy.rewardTimes = 1;
    copy.rewardMoney = 5;
    for (const auto* reader : {"bob", "cleo", "cleo"}) {
        send("upInfo", "upInfo", UpInfo{"s1", "ann", reader});
        save(copy);
        send("comment", "commentInfo", CommentInfo{.commentId = reader, .sendUid = reader, .receiveStoryId = "s1"});
    }
    for (const auto* uid : {"ann", "bob"}) save(newUser(uid));
    send("order", "orderInfo",
         OrderInfo{.orderId = "o1", .uid = "bob", .money = 500, .type = OrderType::Reward, .incomeUid = "ann"});
    for (int time = 0; time < 2; ++time)
        send("rewardInfo", "rewardInfo", RewardInfo{.storyId = "s1", .rewardUid = "bob", .rewardMoney = 5});
    send("comment", "commentInfo",
         CommentInfo{.commentId = "stars", .sendUid = "bob", .receiveCommentUid = "tess", .type = CommentType::Rating});

    const auto stored = story("s1");
    EXPECT_EQ(std::tuple(stored.upNum, stored.commentNum, stored.rewardTimes, stored.rewardMoney),
              std::tuple(2, 2, 1, 5.0));
    // The story's id travels in a field named uid here. The rating sent above names no story, so
    // it is missing from this list and found under tess instead.
    EXPECT_EQ(list<CommentInfo>("getCommentByStoryId", {{"uid", "s1"}}).size(), 2u);
    EXPECT_EQ(list<CommentInfo>("getExpertCommentList", {{"uid", "tess"}}).size(), 1u);
}

TEST_F(ServerStories, AUsersCommentListsHoldTheirRatingsToo) {
    const auto comment = [](const char* id, const char* sender, const char* storyOwner, const char* rated) {
        return CommentInfo{.commentId = id,
                           .sendUid = sender,
                           .receiveStoryId = storyOwner[0] ? "s1" : "",
                           .receiveStoryUid = storyOwner,
                           .receiveCommentUid = rated,
                           .type = rated[0] ? CommentType::Rating : CommentType::OnStory};
    };
    for (const auto& sent : {comment("onAnns", "bob", "ann", ""), comment("ratesAnn", "bob", "", "ann"),
                             comment("onBobs", "ann", "bob", ""), comment("ratesTess", "ann", "", "tess"),
                             // A rating names no story owner, whatever a sender puts there.
                             comment("ratesCleo", "bob", "ann", "cleo")})
        send("comment", "commentInfo", sent);
    const auto ids = [&](const char* method, const char* uid) {
        std::vector<std::string> found;
        for (const auto& listed : list<CommentInfo>(method, {{"uid", uid}})) found.push_back(listed.commentId);
        return found;
    };
    // Lists come in the reverse of the order sent. ratesCleo was sent with ann as story owner and
    // s1 as story, yet it appears in neither of their lists, only in its sender's here.
    EXPECT_THAT(ids("getCommentBySendUid", "bob"), ElementsAre("ratesCleo", "ratesAnn", "onAnns"));
    EXPECT_THAT(ids("getCommentByStoryUid", "ann"), ElementsAre("ratesAnn", "onAnns"));
    EXPECT_THAT(ids("getCommentByStoryUid", "tess"), ElementsAre("ratesTess"));
    EXPECT_THAT(ids("getExpertCommentList", "ann"), ElementsAre("ratesAnn"));
    EXPECT_THAT(ids("getCommentByStoryId", "s1"), ElementsAre("onBobs", "onAnns"));
}

TEST_F(ServerStories, RankingsComeInPagesOfTwenty) {
    for (int likes = 0; likes < 22; ++likes) {
        auto sent = newStory(std::to_string(likes), likes == 19 ? "bob" : "ann");
        // A new story keeps the likes it is first uploaded with, which gives the ranking a known
        // order: 21 down to 0.
        sent.upNum = likes;
        publish(sent);
    }
    const auto page = [&](const char* start) { return storyIds("userTop", {{"type", "upNum"}, {"startPos", start}}); };
    EXPECT_EQ(page("0").size(), 20u);
    // startPos counts stories, not pages: the first twenty are 21 to 2, which leaves 1 and 0.
    EXPECT_THAT(page("20"), ElementsAre("1", "0"));
    EXPECT_THAT(page("40"), IsEmpty());
    // Bob's story has 19 likes and stands behind 21 and 20, both ann's. Places start at 1 and
    // count stories; by authors he would be second.
    EXPECT_EQ(ask("userTopPos", {{"type", "upNum"}, {"uid", "bob"}}), "3");
}

TEST_F(ServerStories, DeletingAStoryTakesItsOwnMediaOnly) {
    save(newStory("s1"));
    // The id s1 is also the beginning of s11, so the deletion must match the whole id and leave
    // the other story's sound alone.
    for (const auto* name : {"s1_2.mp3", "cover_s1.png", "s11_2.mp3"}) upload("audioData", name, "bytes");
    EXPECT_EQ(ask("delStory", {{"storyId", "s1"}}), "1");
    EXPECT_EQ(ask("getStoryById", {{"storyId", "s1"}}), "-1");
    EXPECT_EQ(ask("getAudio", {{"fileName", "s1_2.mp3"}}), "-1");
    EXPECT_EQ(ask("getAudio", {{"fileName", "cover_s1.png"}}), "-1");
    EXPECT_EQ(ask("getAudio", {{"fileName", "s11_2.mp3"}}), "bytes");
}
