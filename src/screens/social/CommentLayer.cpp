/*
 * Runs the comments screen: a list of comments sent, a list of those received, and one pane that
 * shows the chosen comment of whichever tab is up. Both lists are requested together shortly after
 * opening. Received comments are matched at once with the stories on the device, while the stories
 * of sent ones are fetched from the server one after another before that list is shown. Each list
 * keeps its selection as a row number counted from 1, with 0 for none. Tabs, taps and the next
 * button all lead to showSelected, which fills the pane.
 */
#include "screens/social/CommentLayer.h"

#include <algorithm>

#include "items/StoryCover.h"
#include "protocol/NetworkUtil.h"
#include "screens/social/SocialParts.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/RollingLabel.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideTabs.h"

namespace {

constexpr Vec2 kPanelPosition{kWinCenter.x + 50, kWinCenter.y - 60};
constexpr Vec2 kTitlePosition{400, 800};
constexpr float kTabX = -105;
constexpr float kSentTabY = 750;
constexpr float kReceivedTabY = 500;
constexpr Vec2 kNextPosition{1195, 50};
constexpr Size kListSize{660, 588};
constexpr Vec2 kListPosition{50, 170};
constexpr float kRowHeight = 170;

constexpr Vec2 kRowPictureCenter{120, 85};
constexpr Size kRowCoverSize{180, 110};
constexpr Vec2 kRowNamePosition{420, 110};
constexpr float kRowNameWidth = 390;
constexpr Vec2 kRowTimePosition{225, 55};
// The rows are dark, so their texts are light.
constexpr Color kNameColor{104, 191, 227};
// The time ends with the name, its plate's margin short of the card's rim.
constexpr TextStyle kTimeStyle = TextStyle{38, {190, 228, 245}}.left().fit(kRowNameWidth);
// The list's name stands in white on the coral band of a box's header.
constexpr Size kTitleBand{620, 80};
constexpr TextStyle kTitleStyle = kCaptionStyle.sized(50).outlined(Palette::kBrown, 3).fit(560);

}  // namespace

REGISTER_SCREEN(CommentLayer, {.open = openLayer<CommentLayer>});

CommentLayer::CommentLayer() : PanelLayer(Backdrop::BlurredHub) {
    // This wait belongs to the sent list: it ends when that list turns out empty, fails to come or
    // has been through all its stories. The received list leaves it alone.
    Global::getWaitTip();
    scheduleOnce(
        "comment lists", [this](float) { getCommentDataFromServer(); }, kFirstRequestSeconds);
    initCommentlistAndItem();
    // The order matters: the background makes bgSprite, to which the menu and the tables are then
    // added.
    addBackGround();
    addMenu();
    addTables();
}

// Both are read once on opening and handed to the player when a story is played from the pane.
void CommentLayer::initCommentlistAndItem() {
    itemInfoList = MySqlite::catalogue()->getAllItemInfo();
    browseStoryIdList = MySqlite::user()->getAllBrowseStoryId(ownUid());
}

void CommentLayer::addBackGround() {
    bgSprite = panel_->add(makeSprite("ranklistbg.png"), kPanelPosition);
    addRibbon(bgSprite, "commentlabel.png");
    bgSprite->add(makeNineSlice("bluetitle.png", kTitleBand), kTitlePosition);
    bgSprite->add(makeLabel(Text::commentsTitle, kTitleStyle), kTitlePosition);
    // An empty node of its own for the pane, so that clearing the pane with removeAllChildren
    // leaves the ribbon, title, tabs and lists in place.
    commentInfoNode = bgSprite->add(Node::create(), {});
}

