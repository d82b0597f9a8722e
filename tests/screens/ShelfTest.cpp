#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "model/LocalFileLayout.h"
#include "screens/reading/ChooseReadLayer.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/Layers.h"
#include "ui/Palette.h"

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
