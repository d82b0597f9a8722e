// What a shop prop holds, before or after it is bought: the paid items and backgrounds of a pack or of a background,
// each as a tile; the stories of a set, each with its cover and a play button; or else the prop's description. The
// shop's list and the gift pack open it; the story replies find it under ScreenTag::ShowProp.
#pragma once

#include <vector>

#include "engine/nodes/NineSlice.h"
#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/PanelLayer.h"

class ListView;

class ShowPropLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ShowProp;
    static constexpr ZBand kZOrder = ZBand::Screen;

    struct ItemOrStoryBg {
        int id = 0;
        bool isStoryBg = false;
        bool operator==(const ItemOrStoryBg&) const = default;
    };
    // The kind of list, by the prop.
    enum class DetailKind { Grid, Stories, Single, Description };

    static ShowPropLayer* create(const UserInfo::PropInfo& prop) { return new ShowPropLayer(prop); }
    // Opens it over the running scene.
    static void open(const UserInfo::PropInfo& prop);

    // The paid things that a pack or a background prop holds, in the order of its `info`, the background first.
    static std::vector<ItemOrStoryBg> listedThings(const UserInfo::PropInfo& prop);

    DetailKind getDetailKind() const { return kind; }
    const std::vector<ItemOrStoryBg>& getThings() const { return itemOrStoryBgList; }
    const std::vector<UserInfo::StoryInfo>& getStories() const { return storyList; }

    // The replies to the set's story requests.
    void getStoryInfoSuccess(const UserInfo::StoryInfo& story);
    void getStoryInfoFail();

private:
    explicit ShowPropLayer(const UserInfo::PropInfo& prop);

    void initList();
    void addBackground();
    void addMenu();
    void addDescriptionPicture(Node* area);
    int rowCount() const;
    float rowHeight() const;
    void buildRow(Node* row, int index);
    void addItemTile(Node* row, int column, const ItemOrStoryBg& entry);
    void addSingleItemTile(Node* row, const ItemOrStoryBg& entry);
    void addStoryTile(Node* row, int column, const UserInfo::StoryInfo& story);
    Node* addThing(Node* tile, const ItemOrStoryBg& entry, Size box);
    void playStoryCallback(const UserInfo::StoryInfo& story);
    void countReply();
    UserInfo::ItemInfo getItemInfo(int itemId) const;

    UserInfo::PropInfo propInfo;
    ListView* tableView = nullptr;
    NineSlice* bgSprite = nullptr;
    std::vector<ItemOrStoryBg> itemOrStoryBgList;
    std::vector<UserInfo::StoryInfo> storyList;
    std::vector<UserInfo::ItemInfo> itemInfoList;
    int requestCount = 0;
    DetailKind kind = DetailKind::Description;
    float descriptionHeight = 0;
};
