/*
 * Runs file transfers between the network layer and a test server, then compares what lands in the
 * app's writable folder. Uploads and requests are only started by the calls on network; stored()
 * delivers the results and reads the file, so the checks go through it. The last test feeds
 * replies directly, to control the file name in the header and to make storing fail.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/files/Files.h"
#include "engine/input/CustomEvent.h"
#include "routing/RoutingTest.h"
#include "server/store/Shelf.h"
#include "server/store/Zip.h"
#include "support/RecordingServer.h"

using namespace std::string_literals;

namespace {

class FileReplies : public RoutingTest {
protected:
    void putBookFileOnServer(const std::string& name, const std::string& content) {
        ASSERT_TRUE(Server::Shelf(server.dataFolder() + "books/").write(name, content));
    }

    // A missing file reads as "(none)", which tells it apart from an empty one.
    static std::string stored(const std::string& path) {
        deliverResults();
        const std::string fullPath = Files::writablePath() + path;
        return Files::exists(fullPath) ? Files::read(fullPath) : "(none)";
    }

    // The s suffix keeps the bytes after the zero, where a plain C string would end. The line
    // breaks and dashes resemble the end of a multipart body, which a careless parser would cut
    // off.
    const std::string bytes = "\xff\0\r\n-------x--\r\n"s;
};

}  // namespace

TEST_F(FileReplies, NarrationsAndCoversComeBackByteForByte) {
    network.uploadRecord("s1_2.mp3", bytes);
    network.uploadRecord("cover_s1.png", bytes + "cover");
    network.getRecord("s1_2.mp3");
    network.getRecord("s1_3.mp3");
    network.getPicture("cover_s1.png");

    EXPECT_EQ(stored("record/s1_2.mp3"), bytes);
    EXPECT_EQ(stored("record/s1_3.mp3"), "(none)");
    EXPECT_EQ(stored("record/cover_s1.png"), bytes + "cover");
}

TEST_F(FileReplies, HeadsComeOneByOneOrAllTogether) {
    network.uploadHead("ann.png", bytes);
    network.uploadHead("ben.png", "ben");
    network.getHead("ann.png");
    EXPECT_EQ(stored("head/ann.png"), bytes);
    // Asking for one head must not bring the other, so Ben's file can only come from the zip
    // below.
    EXPECT_EQ(stored("head/ben.png"), "(none)");

    network.getHeadZip();
    EXPECT_EQ(stored("head/ben.png"), "ben");
}

TEST_F(FileReplies, TheWeChatHeadIsKeptAndPassedOnToTheServer) {
    RecordingServer pictureHost;
    pictureHost.answerWith(bytes);
    network.wxCallBack("wx1", "Mia", pictureHost.address());

    EXPECT_EQ(stored("head/wx1.png"), bytes);
    // This reads the server's folder directly and relies on stored() above having delivered the
    // results.
    EXPECT_EQ(Files::read(server.dataFolder() + "heads/wx1.png"), bytes);
}

TEST_F(FileReplies, BooksAreStoredUnderTheExtensionsThatTheShelvesExpect) {
    putBookFileOnServer("poem.txt", "Twinkle");
    putBookFileOnServer("tooling_farm.jpg", bytes);
    // The zip goes by the name farm.txt, and its entries land in a folder named farm.
    putBookFileOnServer("farm.txt", Server::zip({{"bg/bg1.png", "barn"}}).value());
    network.getReadFile("poem.txt");
    network.getImageBookCover("tooling_farm.jpg");
    network.getReadZip("farm.txt");

    EXPECT_EQ(stored("readstory/poem.txt"), "Twinkle");
    // Only the extension changes from jpg to png; the bytes stay as they were.
    EXPECT_EQ(stored("readstory/tooling_farm.png"), bytes);
    EXPECT_EQ(stored("readstory/farm/bg/bg1.png"), "barn");
    // The archive itself must not remain once it is unpacked.
    EXPECT_EQ(stored("farm.zip"), "(none)");
}

// The covers on the screen wait for this announcement, and would take an absent file for a broken one.
TEST_F(FileReplies, ACoverIsAnnouncedOnlyOnceItIsStored) {
    std::vector<std::string> announced;
    const CustomEvent listener("StoryCoverArrived", [&](const std::string& path) { announced.push_back(path); });
    const auto cover = [](const std::string& name) {
        feedReply("getPicture", "png", "Content-Disposition: attachment; filename=" + name + "\r\n");
    };

    cover("cover_s1.png");
    EXPECT_EQ(stored("record/cover_s1.png"), "png");
    EXPECT_EQ(announced.size(), 1u);

    // Neither an empty name nor a bare extension names a cover. The count at the end also shows
    // that neither was announced.
    cover("");
    cover(".png");
    EXPECT_EQ(stored("record/.png"), "(none)");

    std::filesystem::remove_all(Files::writablePath() + "record");
    // A plain file now has the folder's name, so nothing can be stored below it and the second
    // cover must go unannounced.
    ASSERT_TRUE(Files::write(Files::writablePath() + "record", "not a folder"));
    cover("cover_s2.png");
    EXPECT_EQ(announced.size(), 1u);
}
