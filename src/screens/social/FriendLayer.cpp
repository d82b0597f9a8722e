/*
 * Builds the friends screen and runs its three lists, each with its own vector, table and
 * selection. The tab bar holds the current mode, and tableOf, selectionOf and rowCount turn that
 * mode into the matching parts. A selection is a row's index plus one, with 0 for none, so rows
 * must be read at selection - 1. Taps, the next button and tab changes all end in showSelected,
 * which puts the chosen user's card into the content area. Server replies replace a list first,
 * then its selection and table.
 */
#include "screens/social/FriendLayer.h"

#include <algorithm>

#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/social/SocialParts.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/MyEditBox.h"
#include "ui/RollingLabel.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideTabs.h"

namespace {

constexpr Vec2 kPanelPosition{kWinCenter.x + 50, kWinCenter.y - 60};
constexpr Vec2 kTitlePosition{400, 800};
constexpr float kTabX = -105;
constexpr Vec2 kNextPosition{1195, 40};
constexpr Vec2 kSearchButtonPosition{655, 115};
constexpr Vec2 kSearchFieldPosition{365, 115};
// At a row height of 170 the 588 units show three whole rows and part of a fourth, which hints
// that the list scrolls.
constexpr Size kListSize{660, 588};
constexpr Vec2 kListPosition{50, 170};
constexpr float kRowHeight = 170;
constexpr float kEventPollSeconds = 3;

constexpr Color kNameColor{104, 191, 227};
// A row's blue words stand on its light card, and only the light name on a name plate.
constexpr Color kStatusColor{0, 97, 153};
// The list's name stands in white on the coral band of a box's header.
constexpr Size kTitleBand{620, 80};
constexpr TextStyle kTitleStyle = kCaptionStyle.sized(50).outlined(Palette::kBrown, 3).fit(560);
constexpr TextStyle kStatusStyle = TextStyle{40, kStatusColor};
constexpr TextStyle kCountStyle = TextStyle{46, kStatusColor}.left();
// Right of the sender's name, which ends at 400.
constexpr float kRequestStatusX = 516;
constexpr float kRequestStatusWidth = 200;

// What one side tab needs: the mode it reports, its caption on the tab, the title over the list
// and its height on the panel.
struct Tab {
    FriendLayer::Mode mode;
    TextId caption;
    TextId title;
    float y;
};

// addMenu makes the tabs from this table and switchTab shows and hides by it. A new mode also
// needs its own case in tableOf, selectionOf and rowCount, which take any mode other than Friends
// and Search for Requests.
constexpr Tab kTabs[] = {
    {FriendLayer::Friends, Text::tabFriends, Text::friendsTitle, 750},
    {FriendLayer::Search, Text::tabFriendSearch, Text::friendSearchTitle, 500},
    {FriendLayer::Requests, Text::tabFriendRequests, Text::tabFriendRequests, 250},
};

}  // namespace

REGISTER_SCREEN(FriendLayer, {.open = openLayer<FriendLayer>});

// The order matters: addBackGround makes bgSprite, on which the later steps build, and the stored
// requests are loaded before their table is made. The wait tip stays until getFriendListSuccess or
// getFriendListFail removes it.
FriendLayer::FriendLayer() : PanelLayer(Backdrop::BlurredHub) {
    Global::getWaitTip();
    itemInfoList = MySqlite::catalogue()->getAllItemInfo();
    initFriendReceive();
    addBackGround();
    addMenu();
    addFriendList();
    addFriendSearchEditBox();
    scheduleOnce(
        "friend list", [](float) { NetworkUtil::getInstance()->friendList(ownUid()); }, kFirstRequestSeconds);
    schedule(&FriendLayer::receiveFriendInfo, kEventPollSeconds);
}

void FriendLayer::initFriendReceive() {
    requestList = MySqlite::user()->getFriendReceiveInfoByUid(ownUid());
    for (const auto& request : requestList)
        if (!request.sendUid.empty()) headList.get(request.sendUid);
    // The first stored request starts out chosen, so opening the requests tab shows a card at
    // once. With no requests the index stays 0.
    if (!requestList.empty()) requestChooseIndex = 1;
}