void CommentLayer::addMenu() {
    tabs_ = bgSprite->add(SideTabs::create([this](int mode) { switchTab(static_cast<Mode>(mode)); }), {});
    tabs_->addTab(toInt(Mode::Sent), Text::tabCommentsSent, {kTabX, kSentTabY});
    tabs_->addTab(toInt(Mode::Received), Text::tabCommentsReceived, {kTabX, kReceivedTabY});
    Menu* menu = addMenuTo(bgSprite, 1);
    nextButton = addButton(menu, kNextRowPicture, kNextPosition, [this] { nextCallback(); });
    // Hidden until updateNextButton finds a row after the chosen one.
    nextButton->setVisible(false);
    addCloseButton(menu, Rect{{}, bgSprite->getContentSize()}, [this] { close(); });
}

void CommentLayer::addTables() {
    // The callbacks copy isReceived and mode, because they run long after makeList has returned.
    // The list is passed by address, so that the table goes on following the member vector when it
    // is refilled.
    const auto makeList = [this](const std::vector<CommentInfo>* list, Mode mode) {
        const bool isReceived = mode == Mode::Received;
        auto* table = bgSprite->add(
            ListView::create(kListSize, kRowHeight, list,
                             [this, isReceived](Node* row, int index) { buildRow(row, index, isReceived); }),
            kListPosition);
        table->onRowTapped = [this, mode](int index) { rowTapped(mode, index); };
        return table;
    };
    sendTable = makeList(&sendCommentList, Mode::Sent);
    receiveTable = makeList(&receiveCommentList, Mode::Received);
    receiveTable->setVisible(false);
    sendTable->setEmptyNote("emptycomments.png", Text::noCommentsSent);
}

// The two replies may come in either order. Each handler therefore fills only its own list, and
// draws in the shared pane only if its own tab is the one shown.
void CommentLayer::getCommentDataFromServer() {
    NetworkUtil* network = NetworkUtil::getInstance();
    network->getCommentListByStoryUid(ownUid());
    network->getCommentListBySendUid(ownUid());
}

// The tabs hold the only record of which list is shown; nothing else here keeps a copy that could
// differ.
CommentLayer::Mode CommentLayer::getMode() const {
    return static_cast<Mode>(tabs_->getMode());
}

ListView* CommentLayer::tableOf(Mode mode) const {
    return mode == Mode::Sent ? sendTable : receiveTable;
}

// Returned by reference so that Selection can change it in place. The row with index 2 is stored
// as 3.
int& CommentLayer::selectionOf(Mode mode) {
    return mode == Mode::Sent ? sendChooseIndex : receiveChooseIndex;
}

int CommentLayer::rowCount(Mode mode) const {
    return static_cast<int>((mode == Mode::Sent ? sendCommentList : receiveCommentList).size());
}

// The sent list

void CommentLayer::getSendCommentListSuccess(const std::vector<CommentInfo>& comments) {
    if (comments.empty()) {
        // The list counts its rows again, and so shows that there are none yet.
        sendTable->reloadData();
        return Global::removeWaitTip();
    }
    sendCommentList = comments;
    // Asks for the pictures ahead of the rows; the results are not used here. An empty uid is
    // passed over.
    for (const CommentInfo& comment : sendCommentList) {
        if (comment.type == CommentType::Rating && !comment.receiveCommentUid.empty()) {
            headList.get(comment.receiveCommentUid);
        } else if (comment.type == CommentType::OnStory && !comment.receiveStoryUid.empty()) {
            headList.get(comment.receiveStoryUid);
        }
    }
    // The total is fixed now, as the list can shrink during the walk. Count is the number of
    // replies had, index the comment now waiting. With A, B and C, where B's story fails, they go
    // 1 and 1 after A, 2 and 1 after B is erased, 3 and 2 after C, and the walk ends.
    sendStoryTotal = static_cast<int>(sendCommentList.size());
    sendStoryCount = 0;
    sendStoryIndex = 0;
    // Lets the story replies through; outside the walk both handlers drop them.
    isWalking_ = true;
    askSendStory();
}

void CommentLayer::getSendCommentListFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::sentCommentsFailed);
}

