/*
 * Checks how a comment's words are prepared, how sent and received comments are listed, how a
 * comment is reported, and who may write one. The first two tests call the text functions
 * directly; the others run on CommentScreen, which signs a user in, starts a test server and gives
 * it one author with one story. A screen's requests and their replies move on only as the tests
 * advance frames and deliver results, so settleReplies comes before any look at the outcome. That
 * outcome is read from three places: the calls the server recorded, the lists the layer holds, and
 * the texts and images on the screen.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "model/AppConstants.h"
#include "model/Text.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/social/CommentForms.h"
#include "screens/social/CommentLayer.h"
#include "screens/social/TipoffLayer.h"
#include "screens/social/WriteCommentLayer.h"
#include "storage/MySqlite.h"
#include "support/Network.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/Layers.h"
#include "ui/WaitLayer.h"

using namespace testing;

namespace {

using CommentInfo = UserInfo::CommentInfo;

// Each run of blanks, tabs and line ends shrinks to one blank, the ends are trimmed, and listed
// words are masked. The two characters of the masked word give four stars, as many as its bytes in
// GBK, not the six it has in UTF-8.
TEST(WriteComment, SendsTheWordsTidiedAndMasked) {
    TempFolder folder;
    // 笨蛋, in GBK.
    ASSERT_TRUE(Files::write(folder.path() + "words.txt", "\xb1\xbf\xb5\xb0,"));
    SensitiveWordCheck words;
    words.LoadWordsFromGBKFile(folder.path() + "words.txt");
    // No value, rather than an empty string, stands for words of which nothing is left.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"  nice \n story ", "nice story"}, {"a\r\n\r\n\tb", "a b"}, {"小笨蛋  真棒", "小**** 真棒"},
        {" \n\t\r ", std::nullopt},         {"", std::nullopt},
    };
    for (const auto& [typed, sent] : cases) EXPECT_EQ(preparedWords(typed, words), sent) << typed;
}

// The tidied words follow the reason and a colon without a blank. Words made only of white space
// count as none, so a fixed text takes their place and the part after the colon is not left empty.
TEST(Report, SaysItsReasonAndTheTidiedWordsOrThatThereAreNone) {
    const std::string reason(Text::reportReasonSpam);
    EXPECT_EQ(TipoffLayer::describe(reason, " x "), reason + ":x");
    EXPECT_EQ(TipoffLayer::describe(reason, "\n too \n\n  loud\t"), reason + ":too loud");
    EXPECT_EQ(TipoffLayer::describe(reason, " \r\n "), reason + ":" + Text::noReportDetails);
}

// Mia, signed in with WeChat, before a server that holds Olive's passed story "s1".
class CommentScreen : public UiTest {
protected:
    CommentScreen() {
        for (const char* sheet : {"friend/friend.plist", "ranklist/rank.plist"}) SpriteFrameCache::addSheet(sheet);
        MySqlite::copyData(AppConstants::kCatalogueDatabase);
        EXPECT_TRUE(MySqlite::user()->initWeixinDB("mia", "Mia"));
        network.saveUser({{.uid = "olive", .name = "Olive Owl"}});
        network.saveStory(
            {.uid = "olive", .name = "Olive Owl", .storyId = "s1", .storyName = "Moon", .type = StoryType::Picture});
        // Both saves are requests. They are delivered here because the next line passes story
        // "s1", which the server must hold by then.
        deliverResults();
        server.operate({"pass-story", "s1"});
    }

    // Delivers before it returns, so that comments sent one after another reach the server in that
    // order; the expected order of the lists rests on it.
    void send(const CommentInfo& comment) {
        network.saveComment(comment);
        deliverResults();
    }

    // Lets the requests and their replies go back and forth until nothing more comes.
    void settleReplies() {
        // A reply can lead a screen to its next request, so one delivery is not enough. The number
        // of rounds is fixed: a longer chain of requests than twelve rounds can carry would leave
        // a test looking too early.
        for (int round = 0; round < 12; ++round) {
            director->advance(0.1f);
            deliverResults();
        }
    }

    CommentLayer* openComments() {
        auto* comments = showLayer(CommentLayer::create());
        settleReplies();
        return comments;
    }

    static std::vector<std::string> idsOf(const std::vector<CommentInfo>& comments) {
        std::vector<std::string> ids;
        for (const CommentInfo& comment : comments) ids.push_back(comment.commentId);
        return ids;
    }

    // Keeps the order of the calls and their repeats, and a request that names no story gives an
    // empty string.
    std::vector<std::string> storiesAskedFor() const {
        std::vector<std::string> ids;
        for (const auto& call : server.calls("getStoryById")) ids.push_back(call.text("storyId"));
        return ids;
    }

    // The order of these members matters: the session takes its address from the server, so the
    // server is built first, and it is destroyed only after the session.
    TestServer server{TestServer::World::Empty};
    NetworkSession session{server.address()};
    NetworkUtil& network = *NetworkUtil::getInstance();
};

// Three comments sent by Mia: one on the story the server holds, one on a story it was never
// given, and a rating of a user, which names no story.
const CommentInfo kOnMoon{.commentId = "onMoon", .sendUid = "mia", .receiveStoryId = "s1", .receiveStoryUid = "olive"};
const CommentInfo kOnGone{.commentId = "onGone", .sendUid = "mia", .receiveStoryId = "gone", .receiveStoryUid = "pip"};
const CommentInfo kRatesLeo{.commentId = "ratesLeo",
                            .sendUid = "mia",
                            .receiveName = "Leo",
                            .receiveCommentUid = "leo",
                            .type = CommentType::Rating};

}  // namespace

// A user who has sent nothing is told so, and how to send one, once the server has answered.
TEST_F(CommentScreen, AnEmptySentListSaysSo) {
    openComments();
    EXPECT_NE(findShown(Text::noCommentsSent), nullptr);
}

TEST_F(CommentScreen, TheSentListLosesOnlyTheCommentsWhoseStoryIsGone) {
    // The newest comes first, so the requests run backwards through this order. No story answers
    // for "gone", and that drops its comment; the rating's empty id finds none either, yet the
    // rating stays.
    for (const CommentInfo& comment : {kOnMoon, kOnGone, kRatesLeo}) send(comment);
    CommentLayer* comments = openComments();
    // One story at a time, the rating's too, though it names none.
    EXPECT_THAT(storiesAskedFor(), ElementsAre("", "gone", "s1"));
    EXPECT_THAT(idsOf(comments->getSendCommentList()), ElementsAre("ratesLeo", "onMoon"));
    EXPECT_EQ(findLayer<WaitLayer>(), nullptr);
    // The first is chosen and shown: the rated user, whose badges were asked for.
    EXPECT_NE(findShown("Leo"), nullptr);
    EXPECT_THAT(server.calls("getUserById"), SizeIs(1));
    EXPECT_EQ(findShown("buttondown.png"), nullptr);
}

TEST_F(CommentScreen, TheReceivedListHoldsCommentsOnStoriesOfTheDeviceAndRatings) {
    // The story "mine" is put only into the device's own database, not on the server. It keeps
    // "onMine" in the list, while "onLost" has no such row and falls out. "onOthers" is on Olive's
    // story, so it is not among what Mia received.
    device.runOnUserDatabase(
        "insert into t_story_info (uid, name, storyId, storyName, type, status) values ('mia', 'Mia', 'mine', 'Whale', "
        "1, 2)");
    send({.commentId = "onMine", .sendUid = "olive", .receiveStoryId = "mine", .receiveStoryUid = "mia"});
    send({.commentId = "onLost", .sendUid = "olive", .receiveStoryId = "lost", .receiveStoryUid = "mia"});
    send({.commentId = "ratesMia", .sendUid = "olive", .receiveCommentUid = "mia", .type = CommentType::Rating});
    send({.commentId = "onOthers", .sendUid = "olive", .receiveStoryId = "s1", .receiveStoryUid = "olive"});
    CommentLayer* comments = openComments();
    EXPECT_THAT(idsOf(comments->getReceiveCommentList()), ElementsAre("ratesMia", "onMine"));
    // The received list is already filled but not yet on view: its story's name appears nowhere
    // before the tap below changes the mode.
    EXPECT_EQ(findShown("Whale"), nullptr);

    tap({150, 540});
    director->step();
    ASSERT_EQ(comments->getMode(), CommentLayer::Mode::Received);
    EXPECT_NE(findShown(Text::report), nullptr);
    EXPECT_NE(findShown("buttondown.png"), nullptr);
}

TEST_F(CommentScreen, AReportThatFailsCanBeSentAgainAndThenMarksTheComment) {
    device.runOnUserDatabase("insert into t_story_info (uid, storyId, storyName, type) values ('mia', 'mine', 'W', 1)");
    const CommentInfo onMine{.commentId = "onMine",
                             .sendUid = "olive",
                             .sendName = "Olive",
                             .receiveStoryId = "mine",
                             .receiveStoryUid = "mia"};
    send(onMine);
    CommentLayer* comments = openComments();
    // The server holds no comment with this id, so the report is bound to fail there.
    auto* dialog = showLayer(TipoffLayer::create({.commentId = "notOnServer"}));
    settle();
    // The first reason is chosen, and the words may stay unsaid; a second tap while the pages slide sends nothing.
    tapOn(Text::ok);
    tapOn(Text::ok);
    settleReplies();
    EXPECT_THAT(server.calls("updateComment"), IsEmpty());
    // The first tap only turned from the reasons to the page for the words, so this is the tap
    // that sends.
    tapOn(Text::ok);
    settleReplies();
    ASSERT_THAT(server.calls("updateComment"), SizeIs(1));
    EXPECT_EQ(server.calls("updateComment")[0].text("tipoffDesc"),
              std::string(Text::reportReasonUnkind) + ":" + Text::noReportDetails);
    // After a failure the dialog stays open and the wait is over, so the user is not left behind a
    // waiting layer.
    EXPECT_EQ(findLayer<TipoffLayer>(), dialog);
    EXPECT_EQ(findLayer<WaitLayer>(), nullptr);

    // The failed dialog has to go before the list beneath it can be tapped; the second report then
    // starts from the comment's own button.
    dialog->removeFromParent();
    tap({150, 540});
    director->step();
    tapOn(Text::report);
    director->step();
    tapOn(Text::reportReasonOther);
    tapOn(Text::ok);
    settle();
    settle();
    tapOn(Text::ok);
    settleReplies();
    EXPECT_EQ(findLayer<TipoffLayer>(), nullptr);
    // The layer's copy in memory is marked as well, and the button gives way to the pending text
    // without the list being loaded again.
    EXPECT_EQ(comments->getReceiveCommentList()[0].tipoffStatus, ReportStatus::Reported);
    EXPECT_NE(findShown(Text::reportPending), nullptr);
    EXPECT_EQ(findShown(Text::report), nullptr);
}

// The panel's comment button, for Olive's story.
TEST_F(CommentScreen, OnlyAUserWhomTheAuthorHasNotBlockedMayWriteAComment) {
    const struct {
        bool isVisitor;
        int isBlackUser;
        bool isBlockedByOlive;
        std::string_view refusal;
    } cases[] = {
        {false, 0, false, ""},
        {false, 0, true, Text::cannotCommentHere},
        {false, 1, false, Text::blockedFromComments},
        {true, 0, false, Text::visitorCannotComment},
    };
    // The rows share one server and one user, so their order counts. Nothing lifts Olive's block
    // once it is set, so the free case stands before it, and the third row still expects the
    // refusal that comes from isBlackUser. The visitor is last because signing in changes the
    // user.
    for (const auto& [isVisitor, isBlackUser, isBlockedByOlive, refusal] : cases) {
        if (isVisitor) TestDatabases::signInVisitor();
        UserInfo* user = UserInfo::getInstance();
        user->isBlackUser = isBlackUser;
        if (isBlockedByOlive) network.setBlackListUser("olive", user->uid);
        auto* panel = scene->add(ShowStoryLayer::create({.uid = "olive", .storyId = "s1", .storyName = "Moon"}, {}));
        settleReplies();
        tapOn(Text::writeComment);
        settleReplies();
        // An empty refusal means that the writing layer must open; with any other it must not, and
        // the text must be shown.
        EXPECT_EQ(findLayer<WriteCommentLayer>() != nullptr, refusal.empty()) << refusal;
        if (!refusal.empty()) {
            EXPECT_NE(findShown(refusal), nullptr);
        }
        EXPECT_EQ(findLayer<WaitLayer>(), nullptr);
        // The rows also share one scene, so the layer and the panel are taken down and five
        // seconds pass before the next row begins.
        removeLayer<WriteCommentLayer>();
        panel->removeFromParent();
        director->advance(5);
    }
}
