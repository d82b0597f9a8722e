/*
 * Checks the text form of a page, records of `id,x,y,...` joined by slashes, on its way out
 * through `getStoryInfo` and back in through `StoryLayout::parse` and `analyzeStoryInfo`. Ids from
 * 10001 stand for captions, the others for items. Much of it is about text that is damaged,
 * oversized or absurd, which must cost no more than the record concerned or be cut to a limit. The
 * last tests cover covers, stretched positions, items that come from a book, and backgrounds.
 */
#include <gmock/gmock.h>

#include "ItemTest.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/EditBox.h"
#include "items/ImageBookItem.h"
#include "model/AppConstants.h"
#include "model/Clock.h"
#include "model/Dates.h"
#include "model/LocalFileLayout.h"
#include "ui/StoryPictures.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LayoutTest : public ItemTest {
protected:
    // Builds a caption as a box with a tagged text field inside; saving reads the text from the
    // field, the place from the box, and skips a box that is hidden.
    static Node* captionBox(const std::string& text, Vec2 position, bool isVisible = true) {
        auto* box = Node::create();
        auto* field = box->add(EditBox::create({800, 84}, nullptr, AppConstants::kFont));
        field->setTag(StoryLayout::kCaptionFieldTag);
        field->setText(text);
        box->setPosition(position);
        box->setVisible(isVisible);
        return box;
    }

    ItemList rebuild(const std::string& layout, bool wholeStrip = true, int resolution = 0) {
        // Emptied first, so that later searches and child counts see just the new layout. Items of
        // an earlier rebuild are off the scene from here on.
        scene->removeAllChildren();
        return Global::analyzeStoryInfo(scene, layout, 0, wholeStrip, rows(), resolution, StoryType::Picture, "");
    }

    // The catalogue's rabbit, as item 7 of a book.
    static void writeBookItem(const std::string& folder) {
        Files::createFolder(folder + "item/item7");
        // Each file is written under both names, so that a reference from one file to another is
        // found by the old name as well as by the new.
        for (const std::string ending : {".json", ".atlas", ".png"}) {
            const auto bytes = Files::read("item/item345/item345" + ending);
            ASSERT_TRUE(Files::write(folder + "item/item7/item7" + ending, bytes));
            ASSERT_TRUE(Files::write(folder + "item/item7/item345" + ending, bytes));
        }
    }
};

TEST_F(LayoutTest, ItemsSurviveSavingAndLoadingUnchanged) {
    const std::string layout = "4,640,300,3,100/331,2500,-420,5,80,lazy/356,900,500,0,29,sad/340,100,200,1,58";
    const ItemList items = rebuild(layout);
    EXPECT_EQ(animationOf(items[1]), "lazy");
    EXPECT_EQ(animationOf(items[2]), "sad");
    // Item 340 walks, so a second is let pass to show that the text keeps the place where the item
    // was put and not where it has got to.
    director->advance(1);
    EXPECT_EQ(Global::getStoryInfo(items, {}), layout);

    // Fractions are cut off towards zero: 0.876 becomes 87, -1.9 becomes -1 and 7.9 becomes 7.
    items[0]->changeItemTrim(0.876f);
    items[0]->setLandPos({-1.9f, 7.9f});
    EXPECT_EQ(Global::getStoryInfo({items[0]}, {captionBox("Hi", {960, 250})}), "4,-1,7,3,87/10001,960,250,Hi");
}

TEST_F(LayoutTest, CaptionsKeepTheirBoxAndAllOfTheirText) {
    // The caption's id is 10001 plus the index of its page: x 6720 is on the fourth page, so
    // 10004. Commas and slashes separate fields and records, so within a caption they are
    // replaced. Outer spaces go, and a blank caption isn't written at all.
    const auto text = Global::getStoryInfo({}, {captionBox(" a, b and/or c ", {960, 250}), captionBox("  ", {}),
                                                captionBox("hidden", {}, false), captionBox("Bye", {6720, 250})});
    EXPECT_EQ(text, "10001,960,250,a. b and／or c/10004,6720,250,Bye");
    EXPECT_THAT(StoryLayout::parse(text).captions,
                ElementsAre(StoryLayout::CaptionRecord{0, {960, 250}, "a. b and／or c"},
                            StoryLayout::CaptionRecord{3, {6720, 250}, "Bye"}));
    EXPECT_THAT(rebuild(text), IsEmpty());
    // The text starts at the left edge of its box: 6720 less half of 800.
    EXPECT_FLOAT_EQ(findShown("Bye")->getWorldBox().minX(), 6320);
    EXPECT_EQ(Global::getStoryInfo({}, {}), "");
}

