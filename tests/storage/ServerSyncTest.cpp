/*
 * Runs the calls that exchange stories, heads and user records with the server against a local
 * RecordingServer, then checks which requests went out. sentBodies() first delivers the pending
 * results and then takes the recorded requests, so each check sees those made since the one
 * before. The server answers "-1" unless a test sets "1"; under "-1" a file upload counts as
 * refused. sentUsers() goes a step further and turns the bodies back into records that can be
 * compared with the stored row.
 */
#include "StorageTest.h"
#include "engine/graphics/TextureCache.h"
#include "model/AppConstants.h"
#include "model/Cipher.h"
#include "model/LocalFileLayout.h"
#include "model/Strings.h"
#include "protocol/wire/Json.h"
#include "support/Network.h"
#include "support/RecordingServer.h"
#include "support/WriteFaults.h"

using testing::UnorderedElementsAre;

namespace {

class ServerSync : public StorageTest {
protected:
    ServerSync() { server.answerWith("-1"); }

    std::vector<std::string> sentBodies() {
        deliverResults();
        return each(server.takeRequests(), &RecordingServer::Request::body);
    }

    std::vector<UserInfo::UserData> sentUsers() {
        std::vector<UserInfo::UserData> records;
        for (const auto& body : sentBodies()) {
            // The body is a multipart form: the record lies encrypted between the blank line after
            // the part's headers and the next boundary.
            const auto json = Global::decryptFile(Global::getCutStr(body, "\r\n\r\n", "\r\n-------"));
            records.push_back(Wire::parseRecord<UserInfo::UserData>(json).value());
        }
        return records;
    }

    // Declared before the session, which is given its address and so must be built after it.
    RecordingServer server;
    NetworkSession session{server.address()};
};

}  // namespace

TEST_F(ServerSync, TheUserGoesUpAsStored) {
    // A record that is adopted as it is: its expiry a date, its owned things once each.
    auto record = filled<UserInfo::UserData>();
    record.id = UserRowId::None;
    record.uid = "wx";
    record.VIPexpireTime = "2027-01-01";
    record.propList = {3, 5002};
    const auto database = MySqlite::user();
    ASSERT_TRUE(database->updateDB(record));
    // Changes memory alone; the record that is sent still has its own stars, so it is read from
    // the database.
    user.starNum = 0;
    database->sendUserInfoToServer();
    EXPECT_THAT(sentUsers(), ElementsAre(record));

    user.uid = "unknown";
    database->sendUserInfoToServer();
    user.uid = "wx";
    // With one of its tables gone the record can't be read whole, so nothing is sent, as with the
    // unknown uid above.
    device.runOnUserDatabase("DROP TABLE t_user_props");
    database->sendUserInfoToServer();
    EXPECT_THAT(sentUsers(), IsEmpty());
}

TEST_F(ServerSync, AnAccountThatTheServerLacksStartsAfreshUnlessTheDeviceHasIt) {
    const auto database = MySqlite::user();
    const auto starsSentFor = [&](const char* account) {
        EXPECT_TRUE(database->initWeixinDB(account, "Name"));
        EXPECT_EQ(user.uid, account);
        return sentUsers().at(0).starNum;
    };
    EXPECT_EQ(starsSentFor("tom"), 100);
    database->setStarNum(7);
    // tom's row is already on the device, so his 7 stars go up again, not the 100 that a new
    // account gets.
    EXPECT_EQ(starsSentFor("tom"), 7);
    EXPECT_EQ(starsSentFor("ann"), 100);
}

TEST_F(ServerSync, TheVisitorIsLoadedAndSentOnceARun) {
    device.runOnUserDatabase("DELETE FROM t_user");
    user.readVisitorUserData("Tom");
    // The second call must neither send again nor take away the name that the first one gave.
    user.readVisitorUserData();
    EXPECT_EQ(user.name, "Tom");
    EXPECT_EQ(sentUsers().size(), 1u);
}

TEST_F(ServerSync, AStoryGoesUpWithTheFilesOfItsKind) {
    for (const auto* name : {"s_1", "s_3"}) MySqlite::saveOtherUserRecord(name, "sound");
    MySqlite::saveStoryCover("cover_s", "picture");
    MySqlite::saveStoryVideo("video_s", "film");
    // This is where "../private" with page 1 would lead from the record folder. The last upload
    // must therefore send the record alone.
    MySqlite::saveHeadZip("private_1.mp3", "sound");
    const auto record = StartsWith("method=saveStoryInfo");
    server.answerWith("1");

    MySqlite::sendStoryInfoToServer({.storyId = "s", .pageNum = 4, .type = StoryType::Picture});
    EXPECT_THAT(sentBodies(), UnorderedElementsAre(HasSubstr("s_1.mp3"), HasSubstr("s_3.mp3"), record));
    MySqlite::sendStoryInfoToServer({.storyId = "s", .pageNum = 1, .type = StoryType::Video});
    EXPECT_THAT(sentBodies(), UnorderedElementsAre(HasSubstr("video_s.mp4"), HasSubstr("cover_s.png"), record));
    MySqlite::sendStoryInfoToServer({.storyId = "../private", .pageNum = 1});
    EXPECT_THAT(sentBodies(), ElementsAre(record));
}

