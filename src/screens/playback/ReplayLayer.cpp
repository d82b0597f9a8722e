/*
 * Fills the three shelves, draws their covers in two columns and keeps the right page in step with
 * the chosen story. Opening a shelf gathers its stories, chooses the first, rebuilds the rows and
 * then shows the page; stories() picks the list that all of these steps read. Later replies change
 * a list and go through refresh(), which finds the chosen story again by its id, as its index may
 * have shifted. The friends are asked for first and the user's stories after them, because the
 * merge needs the friends.
 */
#include "screens/playback/ReplayLayer.h"

#include <algorithm>

#include "items/StoryCover.h"
#include "model/ReadStoryLink.h"
#include "protocol/NetworkUtil.h"
#include "screens/editor/choosers/CreativeTipLayer.h"
#include "screens/playback/StoryDetailPage.h"
#include "storage/MySqlite.h"
#include "storage/StoryMerge.h"
#include "ui/EmptyNote.h"
#include "ui/GuideLayer.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"

namespace {

using Button = StoryDetailPage::Button;
using Shelf = ReplayLayer::Shelf;

constexpr Vec2 kBookPosition{1020, 530};
constexpr Vec2 kRightPageFoot{1425, 0};

// The house's side tabs, out of the book's left edge under its cover, one under the other.
constexpr Vec2 kFirstTabPosition{86, 850};
constexpr float kTabSpacing = 200;
constexpr float kTabScale = 0.8f;

constexpr int kColumns = 2;
constexpr Size kTileSize{366, 272};
// Three whole rows of cards at rest, in the middle of the room that the left page has for them.
constexpr float kPageFoot = 100;
constexpr float kPageRoom = 870;
constexpr int kRowsInView = 3;
constexpr Size kListSize{kTileSize.width * kColumns, kTileSize.height* kRowsInView};
// The list is 3 * 272 = 816 high, which leaves 54 of the 870 free, so it starts at 100 + 27 = 127.
constexpr Vec2 kListPosition{250, kPageFoot + (kPageRoom - kListSize.height) / 2};
constexpr Size kCoverSize{288, 162};
constexpr Vec2 kCoverPosition{183, 180};
// Under its cover, a card's name takes two lines where one is too short, at the size of every other card's name.
constexpr TextStyle kTileNameStyle = TextStyle{30}.wrap(kCoverSize.width).fit(kCoverSize.width, 76);
constexpr float kTileNameY = 56;

struct Tab {
    Shelf shelf;
    const char* symbol;
    TextId caption;
    TextId emptyNote;
    std::string_view emptyPicture;
};

constexpr Tab kTabs[] = {
    {Shelf::Own, "mybooksymbolown.png", Text::shelfOwn, Text::noOwnStories, "emptybook.png"},
    {Shelf::Bought, "mybooksymbolbought.png", Text::bought, Text::noBoughtStories, "emptybook.png"},
    {Shelf::History, "mybooksymbolseen.png", Text::shelfHistory, Text::noBrowsedStories, "emptybook.png"},
};

// Null means that the card carries no badge. Any status not named here shows as waiting.
const char* statusBadge(StoryStatus status) {
    switch (status) {
        case StoryStatus::OnDevice: return nullptr;
        case StoryStatus::Passed: return "mybookpassed.png";
        case StoryStatus::Rejected: return "mybookrejected.png";
        default: return "mybookwaiting.png";
    }
}

// The card is 14 narrower and 10 lower than its tile, which makes the gaps between neighbours; the
// list itself adds none.
Node* makeTile(const Record::StoryInfo& story, bool isChosen, bool showsStatus) {
    auto* tile = Node::create();
    tile->setContentSize(kTileSize);
    const Size cardSize{kTileSize.width - 14, kTileSize.height - 10};
    tile->add(makeNineSlice(isChosen ? "mybookchosen.png" : "setcellbg.png", cardSize), tile->getCenter());
    tile->add(StoryCover::create(story, kCoverSize), kCoverPosition);
    tile->add(makeLabel(story.storyName, kTileNameStyle), {kCoverPosition.x, kTileNameY});
    if (const char* badge = showsStatus ? statusBadge(story.status) : nullptr) tile->add(makeSprite(badge), {50, 228});
    return tile;
}

bool isPictureBookReading(const Record::StoryInfo& story) {
    // The link may fail to parse, so it is tested before its type is read.
    const auto link = ReadStoryLink::parse(story.storyInfo);
    return story.type == StoryType::ReadAloud && link && link->type == ReadStoryType::PictureBookToRead;
}

}  // namespace

