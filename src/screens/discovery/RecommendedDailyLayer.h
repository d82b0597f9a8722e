// The server's picks of the day, two to a row with cover, title, brief and price. A cover or a brief opens the story's
// detail; the side buttons go on to the bedtime stories or the search.
#pragma once

#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"

class ListView;

class RecommendedDailyLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::RecommendedDaily;
    static constexpr ZBand kZOrder = ZBand::Screen;

    using StoryInfo = UserInfo::StoryInfo;

    // Every day shows the server's list of today. `isModal` dims what lies behind in place of the hub's picture.
    static RecommendedDailyLayer* create(int day, int month, int year, bool isModal) {
        return new RecommendedDailyLayer(day, month, year, isModal);
    }

    void getStoryCollectListSuccess(const std::vector<StoryInfo>& stories);
    void getStoryCollectListFail();

    const std::vector<StoryInfo>& getStories() const { return stories_; }

private:
    RecommendedDailyLayer(int day, int month, int year, bool isModal);

    int countRows() const { return static_cast<int>((stories_.size() + 1) / 2); }
    void buildRow(Node* row, int index);
    void addStoryColumn(Node* row, int column, const StoryInfo& story);
    void showStoryInfoCallback(const StoryInfo& story);
    void bedtimeCallback();
    void searchCallback();

    std::vector<StoryInfo> stories_;
    std::vector<UserInfo::ItemInfo> catalogue_;
    HeadCache heads_;
    Node* frame_;
    ListView* table_;
};
