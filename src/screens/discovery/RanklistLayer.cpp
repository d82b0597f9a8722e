/*
 * Fetches four rankings of stories together, fills one table for each and shows the selected story
 * in a panel beside them. Replies leave their stories in shared lists of UserInfo; takeDelivered
 * moves them to lists_, which the tables read directly. Nothing is shown before the fourth answer
 * counted by replyCount_, and later replies are further pages of one ranking. lists_, tables_ and
 * selected_ share one index, the ranking's number. Rows are built from lists_, selected_,
 * likedIds_ and browsedIds_, so a change goes into these first and a reload follows.
 */
#include "screens/discovery/RanklistLayer.h"

#include <algorithm>

#include "items/StoryCover.h"
#include "model/Counts.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/discovery/StoryFacts.h"
#include "screens/discovery/StoryListFrame.h"
#include "screens/playback/PlayStory.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/RollingLabel.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"
#include "ui/SideTabs.h"

namespace {

using namespace StoryListFrame;

// The tabs stand behind the panel's left edge, a little smaller than those of the social screens.
constexpr float kTabX = -90;
constexpr float kTabScale = 0.85f;

using Ranking = RanklistLayer::Ranking;

// The content offset that a table must pass before askNextPage fetches more: at 20 nothing happens
// yet.
constexpr float kPullToPage = 20;

constexpr Color kLabelBlue{0, 135, 181};
constexpr TextStyle kRowStyle = TextStyle{40, kLabelBlue}.left();
// The title and the figures beneath it end before the like button, which stands inside the row's ground.
constexpr float kTextX = 330;
// From kTextX at 330 the title may reach 530, which is 55 short of the like button's position at
// 585.
constexpr float kTitleWidth = 200;
constexpr Vec2 kLikePosition{585, kRowMiddle};
constexpr float kSmallestTitleSize = 30;
constexpr const char* kMedals[] = {"first.png", "silver.png", "bronze.png"};

struct Tab {
    Ranking ranking;
    TextId name;
    float y;
};
// The order must be that of Ranking: addTab numbers the tabs by their place here, while show() is
// given the ranking's own number.
constexpr Tab kTabs[] = {
    {Ranking::Best, Text::tabRankBest, 780},
    {Ranking::Liked, Text::tabRankLiked, 565},
    {Ranking::Newest, Text::tabRankNewest, 350},
    {Ranking::Rewarded, Text::tabRankRewarded, 135},
};

}  // namespace

const char* RanklistLayer::typeOf(Ranking ranking) {
    switch (ranking) {
        case Ranking::Best: return RankType::kNominate;
        case Ranking::Liked: return RankType::kUpNum;
        case Ranking::Newest: return RankType::kUpdateTime;
        case Ranking::Rewarded: return RankType::kReward;
    }
    // The switch has no default, so that a compiler can warn of a ranking added without its case.
    // A value outside the four counts as Best.
    return RankType::kNominate;
}

// Gives the shared list itself, not a copy: callers clear it in place.
std::vector<RanklistLayer::StoryInfo>& RanklistLayer::deliveredOf(Ranking ranking) {
    UserInfo* user = UserInfo::getInstance();
    switch (ranking) {
        case Ranking::Best: return user->rankNominateList;
        case Ranking::Liked: return user->rankUpNumList;
        case Ranking::Newest: return user->rankUpdateTimeList;
        case Ranking::Rewarded: return user->rankRewardList;
    }
    return user->rankNominateList;
}

// background_ must exist before the menu and the tables are added to it. The wait overlay stays
// until the fourth answer takes it down, in initRanklist or requestFail.
RanklistLayer::RanklistLayer() : PanelLayer(Backdrop::BlurredHub) {
    Global::getWaitTip();
    scheduleOnce(
        "first pages", [this](float) { requestDataFromServer(); }, kFirstRequestSeconds);
    const UserInfo* user = UserInfo::getInstance();
    catalogue_ = MySqlite::catalogue()->getAllItemInfo();
    likedIds_ = MySqlite::user()->getAllUpStory(user->uid);
    browsedIds_ = MySqlite::user()->getAllBrowseStoryId(user->uid);
    addBackGround();
    addMenu();
    addRankingList();
}

