// The users of the hall of fame, four to a page, each on a card with head, name and brief. Arrows or a swipe turn the
// page; a card lists the user's stories after their brief.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"

class MyButton;

class HallOfFameLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::HallOfFame;
    static constexpr ZBand kZOrder = ZBand::Panel;

    static constexpr int kUsersPerPage = 4;

    static HallOfFameLayer* create() { return new HallOfFameLayer; }

    void getHallOfFameSuccess(const std::vector<UserInfo::UserData>& users);
    void getHallOfFameFail();
    void showUserStoryListSuccess(const std::vector<UserInfo::StoryInfo>& stories);
    void showUserStoryListFail();

    int getPageCount() const { return pageCount_; }
    int getCurrentPage() const { return currentPage_; }

private:
    HallOfFameLayer();

    void addMenu();
    void addHallOfFame(int page);
    void addSingleHallOfFame(const UserInfo::UserData& user, int slot);
    // False when there is no such page, or a turn is under way.
    bool turnPage(int step);
    void showPageButtons();
    void showUserStoryListCallback(const UserInfo::UserData& user);

    Node* background_;
    HeadCache heads_;
    std::vector<UserInfo::UserData> users_;
    std::string chosenBrief_;
    int pageCount_ = 1;
    int currentPage_ = 1;
    MyButton* aheadButton_ = nullptr;
    MyButton* backButton_ = nullptr;
    bool isTurning_ = false;
};