// One story at a time, so that each reply belongs to the comment that waits for it.
void CommentLayer::askSendStory() {
    // The count decides when the walk is over; the index test guards the subscript into a list
    // that may have lost comments.
    if (sendStoryCount < sendStoryTotal && sendStoryIndex < sendCommentList.size())
        return NetworkUtil::getInstance()->getStoryInfoById(sendCommentList[sendStoryIndex].receiveStoryId);
    isWalking_ = false;
    // The walk may have removed every comment, and then there is no first one to choose.
    if (!sendCommentList.empty()) {
        sendChooseIndex = 1;
        if (getMode() == Mode::Sent) {
            const CommentInfo first = sendCommentList.front();
            showCommentInfo(first, getStoryDataFromSendStoryList(first.receiveStoryId), false);
        }
    }
    // Only now are the rows rebuilt, since they need the stories just fetched and some comments
    // may have gone.
    sendTable->reloadData();
    Global::removeWaitTip();
}

void CommentLayer::getSendStoryInfoSuccess(const StoryInfo& story) {
    if (!isWalking_) return;
    sendStoryList.push_back(story);
    ++sendStoryCount;
    // The comment keeps its place, so the index moves on to the next one.
    ++sendStoryIndex;
    askSendStory();
}

// A comment on a story that can't be had goes; a rating stays without one.
void CommentLayer::getSendStoryInfoFail() {
    if (!isWalking_) return;
    if (sendStoryIndex < sendCommentList.size() && sendCommentList[sendStoryIndex].type == CommentType::OnStory) {
        // Erasing moves the following comment into this place, so the index must stay; advancing
        // it would skip that comment.
        sendCommentList.erase(sendCommentList.begin() + static_cast<std::ptrdiff_t>(sendStoryIndex));
    } else {
        ++sendStoryIndex;
    }
    // A failure is a reply too. Were it not counted, the count would fall short of the total.
    ++sendStoryCount;
    askSendStory();
}

// Two comments on one story put it into the list twice, and the first match serves both. Without a
// match the result is a default StoryInfo, as for a rating whose story could not be had.
CommentLayer::StoryInfo CommentLayer::getStoryDataFromSendStoryList(const std::string& storyId) const {
    const auto story = std::ranges::find(sendStoryList, storyId, &StoryInfo::storyId);
    return story == sendStoryList.end() ? StoryInfo() : *story;
}

// The received list

void CommentLayer::getReceiveCommentListSuccess(const std::vector<CommentInfo>& comments) {
    receiveCommentList = comments;
    receiveStoryList.clear();
    {
        // The inner block ends the life of the database handle before the table is redrawn.
        const auto database = MySqlite::user();
        // The walk goes over the argument, not the member: removeObjFromReceiveList erases from
        // receiveCommentList, which would invalidate iterators into it.
        for (auto comment = comments.rbegin(); comment != comments.rend(); ++comment) {
            if (!comment->sendUid.empty()) headList.get(comment->sendUid);
            // A rating needs no story and so stays in the list without a lookup.
            if (comment->type != CommentType::OnStory) continue;
            // Only the stories on the device are the user's own to show.
            if (database->haveStory(comment->receiveStoryId)) {
                receiveStoryList.push_back(database->getStoryInfo(comment->receiveStoryId));
            } else {
                removeObjFromReceiveList(comment->commentId);
            }
        }
    }
    // Chosen after the removals, so 1 is the first comment that is left.
    receiveChooseIndex = receiveCommentList.empty() ? 0 : 1;
    receiveTable->reloadData();
    // Shown at once when the user has already turned to it.
    if (getMode() == Mode::Received) showSelected();
}

void CommentLayer::getReceiveCommentListFail() {
    Global::showInfo(Text::receivedCommentsFailed);
}

// Removes the first comment with this id; an unknown id changes nothing.
void CommentLayer::removeObjFromReceiveList(const std::string& commentId) {
    const auto comment = std::ranges::find(receiveCommentList, commentId, &CommentInfo::commentId);
    if (comment != receiveCommentList.end()) receiveCommentList.erase(comment);
}