// The shared lists outlive this screen. Stories that a reply left there untaken could otherwise
// turn up in the next one opened.
RanklistLayer::~RanklistLayer() {
    for (const Tab& tab : kTabs) deliveredOf(tab.ranking).clear();
}

void RanklistLayer::addBackGround() {
    background_ = panel_->add(makeSprite("ranklistbg.png"), kBackgroundPosition);
    addRibbon(background_, "ranklabel.png");
    background_->add(makeNineSlice(kTitleBand, kTitleBandSize), kTitlePosition);
    title_ = background_->add(makeLabel(Text::tabRankBest, kTitleStyle), kTitlePosition);
    detailHolder_ = background_->add(Node::create());
}

void RanklistLayer::addMenu() {
    tabs_ = background_->add(SideTabs::create([this](int i) { chooseTab(kTabs[i].ranking); }, kTabScale), {}, -1);
    for (int i = 0; const Tab& tab : kTabs) tabs_->addTab(i++, tab.name, {kTabX, tab.y});
    tabs_->show(index(current_));
    nextButton_ = addButton(background_, kNextRowPicture, kNextPosition, [this] { nextCallback(); });
    nextButton_->setVisible(false);
    addCloseButton(background_, [this] { close(); });
}

void RanklistLayer::addRankingList() {
    for (const Tab& tab : kTabs) {
        const Ranking ranking = tab.ranking;
        // The table holds the address of its list, so stories are added to that vector in place
        // and the table is reloaded afterwards.
        auto* table = ListView::create(kListSize, kRowSize.height, &lists_[index(ranking)],
                                       [this, ranking](Node* row, int i) { buildRow(ranking, row, i); });
        // The table counts rows from 0, selected_ from 1.
        table->onRowTapped = [this](int row) { selectRow(row + 1); };
        table->onScroll = [this] { askNextPage(); };
        table->setVisible(ranking == current_);
        tables_[index(ranking)] = background_->add(table, kListPosition);
        table->setShowsWholeRowsAtRest(true);
        addScrollHint(table);
    }
}

// Loading

void RanklistLayer::requestDataFromServer() {
    // The 0 is the number of stories already held; askNextPage passes the real count.
    for (const Tab& tab : kTabs) NetworkUtil::getInstance()->userTop(typeOf(tab.ranking), 0);
}

// The first three replies are only counted, while their stories wait in deliveredOf. The fourth
// fills the rankings at once, and any after it is a page for applyPage.
void RanklistLayer::storiesArrived(Ranking ranking) {
    ++replyCount_;
    if (replyCount_ == kRankingCount) return initRanklist();
    if (replyCount_ > kRankingCount) applyPage(ranking);
}

// A refusal counts as an answer too, so a ranking without stories does not hold up the others.
// Once the first four are in, it only frees isLoading_ for the next pull.
void RanklistLayer::storiesRefused(Ranking) {
    isLoading_ = false;
    if (++replyCount_ == kRankingCount) initRanklist();
}

void RanklistLayer::requestFail(Ranking) {
    isLoading_ = false;
    if (++replyCount_ != kRankingCount) return;
    // Without all four the screen shows none.
    Global::removeWaitTip();
    Global::showInfo(Text::rankingsFailed);
}

// Appends, so it serves the first page and the later ones alike. Entries without a uid are
// dropped, and the shared list is emptied so that no story is taken twice.
void RanklistLayer::takeDelivered(Ranking ranking) {
    auto& list = lists_[index(ranking)];
    for (const StoryInfo& story : deliveredOf(ranking)) {
        if (story.uid.empty()) continue;
        list.push_back(story);
        heads_.get(story.uid);
    }
    deliveredOf(ranking).clear();
}

void RanklistLayer::initRanklist() {
    isLoading_ = false;
    for (const Tab& tab : kTabs) {
        takeDelivered(tab.ranking);
        // A ranking with stories starts on its first row; an empty one keeps 0. This comes before
        // the reload because buildRow marks the row from selected_.
        if (!lists_[index(tab.ranking)].empty()) selected_[index(tab.ranking)] = 1;
    }
    if (selected_[index(current_)] > 0) showStoryInfo(lists_[index(current_)].front());
    for (ListView* table : tables_) table->reloadData();
    Global::removeWaitTip();
}

