// The second step of a new story: the child packs the things that the editor's toolbars will offer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/records/Catalogue.h"
#include "ui/PanelLayer.h"

class ListView;
class MenuItem;
class Sprite;

class SideTabs;

class ChooseItemLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ChooseItem;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // Show it under ScreenTag::ChooseItem.
    static ChooseItemLayer* create(int storyBgId, int pageNum);
    static ChooseItemLayer* create(int imageBookId, const std::string& folder);

    // Shows what is chosen and owned now, each list staying where it is.
    void reloadItemTables();

    // What the tutorial points at.
    Node* getGuideItemButton() const { return guideItemButton; }
    Node* getChosenTable() const;
    Node* getSureButton() const;

private:
    using ItemInfoList = std::vector<Record::ItemInfo>;

    // What the story is made on: a background, or else the picture book in `imageBookFolder`.
    struct Source {
        int storyBgId = 0;
        int pageNum = 0;
        int imageBookId = 0;
        std::string imageBookFolder;
    };

    // Still, moving or interactive items.
    struct Group {
        ItemInfoList items;
        ListView* table = nullptr;
    };

    ChooseItemLayer(Source source, const ItemInfoList& items);

    bool isImageBook() const { return !source_.imageBookFolder.empty(); }
    bool isAvailable(const Record::ItemInfo& info) const;
    bool isSelectedItem(int itemId) const;
    void sortIntoGroups(const ItemInfoList& items);

    void addTables(Node* frame);
    void addTabs(Node* frame);
    void addMenu(Node* frame);
    void buildItemRow(const ItemInfoList& items, Node* row, int rowIndex);
    Node* addItemButton(Node* row, const Record::ItemInfo& info, Vec2 position);
    void buildChosenRow(Node* row, int index);
    void addPreview(Node* cell, const Record::ItemInfo& info) const;

    void showGroup(const Group& shown);
    void selectItemCallback(const Record::ItemInfo& info);
    void allSelectCallback(bool isTicked);
    void sureCallback();

    const Source source_;
    std::array<Group, 3> groups_;
    ItemInfoList chooseItemList;  // In the order of choosing.
    ListView* chosenTable_ = nullptr;
    MenuItem* sureButton = nullptr;
    Weak<Node> guideItemButton;
    SideTabs* tabs_ = nullptr;
};