CommentLayer::StoryInfo CommentLayer::getStoryDataFromReceiveStoryList(const std::string& storyId) const {
    const auto story = std::ranges::find(receiveStoryList, storyId, &StoryInfo::storyId);
    return story == receiveStoryList.end() ? StoryInfo() : *story;
}

// Choosing

void CommentLayer::switchTab(Mode mode) {
    sendTable->setVisible(mode == Mode::Sent);
    receiveTable->setVisible(mode == Mode::Received);
    // showSelected asks the tabs for the mode instead of being told it, so they must already hold
    // the new one when they call here.
    showSelected();
}

// The chosen comment of the shown tab, or nothing.
void CommentLayer::showSelected() {
    const Mode mode = getMode();
    const int selection = selectionOf(mode);
    // Besides 0 for none, this catches a selection beyond the end, such as 3 with two rows left,
    // before it is used as a subscript below.
    if (selection == 0 || selection > rowCount(mode)) {
        commentInfoNode->removeAllChildren();
        nextButton->setVisible(false);
        return;
    }
    if (mode == Mode::Sent) {
        const CommentInfo comment = sendCommentList[selection - 1];
        showCommentInfo(comment, getStoryDataFromSendStoryList(comment.receiveStoryId), false);
    } else {
        const CommentInfo comment = receiveCommentList[selection - 1];
        showCommentInfo(comment, getStoryDataFromReceiveStoryList(comment.receiveStoryId), true);
    }
    updateNextButton(mode);
}

void CommentLayer::updateNextButton(Mode mode) {
    nextButton->setVisible(Selection::hasNext(selectionOf(mode), rowCount(mode)));
}

void CommentLayer::rowTapped(Mode mode, int index) {
    Global::playButtonEffect();
    if (Selection::choose(tableOf(mode), selectionOf(mode), index)) showSelected();
    // Also done when the choice has not changed, so the button follows the present number of rows.
    updateNextButton(mode);
}

void CommentLayer::nextCallback() {
    const Mode mode = getMode();
    // With no further row the pane is left as it is.
    if (!Selection::next(tableOf(mode), selectionOf(mode), rowCount(mode))) return;
    showSelected();
}

// Rows

void CommentLayer::buildRow(Node* row, int index, bool isReceived) {
    // The list is chosen by the table that the row belongs to, not by the tab shown, because the
    // hidden table is reloaded too.
    const CommentInfo& comment = (isReceived ? receiveCommentList : sendCommentList)[index];
    // Selections count from 1 and rows from 0: row 0 is highlighted when the selection is 1.
    addSideListRowGround(row, row->getContentSize(), (isReceived ? receiveChooseIndex : sendChooseIndex) == index + 1);
    if (comment.type == CommentType::Rating) {
        // As in the pane, a rating is shown by its other party: the sender if received, the
        // addressee if sent.
        const std::string& uid = isReceived ? comment.sendUid : comment.receiveCommentUid;
        const std::string& name = isReceived ? comment.sendName : comment.receiveName;
        row->add(RollingLabel::create(name, kRowNameWidth, 46, kNameColor), kRowNamePosition);
        row->add(makeHeadPicture(headList.get(uid)), kRowPictureCenter);
    } else if (comment.type == CommentType::OnStory) {
        const StoryInfo story = isReceived ? getStoryDataFromReceiveStoryList(comment.receiveStoryId)
                                           : getStoryDataFromSendStoryList(comment.receiveStoryId);
        row->add(RollingLabel::create(story.storyName, kRowNameWidth, 46, kNameColor), kRowNamePosition);
        row->add(StoryCover::create(story, kRowCoverSize), kRowPictureCenter);
    }
    // Every row gets its time, even one whose type matches neither branch and so has no name or
    // picture.
    row->add(makeLabel(comment.createTime, kTimeStyle), kRowTimePosition);
    addNamePlate(row);
}
