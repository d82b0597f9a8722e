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
    enum class EditMode { Background = 0, ImageBook = 1 };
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
    const ItemList& getItemList() const { return itemList_; }
    // One for each page. A visible one is in use.
    const std::vector<Strong<Node>>& getSubtitleEditBoxList() const { return subtitleEditBoxList_; }
    // What the toolbars offer.
    const ItemInfoList& getItemInfoList() const { return itemInfoList_; }
    // An empty record for an id that is not on offer.
    Record::ItemInfo getItemInfo(int itemId) const;

    // The saved story as it was read, with its narration lengths and tags. An empty record for a new story.
    const Record::StoryInfo& getOldStoryInfo() const { return oldStoryInfo_; }
    const std::string& getStoryId() const { return oldStoryInfo_.storyId; }
    bool isModifyStory() const { return !getStoryId().empty(); }

    // From 1.
    int getCurPageId() const { return curPageId_; }
    // Shows or hides the caption box of the page in view.
    void toggleSubtitle();

    // The guides.
    ToolMenu* getToolMenu() const { return toolMenu_; }
    // The canvas's buttons and the overlay's.
    void setMenusEnabled(bool enabled);
    bool isShowSpeechTip() const { return isShowSpeechTip_; }
    // The child has found the record button, and needs no more reminders.
    void endSpeechTip() { isShowSpeechTip_ = false; }

    void onItemDeleted(Item* item) override;
    void setDeleteBtnMenu(Node* menu) override;
    void setItemTouchScaleEnable(bool enable) override;
    void openAnimationChooser(Item* item) override;

private:
    explicit GameLayer(EditMode editMode);
    ~GameLayer() override;

    EditMode editMode_;
    int storyBgId_ = 0;
    int imageBookId_ = 0;
    std::string imageBookFolder_;
    Record::StoryInfo oldStoryInfo_;
    ItemInfoList itemInfoList_;
    int pageNum_ = 0;
    int curPageId_ = 1;
    ItemList itemList_;
    std::vector<Strong<Node>> subtitleEditBoxList_;
    ToolMenu* toolMenu_ = nullptr;
    bool isShowSpeechTip_ = true;
};