// A page goes to the ranking that asked for it, whichever tab is shown now.
void RanklistLayer::applyPage(Ranking ranking) {
    takeDelivered(ranking);
    tables_[index(ranking)]->reloadKeepingPlace();
    // The new page can bring the Next button back: with row 20 of 20 selected it was hidden, and
    // with 40 stories it shows again.
    if (ranking == current_) showSelection();
    isLoading_ = false;
}

void RanklistLayer::askNextPage() {
    // isLoading_ is shared by the four rankings, so one page is under way at a time, whichever tab
    // asked for it.
    if (isLoading_ || replyCount_ < kRankingCount) return;
    ListView* table = tables_[index(current_)];
    const int count = static_cast<int>(lists_[index(current_)].size());
    if (table->getContentOffset().y <= kPullToPage || count >= kPageLimit) return;
    deliveredOf(current_).clear();
    NetworkUtil::getInstance()->userTop(typeOf(current_), count);
    isLoading_ = true;
}

// Tabs and selection

void RanklistLayer::chooseTab(Ranking ranking) {
    if (ranking == current_) return;
    tabs_->show(index(ranking));
    for (const Tab& tab : kTabs) {
        tables_[index(tab.ranking)]->setVisible(tab.ranking == ranking);
        if (tab.ranking == ranking) setText(title_, tab.name, kTitleStyle);
    }
    // Must change before showSelection, which reads it. The row chosen earlier in this tab is then
    // shown again.
    current_ = ranking;
    const int selected = selected_[index(ranking)];
    if (selected > 0) {
        showStoryInfo(lists_[index(ranking)][selected - 1]);
    } else {
        detailHolder_->removeAllChildren();
    }
    showSelection();
}

void RanklistLayer::showSelection() {
    const int selected = selected_[index(current_)];
    nextButton_->setVisible(selected > 0 && selected < static_cast<int>(lists_[index(current_)].size()));
}

// The row counts from 1 and must lie within the list; the callers see to that. Choosing the
// selected row again does not rebuild the detail.
void RanklistLayer::selectRow(int row) {
    const int i = index(current_);
    if (row != selected_[i]) {
        selected_[i] = row;
        showStoryInfo(lists_[i][row - 1]);
        tables_[i]->reloadKeepingPlace();
    }
    showSelection();
}

void RanklistLayer::nextCallback() {
    const int i = index(current_);
    if (selected_[i] >= static_cast<int>(lists_[i].size())) return;
    // selectRow raises selected_[i], so the row to scroll to is read after it: from row 3, row 4
    // is selected and scrollToRow gets 3.
    selectRow(selected_[i] + 1);
    // The row may lie below the view, or have been scrolled out of it.
    tables_[i]->scrollToRow(selected_[i] - 1);
}

void RanklistLayer::showStoryInfo(const StoryInfo& story) {
    detailHolder_->removeAllChildren();
    detailHolder_->add(ShowStoryLayer::create(story, catalogue_, heads_.get(story.uid)));
}

void RanklistLayer::handBrowseListTo(PlayStory& player) {
    // browsedIds_ is lent by address, so an id added through it turns the row grey when the row is
    // next built. The address holds only as long as this screen.
    std::vector<MyTableView*> tables(tables_.begin(), tables_.end());
    player.setBrowseListAndTable(this, &browsedIds_, tables);
}

// Rows

