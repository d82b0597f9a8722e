// A story's pages while they play: it moves the items and their bullets, and takes the child's touches.
// The story player derives from it and adds backgrounds, narration and buttons. No touch passes below it.
#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "items/StoryPages.h"
#include "ui/PlayerHold.h"

class LivePages : public Layer, public HeldPlayer {
public:
    // The player that lives, or null. It enters itself in UserInfo.
    static LivePages* find();

    // Replaces the items, captions and bullets by the story's, and starts them. What else lies on the pages stays.
    void buildPages(const Record::StoryInfo& story);
    void buildPages(const Record::StoryInfo& story, const ItemInfoOf& itemInfoOf);

    // Move this to turn the pages: page n shows when its x is -PageGeometry::leftEdge(n). It has z 0.
    Node* getStrip() const { return strip_; }
    // Inside the strip, and free to tremble. Backgrounds and clouds go here at z 0 or below; items lie from z 1.
    Node* getPages() const { return pages_; }

    // The items that react to taps and bullets, and are still on their page.
    const ItemList& getItemList() const { return itemList; }
    // Under the finger, or null.
    Item* getTouchItem() const { return touchItem; }
    void forgetItem(const Item* item);

    void checkItemCollision(float dt);
    Item* touchChooseItem(Vec2 location) const;

protected:
    LivePages();
    ~LivePages() override;

    // A finger that came down on no item has lifted: a swipe, or a tap on the background.
    virtual void onPageTouchEnded(const Touch& /*touch*/) {}
    virtual void onItemTapped(Item* /*item*/) {}

private:
    void crashPlanes();
    void castSpells();

    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void releaseTouch();
    void select(Item* item);

    Node* strip_;
    Node* pages_;
    std::vector<Weak<Node>> scenery_;
    ItemList itemList;

    std::optional<int> finger_;
    Strong<Item> touchItem;
    bool isTap_ = false;
};
