// Another user's page: their head and badges, their name and number of stories, the time of all their narrations and
// a row for each story they have published, a set as one row. While it is open the narration player steps through
// their audio stories.
#pragma once

#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/PanelLayer.h"

class ListView;
class Texture;

class ShowUserLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ShowUser;
    static constexpr ZBand kZOrder = ZBand::Screen;

    using StoryInfo = UserInfo::StoryInfo;

    // Without a head the default one stands in.
    static ShowUserLayer* create(const UserInfo::UserData& user, Texture* head,
                                 const std::vector<UserInfo::ItemInfo>& catalogue = {}) {
        return new ShowUserLayer(user, head, catalogue);
    }

    void showPlayerInfoSuccess(const std::vector<StoryInfo>& stories);
    void showPlayerInfoFail();
    // An open set's list steps instead of the page.
    void playPreviousStory();
    void playNextStory();

    const std::vector<StoryInfo>& getStories() const { return stories_; }

private:
    static constexpr int kNoStory = -1;

    ShowUserLayer(const UserInfo::UserData& user, Texture* head, const std::vector<UserInfo::ItemInfo>& catalogue);

    void buildRow(Node* row, int index);
    void playStoryCallback(int index);
    void step(int direction);
    void showSelected();

    UserInfo::UserData user_;
    std::vector<UserInfo::ItemInfo> catalogue_;
    std::vector<StoryInfo> stories_;
    Node* frame_;
    ListView* table_ = nullptr;
    int selectedIndex_ = kNoStory;
};