void FriendLayer::addBackGround() {
    bgSprite = panel_->add(makeSprite("friendlistbg.png"), kPanelPosition);
    addRibbon(bgSprite, "friendlabel.png");
    bgSprite->add(makeNineSlice("bluetitle.png", kTitleBand), kTitlePosition);
    titleLabel = bgSprite->add(makeLabel(Text::friendsTitle, kTitleStyle), kTitlePosition);
    // An empty holder for whatever belongs to the chosen user, which is either the card or the
    // chat.
    contentNode = bgSprite->add(Node::create(), {});
}

void FriendLayer::addMenu() {
    tabs_ = bgSprite->add(SideTabs::create([this](int mode) { switchTab(mode); }), {});
    for (const Tab& tab : kTabs) tabs_->addTab(tab.mode, tab.caption, {kTabX, tab.y});
    Menu* menu = addMenuTo(bgSprite, 1);
    nextButton = addButton(menu, kNextRowPicture, kNextPosition, [this] { nextCallback(); });
    // Both buttons start hidden: updateNextButton shows this one when a further row exists, and
    // switchTab shows the search button on its own tab.
    nextButton->setVisible(false);
    // The search pictures are drawn for the larger search screen.
    searchButton = addButton(menu, "searchbutton.png", kSearchButtonPosition, [this] { searchCallback(); });
    searchButton->setScale(0.56f);
    searchButton->setVisible(false);
    addCloseButton(menu, Rect{{}, bgSprite->getContentSize()}, [this] { close(); });
}

void FriendLayer::addFriendList() {
    // Makes one table for a list. The table gets the address of the member vector, so code that
    // changes a vector must reload its table afterwards. The mode is captured for rowTapped, which
    // can then find the right selection.
    const auto makeList = [this](const auto* list, void (FriendLayer::*build)(Node*, int), int mode) {
        const auto buildRow = [this, build](Node* row, int index) {
            (this->*build)(row, index);
            // The plate goes on after the row's own parts, for all three kinds of row.
            addNamePlate(row);
        };
        auto* table = bgSprite->add(ListView::create(kListSize, kRowHeight, list, buildRow), kListPosition);
        table->onRowTapped = [this, mode](int index) { rowTapped(mode, index); };
        return table;
    };
    friendTable = makeList(&friendList, &FriendLayer::buildFriendRow, Friends);
    searchTable = makeList(&searchList, &FriendLayer::buildSearchRow, Search);
    requestTable = makeList(&requestList, &FriendLayer::buildRequestRow, Requests);
    searchTable->setVisible(false);
    requestTable->setVisible(false);
    // The friends come from the server, the requests from this device.
    friendTable->setEmptyNote("emptyfriends.png", Text::noFriendsYet);
    requestTable->setEmptyNote("emptyrequests.png", Text::noFriendRequests, true);
}

void FriendLayer::addFriendSearchEditBox() {
    searchEditBox = bgSprite->add(MyEditBox::create({.size = {430, 70},
                                                     .maxLength = 15,
                                                     .placeholder = Text::searchUserPlaceholder,
                                                     .frame = "searchbg.png",
                                                     .color = kWhite}),
                                  kSearchFieldPosition);
    searchEditBox->setPlaceholderFontColor(Palette::kGrey);
    searchEditBox->setVisible(false);
}

// The tab bar is the one place where the mode is kept, so this class has no second copy to hold in
// step.
int FriendLayer::getMode() const {
    return tabs_->getMode();
}

ListView* FriendLayer::tableOf(int mode) const {
    return mode == Friends ? friendTable : mode == Search ? searchTable : requestTable;
}

// Returns a reference so that Selection::next and Selection::choose can change the right member in
// place.
int& FriendLayer::selectionOf(int mode) {
    return mode == Friends ? friendChooseIndex : mode == Search ? searchChooseIndex : requestChooseIndex;
}

int FriendLayer::rowCount(int mode) const {
    const std::size_t count = mode == Friends  ? friendList.size()
                              : mode == Search ? searchList.size()
                                               : requestList.size();
    return static_cast<int>(count);
}

void FriendLayer::switchTab(int mode) {
    for (const Tab& tab : kTabs) {
        tableOf(tab.mode)->setVisible(tab.mode == mode);
        if (tab.mode == mode) titleLabel->setString(std::string(tab.title));
    }
    searchButton->setVisible(mode == Search);
    searchEditBox->setVisible(mode == Search);
    // A standing mark means that requests are queued. It is removed and its pointer cleared, then
    // the queue moves into the list.
    if (mode == Requests && newsMark) {
        newsMark->removeFromParent();
        newsMark = nullptr;
        reloadRequestData();
    }
    // This comes after reloadRequestData, which may shift requestChooseIndex, so the card is taken
    // from the chosen request's new position.
    showSelected();
}

