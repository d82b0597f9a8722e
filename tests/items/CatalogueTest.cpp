// The catalogue that ships, held against the rest of the package and against what the app takes for granted.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <set>

#include "engine/files/PropertyList.h"
#include "engine/graphics/Image.h"
#include "engine/skeleton/SkeletonData.h"
#include "items/ItemId.h"
#include "storage/MySqlite.h"
#include "support/Package.h"
#include "support/TestDatabases.h"

namespace {

using ItemInfo = UserInfo::ItemInfo;
using testing::IsEmpty;

// Background ids run from 1 to this number without a gap. It sets which item sheets are loaded,
// which backgrounds an item may name and how many background rows are expected, so a new
// background has to raise it.
constexpr int kBackgroundCount = 12;
// The sheet of this background is split: allitem09_1 and allitem09_2 are loaded, and a plain
// allitem09 is not asked for.
constexpr int kBackgroundWithTwoSheets = 9;

// Counts up from 1, so `oneTo(3)` is 1, 2, 3 and `oneTo(0)` is empty.
std::vector<int> oneTo(int last) {
    std::vector<int> ids(last);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

// The frames of the item sheets that are loaded at the start, and of the hub's, which holds the items that it shows.
std::multiset<std::string> itemFrames() {
    std::vector<std::string> sheets{"item/specialitem", "start/start"};
    for (const int id : oneTo(kBackgroundCount)) {
        const std::string name = fmt::format("item/allitem{:02}", id);
        if (id == kBackgroundWithTwoSheets)
            sheets.insert(sheets.end(), {name + "_1", name + "_2"});
        else
            sheets.push_back(name);
    }
    // A multiset keeps repeats. A frame name that sits in two sheets counts 2, so a test for a
    // count of 1 catches a duplicate as well as an absent frame.
    std::multiset<std::string> frames;
    for (const std::string& sheet : sheets) {
        const PropertyList list = PropertyList::load(sheet + ".plist");
        // Names the sheet at fault here; without this an empty sheet would only show up later as
        // many single frames that can't be found.
        EXPECT_FALSE(list["frames"].children().empty()) << sheet;
        for (const PropertyList& frame : list["frames"].children()) frames.insert(frame.key());
    }
    return frames;
}

// Pads the id to two digits, so item 5 is looked for as item/item05/item05. The fatal check leaves
// just this helper, and the caller goes on with its next item.
void expectSkeleton(int itemId, const std::vector<std::string>& animations) {
    const std::string base = fmt::format("item/item{0:02}/item{0:02}", itemId);
    const auto data = SkeletonData::load(base + ".json", base + ".atlas");
    ASSERT_TRUE(data) << base;
    for (const std::string& name : animations) {
        // An animation that exists but moves nothing is treated like one that isn't there.
        const auto* animation = data->findAnimation(name);
        EXPECT_TRUE(animation && !animation->timelines.empty()) << base << " has no " << name;
    }
}

class CatalogueTest : public testing::Test {
protected:
    // A fatal failure in here keeps the test's body from running, so the tests can rely on `items`
    // being full. The copy has to be in place before the database is opened and read.
    void SetUp() override {
        usePackage();
        ASSERT_TRUE(MySqlite::copyData("res.sqlite"));
        database.openResSqlite();
        items = database.getAllItemInfo();
        ASSERT_EQ(items.size(), ItemId::kLast);
    }
    // The body of the destructor runs before the members are destroyed, so the database is closed
    // while `device` still exists.
    ~CatalogueTest() override { database.closeResSqlite(); }

    TestDatabases device;
    MySqlite& database = *MySqlite::getInstance();
    std::vector<ItemInfo> items;
};

TEST_F(CatalogueTest, EveryIdHasOneUsableRow) {
    std::vector<int> ids;
    std::set<ItemKind> kinds;
    for (const ItemInfo& item : items) {
        SCOPED_TRACE(item.itemId);
        ids.push_back(item.itemId);
        kinds.insert(item.kind);
        EXPECT_THAT(item.storyBgIdList, testing::Not(IsEmpty()));
        EXPECT_THAT(item.storyBgIdList, testing::IsSubsetOf(oneTo(kBackgroundCount)));
        EXPECT_EQ(std::abs(item.walkScale), 1);
        // Below kDragon either sign of the scale will do. From there on the sign is fixed by the
        // kind of character: 1 for a cat, -1 for the others.
        if (item.itemId >= ItemId::kDragon) {
            EXPECT_EQ(item.walkScale, ItemId::isCat(item.itemId) ? 1 : -1);
        }
    }
    // Compares the order too, so the rows have to come sorted by id, with no gap and no duplicate.
    EXPECT_EQ(ids, oneTo(ItemId::kLast));
    // A set iterates in ascending order, so the kinds stand here by their enum values. The check
    // fails if a kind has no item, and also if a row holds a kind that isn't listed.
    EXPECT_THAT(kinds, testing::ElementsAre(ItemKind::Still, ItemKind::Skeleton, ItemKind::RandomSkeleton,
                                            ItemKind::Sun, ItemKind::Rain, ItemKind::Snow));
}

TEST_F(CatalogueTest, EveryItemHasTheArtThatItsKindAsksFor) {
    const auto frames = itemFrames();
    // Names such as item112_1.png don't come out of the pattern that the loop below builds from an
    // id, so they are listed by hand.
    for (const char* frame : {"item86.png", "item87.png", "item112_1.png", "item112_2.png", "item112_3.png",
                              "item225_1.png", "item225_2.png"})
        EXPECT_EQ(frames.count(frame), 1) << frame;

    for (const ItemInfo& item : items) {
        const int id = item.itemId;
        SCOPED_TRACE(id);
        // The order of the branches matters: an item with parts is judged by the skeletons of its
        // parts, whatever its own kind is, and its own art is not looked at.
        if (!item.partIdList.empty()) {
            EXPECT_EQ(item.partIdList.size(), 2) << "only two parts have places";
            for (const int part : item.partIdList) expectSkeleton(part, {"move"});
        } else if (item.kind == ItemKind::RandomSkeleton) {
            expectSkeleton(id, {"move", "move1", "move2"});
        } else if (item.kind == ItemKind::Skeleton && id >= ItemId::kDragon) {
            expectSkeleton(id, {});  // A character's class names its own animations.
        } else if (item.kind == ItemKind::Skeleton && id != ItemId::kPlane) {
            expectSkeleton(id, {"move"});
        } else {
            // What is left is Still, Sun, Rain and Snow, and the plane, which the condition above
            // lets through although its kind is Skeleton. Item 4 needs exactly one item04.png.
            EXPECT_EQ(frames.count(fmt::format("item{:02}.png", id)), 1);
        }
        // Rain and snow need a particle file on top of the frame checked above. The id isn't
        // padded in this path, and the picture's name is read from the particle file and taken
        // relative to the same folder.
        if (item.kind == ItemKind::Rain || item.kind == ItemKind::Snow) {
            const std::string folder = fmt::format("item/item{}/", id);
            const PropertyList particles = PropertyList::load(fmt::format("{}item{}.plist", folder, id));
            EXPECT_GT(particles["count"].asFloat(), 0);
            EXPECT_GT(Image::load(folder + particles["picture"].asString()).getWidth(), 0);
        }
    }
}

// What the characters' classes play, where their shots and sounds sit, and the bones that aim a spell. A boss's event
// may sit in any of its animations but "move", which the editor loops.
TEST_F(CatalogueTest, EveryCharacterHasTheAnimationsEventsAndBonesThatItsClassUses) {
    using Names = std::vector<std::string>;
    using Events =
        std::vector<std::pair<std::string, std::string>>;  // The animation ("" for any but "move"), the event.
    const Names cat{"stand",     "move",  "walk_new", "walk_hand", "fire1_new",
                    "fire2_new", "fire1", "fire2",    "jump",      "cry"};
    // One row for a character; a row that names no bones gets an empty list from the default.
    const struct {
        int itemId;
        Names animations;
        Events events;
        Names bones{};
    } characters[] = {
        {338, {"move"}, {{"move", "fire"}}},
        {339, {"move", "fire"}, {{"fire", "s058"}}},
        {340, cat, {}},
        {341, cat, {}},
        {342, cat, {}},
        {343, cat, {}},
        {344, cat, {}},
        {345, {"move", "jump"}, {{"jump", "s048"}}},
        {346, {"move", "change-back", "fire", "change"}, {{"fire", "s035"}}},
        {347, {"move", "fire"}, {{"fire", "s030"}}},
        {348, {"move", "fire"}, {{"fire", "s017"}}},
        {349, {"stand", "move", "fire2"}, {{"fire2", "s065"}}},
        {350, {"move", "hand", "fire1", "fire2"}, {{"hand", "hand"}, {"fire1", "fire1"}}},
        {351, {"move", "fire"}, {{"fire", "s042"}}},
        {352,
         {"move", "standfire", "standfire2", "jump", "flystand", "flyup", "flyfire", "flydown", "flygo"},
         {{"", "s005"}, {"", "s008"}, {"", "s016"}}},
        {353, {"move", "fire1", "fire2", "fire3walk", "door1", "door2"}, {{"", "s009"}, {"", "s016"}}},
        {356, {"move", "happy", "joy", "sad", "stand", "surprised", "uneasy", "act1", "act2"}, {}, {"ef1", "bone"}},
    };
    for (const auto& character : characters) {
        SCOPED_TRACE(character.itemId);
        const std::string base = fmt::format("item/item{0}/item{0}", character.itemId);
        const auto data = SkeletonData::load(base + ".json", base + ".atlas");
        // Ends the whole test, unlike the check in `expectSkeleton`, because everything below
        // reads `data`.
        ASSERT_TRUE(data);
        for (const auto& name : character.animations) {
            const auto* animation = data->findAnimation(name);
            EXPECT_TRUE(animation && animation->duration > 0 && !animation->timelines.empty()) << name;
        }
        for (const auto& [animationName, event] : character.events) {
            // One animation that both fits the name and holds the event is enough. For {"fire",
            // "s058"} that has to be "fire" itself; for {"", "s005"} it may be any one except
            // "move".
            const bool isFound = std::ranges::any_of(data->animations, [&](const auto& animation) {
                const bool isTheOne =
                    animationName.empty() ? animation.name != "move" : animation.name == animationName;
                return isTheOne && std::ranges::count(animation.events, event, &SkeletonData::Event::name) > 0;
            });
            EXPECT_TRUE(isFound) << event;
        }
        if (character.itemId == ItemId::kBigTreeSpirit || character.itemId == ItemId::kBigDragon ||
            character.itemId == ItemId::kBoss) {
            EXPECT_THAT(data->findAnimation("move")->events, IsEmpty()) << "an editor's boss never attacks";
        }
        for (const auto& bone : character.bones) EXPECT_NE(data->findBone(bone), SkeletonData::kNone) << bone;
    }
}

TEST_F(CatalogueTest, ABackgroundFillsThePageAndLeavesItsSkyClearOnlyForClouds) {
    std::vector<int> ids;
    for (const auto& background : database.getAllStoryBgInfo()) {
        SCOPED_TRACE(background.bgText1);
        ids.push_back(background.storyBgId);
        const Image picture = Image::load(fmt::format("storybg/storybg{:02}.png", background.storyBgId));
        // Fatal, because the pixel checks below take the size for granted.
        ASSERT_EQ(std::pair(picture.getWidth(), picture.getHeight()), std::pair(1920, 1080));
        if (background.hasCloud) {
            // A single probe in the middle column at row 100, which lies outside the rows that the
            // scan below covers for a cloudy background.
            EXPECT_EQ(picture.getPixel(picture.getWidth() / 2, 100).a, 0);
        }

        int holes = 0;
        // Samples every third row and every seventh column, 360 by 275 points for a full picture.
        // With clouds the scan starts at row 1080 * 3 / 5 = 648, so the rows before it may be
        // transparent. An alpha of 250 or more passes as opaque.
        for (int y = background.hasCloud ? picture.getHeight() * 3 / 5 : 0; y < picture.getHeight(); y += 3)
            for (int x = 0; x < picture.getWidth(); x += 7) holes += picture.getPixel(x, y).a < 250;
        EXPECT_EQ(holes, 0);
    }
    EXPECT_EQ(ids, oneTo(kBackgroundCount));
}

TEST_F(CatalogueTest, AChildWhoBuysNothingFindsEveryTabFilled) {
    EXPECT_THAT(database.getStoryBgIdListByCharge(0), testing::IsSupersetOf({1, 2})) << "the chooser's first page";
    // Has to hold something, or the filter below would take every item for a free one and prove
    // nothing.
    const std::vector<int> charged = database.getItemIdListByCharge(1);
    EXPECT_THAT(charged, testing::Not(IsEmpty()));

    for (const int background : oneTo(kBackgroundCount)) {
        // The tabs are entered with 0 beforehand, so that a tab without any free item is still in
        // the map and fails the check.
        std::map<std::string, int> freeItems{{"still", 0}, {"moving", 0}, {"interactive", 0}};
        for (const ItemInfo& item : database.getItemInfoByStoryBgId(background)) {
            const char* plainTab = item.kind == ItemKind::Still ? "still" : "moving";
            // Being interactive outranks the kind: an interactive item counts there and not under
            // "still" or "moving". Charged items count nowhere.
            if (std::ranges::count(charged, item.itemId) == 0)
                ++freeItems[Global::isInteractiveItem(item.itemId, false) ? "interactive" : plainTab];
        }
        for (const auto& [tab, count] : freeItems) EXPECT_GE(count, 5) << tab << " on background " << background;
    }
}

}  // namespace