REGISTER_SCREEN(ReplayLayer, {.open = openLayer<ReplayLayer>});

ReplayLayer::ReplayLayer() : PanelLayer(Backdrop::BlurredHub) {
    addTabs();
    panel_->add(makeSprite("mybook/open.png"), kBookPosition);
    // Rounds up, so that an odd last story gets a row: 5 stories give (5 + 1) / 2 = 3 rows. It is
    // called for the shelf open at that moment, not for the one open when the list was made.
    const auto countRows = [this] { return (static_cast<int>(stories().size()) + kColumns - 1) / kColumns; };
    list_ = ListView::create(kListSize, kTileSize.height, countRows, std::bind_front(&ReplayLayer::buildRow, this));
    panel_->add(list_, kListPosition);
    // Between the two cards of the last row, where no card's word lies.
    addScrollHint(list_, {-kTileSize.width + 34, 0});
    emptyNote_ = panel_->add(Node::create(), kListPosition + kListSize.center());
    page_ = panel_->add(StoryDetailPage::create(), kRightPageFoot);
    addCloseButton(panel_, kWholeScreenFrame, [this] { close(); });
    editorHolder_ = add(Node::create(), {}, 1);

    // Must follow the making of the tabs, list, note and page, since opening a shelf uses all
    // four.
    openShelf(Shelf::Own);
    NetworkUtil::getInstance()->friendList(UserInfo::getInstance()->uid);
}

void ReplayLayer::onEnter() {
    PanelLayer::onEnter();
    offerGuides();
}

void ReplayLayer::addTabs() {
    // A touch on the open shelf's tab reads that shelf again.
    tabs_ = panel_->add(SideTabs::create([this](int shelf) { openShelf(static_cast<Shelf>(shelf)); }, kTabScale));
    tabs_->setReopens(true);
    float y = kFirstTabPosition.y;
    // The tabs stand at heights 850, 650 and 450.
    for (const Tab& look : kTabs) {
        tabs_->addTab(static_cast<int>(look.shelf), look.caption, {kFirstTabPosition.x, y}, look.symbol);
        y -= kTabSpacing;
    }
}

// The stories and chosenIndex_ must be set before the list reloads, because building the rows
// reads both.
void ReplayLayer::openShelf(Shelf shelf) {
    shelf_ = shelf;
    tabs_->show(static_cast<int>(shelf));
    if (shelf == Shelf::Own)
        ownStories_ = MySqlite::user()->getAllStoryInfoWithoutReadStory(UserInfo::getInstance()->uid);
    if (shelf == Shelf::Bought) fetchBoughtStories();
    if (shelf == Shelf::History) readHistory();
    chosenIndex_ = 0;
    list_->reloadData();
    showChosenStory();
}

void ReplayLayer::initStoryList() {
    auto stories = MySqlite::user()->getAllStoryInfoWithoutReadStory(UserInfo::getInstance()->uid);
    // An unchanged list leaves the page and its buttons untouched.
    if (stories == ownStories_) return;
    ownStories_ = std::move(stories);
    // With another shelf open the new list just waits in ownStories_.
    if (shelf_ == Shelf::Own) refresh();
}

// What failed to come is asked for again the next time that the shelf is opened.
void ReplayLayer::fetchBoughtStories() {
    // The counter holds the replies still to come. While it is above 0, opening the shelf again
    // must not ask twice for the same stories.
    if (awaitedBoughtStories_ > 0) return;
    for (const auto& purchase : MySqlite::user()->getAllBuyStoryInfoList(UserInfo::getInstance()->uid)) {
        if (purchase.type != BuyType::Single) continue;
        // Stories that have already come stay in boughtStories_, so a later opening asks just for
        // the ones still lacking.
        if (std::ranges::count(boughtStories_, purchase.storyId, &StoryInfo::storyId)) continue;
        NetworkUtil::getInstance()->getStoryInfoByIdOther(purchase.storyId);
        ++awaitedBoughtStories_;
    }
}

void ReplayLayer::getBuyStoryInfoSuccess(const StoryInfo& story) {
    // A reply that arrives when none is awaited is dropped, which also keeps the counter from
    // falling below 0.
    if (awaitedBoughtStories_ == 0) return;
    boughtStories_.push_back(story);
    // The shelf is redrawn once, at the last reply: of three requests the first two only lower the
    // counter to 2 and 1.
    if (--awaitedBoughtStories_ == 0 && shelf_ == Shelf::Bought) refresh();
}

