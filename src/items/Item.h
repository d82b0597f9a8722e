// Anything that a child places on a story page. Its position is the middle of its art. See docs/items.md.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "items/ItemId.h"
#include "model/records/Catalogue.h"

class DrawNode;
class ItemBullet;
class ItemCanvas;
class LivePages;
class NodeGrid;
class SkeletonAnimation;
class Sprite;

class Item : public Node {
public:
    // Which way the item faces and walks: its bullets fly the same way.
    enum class ITEM_DIR { LEFT, RIGHT };

    // The limits of an item's scale, whether by depth or by pinching.
    static constexpr float kMinScale = 0.25f;
    static constexpr float kMaxScale = 1.5f;
    static constexpr char kDefaultAnimation[] = "move";

    // Of the class that the id asks for; null for an id above ItemId::kLast. 100 is the natural size.
    static Item* create(const Record::ItemInfo& info, int trimPercent);
    static Item* creatWithNormal(const Record::ItemInfo& info, int trimPercent);
    // For a saved item that cannot be built: it shows the missing-art picture, and is saved again under its id.
    static Item* createStandIn(int itemId, int trimPercent);
    // "item/item07/item07", for SpineCache.
    static std::string skeletonPathOf(int itemId);
    // What a tap steps through and the child can choose from, "move" first. Empty for most ids.
    static std::span<const std::string_view> animationNamesOf(int itemId);

    int getItemId() const { return itemId; }
    ItemKind getItemKind() const { return itemKind; }
    // Sun, rain or snow: it fills its page and cannot be picked.
    bool isWeather() const { return itemKind > ItemKind::RandomSkeleton; }
    // Without its art the item shows a stand-in and does nothing.
    bool isResExist() const { return isResExist_; }
    // Null for still pictures, weather, composites and missing art.
    SkeletonAnimation* getSkeleton() const { return skeleton; }

    // Place and size.
    // Also applies the trim and, for items that have one, the depth scale.
    void setItemPosition(Vec2 position);
    // Its home: what a story saves, and what it roams around.
    Vec2 getLandPos() const { return landPos; }
    void setLandPos(Vec2 position) { landPos = position; }
    ITEM_DIR getDir() const { return dir; }
    void setDir(ITEM_DIR direction) { dir = direction; }
    // The scale that the box is measured with. It does not scale the node.
    float getItemScale() const { return itemScale; }
    void setItemScale(float scale) { itemScale = scale; }
    // The depth's share of the scale.
    float getItemScaleY() const { return itemScaleY; }
    // The child's share of the scale.
    float getItemTrim() const { return itemTrim; }
    // Unlike any other node's, it is in window coordinates.
    Rect getBoundingBox() const override;
    Rect getWorldBox() const override { return getBoundingBox(); }

    // Idle behaviour. Add the item to its page first: it acts differently on a canvas and in a player.
    virtual void move();
    virtual void stopMove();
    // In place, for previews.
    virtual void playAnimation();
    virtual bool isNeedChooseAnimation() const;
    const std::string& getChooseAnimationName() const { return chooseAnimationName; }
    void setChooseAnimationName(std::string name) { chooseAnimationName = std::move(name); }
    // Stops what the item does, and plays the next of animationNamesOf once.
    void playNextTapAnimation();

    // Playback.
    bool isReplayTouch() const { return replayTouch; }
    bool isReplayDrag() const { return replayDrag; }
    // The item was tapped.
    virtual void checkCollision();
    virtual void replayMove(float /*dt*/) {}
    virtual void shotBullet();
    // In the middle of a jump.
    virtual bool isAirborne() const { return false; }
    // Out of reach of fingers, bullets and spells, because the magic ball has it.
    bool isAbsorbed() const { return isAbsorbed_; }
    void setAbsorbed(bool absorbed) { isAbsorbed_ = absorbed; }
    bool isFrozen() const { return isFrozen_; }
    void frozen();
    void checkFrozen(float dt);
    // Off its page and out of its player's list, for the rest of the playback.
    void leavePage();

    // Editing.
    // The selection frame, and with it the scale button.
    void setVisibleLineBox(bool show);
    bool isVisibleLineBox() const;
    Node* getScaleBtn() const { return scaleBtn; }
    // Above the item, or below it where the window ends.
    void keepScaleBtnInView();
    // Refused when the scale would leave its limits.
    void changeItemTrim(float trim);
    // Enters delete mode: item->scheduleOnce(&Item::addDeleteBtn, seconds).
    void addDeleteBtn(float dt = 0);
    void removeDeleteBtn();
    bool isDeleteMode() const { return deleteBtn != nullptr; }
    void startShake();
    void stopShake();
    bool isShaking() const { return isShaking_; }
    // Clicks, tells the canvas and leaves the parent.
    void deleteItem();
    void showChooseAnimationLayer();

protected:
    enum class ActionTag { Walk, Hop };