TEST_F(ServerSync, AFileThatIsRefusedFailsTheUploadAndKeepsTheRecordBack) {
    for (const auto* name : {"s_1", "s_2"}) MySqlite::saveOtherUserRecord(name, "sound");
    Listener listener(NetworkUtil::getInstance()->replies().saveStory);
    MySqlite::sendStoryInfoToServer({.storyId = "s", .pageNum = 2, .type = StoryType::Picture});
    // Once the first file is refused, neither s_2 nor the record goes out.
    EXPECT_THAT(sentBodies(), ElementsAre(HasSubstr("s_1.mp3")));
    EXPECT_EQ(listener.failures, 1);
    EXPECT_THAT(listener.heard, IsEmpty());
}

TEST_F(ServerSync, OnlyMissingFilesAreAskedFor) {
    MySqlite::saveOtherUserRecord("s_3", "sound");
    UserInfo::StoryInfo story{.storyId = "s", .pageNum = 4, .durationInfo = "5/0/7/2/9", .type = StoryType::Picture};
    // Page 1 lasts 5 and page 4 lasts 2, and both lack a file. Page 2 has duration 0, page 3 is
    // there, and the 9 is past pageNum 4, so two files are asked for.
    EXPECT_EQ(MySqlite::getRecordFromServer(story), 2);
    EXPECT_TRUE(MySqlite::getStoryCoverFromServer("s", StoryType::Picture));
    EXPECT_FALSE(MySqlite::getStoryCoverFromServer("s", StoryType::ReadAloud));
    story.storyId = "../s";
    EXPECT_EQ(MySqlite::getRecordFromServer(story), 0);
    EXPECT_THAT(sentBodies(),
                UnorderedElementsAre(HasSubstr("s_1.mp3"), HasSubstr("s_4.mp3"), HasSubstr("cover_s.png")));
}

// A download that is written only in part would keep the whole one from being fetched.
TEST_F(ServerSync, ASaveThatBreaksOffLeavesNoFileAndIsAskedForAgain) {
    const UserInfo::StoryInfo story{.storyId = "s", .pageNum = 1, .durationInfo = "5", .type = StoryType::Picture};
    // The break moves one write further each round; the last round has no fault, saves the file
    // and asks for nothing.
    for (int number = 1;; ++number) {
        SCOPED_TRACE(number);
        std::optional<WriteFault> fault(std::in_place, WriteFault::Kind::FailFromThenOn, number);
        const bool isSaved = MySqlite::saveOtherUserRecord("s_1", "sound");
        const bool hasStruck = fault->hasStruck();
        fault.reset();
        EXPECT_EQ(isSaved, !hasStruck);
        EXPECT_EQ(Files::exists(LocalFileLayout::narration("s", 1)), isSaved);
        EXPECT_EQ(MySqlite::getRecordFromServer(story), isSaved ? 0 : 1);
        if (!hasStruck) break;
    }
    EXPECT_EQ(Files::read(LocalFileLayout::narration("s", 1)), "sound");
    EXPECT_THAT(sentBodies(), testing::Each(HasSubstr("s_1.mp3")));
}

TEST_F(ServerSync, AMissingOrDamagedHeadShowsAsTheDefaultAndIsAskedFor) {
    const auto* standIn = TextureCache::load(AppConstants::kDefaultHead);
    ASSERT_NE(standIn, nullptr);
    MySqlite::saveOtherUserHead("ann", "no picture");
    // A head that is asked for shows as a copy of the default one, which takes the head's pixels when it comes.
    for (const auto* other : {"tom", "ann"}) {
        const auto* shown = MySqlite::getHead(other).texture;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getSize(), standIn->getSize());
    }
    // A name that leaves the folder gets the shared default texture itself and causes no request,
    // as the next list shows.
    EXPECT_EQ(MySqlite::getHead("../tom").texture, standIn);
    EXPECT_THAT(sentBodies(), UnorderedElementsAre("method=getHead&uid=tom.png", "method=getHead&uid=ann.png"));

    MySqlite::sendHeadDataToServer(Files::fullPath(AppConstants::kDefaultHead));
    EXPECT_THAT(MySqlite::getHead(uid).texture, testing::AllOf(testing::NotNull(), testing::Ne(standIn)));
    EXPECT_THAT(sentBodies(), ElementsAre(HasSubstr(uid + ".png")));
}