// A failure counts as a reply too. Otherwise one lost story would leave the shelf loading and
// block further requests.
void ReplayLayer::getBuyStoryInfoFail() {
    if (awaitedBoughtStories_ > 0 && --awaitedBoughtStories_ == 0 && shelf_ == Shelf::Bought) refresh();
}

// An entry holds only enough for a cover; the story itself is fetched when it is played.
void ReplayLayer::readHistory() {
    historyStories_.clear();
    for (const auto& entry : MySqlite::user()->getAllBrowseStoryInfo(UserInfo::getInstance()->uid))
        historyStories_.push_back({.storyId = entry.storyId,
                                   .storyName = entry.storyName,
                                   .storyBgId = entry.storyBgId,
                                   .storyInfo = entry.storyInfo,
                                   .updateTime = entry.browseTime,
                                   .type = entry.storyType,
                                   .designResolution = entry.designResolution,
                                   .imageBookInfo = entry.imageBookInfo});
}

void ReplayLayer::getMyFriendListSuccess(std::vector<Record::UserData> friends) {
    friends_ = std::move(friends);
    NetworkUtil::getInstance()->getMyStoryList(UserInfo::getInstance()->uid);
}

// Goes on with no friends, so that the user's own stories are still asked for.
void ReplayLayer::getMyFriendListFail() {
    getMyFriendListSuccess({});
}

// Updates stories that the device already has; one known only to the server is not added. Copies
// equal to those in ownStories_ are skipped before the database is asked.
void ReplayLayer::getMyStoryListSuccess(const std::vector<StoryInfo>& stories) {
    // The story that is being sent is newer than any list.
    const bool isSending = pendingAction_ == PendingAction::Upload || pendingAction_ == PendingAction::Recommend;
    const auto database = MySqlite::user();
    // All stories of the reply are merged in one transaction, and the shelf is read again only if
    // that succeeded.
    const bool isMerged = database->transact([&] {
        for (const StoryInfo& story : stories) {
            if (isSending && story.storyId == pendingStory_.storyId) continue;
            if (std::ranges::count(ownStories_, story) == 0 && database->haveStory(story.storyId))
                mergeStoryFromServer(story, friends_);
        }
        return true;
    });
    if (isMerged) initStoryList();
    // The merge may have changed a story's status and with it the buttons that a guide can point
    // at.
    offerGuides();
}

void ReplayLayer::getMyStoryListFail() {
    initStoryList();
}

// Returns the shelf's own list, not a copy, so a reference or iterator taken from it must not be
// kept across a change to that list.
const std::vector<Record::StoryInfo>& ReplayLayer::stories() const {
    if (shelf_ == Shelf::Own) return ownStories_;
    return shelf_ == Shelf::Bought ? boughtStories_ : historyStories_;
}

void ReplayLayer::refresh() {
    const auto found = std::ranges::find(stories(), chosen_.storyId, &StoryInfo::storyId);
    const bool isGone = found == stories().end();
    const int last = std::max(static_cast<int>(stories().size()) - 1, 0);
    // If the chosen story is gone, its place passes to the one that moved up, or to the new last
    // one: with index 4 of 5 deleted, index 3 is chosen. An empty shelf gives 0.
    const int index = isGone ? std::min(chosenIndex_, last) : static_cast<int>(found - stories().begin());
    const bool hasMoved = std::exchange(chosenIndex_, index) != index;
    list_->reloadKeepingPlace();
    // The index is turned into a row, so story 5 scrolls to row 2. Without a move the user's
    // scroll position stays.
    if (hasMoved) list_->scrollToRow(index / kColumns);
    // A guide may be pointing at a button of the page.
    if (isGone || *found != chosen_) showChosenStory();
}

void ReplayLayer::buildRow(Node* row, int rowIndex) {
    const int first = rowIndex * kColumns;
    // The last row stops at the number of stories and may hold a single card.
    for (int index = first; index < std::min<int>(first + kColumns, stories().size()); ++index) {
        Node* tile = makeTile(stories()[index], index == chosenIndex_, shelf_ == Shelf::Own);
        // Positions are centres: the first card stands at x 183, the second at 183 + 366 = 549.
        const Vec2 position = kTileSize.center() + Vec2{kTileSize.width * (index - first), 0};
        addButton(row, MyButton::createWithNode(tile), position, [this, index] { choose(index); });
    }
}