void RanklistLayer::buildRow(Ranking ranking, Node* row, int i) {
    const StoryInfo& story = lists_[index(ranking)][i];
    const bool isBrowsed = isBrowseStory(story.storyId);
    const Color labelColor = isBrowsed ? Palette::kGrey : kLabelBlue;
    const TextStyle style = kRowStyle.colored(labelColor);
    addSideListRowGround(row, kRowSize, selected_[index(ranking)] == i + 1);

    // Rows 0 to 2 get a medal; row 3 is the first with a figure, "4".
    if (i < static_cast<int>(std::size(kMedals))) {
        row->add(makeSprite(kMedals[i]), {70, kRowMiddle});
    } else {
        row->add(makeLabel(std::to_string(i + 1), TextStyle{46, labelColor}.outlined(kWhite, 3).fit(100)),
                 {70, kRowMiddle});
    }
    // The title ends before the like button; a long one shrinks first, so that most are read whole.
    row->add(RollingLabel::create(story.storyName, kTitleWidth, 46, isBrowsed ? Palette::kGrey : kNameBlue,
                                  kSmallestTitleSize),
             {kTextX + kTitleWidth / 2, 110});
    row->add(StoryCover::create(story, kCoverSize), {235, kRowMiddle});
    switch (ranking) {
        case Ranking::Best:
        case Ranking::Liked:
            // The caption may fill 130 of the 140 before the figure and the figure 70, so the pair
            // ends by 540. The rewards below, with 140 of 150 and then 60, end at the same place.
            row->add(makeLabel(Text::rankLikesCaption + ":", style.fit(130)), {kTextX, 55});
            row->add(makeLabel(std::to_string(story.upNum), style.fit(70)), {kTextX + 140, 55});
            break;
        case Ranking::Newest:
            row->add(makeLabel(StoryFacts::dateOf(story.updateTime), style.fit(kTitleWidth)), {kTextX, 55});
            break;
        case Ranking::Rewarded:
            row->add(makeLabel(Text::rankRewardsCaption + ":", style.fit(140)), {kTextX, 55});
            row->add(makeLabel(std::to_string(story.rewardTimes), style.fit(60)), {kTextX + 150, 55});
            break;
    }
    addNamePlate(row);
    // The callback keeps its own copy of the story, since a page added to the list may move its
    // elements.
    auto* like = addButton(row, "up01.png", kLikePosition, [this, story] { upStoryCallback(story); });
    like->setDisabledColor(Palette::kGrey);
    like->setEnabled(!isUpStoryId(story.storyId));
}

bool RanklistLayer::isBrowseStory(const std::string& storyId) const {
    return std::ranges::find(browsedIds_, storyId) != browsedIds_.end();
}

bool RanklistLayer::isUpStoryId(const std::string& storyId) const {
    return std::ranges::find(likedIds_, storyId) != likedIds_.end();
}

// Likes

void RanklistLayer::upStoryCallback(const StoryInfo& story) {
    const UserInfo* user = UserInfo::getInstance();
    // Both refusals come before the overlay goes up; after it, they would leave the screen
    // covered.
    if (user->isVisitor()) return Global::showInfo(Text::visitorCannotLike);
    if (user->isBlackUser == 1) return Global::showInfo(Text::blockedFromLikes);
    // One like at a time: the busy overlay holds the screen until the reply.
    Global::getWaitTip();
    // The reply says only whether the like succeeded, so the story is kept here. A storyId that is
    // not empty also marks a like as pending.
    likedStory_ = story;
    NetworkUtil::getInstance()->saveUpInfo({.storyId = story.storyId, .uid = story.uid, .upUid = user->uid});
}

void RanklistLayer::upStoryResult(bool isLiked) {
    // Only the answer to a like of this screen counts.
    if (likedStory_.storyId.empty()) return;
    Global::removeWaitTip();
    if (!isLiked) {
        likedStory_ = {};
        return Global::showInfo(Text::likeFailed);
    }
    // Taking the id out ends the pending like, so a second answer stops at the first check. upNum
    // stays behind for the lines below.
    const std::string storyId = std::exchange(likedStory_.storyId, {});
    // Must come before the id joins likedIds_, or every like would end here.
    if (isUpStoryId(storyId)) return;
    likedStory_.upNum = Global::oneMore(likedStory_.upNum);
    MySqlite::user()->insertUpStory(storyId, UserInfo::getInstance()->uid);
    upStoryAddOne(storyId);
    likedIds_.push_back(storyId);
    for (ListView* table : tables_) table->reloadKeepingPlace();
    // The reload rebuilds the rows but not the detail panel, so the panel gets the new figure
    // directly. The id goes along because the panel may show another story than the liked one.
    if (auto* panel = UserInfo::getInstance()->showStoryLayer.get()) panel->setUpNum(storyId, likedStory_.upNum);
    Global::showInfo(Text::liked);
}

// A story can stand in several rankings, so each list is searched and its first match raised.
void RanklistLayer::upStoryAddOne(const std::string& storyId) {
    for (auto& list : lists_) {
        const auto story = std::ranges::find(list, storyId, &StoryInfo::storyId);
        if (story != list.end()) story->upNum = Global::oneMore(story->upNum);
    }
}

REGISTER_SCREEN(RanklistLayer, {.open = openLayer<RanklistLayer>});
