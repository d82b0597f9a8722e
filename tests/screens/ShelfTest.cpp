#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "model/LocalFileLayout.h"
#include "model/ReadStoryLink.h"
#include "model/Text.h"
#include "screens/reading/ChooseReadLayer.h"
#include "screens/reading/ReadLayer.h"
#include "server/store/Shelf.h"
#include "support/BackgroundWork.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/Layers.h"
#include "ui/Palette.h"
#include "ui/WaitLayer.h"

using namespace testing;

namespace {

using Book = Record::ReadStoryInfo;

void storeCover(const std::string& fileId) {
    ASSERT_TRUE(Files::createFolder(Files::writablePath() + "readstory"));
    ASSERT_TRUE(Image(390, 220, Palette::kBrown).savePng(LocalFileLayout::bookCover(fileId)));
}

Book pictureBook(int readId, const std::string& fileId) {
    return {.readId = readId, .title = fileId, .fileId = fileId, .type = ReadStoryType::PictureBookToRead};
}

class Shelf : public UiTest {
protected:
    Shelf() {
        TestDatabases::signInVisitor();
        SpriteFrameCache::addSheet("choose/choose.plist");
        // The books of each test come before the empty world answers the shelf's own request.
        shelf = showLayer(ChooseReadLayer::create(ChooseReadLayer::Kind::PictureBooks));
    }

    // The covers that have been asked for, oldest first.
    std::vector<std::string> coversAsked() {
        deliverResults();
        std::vector<std::string> names;
        for (const auto& call : server.calls())
            if (call.text("fileId").starts_with(LocalFileLayout::kBookCoverPrefix))
                names.push_back(call.text("fileId"));
        return names;
    }

    TestServer server{TestServer::World::Empty};
    NetworkSession session{server.address()};
    ChooseReadLayer* shelf = nullptr;
};

}  // namespace

// A cell draws its cover and its pressed cover, and each that finds no file asks for it; a stored cover asks nothing,
// nor does the drawing of a cover that has come.
TEST_F(Shelf, ACellAsksForAMissingCoverOnceForEachOfItsTwoPictures) {
    storeCover("sea");
    shelf->getReadStoryListSuccess({pictureBook(2, "sea"), pictureBook(1, "farm")});
    settle();
    EXPECT_THAT(coversAsked(), ElementsAre("tooling_farm.jpg", "tooling_farm.jpg"));

    // A cover that comes empty is not asked for again and again.
    ASSERT_TRUE(Files::write(LocalFileLayout::bookCover("farm"), ""));
    shelf->getImageBookCoverSuccess("tooling_farm");
    shelf->getImageBookCoverSuccess("tooling_sea");
    settle();
    EXPECT_THAT(coversAsked(), SizeIs(2));
}

// A saved reading opened over the shelf without its text book asks for the book itself: the answer is the reader's,
// and the shelf, which asked for nothing, hears nothing of it. A reader closed before the book comes is told nothing,
// and the book is kept all the same.
TEST_F(Shelf, ATextBookReachesOnlyTheReaderThatAskedForIt) {
    ASSERT_TRUE(Server::Shelf(server.dataFolder() + "books/").write("rain.txt", "It rained all night."));
    Record::StoryInfo reading;
    reading.storyId = "r1";
    reading.type = StoryType::ReadAloud;
    reading.pageNum = 1;
    reading.storyInfo = ReadStoryLink{.readId = 9, .title = "Rain", .fileId = "rain"}.str();

    for (const bool isClosedFirst : {false, true}) {
        SCOPED_TRACE(isClosedFirst);
        Files::remove(LocalFileLayout::bookText("rain"));
        ReadLayer* reader = ReadLayer::create(reading);
        ASSERT_NE(reader, nullptr);
        showLayer(reader);
        ASSERT_NE(findLayer<WaitLayer>(), nullptr);
        if (isClosedFirst) {
            reader->removeFromParent();
            settle();
        }
        deliverResults();
        settle();
        EXPECT_TRUE(Files::exists(LocalFileLayout::bookText("rain")));
        EXPECT_EQ(findShown(Text::downloadDone), nullptr);
        EXPECT_EQ(findShown(Text::downloadFailed), nullptr);
        if (!isClosedFirst) {
            EXPECT_EQ(findLayer<WaitLayer>(), nullptr);
        }
        if (auto* open = findLayer<ReadLayer>()) open->removeFromParent();
        Global::removeWaitTip();
        settle();
    }
}
