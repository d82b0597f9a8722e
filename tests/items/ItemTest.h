// The base of the items' tests: the real catalogue and art, a player, and a canvas that notes what it is told.
#pragma once

#include <filesystem>

#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemActionManage.h"
#include "items/ItemCanvas.h"
#include "items/LivePages.h"
#include "model/Random.h"
#include "screens/playback/PlayStoryLayer.h"
#include "storage/MySqlite.h"
#include "support/LogCapture.h"
#include "support/Package.h"
#include "support/UiTest.h"
#include "ui/Layers.h"

// Replaces what the player does at the end of a touch on the page: here it is merely counted.
class TestPlayer : public LivePages {
public:
    int pageTouches = 0;

private:
    void onPageTouchEnded(const Touch& /*touch*/) override { ++pageTouches; }
};

// Keeps what the items report to their canvas, so that a test can read it afterwards. Requests for
// the animation chooser are dropped.
class TestCanvas : public Layer, public ItemCanvas {
public:
    void onItemDeleted(Item* item) override { deleted.emplace_back(item); }
    void setDeleteBtnMenu(Node* menu) override { deleteMenu = menu; }
    void setItemTouchScaleEnable(bool enable) override { isScaling = enable; }
    void openAnimationChooser(Item* /*item*/) override {}

    ItemList deleted;
    Node* deleteMenu = nullptr;
    bool isScaling = false;
};

class ItemTest : public UiTest {
protected:
    // The package has to be chosen before anything is read, and the database copied before the
    // catalogue is.
    ItemTest() {
        usePackage();
        MySqlite::copyData("res.sqlite");
        // This sheet lies outside the item folder, so the scan below doesn't find it.
        SpriteFrameCache::addSheet("ui/boom/boom.plist");
        // Particle files are property lists too, so a list is added as a sheet only if its text
        // has a "frames" key. Sheets are registered by their path relative to the package.
        for (const auto& file : std::filesystem::recursive_directory_iterator(Files::packageFolder() + "item"))
            if (file.path().extension() == ".plist" &&
                Files::read(file.path().string()).find(">frames<") != std::string::npos)
                SpriteFrameCache::addSheet(file.path().lexically_relative(Files::packageFolder()).string());
        for (auto& row : MySqlite::catalogue()->getAllItemInfo()) catalogue[row.itemId] = row;
        // A fixed seed makes the random choices the same in each run.
        Global::seedRandom(1);
    }

    // Opens a new player on the layout.
    void play(const std::string& layout) {
        // The old player goes before the new one is made, so an item from an earlier layout must
        // not be used after this unless it is held strongly.
        removeLayer<PlayStoryLayer>();
        RefCounted::collect();
        player = showAs<PlayStoryLayer>(new TestPlayer);
        player->buildPages({.storyInfo = layout, .type = StoryType::Picture}, rows());
    }

    TestCanvas* openCanvas() {
        auto* canvas = new TestCanvas;
        runningScene()->addChild(canvas, 0, ChildTag::Game);
        return canvas;
    }

    // An id that isn't in the catalogue gets an empty row, because the lookup adds one.
    Item* place(Node* parent, int itemId, Vec2 position) {
        Item* item = parent->add(Item::create(catalogue[itemId], 100));
        item->setItemPosition(position);
        item->setLandPos(position);
        return item;
    }

    // Items come in the player's order. An index past the end throws, and an item of another class
    // gives null.
    template <class T = Item>
    T* item(std::size_t index = 0) const {
        return dynamic_cast<T*>(player->getItemList().at(index).get());
    }

    // The function refers to the fixture, so it must not outlive the test.
    ItemInfoOf rows() {
        return [this](int itemId) { return catalogue[itemId]; };
    }
    static const auto& bullets() { return ItemActionManage::getInstance()->getBulletList(); }
    static void tapOnItem(const Item* target) { tap(target->getBoundingBox().center()); }
    static std::string animationOf(const Item* target) { return target->getSkeleton()->getCurrentAnimation(0); }

    // Steps until `isDone`, and says whether it came to that.
    bool waitFor(const std::function<bool()>& isDone, float seconds = 10) {
        for (int step = 0; step < seconds * 60 && !isDone(); ++step) director->step();
        return isDone();
    }

    // A bullet that stands still, from a shooter that is on no page.
    ItemBullet* dropBullet(int shooterId, Vec2 position) {
        auto* bullet = player->getPages()->add(ItemBullet::create("n0400.png"), position);
        bullet->setContentSize({10, 10});
        bullet->setShotItem(Item::create(catalogue[shooterId], 100));
        ItemActionManage::getInstance()->addBullet(bullet);
        return bullet;
    }

    LogCapture log;
    std::map<int, Record::ItemInfo> catalogue;
    // Null until `play` is called, which `item` and `dropBullet` rely on.
    TestPlayer* player = nullptr;
};
