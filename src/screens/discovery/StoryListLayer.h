// A list of stories with the detail of the chosen one beside it: the stories of a set, or a user's stories after a
// first row that holds the user's brief. The list of stories to review is one too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ScreenTag.h"
#include "model/Text.h"
#include "model/UserInfo.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"

class ListView;
class MyButton;
class PlayStory;

class StoryListLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::StoryList;
    static constexpr ZBand kZOrder = ZBand::Screen;

    using StoryInfo = UserInfo::StoryInfo;

    static StoryListLayer* create(const std::vector<StoryInfo>& stories) { return new StoryListLayer(stories); }
    // A user's stories, after a row of the user's brief.
    static StoryListLayer* create(const std::vector<StoryInfo>& stories, const std::string& brief) {
        return new StoryListLayer(stories, brief, true);
    }

    // The player marks a story played in this list.
    void handBrowseListTo(PlayStory& player);

    const std::vector<StoryInfo>& getStories() const { return stories_; }

protected:
    explicit StoryListLayer(const std::vector<StoryInfo>& stories, std::string brief = {}, bool isUserList = false,
                            const TextId& title = Text::storyListTitle);

    // For a list that is filled later: the first story is chosen.
    void setStories(const std::vector<StoryInfo>& stories);
    // What the list says when it is filled with no story (ui/EmptyNote.h).
    void setEmptyNote(std::string_view picture, std::string_view line);

private:
    int countRows() const;
    void buildRow(Node* row, int index);
    void selectRow(int row);
    void nextCallback();
    void showRow(int row);
    void showStoryInfo(const StoryInfo& story);
    void showUserBrief();
    bool isBrowseStory(const std::string& storyId) const;
    // The story that a row shows, or null for the brief.
    const StoryInfo* storyOfRow(int row) const;

    std::vector<StoryInfo> stories_;
    std::string userBrief_;
    bool isUserList_;
    // The 1-based chosen row; 0 for none.
    int selectedIndex_ = 0;
    Node* background_;
    Node* detailNode_;
    MyButton* nextButton_;
    ListView* table_;
    HeadCache heads_;
    std::vector<UserInfo::ItemInfo> catalogue_;
    std::vector<std::string> browsedIds_;
};
