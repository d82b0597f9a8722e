// The user's profile: a panel with a column of tabs, and one page at a time beside them. The info page shows the head
// picture, the names, the counters and the user's own stories; the others are built at their first showing.
// PersonalInfoLayer.cpp holds the frame and the info page, ProfilePages.cpp the settings and about pages, and
// ProfileNames.cpp the nickname, the shown name and the head picture.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"

class HelpLayer;
class ListView;
class MyButton;
class Sprite;
class Texture;

class PersonalInfoLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::PersonalInfo;
    static constexpr ZBand kZOrder = ZBand::Panel;

    // The tags of the tabs, which name their pages.
    enum class ProfileTab { Info = 11, Settings = 12, Help = 13, About = 14, MyFund = 15, History = 16 };

    static PersonalInfoLayer* create() { return new PersonalInfoLayer; }
    ~PersonalInfoLayer() override;

    ProfileTab getCurrentTab() const { return currentTab; }
    // Null until the help page has been shown.
    HelpLayer* getHelpLayer() const;

    // The server's answer on the nickname: 0 when nobody has it.
    void getIsSecondNameOnlySuccess(int taken);
    void getIsSecondNameOnlyFail();

    // The balance on the server, from the user's own record, or the stored one when it doesn't come.
    void getMyMoneySuccess(const UserInfo::UserData& record);
    void getMyMoneyFail();
    void myCashResult(bool ok);

    // A story of the browse history, as the server has it now, for its pop-up.
    void showBrowseStorySuccess(const UserInfo::StoryInfo& story);
    void showBrowStoryFail();

    // The orders that paid the user, for the income history; an empty list has no history to show.
    void getFundListSuccess(const std::vector<UserInfo::OrderInfo>& orders);
    void getFundListFail();

private:
    PersonalInfoLayer();

    void initStoryListAndOwnItemInfo();
    void addBackGround();
    void addMenuAndroid();
    void addPersonalInfo();
    void addPersonalInfoOther();
    void addHeadbox();
    void addStoryRow(Node* row, int index, bool isOwn);
    void storyRowTapped(int index);
    void storyInfoMoveIn(int index);
    void showStoryPopup(const UserInfo::StoryInfo& story, Texture* head);

    bool switchTab(Vec2 location);
    void showPage(ProfileTab tab);
    Node*& pageOf(ProfileTab tab);

    void addMyFund();
    void myFundCallback();
    void myCashCallback(float balanceFen);
    void funsTask(const std::string& typed, const std::string& password, float balanceFen);

    void addSet();
    void addHelp();
    void addAbout();
    void addSettingRow(int row);
    void toggleSetting(int row);
    void setVolume(int row, float value);

    void setSecondNameCallback();
    void sendSecondNameCallback(const std::string& typed);
    void setShowNameCallback(int showName);
    void changeHeadCallback();
    void receivePicture(const std::string& path);
    void changeHeadTexture(float dt);

    Sprite* bgSprite = nullptr;
    Node* infoPage = nullptr;
    Node* setPage = nullptr;
    Node* helpPage = nullptr;
    Node* aboutPage = nullptr;
    Node* historyPage = nullptr;
    Node* fundPage = nullptr;
    std::vector<UserInfo::StoryInfo> storyList;
    std::vector<UserInfo::BrowseStoryInfo> browseList;
    std::vector<UserInfo::ItemInfo> itemList;  // The catalogue, read when a story first opens.
    HeadCache headList;
    bool isAskingForStory = false;  // Replies for others' requests are not the history's.
    ProfileTab currentTab = ProfileTab::Info;
    std::vector<Sprite*> tabSprites;
    bool tabLocked = false;
    ListView* storyTable = nullptr;
    Sprite* headSprite = nullptr;
    Node* showNameMark = nullptr;
    std::vector<Node*> showNameBoxes;
    MyButton* cashButton = nullptr;
    int cashAmount = 0;  // In fen, of the withdrawal asked for.

    static constexpr int kBalanceTag = 24;
};
