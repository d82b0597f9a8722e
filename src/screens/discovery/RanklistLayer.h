// The four rankings of the server's stories behind tabs: the best, the most liked, the newest and the most given
// gifts. Each row can be liked; the selected story of the tab shows in the detail panel beside them. A pull past the
// end of a ranking fetches its next page, up to a hundred stories.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/UserInfo.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"

class Label;
class ListView;
class SideTabs;
class Sprite;
class MyButton;
class PlayStory;

class RanklistLayer : public PanelLayer {
public:
    using StoryInfo = UserInfo::StoryInfo;
    // In the order of the tabs, and of the first requests.
    enum class Ranking { Best, Liked, Newest, Rewarded };
    static constexpr int kRankingCount = 4;

    static RanklistLayer* create() { return new RanklistLayer; }

    // The server's name of the ranking, which is also its requests' tag.
    static const char* typeOf(Ranking ranking);
    // Where the replies of the ranking leave its stories for this screen.
    static std::vector<StoryInfo>& deliveredOf(Ranking ranking);

    // A reply has left its stories in deliveredOf(ranking), or the server had none ("-1").
    void storiesArrived(Ranking ranking);
    void storiesRefused(Ranking ranking);
    void requestFail(Ranking ranking);
    void upStoryResult(bool isLiked);

    // The player marks a story played in these rows.
    void handBrowseListTo(PlayStory& player);

    Ranking getCurrentRanking() const { return current_; }
    const std::vector<StoryInfo>& getStories(Ranking ranking) const { return lists_[index(ranking)]; }

private:
    static constexpr int kPageLimit = 100;

    RanklistLayer();
    ~RanklistLayer() override;

    static int index(Ranking ranking) { return static_cast<int>(ranking); }

    void addBackGround();
    void addMenu();
    void addRankingList();
    void requestDataFromServer();
    void initRanklist();
    void takeDelivered(Ranking ranking);
    void applyPage(Ranking ranking);
    void countReply();
    void askNextPage();

    void chooseTab(Ranking ranking);
    void selectRow(int row);
    void nextCallback();
    void showStoryInfo(const StoryInfo& story);
    void showSelection();

    void buildRow(Ranking ranking, Node* row, int index);
    void upStoryCallback(const StoryInfo& story);
    void upStoryAddOne(const std::string& storyId);
    bool isBrowseStory(const std::string& storyId) const;
    bool isUpStoryId(const std::string& storyId) const;

    Node* background_;
    Label* title_;
    Node* detailHolder_;
    MyButton* nextButton_;
    std::array<ListView*, kRankingCount> tables_{};
    SideTabs* tabs_ = nullptr;
    std::array<std::vector<StoryInfo>, kRankingCount> lists_;
    // The 1-based selected row of each ranking; 0 for none.
    std::array<int, kRankingCount> selected_{};
    Ranking current_ = Ranking::Best;
    bool isLoading_ = true;
    int replyCount_ = 0;
    HeadCache heads_;
    std::vector<UserInfo::ItemInfo> catalogue_;
    std::vector<std::string> likedIds_;
    std::vector<std::string> browsedIds_;
    StoryInfo likedStory_;
};
