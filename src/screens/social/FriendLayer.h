// The friends screen: the user's friends, a search for other users by name and the friend requests, each a list on the
// left with the card of the chosen user on the right. While it is open it asks for the user's events every 3 s.
// FriendLayer.cpp builds it and holds the lists; FriendCard.cpp the card, FriendOperations.cpp adding, answering and
// deleting, FriendEvents.cpp what the polls bring.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "protocol/wire/FriendEvent.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"

class ChatLayer;
class ListView;
class Label;
class Menu;
class MyButton;
class MyEditBox;
class SideTabs;
class Texture;

class FriendLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Friend;
    static constexpr ZBand kZOrder = ZBand::Panel;

    using UserData = UserInfo::UserData;
    using FriendReceiveInfo = UserInfo::FriendReceiveInfo;
    using StoryInfo = UserInfo::StoryInfo;

    enum Mode { Friends = 5, Requests = 6, Search = 7 };

    static FriendLayer* create() { return new FriendLayer; }

    // The server's answers.
    void getFriendListSuccess(const std::vector<UserData>& friends);
    void getFriendListFail();
    void searchUserSuccess(const std::vector<UserData>& users);
    void searchFail();
    void showPlayerInfoSuccess(const std::vector<StoryInfo>& stories);
    void showPlayerInfoFail();
    void getUserHonorSuccess(const UserData& user);
    void getUserHonorFail();
    void getIsBlackUserSuccess(bool isBlocked);
    void getIsBlackUserFail();

    // The delete dialog's confirm.
    const std::string& getDeleteUid() const { return deleteUid; }
    void deleteFriend(const std::string& uid, bool block);

    // One poll's events of the kinds that this screen takes: requests, answers to the user's requests.
    void receiveFriendEvents(const std::vector<FriendEvent>& events);
    // Requests collected while another tab was shown move into the list.
    void reloadRequestData();

    // The open chat, or null.
    ChatLayer* getChatLayer() const;
    // A voice message has been fetched, or has failed to come.
    void getRecordResult();

    int getMode() const;
    // A friend as a request or an answer tells of them; the rest waits for the next friend list.
    static UserData makeFriend(const std::string& uid, const std::string& name, int level, int stories);

private:
    FriendLayer();

    void addBackGround();
    void addMenu();
    void addFriendList();
    void addFriendSearchEditBox();
    void initFriendReceive();
    void switchTab(int mode);
    void nextCallback();
    void searchCallback();

    void buildFriendRow(Node* row, int index);
    void buildRequestRow(Node* row, int index);
    void buildSearchRow(Node* row, int index);
    void addRowParts(Node* row, int index, const std::string& uid, std::string_view name, float nameWidth, int stories,
                     int selection);
    void addTableViewNotRead(Node* row, int count);
    void rowTapped(int mode, int index);
    void showSelected();
    void updateNextButton();
    ListView* tableOf(int mode) const;
    int& selectionOf(int mode);
    int rowCount(int mode) const;

    // The card.
    void clearContent();
    void showPlayerInfo(const UserData& user);
    void showPlayerInfo(const FriendReceiveInfo& request);
    void askForStories(const std::string& uid);
    // Takes a story list's reply off the count; true when it is the one that the card awaits.
    bool isCardsStoryList();
    void addCardHead(const std::string& uid, const UserData& record);
    void showUserInfoCallback(Texture* picture, const UserData& user);
    void addCardLabels(std::string_view name, int stories);
    void buildStoryRow(Node* row, int index);
    void playStoryCallback(const StoryInfo& story);
    const UserData* getUserHonorFromList(const std::string& uid) const;

    // The operations.
    void deleteFriendCallback(int index);
    void addFriendCallback(int index);
    void agreeCallback(int index);
    void refuseCallback(int index);
    void reloadSearchData(const std::vector<UserData>& users);
    bool isFriend(const std::string& uid) const;
    bool isSend(const std::string& uid) const;
    void removeUidFromFriendList(const std::string& uid);
    void removeUidFromSendUidList(const std::string& uid);
    // After the friends have changed, the selection stays on its friend.
    void keepFriendSelection(const std::string& chosenUid);
    std::string chosenFriendUid() const;

    // The events.
    void receiveFriendInfo(float dt);
    void reloadFriendData();
    void receiveNewsMark();
    void receiveFriendRequestInfo(const FriendReceiveInfo& request);
    void receiveChats(const std::vector<FriendEvent>& events);
    void chatCallback(int index);
    void clickFriendListHappened(const std::string& uid, const std::string& name);
    void addChatLayer(const std::string& uid, const std::string& name);
    void setNotReadToRead(const std::string& uid);
    int getChatNotReadNum(const std::string& uid) const;

    Node* bgSprite = nullptr;
    Node* contentNode = nullptr;
    Label* titleLabel = nullptr;
    SideTabs* tabs_ = nullptr;
    ListView* friendTable = nullptr;
    ListView* requestTable = nullptr;
    ListView* searchTable = nullptr;
    ListView* storyTable_ = nullptr;
    MyButton* nextButton = nullptr;
    MyButton* searchButton = nullptr;
    MyEditBox* searchEditBox = nullptr;
    Node* newsMark = nullptr;
    Weak<MyButton> cardHead_;

    int friendChooseIndex = 0;
    int requestChooseIndex = 0;
    int searchChooseIndex = 0;

    std::vector<UserData> friendList;
    std::vector<FriendReceiveInfo> requestList;
    std::vector<UserData> searchList;
    std::vector<StoryInfo> playerStoryList;
    std::vector<UserInfo::ItemInfo> itemInfoList;
    std::vector<UserInfo::ChatNotRead> notReadList;
    std::vector<FriendReceiveInfo> newRequestList;
    std::vector<UserData> honorList;
    std::vector<std::string> sendUidList;
    HeadCache headList;

    std::string searchText;
    std::string deleteUid;
    int addFriendIndex = -1;
    // The card's reply is awaited; any other is not for it.
    bool isAwaitingStories_ = false;
    int storyListsOnTheWay_ = 0;  // Asked for and not yet answered, the card's or not.
    std::string cardUid_;         // Whose card is shown; empty when none is.
    // A user's record answers many screens and the sign-in; only the card's own ask changes the card.
    bool isAwaitingHonor_ = false;
};
