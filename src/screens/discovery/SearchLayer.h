// Finding stories and users by name. Before a search it lists the recommended stories; the first tab mixes the
// stories and the users that a name finds, the others hold one of the two. Beside the list stands the chosen story,
// with its cover to play it, or the chosen user with their stories.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/UserInfo.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"

class ListView;
class MyButton;
class MyEditBox;
class SideTabs;
class Sprite;

class SearchLayer : public PanelLayer {
public:
    using StoryInfo = UserInfo::StoryInfo;
    using UserData = UserInfo::UserData;
    enum class Tab { All, Stories, Users, Tags };

    // A row of the first tab: a story or a user.
    struct ComprehensiveInfo {
        enum class Type { Story, User };
        Type type = Type::Story;
        StoryInfo storyInfo;
        UserData userData;
    };

    static SearchLayer* create() { return new SearchLayer; }

    void getRecommendRanklistSuccess(const std::vector<StoryInfo>& stories);
    void getRecommendRanklistFail();
    void searchStorySuccess(const std::vector<StoryInfo>& stories);
    void searchUserSuccess(const std::vector<UserData>& users);
    void searchFail();
    void showPlayerInfoSuccess(const std::vector<StoryInfo>& stories);
    void showPlayerInfoFail();
    void getClassifyListSuccess(const std::vector<UserInfo::StoryTagInfo>& tags);
    void getClassifyStoryListSuccess(const std::vector<StoryInfo>& stories);
    void getClassifyStoryListFail();

private:
    static constexpr int kTabCount = 4;

    SearchLayer();

    static int index(Tab tab) { return static_cast<int>(tab); }
    int countRows(Tab tab) const;
    void buildRow(Tab tab, Node* row, int index);
    void addStoryRow(Node* row, const StoryInfo& story);
    void addUserRow(Node* row, const UserData& user);
    void chooseTab(Tab tab);
    void selectRow(int row);
    void nextCallback();
    void showRow(Tab tab, int row);
    void showStoryInfo(const StoryInfo& story);
    void showPlayerInfo(const UserData& user);
    void buildPageRow(Node* row, int index);
    // A story with its own play button.
    void addPlayRow(Node* row, const StoryInfo& story);
    void searchCallback();
    std::string searchText() const;
    void addTagRow(Node* row, int index);
    void chooseClassifyCallback(int index);
    void searchByTags(const std::string& tagsText);
    void askNextClassifyPage();

    Node* background_;
    Node* detailPanel_;
    MyButton* nextButton_;
    MyEditBox* searchEditBox_;
    std::array<ListView*, kTabCount> tables_{};
    SideTabs* tabs_ = nullptr;
    std::array<int, kTabCount> selected_{};
    std::array<std::string, kTabCount> lastText_;
    Tab current_ = Tab::All;
    std::vector<ComprehensiveInfo> mixedList_;
    std::vector<StoryInfo> storyList_;
    std::vector<UserData> userList_;
    std::vector<StoryInfo> pageStoryList_;
    std::vector<UserInfo::StoryTagInfo> tagList_;
    std::vector<int> chosenTagIds_;
    std::string lastTagsText_;
    // The tags of the search that is waiting for its answer.
    std::string pendingTagsText_;
    std::vector<StoryInfo> classifyStoryList_;
    ListView* classifyTable_ = nullptr;
    bool isClassifyLoading_ = false;
    bool isNewClassifySearch_ = true;
    std::vector<UserInfo::ItemInfo> catalogue_;
    std::vector<std::string> browsedIds_;
    HeadCache heads_;
};