    Item();

    // Building.
    void initWithNormal(const Record::ItemInfo& info, int trimPercent);
    void copyRecord(const Record::ItemInfo& info, int trimPercent);
    bool hasSkeletonKind() const;
    virtual void addItem();
    void addMissItem();
    void showPicture(Sprite* art);
    // Stands it on the item's lower edge, and gives the item its size.
    void showSkeleton(SkeletonAnimation* art);
    void showParts(const std::vector<SkeletonAnimation*>& parts);
    void restBetweenMoves();
    void addEditingParts();
    // The id that decides on special behaviour. A picture book numbers its items for itself, and has none.
    virtual int getCatalogueId() const { return itemId; }

    // Walking: legs to either side of the home, one after the other.
    void moveLeft() { walkLeg(ITEM_DIR::LEFT); }
    void moveRight() { walkLeg(ITEM_DIR::RIGHT); }
    void startWalking();
    virtual void face(ITEM_DIR direction);
    virtual float pickWalkSpeed() const;
    void returnHomeUnlessEditing();

    // The skeleton.
    void restartSkeleton(std::string_view animation, bool loop);
    void holdSkeleton();

    // Null unless the item lies in one.
    LivePages* getPlayer() const;
    ItemCanvas* getCanvas() const;
    // Puts the bullet on the item's page, at its scale, flying its way.
    ItemBullet* launch(ItemBullet* bullet, Vec2 position);
    // The middle of the edge that the item faces, in its parent's coordinates.
    Vec2 getFrontEdge() const;

    bool isResExist_ = false;
    std::vector<int> partIds;
    NodeGrid* gridNode = nullptr;  // Holds the art, so that the buttons do not shake with it.
    SkeletonAnimation* skeleton = nullptr;

private:
    enum class ChildTag { DeleteMenu = 1, WeatherEffect = 2, Ice = 10 };
    enum class DepthScale { Fixed = 0, ByHeight = 1 };
    enum class MoveMode { Rests = 0, Walks = 1 };

    bool isResFileExist() const;
    void initReplayTouchAndDrag();
    void addPlane();
    void addMouse();
    void applyScale(float scale);

    void animate(bool roams);
    void walkLeg(ITEM_DIR direction);
    void runLeg(Vec2 target, float speed, std::function<void()> next);
    void moveUp();
    void moveDown();
    void flyLeg(float sign, void (Item::*next)());
    void unMoveActionUpdate(float dt);
    void planeAnimation();
    void pigeonAnimation();
    void mouseAnimation();
    void hideMouse();
    void sunAnimation();
    void rainAndSnowAnimation();
    void showWeather(Node* effect, Vec2 pointOnPage);
    Vec2 fromPage(Vec2 pointOnPage) const;

    void addLineBox();
    void addScaleBtn();
    Node* addRemoveButton(Vec2 position);

    int itemId = ItemId::kNone;
    ItemKind itemKind = ItemKind::Still;
    DepthScale depthScale = DepthScale::Fixed;
    MoveMode moveMode = MoveMode::Rests;
    float faceDir = 0;  // The art's x scale while it walks right.

    ITEM_DIR dir = ITEM_DIR::RIGHT;
    Vec2 landPos;
    float itemScale = 1;
    float itemScaleY = 1;
    float itemTrim = 1;
    bool hasBeenPlaced_ = false;
    std::string chooseAnimationName = kDefaultAnimation;
    std::size_t tapAnimationIndex = 1;

    Sprite* picture = nullptr;
    Sprite* overlaySprite = nullptr;  // The plane's propeller.
    std::vector<SkeletonAnimation*> parts_;
    Vec2 mouseHidingPlace_;

    DrawNode* lineBox = nullptr;
    Node* scaleBtn = nullptr;
    Node* deleteBtn = nullptr;
    bool isShaking_ = false;

    bool replayTouch = false;
    bool replayDrag = false;
    bool isAbsorbed_ = false;
    bool isFrozen_ = false;
    float frozenTime = 0;
};

constexpr float signOf(Item::ITEM_DIR direction) {
    return direction == Item::ITEM_DIR::LEFT ? -1 : 1;
}

using ItemList = std::vector<Strong<Item>>;
