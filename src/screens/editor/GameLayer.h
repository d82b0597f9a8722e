// The editor's canvas: a strip of pages on which a child places items and captions.
// Its source files go by topic: building (GameLayer.cpp), Loading, Touch, Pages and Guides.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "items/ItemCanvas.h"
#include "items/StoryLayout.h"
#include "model/records/StoryInfo.h"

class Label;
class ToolMenu;
class TrimPanel;

class GameLayer : public Layer, public ItemCanvas {
public:
    enum class EditMode { Background, ImageBook };
    using ItemInfoList = std::vector<Record::ItemInfo>;

    // A story without pages cannot be edited: each of these then shows a toast and gives null.
    static GameLayer* create(int storyBgId, int pageNum, ItemInfoList items);
    static GameLayer* createImageBook(int imageBookId, const std::string& folder, ItemInfoList items);
    // A saved story, which is loaded whole by the time these return.
    static GameLayer* create(const std::string& storyId);
    static GameLayer* createImageBook(const std::string& storyId);

    // The story.
    EditMode getEditMode() const { return editMode_; }
    int getStoryBgId() const { return storyBgId_; }
    int getImageBookId() const { return imageBookId_; }
    const std::string& getImageBookFolder() const { return imageBookFolder_; }
    int getPageNum() const { return pageNum_; }
    const ItemList& getItemList() const { return itemList; }
    // One for each page. A visible one is in use.
    const std::vector<Strong<Node>>& getSubtitleEditBoxList() const { return subtitleEditBoxList; }
    // What the toolbars offer.
    const ItemInfoList& getItemInfoList() const { return itemInfoList; }
    // An empty record for an id that is not on offer.
    Record::ItemInfo getItemInfo(int itemId) const;

    // The saved story as it was read, with its narration lengths and tags. An empty record for a new story.
    const Record::StoryInfo& getOldStoryInfo() const { return oldStoryInfo; }
    const std::string& getStoryId() const { return oldStoryInfo.storyId; }
    bool isModifyStory() const { return !getStoryId().empty(); }

    // From 1.
    int getCurPageId() const { return curPageId; }
    // Shows or hides the caption box of the page in view.
    void toggleSubtitle();

    // The guides.
    ToolMenu* getToolMenu() const { return toolMenu; }
    // The canvas's buttons and the overlay's.
    void setMenusEnabled(bool enabled);
    bool isShowSpeechTip() const { return isShowSpeechTip_; }
    // The child has found the record button, and needs no more reminders.
    void endSpeechTip() { isShowSpeechTip_ = false; }

    void update(float dt) override;
    void onItemDeleted(Item* item) override;
    void setDeleteBtnMenu(Node* menu) override;
    void setItemTouchScaleEnable(bool enable) override;
    void openAnimationChooser(Item* item) override;

private:
    static constexpr int kNaturalTrimPercent = 100;

    explicit GameLayer(EditMode editMode);
    ~GameLayer() override;

    // Building.
    GameLayer* startNewStory(ItemInfoList items);
    bool buildPages();
    void buildTools();
    void addSubtitleEditBoxList();
    void addItemNumLabelList();
    void refreshItemNums();
    static int getItemLimit();
    Item* createItem(const Record::ItemInfo& info, int trimPercent) const;

    // Loading.
    static GameLayer* load(const std::string& storyId, EditMode editMode);
    void initOldStory(const std::string& storyId);
    void initItemList(std::string_view layout);
    void addSavedItem(const StoryLayout::ItemRecord& record);
    void changeSubtitleEditBox(const StoryLayout::CaptionRecord& caption);

    // Touches.
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled();
    void releaseTouch();
    void dragOutNewItem(const Node* cell);
    bool isOnSubtitleBox(Vec2 location) const;
    void holdItem();
    void dragItem(const Touch& touch);
    void dropNewItem(Item* item);
    void dropItem(Item* item, const Touch& touch);
    void notDoubleClickItemMove(Item* item);
    void putDown(Item* item);
    void changeLineBox(Item* item);
    void checkFastClickCount(float dt);

    // Pages.
    int pageOf(const Item* item) const;
    ItemList getItemsOfPage(int page) const;
    Vec2 keepOnPage(Vec2 position, Size extent = {}) const;
    void turnPageBySwipe(Vec2 swipe);
    void backPageStory() { moveToPage(curPageId - 1); }
    void aheadPageStory() { moveToPage(curPageId + 1); }
    void moveToPage(int page);
    void arriveOnPage();
    void showPages(int first, int last);

    // Guides.
    void addRemoveGuide(Item* item);
    void scheduleSpeechTip();
    void setSpeechTip(float dt);

    EditMode editMode_;
    int storyBgId_ = 0;
    int imageBookId_ = 0;
    std::string imageBookFolder_;
    Record::StoryInfo oldStoryInfo;
    ItemInfoList itemInfoList;
    // When the editor was opened, for a user who is past the first guides.
    std::optional<std::int64_t> enterTime;
    bool isShowSpeechTip_ = true;

    int pageNum_ = 0;
    int curPageId = 1;
    bool isTurningPage_ = false;
    Node* backGroundNode = nullptr;  // The strip of pages, with all that lies on them.
    ItemList itemList;
    std::vector<Strong<Node>> subtitleEditBoxList;
    std::vector<Label*> itemNumLabelList;

    ToolMenu* toolMenu = nullptr;
    TrimPanel* trimPanel_ = nullptr;
    Node* itemDeleteSp = nullptr;
    Weak<Item> lineBoxItem;
    Weak<Item> deleteModeItem_;

    // What the one finger that the canvas follows is doing.
    enum class Gesture { None, NewItem, Item, Caption, Swipe };
    Gesture gesture_ = Gesture::None;
    Strong<Item> touchItem;
    // From the finger to the thing that it drags, so that the thing follows it again after it was held at an edge.
    Vec2 grabOffset_;
    // Where, in the window, the finger last wanted the dragged thing: the bin in the corner lies beyond the page's
    // room, and takes a thing that the finger brings to it.
    std::optional<Vec2> dragAim_;
    std::optional<double> tapBeganSeconds_;
    int clickCount = 0;
};