// The card of the tab's chosen row, or nothing.
void FriendLayer::showSelected() {
    const int mode = getMode();
    const int selection = selectionOf(mode);
    if (selection == 0) {
        clearContent();
    } else if (mode == Requests) {
        showPlayerInfo(requestList[selection - 1]);
    } else {
        // The selection must not exceed the list's size. Code that shortens or replaces a list
        // therefore resets or recomputes its index before this runs.
        showPlayerInfo((mode == Friends ? friendList : searchList)[selection - 1]);
    }
    updateNextButton();
}

void FriendLayer::updateNextButton() {
    const int mode = getMode();
    nextButton->setVisible(Selection::hasNext(selectionOf(mode), rowCount(mode)));
}

// Steps to the following row of the current tab and shows its card. At the end of the list
// Selection::next returns false and nothing changes.
void FriendLayer::nextCallback() {
    const int mode = getMode();
    if (!Selection::next(tableOf(mode), selectionOf(mode), rowCount(mode))) return;
    showSelected();
}

// A tap on the chat button reaches its row too, so the chosen row keeps the chat.
void FriendLayer::rowTapped(int mode, int index) {
    // A tap on the row already chosen stops here, without a sound and without building the card
    // again.
    if (!Selection::choose(tableOf(mode), selectionOf(mode), index)) return;
    Global::playButtonEffect();
    showSelected();
}

// Replaces the friends and rebuilds notReadList with one entry per friend, read from the local
// database. The choice goes back to the first friend.
void FriendLayer::getFriendListSuccess(const std::vector<UserData>& friends) {
    friendList = friends;
    notReadList.clear();
    {
        const auto database = MySqlite::user();
        for (const UserData& user : friendList) {
            headList.get(user.uid);
            notReadList.push_back(database->getNotReadChatNum(user.uid));
        }
    }
    // The card asks for its stories under an overlay of its own.
    Global::removeWaitTip();
    friendChooseIndex = friendList.empty() ? 0 : 1;
    friendTable->reloadData();
    // On another tab no card is shown now; switchTab reaches the first friend later through
    // showSelected.
    if (getMode() == Friends && friendChooseIndex > 0) showPlayerInfo(friendList.front());
}

void FriendLayer::getFriendListFail() {
    Global::removeWaitTip();
}

void FriendLayer::searchCallback() {
    const std::string text = Global::simplified(searchEditBox->getText());
    // Empty text and the text of the last answered search are not sent. A failed search leaves
    // searchText unchanged, so the same words can be tried again.
    if (text.empty() || getMode() != Search || text == searchText) return;
    NetworkUtil::getInstance()->getUserListByName(text);
    Global::getWaitTip();
}

// The selection and the old results are cleared before reloadSearchData, which only appends. The
// card is cleared only on the search tab, because on another tab it belongs to that tab's choice.
void FriendLayer::searchUserSuccess(const std::vector<UserData>& users) {
    Global::removeWaitTip();
    if (users.empty()) Global::showInfo(Text::noUsersFound);
    searchChooseIndex = 0;
    searchList.clear();
    searchText = Global::simplified(searchEditBox->getText());
    reloadSearchData(users);
    // The card of someone found before goes with the list that held them.
    if (getMode() == Search) clearContent();
    updateNextButton();
}

void FriendLayer::searchFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::searchFailed);
}

// Rows.

void FriendLayer::addRowParts(Node* row, int index, const std::string& uid, std::string_view name, float nameWidth,
                              int stories, int selection) {
    // The selection counts from 1 and the index from 0, so selection 3 marks the row with index 2.
    addSideListRowGround(row, row->getContentSize(), selection == index + 1);
    row->add(makeHeadPicture(headList.get(uid)), {100, 85});
    // The name starts at 180 and is placed by its middle. A width of 220 gives the middle 290 and
    // the end 400; a width of 280 gives 320 and 460.
    row->add(RollingLabel::create(name, nameWidth, 46, kNameColor), {180 + nameWidth / 2, 115});
    row->add(makeLabel(Text::storyCountCaption, kCountStyle.fit(120)), {180, 55});
    row->add(makeLabel(fmt::format("{}", stories), kCountStyle.fit(120)), {310, 55});
}