void ReplayLayer::choose(int index) {
    if (index == chosenIndex_) return;
    chosenIndex_ = index;
    // The rows are built anew because the chosen card has a different background, and that is
    // decided in buildRow.
    list_->reloadKeepingPlace();
    showChosenStory();
    offerGuides();
}

void ReplayLayer::showChosenStory() {
    emptyNote_->removeAllChildren();
    if (stories().empty()) return showEmptyShelf();
    // A copy, so that refresh() can still compare it after the list has been replaced.
    chosen_ = stories()[chosenIndex_];
    page_->show(chosen_, [this] { playCallback(); });
    // A bought story gets neither set of extra buttons.
    if (shelf_ == Shelf::Own) addOwnStoryButtons(chosen_);
    if (shelf_ == Shelf::History) page_->addAction(Button::Delete, [this] { deleteHistoryStoryCallback(); });
}

void ReplayLayer::showEmptyShelf() {
    // Clears the story shown before, so that nothing later acts on one that is no longer on the
    // shelf.
    chosen_ = {};
    page_->showNoStory();
    // Bought stories arrive one by one, so an empty shelf with replies outstanding is still
    // loading and gets a different note.
    const bool isLoading = shelf_ == Shelf::Bought && awaitedBoughtStories_ > 0;
    // The search cannot miss, since kTabs has an entry for every shelf.
    const TextId note = isLoading ? Text::signInPending : std::ranges::find(kTabs, shelf_, &Tab::shelf)->emptyNote;
    emptyNote_->add(
        makeEmptyNote(isLoading ? "emptybook.png" : std::ranges::find(kTabs, shelf_, &Tab::shelf)->emptyPicture, note));
    // An empty shelf of one's own leads to the first story.
    if (shelf_ != Shelf::Own || isLoading) return;
    addButton(emptyNote_, Text::makeFirstStory, "surebtn01.png", {0, -230}, [this] {
        close();
        beginNewStory(ChooseBgLayer::Mode::Backgrounds);
    });
}

// The buttons follow from the story's type and status. Upload and Recommend exclude each other: a
// passed story can be recommended but not uploaded, a rejected one the reverse.
void ReplayLayer::addOwnStoryButtons(const StoryInfo& story) {
    page_->addStatus(story);
    page_->addAction(Button::Delete, [this] { deleteStoryCallback(); });
    if (story.type == StoryType::Picture || story.type == StoryType::PictureBook || isPictureBookReading(story))
        page_->addAction(Button::Edit, [this] { modifyStoryCallback(); });
    if (story.status == StoryStatus::OnDevice || story.status == StoryStatus::Rejected)
        page_->addAction(Button::Upload, [this] { uploadCallback(); });
    if (story.status == StoryStatus::Passed && story.recommendStatus == RecommendStatus::None)
        page_->addAction(Button::Recommend, [this] { recommendCallback(); });
    if (story.type != StoryType::StorySet) page_->addAction(Button::Share, [this] { shareCallback(); });
}

void ReplayLayer::offerGuides() {
    // Not under a player, the editor, a dialog or another guide: the children are in drawing order, so whatever stands
    // after this one covers it.
    const auto& layers = getParent()->getChildren();
    const auto above = std::ranges::find(layers, this, [](const Strong<Node>& layer) { return layer.get(); });
    // Toasts do not count as cover. If this layer is not among the children, the range is empty
    // and only the panel's visibility decides.
    const bool isCovered = std::any_of(above == layers.end() ? above : above + 1, layers.end(),
                                       [](const Strong<Node>& layer) { return !layer->hasTag(ScreenTag::Toast); }) ||
                           !panel_->isVisible();
    if (shelf_ != Shelf::Own || isCovered || isClosing() || getChildByTag(ScreenTag::Guide)) return;
    // Tried in this order, and the first guide accepted ends the search, so that one guide at most
    // is opened at a time.
    for (const auto& [guide, button] : {std::pair{GuideId::PlayStory, Button::Play},
                                        {GuideId::UploadStory, Button::Upload},
                                        {GuideId::RecommendStory, Button::Recommend}})
        if (offerGuide(this, guide, page_->getButton(button))) return;
}

Node* ReplayLayer::getDeleteButton() const {
    return page_->getButton(Button::Delete);
}

Node* ReplayLayer::getUploadButton() const {
    return page_->getButton(Button::Upload);
}