TEST_F(LayoutTest, AMalformedRecordIsLeftOutAndItsNeighboursStay) {
    for (const std::string record :
         {"", "4", "4,1,2", "4,x,2,3,100", "4,1,2,3,", "4,1.5,2,3,100", "4, 1,2,3,100", "4,1,2,3,100,move,more",
          "4,1,2,2147483647,100", "4,99999999999,2,3,100", "x,1,2,Hello", "10001,,2,Hello", ",,,", ",,,,,"}) {
        // Puts the bad record between two good ones. The last one ends in a comma and is still
        // good, since an empty animation name is allowed, while an empty number is not. Fractions,
        // blanks, a seventh field and numbers that are too large also spoil a record.
        const auto layout = StoryLayout::parse("1,2,3,4,5/" + record + "/331,7,8,9,10,");
        EXPECT_THAT(layout.items, ElementsAre(StoryLayout::ItemRecord{1, {2, 3}, 4, 5, ""},
                                              StoryLayout::ItemRecord{331, {7, 8}, 9, 10, ""}))
            << record;
        EXPECT_THAT(layout.captions, IsEmpty()) << record;
    }
}

// Layouts come from other users' uploads too. A caption of 100,000 characters took seconds and a gigabyte to draw.
TEST_F(LayoutTest, WhatTheEditorCouldNotHaveWrittenIsCut) {
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int time = 0; time < times; ++time) text += piece;
        return text;
    };
    // A caption box holds 18 wide characters, or an English text as wide; a cut keeps a family emoji whole.
    const std::string family = "👨\u200D👩\u200D👧";
    const auto captions =
        StoryLayout::parse("10001,960,250," + repeated("a", 60'000) + "/10002,2880,250," + repeated("b", 36) +
                           "/10003,4800,250," + repeated("🐱", 19) + "/10004,6720,250,Panda finds a big tree." +
                           "/10005,8640,250," + repeated("c", 31) + repeated(family, 3))
            .captions;
    ASSERT_EQ(captions.size(), 5u);
    // The limit is 36 narrow characters, with a wide one counted as two and the dots as three. So
    // 33 letters and the dots fit, 36 letters need no cut, 16 cats make 32 + 3, and 31 letters
    // with one family make 31 + 2 + 3.
    EXPECT_EQ(captions[0].text, repeated("a", 33) + "...");
    EXPECT_EQ(captions[1].text, repeated("b", 36));
    EXPECT_EQ(captions[2].text, repeated("🐱", 16) + "...");
    EXPECT_EQ(captions[3].text, "Panda finds a big tree.");
    EXPECT_EQ(captions[4].text, repeated("c", 31) + family + "...");
    // The same cut has to reach what is drawn, not just what is parsed.
    rebuild("10001,960,250," + repeated("a", 60'000));
    const Node* shown = findShown(repeated("a", 33) + "...");
    ASSERT_TRUE(shown);
    // About as wide as a caption of 18 Chinese characters.
    EXPECT_LT(shown->getContentSize().width, 1000);

    // At most 2,000 items and 100 captions are kept from a text that has more.
    EXPECT_EQ(StoryLayout::parse(repeated("4,1,1,0,100/", 2'100)).items.size(), 2'000u);
    EXPECT_EQ(StoryLayout::parse(repeated("10001,1,1,Hi/", 150)).captions.size(), 100u);
    // These 6,000 records make 72,000 characters, and such a text is refused as a whole, even its
    // one good caption, instead of being shortened to 2,000 items.
    const auto huge = StoryLayout::parse(repeated("4,1,1,0,100/", 6'000) + "10001,1,1,Hi");
    EXPECT_THAT(huge.items, IsEmpty());
    EXPECT_THAT(huge.captions, IsEmpty());
}

TEST_F(LayoutTest, AbsurdValuesPlayWithoutHarm) {
    // Holds bytes that aren't valid UTF-8, a format specifier, an unknown id and a negative one.
    // The loop adds sizes of 0, below 0 and far too large, and animation names that don't exist.
    std::string layout = "10001,-5,9999999,\xff\xfe{}%s/999,5,5,0,100/-7,5,5,0,100";
    for (const int itemId : {1, 112, 225, 317, 318, 330, 332, 338, 340, 350, 353, 356})
        for (const auto rest : {"900,500,0,0", "900,500,-9,-100,none", "-9999999,9999999,9999999,9999999,../x"})
            layout += fmt::format("/{},{}", itemId, rest);
    play(layout);
    for (int round = 0; round < 5; ++round) {
        // Goes through a copy, because a collision may take items out of the player's own list.
        for (Item* each : ItemList(player->getItemList())) each->checkCollision();
        tap(kWinCenter);
        director->advance(2);
    }
    EXPECT_TRUE(findShown("cantfind.png"));
}

TEST_F(LayoutTest, ACoverShowsOnlyTheFirstPageAndHoldsStill) {
    // The first page ends before 1920, so the item at 1919 is drawn and the one at 1920 isn't. The
    // returned list is empty even so, since a cover has no items to play.
    EXPECT_THAT(rebuild("340,1919,300,0,100/345,1920,300,0,100/10001,960,250,One/10002,2880,250,Two", false),
                IsEmpty());
    // The first page's item, and its caption on the paper beneath it.
    ASSERT_EQ(scene->getChildren().size(), 3u);
    EXPECT_TRUE(findShown("One"));
    EXPECT_FALSE(findShown("Two"));
    // Item 340 would have walked by now if it were alive.
    director->advance(1);
    EXPECT_EQ(scene->getChildren()[0]->getPosition(), Vec2(1919, 300));
}

TEST_F(LayoutTest, PositionsFromTheLargerResolutionAreStretched) {
    // With resolution 1, x is scaled by 1920 / 2732 and y by 1080 / 2048, so 1366 and 1024 land in
    // the middle of the page. An unknown resolution such as 77 leaves them as they are.
    EXPECT_EQ(rebuild("4,1366,1024,0,100", true, 1)[0]->getLandPos(), Vec2(960, 540));
    EXPECT_EQ(rebuild("4,1366,1024,0,100", true, 77)[0]->getLandPos(), Vec2(1366, 1024));
}

TEST_F(LayoutTest, ABookItemComesFromItsBookAndFromNowhereElse) {
    const Record::ItemInfo walker{.itemId = 7, .kind = ItemKind::Skeleton, .moveMode = 1, .walkScale = -1};
    writeBookItem(LocalFileLayout::bookFolder("farm"));
    // A second copy outside the book's folder. If a name like ".." were followed, the item would
    // be found there and the checks below would fail.
    writeBookItem(device.folder());
    const auto load = [&](const std::string& book) {
        return Global::analyzeStoryInfo(
                   scene, "7,900,300,0,100", 0, true, [&](int) { return walker; }, 0, StoryType::PictureBook, book)
            .at(0);
    };

    // The book's folder is the part after the tab.
    const auto real = load("12\tfarm");
    ASSERT_TRUE(real->isResExist());
    director->advance(0.5f);
    EXPECT_NE(real->getPositionX(), 900);

    for (const auto book : {"12\t..", "12\tfarm/../..", "12\tabsent", "12", ""}) {
        const auto lost = load(book);
        // An item without its art still has to take these calls.
        lost->stopMove();
        lost->playAnimation();
        EXPECT_TRUE(findShown("cantfind.png", lost)) << book;
    }
    EXPECT_FALSE(ImageBookItem::create({.itemId = 331}, 100, "farm")->isNeedChooseAnimation());
    EXPECT_EQ(Global::itemInfoSourceOf({.type = StoryType::PictureBook, .imageBookInfo = "1\tabsent"})(7).itemId, 0);
}

TEST_F(LayoutTest, BackgroundsFallBackAndOnlyRecentEntriesAreNew) {
    EXPECT_EQ(Global::getStoryBgPath(10), "storybg/storybg10.png");
    EXPECT_EQ(Global::getStoryBgPath(99), "storybg/storybg01.png");
    auto* background = Global::setStoryBgSp(scene, 3, true, {480, 300});
    EXPECT_EQ(findShown("icebg.png")->getWorldBox(), background->getWorldBox());
    // The cover is drawn at random, so one draw would prove little.
    for (int draw = 0; draw < 20; ++draw) EXPECT_TRUE(SpriteFrameCache::contains(Global::getRandomCover()));

    const std::string today = Global::getCompleteCurrentTime();
    // The older date goes first: the search covers the whole scene, and a mark left from the newer
    // one would still be found.
    for (const auto& [days, isNew] : {std::pair{4, false}, {2, true}}) {
        Clock::shift(std::chrono::days(days));
        Global::addNewSp(scene, background, today);
        // Set back before the check, so that a failure doesn't leave the clock shifted for later
        // tests.
        Clock::reset();
        ASSERT_EQ(findShown("newsp.png") != nullptr, isNew);
    }
    EXPECT_NEAR(findShown("newsp.png")->getWorldBox().maxX(), background->getWorldBox().maxX(), 0.01);
}

}  // namespace