void FriendLayer::buildFriendRow(Node* row, int index) {
    const UserData& user = friendList[index];
    addRowParts(row, index, user.uid, user.name, 280, user.uploadStoryNum, friendChooseIndex);
    // The user's own entry gets no chat or remove button and no badge.
    if (user.uid == ownUid()) return;
    Menu* menu = addMenuTo(row);
    addButton(menu, "chatbtn01.png", {500, 80}, [this, index] { chatCallback(index); });
    addButton(menu, "removebtn01.png", {590, 80}, [this, index] { deleteFriendCallback(index); });
    addTableViewNotRead(row, getChatNotReadNum(user.uid));
}

void FriendLayer::buildSearchRow(Node* row, int index) {
    const UserData& user = searchList[index];
    addRowParts(row, index, user.uid, user.shownName(), 280, user.uploadStoryNum, searchChooseIndex);
    if (user.uid == ownUid()) return;
    // Friendship is tested first because a user who accepted may still stand in sendUidList. Such
    // a row then says that they are friends, not that a request was sent.
    if (isFriend(user.uid)) {
        row->add(makeLabel(Text::alreadyFriends, kStatusStyle.fit(170)), {550, 85});
    } else if (isSend(user.uid)) {
        row->add(makeLabel(Text::friendRequestSent, kStatusStyle.wrap(170)), {550, 85});
    } else {
        addButton(addMenuTo(row), "addbtn01.png", {550, 85}, [this, index] { addFriendCallback(index); });
    }
}

// Shows a received request with its state, or another user's answer to a request of this user's.
void FriendLayer::buildRequestRow(Node* row, int index) {
    const FriendReceiveInfo& request = requestList[index];
    addRowParts(row, index, request.sendUid, request.sendName, 220, request.sendUploadStoryNum, requestChooseIndex);
    if (request.sendUid == ownUid()) return;
    const auto addStatus = [row](TextId text, float y) {
        row->add(makeLabel(text, kStatusStyle.fit(kRequestStatusWidth)), {kRequestStatusX, y});
    };
    switch (request.type) {
        case FriendEventType::Request: {
            addStatus(Text::friendRequestReceived, 120);
            // A stored answer comes first, then an existing friendship. The agree and refuse
            // buttons appear only when neither holds, so an answered request offers no second
            // answer.
            if (request.result == FriendAnswer::Accepted) {
                addStatus(Text::friendRequestAccepted, 80);
            } else if (request.result == FriendAnswer::Refused) {
                addStatus(Text::friendRequestRefused, 80);
            } else if (isFriend(request.sendUid)) {
                addStatus(Text::alreadyFriends, 80);
            } else {
                Menu* menu = addMenuTo(row);
                // The buttons stand 56 to either side of the status text's 516, at 460 and 572.
                addButton(menu, "agreebtn.png", {kRequestStatusX - 56, 65}, [this, index] { agreeCallback(index); });
                addButton(menu, "refusebtn.png", {kRequestStatusX + 56, 65}, [this, index] { refuseCallback(index); });
            }
            break;
        }
        case FriendEventType::Accepted:
            row->add(makeLabel(Text::friendSaidYes, kStatusStyle.wrap(170)), {520, 85});
            break;
        case FriendEventType::Refused:
            row->add(makeLabel(Text::friendSaidNo, kStatusStyle.wrap(170)), {520, 85});
            break;
        default: break;
    }
}

void FriendLayer::addTableViewNotRead(Node* row, int count) {
    if (count <= 0) return;
    auto* badge = row->add(makeSprite("notreadbg.png"), {630, 130});
    // Counts from 1 to 10 are written out; from 11 on a picture stands in for the number.
    if (count > 10) {
        badge->add(makeSprite("notreadadd.png"), badge->getCenter());
    } else {
        badge->add(makeLabel(fmt::format("{}", count), TextStyle{30, kWhite}), badge->getCenter());
    }
}

// A uid without an entry counts as 0, and addTableViewNotRead draws no badge for that.
int FriendLayer::getChatNotReadNum(const std::string& uid) const {
    const auto entry = std::ranges::find(notReadList, uid, &UserInfo::ChatNotRead::uid);
    return entry == notReadList.end() ? 0 : entry->count;
}
