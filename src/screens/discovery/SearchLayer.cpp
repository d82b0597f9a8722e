/*
 * Finds stories and users by name and stories by tag, with lists behind four tabs and a detail
 * panel beside them. searchCallback sends a request; the reply's handler fills the tab's list,
 * reloads its table and calls showRow, which marks a row and draws its detail. A user's detail
 * needs a second request, answered by showPlayerInfoSuccess. The tags tab has no selected row: its
 * detail panel holds classifyTable_, which loads page by page. Replies do not name their tab, so
 * the handlers go by current_.
 */
#include "screens/discovery/SearchLayer.h"

#include <algorithm>

#include "items/StoryCover.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/StoryFacts.h"
#include "screens/discovery/StoryListFrame.h"
#include "screens/playback/PlayStory.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/MyEditBox.h"
#include "ui/RollingLabel.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"
#include "ui/SideTabs.h"

namespace {

// The tabs stand behind the panel's left edge, a little smaller than those of the social screens.
constexpr float kTabX = -90;
constexpr float kTabScale = 0.85f;

// Every story of the search plays through the controller, a set too: it fetches the members and lists them.
void playStory(const Record::StoryInfo& story) {
    // While a player is open, a further tap does not put a second one over it.
    if (!hasLayer<PlayStory>()) showLayer(PlayStory::create(story));
}

using Tab = SearchLayer::Tab;

constexpr Vec2 kBackgroundPosition{kWinCenter.x + 50, kWinCenter.y - 60};
using StoryListFrame::kTitlePosition;
using StoryListFrame::kTitleStyle;
constexpr Size kRowSize{660, 170};
// Three whole rows, under the list's heading; the arrow below says when there are more.
constexpr Size kListSize{660, 3 * kRowSize.height};
constexpr float kListTop = 758;
// A list's place is its lower edge, so the height is taken off the top: 758 - 3 * 170 = 248. The
// two lists of the detail panel are placed in the same way.
constexpr Vec2 kListPosition{50, kListTop - kListSize.height};
constexpr float kRowMiddle = kRowSize.height / 2;
constexpr Size kCoverSize{180, 110};
constexpr Size kDetailCoverSize{680, 380};
constexpr Vec2 kDetailCoverPosition{1175, 300};
constexpr Size kPageRowSize{760, 150};
// A user's stories and the stories of the chosen tags, in whole rows under the tops that they had, with the arrow
// below.
constexpr Size kPageSize{760, 2 * kPageRowSize.height};
// 530 - 2 * 150 = 230; the space above 530 is left for the user's head, name and figures.
constexpr Vec2 kPagePosition{795, 530 - kPageSize.height};

constexpr Color kNameBlue{104, 191, 227};
constexpr Color kDetailColor{0, 97, 153};
constexpr Color kPageRowColor{117, 93, 86};
constexpr TextStyle kDetailStyle = TextStyle{46, kDetailColor}.fit(380);
constexpr TextStyle kFieldStyle = TextStyle{46, kDetailColor}.left().fit(400);

struct TabFace {
    Tab tab;
    TextId name;
    TextId placeholder;
    float y;
};
// The entries keep the order of Tab's values: addTab numbers the tabs by their place here, while
// show() is given index(tab).
constexpr TabFace kTabs[] = {
    {Tab::All, Text::tabSearchAll, Text::searchAllPlaceholder, 780},
    {Tab::Stories, Text::tabSearchStories, Text::searchStoryPlaceholder, 565},
    {Tab::Users, Text::tabSearchUsers, Text::searchUserPlaceholder, 350},
    {Tab::Tags, Text::tabSearchTags, Text::searchAllPlaceholder, 135},
};
constexpr Size kClassifySize{760, 4 * kPageRowSize.height};
// 730 - 4 * 150 = 130. With no heading above it, this list has room for four rows.
constexpr Vec2 kClassifyPosition{795, 730 - kClassifySize.height};

// A set is found by its stories, not by itself.
std::vector<SearchLayer::StoryInfo> withoutSets(const std::vector<SearchLayer::StoryInfo>& stories) {
    std::vector<SearchLayer::StoryInfo> kept;
    std::ranges::copy_if(stories, std::back_inserter(kept),
                         [](const auto& story) { return story.type != StoryType::StorySet; });
    return kept;
}

}  // namespace

// Two requests go out after a short wait. The overlay comes down with the answer to the
// recommended stories; the tags fill their table whenever they come.
SearchLayer::SearchLayer() : PanelLayer(Backdrop::BlurredHub) {
    Global::getWaitTip();
    scheduleOnce(
        "recommended",
        [](float) {
            NetworkUtil::getInstance()->getClassifyList();
            NetworkUtil::getInstance()->userTop(RankType::kNominate, 0);
        },
        kFirstRequestSeconds);
    catalogue_ = MySqlite::catalogue()->getAllItemInfo();
    browsedIds_ = MySqlite::user()->getAllBrowseStoryId(UserInfo::getInstance()->uid);

    background_ = panel_->add(makeSprite("ranklistbg.png"), kBackgroundPosition);
    addRibbon(background_, "searchlabel.png");
    background_->add(makeNineSlice(StoryListFrame::kTitleBand, StoryListFrame::kTitleBandSize), kTitlePosition);
    background_->add(makeLabel(Text::searchTitle, kTitleStyle), kTitlePosition);
    // Holds whatever the right side shows. Each change of detail empties it and fills it anew.
    detailPanel_ = background_->add(Node::create());

    tabs_ = background_->add(SideTabs::create([this](int i) { chooseTab(kTabs[i].tab); }, kTabScale), {}, -1);
    for (int i = 0; const TabFace& face : kTabs) tabs_->addTab(i++, face.name, {kTabX, face.y});
    tabs_->show(index(current_));
    for (const TabFace& face : kTabs) {
        auto* table = ListView::create(
            kListSize, kRowSize.height, [this, tab = face.tab] { return countRows(tab); },
            [this, tab = face.tab](Node* row, int i) { buildRow(tab, row, i); });
        // A row of the tags is not selected; its box is a button of its own.
        if (face.tab != Tab::Tags) table->onRowTapped = [this](int row) { selectRow(row + 1); };
        // Set on each table, but askNextClassifyPage looks only at the list of found stories in
        // the tags tab and returns at once elsewhere.
        table->onScroll = [this] { askNextClassifyPage(); };
        table->setVisible(face.tab == current_);
        tables_[index(face.tab)] = background_->add(table, kListPosition);
        addScrollHint(table);
    }

    nextButton_ = addButton(background_, kNextRowPicture, {1195, 60}, [this] { nextCallback(); });
    nextButton_->setVisible(false);
    addButton(background_, "searchbutton02.png", {655, 115}, [this] { searchCallback(); });
    addCloseButton(background_, [this] { close(); });
    searchEditBox_ = background_->add(MyEditBox::create({.size = {430, 70},
                                                         .maxLength = 15,
                                                         .placeholder = Text::searchAllPlaceholder,
                                                         .frame = "searchbg.png",
                                                         .color = kWhite}),
                                      {365, 115});
    // The field is dark for its white words, so its hint is a light grey: a dark one would vanish on it.
    searchEditBox_->setPlaceholderFontColor(Palette::kGrey);
}

// Lists

int SearchLayer::countRows(Tab tab) const {
    // The one place that knows which list belongs to which tab. The tables, the Next button and
    // showRow's range check rely on it.
    switch (tab) {
        case Tab::All: return static_cast<int>(mixedList_.size());
        case Tab::Stories: return static_cast<int>(storyList_.size());
        case Tab::Users: return static_cast<int>(userList_.size());
        case Tab::Tags: return static_cast<int>(tagList_.size());
    }
    return 0;
}

void SearchLayer::buildRow(Tab tab, Node* row, int i) {
    // i counts from 0 and selected_ from 1, so a selection of 0 marks no row.
    addSideListRowGround(row, kRowSize, tab != Tab::Tags && selected_[index(tab)] == i + 1);
    if (tab == Tab::Tags) {
        addTagRow(row, i);
    } else if (tab == Tab::Stories) {
        addStoryRow(row, storyList_[i]);
    } else if (tab == Tab::Users) {
        // The last two branches serve the first tab, whose list mixes stories and users; entry
        // stays in scope for the final else.
        addUserRow(row, userList_[i]);
    } else if (const ComprehensiveInfo& entry = mixedList_[i]; entry.type == ComprehensiveInfo::Type::Story) {
        addStoryRow(row, entry.storyInfo);
    } else {
        addUserRow(row, entry.userData);
    }
    addNamePlate(row);
}

void SearchLayer::addStoryRow(Node* row, const StoryInfo& story) {
    // A story already played has its title in grey.
    const bool isBrowsed = std::ranges::find(browsedIds_, story.storyId) != browsedIds_.end();
    row->add(RollingLabel::create(story.storyName, 390, 46, isBrowsed ? Palette::kGrey : kNameBlue), {435, kRowMiddle});
    row->add(StoryCover::create(story, kCoverSize), {140, kRowMiddle});
}

void SearchLayer::addUserRow(Node* row, const UserData& user) {
    row->add(makeHeadPicture(heads_.get(user.uid)), {120, kRowMiddle}, 1);
    row->add(RollingLabel::create(user.name, 400, 46, kNameBlue), {420, 115});
    const TextStyle style = kFieldStyle.colored(kNameBlue);
    row->add(makeLabel(Text::storyCountCaption, style.fit(140)), {220, 55});
    row->add(makeLabel(std::to_string(user.uploadStoryNum), style.fit(200)), {370, 55});
}

void SearchLayer::chooseTab(Tab tab) {
    // Tapping the open tab again keeps its detail and sends no request.
    if (tab == current_) return;
    tabs_->show(index(tab));
    for (const TabFace& face : kTabs) {
        tables_[index(face.tab)]->setVisible(face.tab == tab);
        if (face.tab == tab) searchEditBox_->setPlaceHolder(face.placeholder);
    }
    current_ = tab;
    detailPanel_->removeAllChildren();
    // The table was a child of the panel just emptied, so the pointer must go with it.
    // getClassifyStoryListSuccess builds a new table when it finds null.
    classifyTable_ = nullptr;
    nextButton_->setVisible(false);
    searchEditBox_->setVisible(tab != Tab::Tags);
    if (tab == Tab::Tags) {
        // The list went with the panel, so the last answered tag search is sent again, even if
        // other boxes have been ticked since.
        if (!lastTagsText_.empty()) searchByTags(lastTagsText_);
        return;
    }
    // Draws the detail of the row chosen earlier in this tab; for a user this fetches the stories
    // again.
    if (selected_[index(tab)] > 0) showRow(tab, selected_[index(tab)]);
}

void SearchLayer::selectRow(int row) {
    // Choosing the selected row again is ignored, which for a user also spares a request.
    if (row != selected_[index(current_)]) showRow(current_, row);
}

void SearchLayer::nextCallback() {
    // With nothing selected this is row 1. showRow counts from 1 and scrollToRow from 0, hence the
    // step back below.
    const int next = selected_[index(current_)] + 1;
    if (next > countRows(current_)) return;
    showRow(current_, next);
    tables_[index(current_)]->scrollToRow(next - 1);
}

void SearchLayer::showRow(Tab tab, int row) {
    // A row still on show may belong to a list that a reply has replaced.
    if (tab == Tab::Tags || row < 1 || row > countRows(tab)) return;
    // Set before the reload, because buildRow marks the row from it.
    selected_[index(tab)] = row;
    tables_[index(tab)]->reloadKeepingPlace();
    nextButton_->setVisible(row < countRows(tab));
    if (tab == Tab::Stories) return showStoryInfo(storyList_[row - 1]);
    if (tab == Tab::Users) return showPlayerInfo(userList_[row - 1]);
    // An entry of the first tab is drawn by what it holds, a story or a user.
    const ComprehensiveInfo& entry = mixedList_[row - 1];
    if (entry.type == ComprehensiveInfo::Type::Story) return showStoryInfo(entry.storyInfo);
    showPlayerInfo(entry.userData);
}

// Details

void SearchLayer::showStoryInfo(const StoryInfo& story) {
    detailPanel_->removeAllChildren();
    detailPanel_->add(makeLabel(story.storyName, kDetailStyle.fit(680)), {1175, 730});
    const struct {
        TextId caption;
        std::string value;
        float y;
    } facts[] = {
        {Text::authorField, story.name, 670},
        {Text::dateField, StoryFacts::dateOf(story.updateTime), 615},
        {Text::lengthField, StoryFacts::minutesAndSeconds(story.durationInfo), 560},
    };
    for (const auto& [caption, value, y] : facts) {
        detailPanel_->add(makeLabel(caption, kDetailStyle.fit(220)), {977, y});
        detailPanel_->add(makeLabel(value, kFieldStyle), {1102, y});
    }
    // Cover and play picture share one node, so a tap anywhere on the cover plays the story. The
    // callback has its own copy, which a new search cannot change.
    auto* cover = Node::create();
    cover->setContentSize(kDetailCoverSize);
    cover->add(StoryCover::create(story, kDetailCoverSize), cover->getCenter());
    cover->add(makeSprite("playbutton01.png"), cover->getCenter());
    addButton(detailPanel_, MyButton::createWithNode(cover), kDetailCoverPosition, [story] { playStory(story); });
}

void SearchLayer::showPlayerInfo(const UserData& user) {
    // The old list goes before pageStoryList_ is cleared, since that list reads its rows from this
    // vector.
    detailPanel_->removeAllChildren();
    pageStoryList_.clear();
    detailPanel_->add(makeHeadPicture(heads_.get(user.uid), {130, 130}, user.isVIP, user.isHallOfFameUser), {920, 680});
    detailPanel_->add(makeLabel(user.shownName(), kFieldStyle.fit(480)), {1036, 715});
    detailPanel_->add(makeLabel(Text::storyCountCaption, kDetailStyle.fit(110)), {1082, 650});
    detailPanel_->add(makeLabel(std::to_string(user.uploadStoryNum), kFieldStyle.fit(300)), {1150, 650});
    // Name and count come from the user's record, but the stories must be fetched. The overlay
    // holds the screen until showPlayerInfoSuccess or showPlayerInfoFail, so the reply finds this
    // user's panel.
    Global::getWaitTip();
    NetworkUtil::getInstance()->getUserStoryList(user.uid);
}

void SearchLayer::showPlayerInfoSuccess(const std::vector<StoryInfo>& stories) {
    Global::removeWaitTip();
    // Stories that belong to a set are left out, as the set stands for them, and the rest is
    // listed from the last to the first. From A, B and a set S that holds A, the page shows S,
    // then B.
    std::vector<std::string> members;
    for (const auto& story : stories)
        if (story.type == StoryType::StorySet)
            std::ranges::move(StoryFacts::setMembers(story.storyInfo), std::back_inserter(members));
    pageStoryList_.clear();
    for (auto story = stories.rbegin(); story != stories.rend(); ++story)
        if (std::ranges::find(members, story->storyId) == members.end()) pageStoryList_.push_back(*story);
    detailPanel_->add(makeLabel(Text::totalTimeField, kDetailStyle.fit(300)), {1050, 580});
    // Reckoned from the whole reply, not from the shortened page.
    detailPanel_->add(makeLabel(StoryFacts::hoursMinutesAndSeconds(stories), kFieldStyle.fit(320)), {1216, 580});
    auto* page = detailPanel_->add(ListView::create(kPageSize, kPageRowSize.height, &pageStoryList_,
                                                    std::bind_front(&SearchLayer::buildPageRow, this)),
                                   kPagePosition);
    addScrollHint(page);
}

void SearchLayer::showPlayerInfoFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::userStoriesFailed);
}

void SearchLayer::buildPageRow(Node* row, int i) {
    addPlayRow(row, pageStoryList_[i]);
}

void SearchLayer::addPlayRow(Node* row, const StoryInfo& story) {
    // The ground is 150 - 15 = 135 high and centred on 82.5, so it reaches from 15 to 150 and
    // leaves a gap of 15 below each row.
    const float middle = (kPageRowSize.height + 15) / 2;
    row->add(Node::create());
    row->add(makeNineSlice("setcellbg.png", {kPageRowSize.width, kPageRowSize.height - 15}),
             {kPageRowSize.width / 2, middle});
    row->add(StoryCover::create(story, kCoverSize), {140, middle});
    row->add(RollingLabel::create(story.storyName, 360, 46, kPageRowColor), {430, middle + 30});
    row->add(makeLabel(StoryFacts::dateOf(story.updateTime), kFieldStyle.colored(kPageRowColor).fit(330)),
             {250, middle - 30});
    addButton(row, "playbutton01.png", {680, middle}, [story] { playStory(story); });
}

// Searching

std::string SearchLayer::searchText() const {
    // The request and the comparison with lastText_ both use this form of the text, so they stay
    // comparable.
    return Global::simplified(searchEditBox_->getText());
}

void SearchLayer::searchCallback() {
    if (current_ == Tab::Tags) {
        // The ids stand in the order they were ticked: 3 and then 7 gives "3,7", while 7 and then
        // 3 gives "7,3" and counts as a new search.
        const std::string tags = Global::vectorToStr(chosenTagIds_, ",");
        if (!tags.empty() && tags != lastTagsText_) searchByTags(tags);
        return;
    }
    const std::string text = searchText();
    // lastText_ is written when a search is answered, not when it is sent, so a failed one can be
    // repeated with the same words.
    if (text.empty() || text == lastText_[index(current_)]) return;
    Global::getWaitTip();
    if (current_ == Tab::Users) return NetworkUtil::getInstance()->getUserListByName(text);
    // Serves the first two tabs. In the first, the reply to this request sends the one for the
    // users.
    NetworkUtil::getInstance()->getStoryListByName(text);
}

void SearchLayer::getRecommendRanklistSuccess(const std::vector<StoryInfo>& stories) {
    Global::removeWaitTip();
    // Sets are left out here as in a search by name.
    for (const StoryInfo& story : withoutSets(stories))
        mixedList_.push_back({.type = ComprehensiveInfo::Type::Story, .storyInfo = story});
    tables_[index(Tab::All)]->reloadData();
    // If the user has moved to another tab, the detail panel belongs to that tab and is left
    // alone.
    if (!mixedList_.empty() && current_ == Tab::All) showRow(Tab::All, 1);
}

// The first tab then stays empty, without a message.
void SearchLayer::getRecommendRanklistFail() {
    Global::removeWaitTip();
}

void SearchLayer::searchStorySuccess(const std::vector<StoryInfo>& stories) {
    const auto kept = withoutSets(stories);
    if (current_ == Tab::All) {
        // The first tab is filled in two steps. The stories replace the old list here, and
        // searchUserSuccess appends the users; the overlay stays up in between.
        mixedList_.clear();
        selected_[index(Tab::All)] = 0;
        for (const StoryInfo& story : kept)
            mixedList_.push_back({.type = ComprehensiveInfo::Type::Story, .storyInfo = story});
        tables_[index(Tab::All)]->reloadData();
        // The detail follows the new list at once, not the one before it, while the users are on their way.
        detailPanel_->removeAllChildren();
        nextButton_->setVisible(false);
        if (!mixedList_.empty()) showRow(Tab::All, 1);
        // The users that the name finds follow the stories.
        NetworkUtil::getInstance()->getUserListByName(searchText());
        return;
    }
    Global::removeWaitTip();
    // The tab was left meanwhile, so the reply no longer has a list to go to.
    if (current_ != Tab::Stories) return;
    if (kept.empty()) Global::showInfo(Text::noStoriesFound);
    lastText_[index(Tab::Stories)] = searchText();
    storyList_ = kept;
    // The old row number means nothing in the new list. showRow sets it to 1 if a story was found.
    selected_[index(Tab::Stories)] = 0;
    tables_[index(Tab::Stories)]->reloadData();
    nextButton_->setVisible(false);
    if (!storyList_.empty()) showRow(Tab::Stories, 1);
}

void SearchLayer::searchUserSuccess(const std::vector<UserData>& users) {
    Global::removeWaitTip();
    std::vector<UserData> found;
    // Entries without a uid are not users that can be shown or asked about, so they are dropped.
    std::ranges::copy_if(users, std::back_inserter(found), [](const UserData& user) { return !user.uid.empty(); });
    const Tab tab = current_;
    lastText_[index(tab)] = searchText();
    if (tab == Tab::All) {
        // Users follow the stories already there: after 3 stories, the first user is row 4.
        for (const UserData& user : found)
            mixedList_.push_back({.type = ComprehensiveInfo::Type::User, .userData = user});
    } else if (tab == Tab::Users) {
        userList_ = found;
        selected_[index(tab)] = 0;
    } else {
        return;
    }
    tables_[index(tab)]->reloadData();
    nextButton_->setVisible(false);
    // In the first tab this means that neither stories nor users were found.
    if (countRows(tab) == 0) return Global::showInfo(tab == Tab::Users ? Text::noUsersFound : Text::nothingFound);
    // For the first tab this shows row 1 a second time, which also sets the Next button by the
    // longer list.
    showRow(tab, 1);
}

// The first tab may hold the stories of a search whose users did not come: it shows them.
void SearchLayer::searchFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::searchFailed);
    if (current_ != Tab::All) return;
    tables_[index(Tab::All)]->reloadData();
    if (!mixedList_.empty()) return showRow(Tab::All, 1);
    selected_[index(Tab::All)] = 0;
    detailPanel_->removeAllChildren();
    nextButton_->setVisible(false);
}

// Tags

void SearchLayer::getClassifyListSuccess(const std::vector<UserInfo::StoryTagInfo>& tags) {
    tagList_ = tags;
    tables_[index(Tab::Tags)]->reloadData();
}

void SearchLayer::addTagRow(Node* row, int i) {
    const auto& tag = tagList_[i];
    row->add(makeLabel(tag.name, TextStyle{46, kNameBlue}.left().fit(340)), {130, kRowMiddle});
    // The callback keeps the row's number and looks the tag up when tapped, while the tick goes by
    // the tag's id.
    addButton(row, "selectbox.png", {500, kRowMiddle}, [this, i] { chooseClassifyCallback(i); });
    if (std::ranges::find(chosenTagIds_, tag.id) != chosenTagIds_.end())
        row->add(makeSprite("select.png"), {497, kRowMiddle}, 1);
}

void SearchLayer::chooseClassifyCallback(int i) {
    const int id = tagList_[i].id;
    // A second tap on a box takes its tag out again. Nothing is searched until the search button
    // is pressed.
    if (const auto chosen = std::ranges::find(chosenTagIds_, id); chosen != chosenTagIds_.end())
        chosenTagIds_.erase(chosen);
    else
        chosenTagIds_.push_back(id);
    tables_[index(Tab::Tags)]->reloadKeepingPlace();
}

void SearchLayer::searchByTags(const std::string& tagsText) {
    // The text stays apart from lastTagsText_ until the reply succeeds, so a failed search can be
    // sent again and further pages still belong to the list on show.
    pendingTagsText_ = tagsText;
    isClassifyLoading_ = true;
    // New searches and further pages are answered by the same handlers; this flag tells them
    // apart.
    isNewClassifySearch_ = true;
    Global::getWaitTip();
    NetworkUtil::getInstance()->getClassifySearchList(tagsText, 0);
}

void SearchLayer::askNextClassifyPage() {
    if (current_ != Tab::Tags || !classifyTable_ || isClassifyLoading_) return;
    // Only a pull past 20 asks for more.
    if (classifyTable_->getContentOffset().y <= 20) return;
    isClassifyLoading_ = true;
    isNewClassifySearch_ = false;
    // Continues the answered search, not the boxes ticked since. With 30 stories held, 30 goes
    // along where a new search sends 0.
    NetworkUtil::getInstance()->getClassifySearchList(lastTagsText_, static_cast<int>(classifyStoryList_.size()));
}

void SearchLayer::getClassifyStoryListSuccess(const std::vector<StoryInfo>& stories) {
    // Reads the flag and resets it in one step. Only a new search put up the overlay, so only a
    // new search takes it down.
    const bool isNew = std::exchange(isNewClassifySearch_, false);
    if (isNew) Global::removeWaitTip();
    // The tab was left meanwhile; a page without its list belongs to nothing.
    if (current_ != Tab::Tags || (!isNew && !classifyTable_)) {
        // Must be freed on this way out too, or no further page would ever be asked for.
        isClassifyLoading_ = false;
        return;
    }
    if (isNew) {
        lastTagsText_ = pendingTagsText_;
        // The table holds the address of this vector, so an existing table needs no more than a
        // reload.
        classifyStoryList_ = stories;
        // There is no table after the tab was opened afresh or before its first search; the panel
        // is emptied and one is built.
        if (!classifyTable_) {
            detailPanel_->removeAllChildren();
            classifyTable_ = detailPanel_->add(
                ListView::create(kClassifySize, kPageRowSize.height, &classifyStoryList_,
                                 [this](Node* row, int i) { addPlayRow(row, classifyStoryList_[i]); }),
                kClassifyPosition);
            addScrollHint(classifyTable_);
            classifyTable_->onScroll = [this] { askNextClassifyPage(); };
        } else {
            classifyTable_->reloadData();
        }
    } else {
        // A further page is added at the end, and the reader keeps the place he pulled from.
        std::ranges::copy(stories, std::back_inserter(classifyStoryList_));
        classifyTable_->reloadKeepingPlace();
    }
    isClassifyLoading_ = false;
}

void SearchLayer::getClassifyStoryListFail() {
    // A failed search is reported; a failed further page is passed over, and the next pull asks
    // for it again.
    if (std::exchange(isNewClassifySearch_, false)) {
        Global::removeWaitTip();
        Global::showInfo(Text::loadFailed);
    }
    isClassifyLoading_ = false;
}

REGISTER_SCREEN(SearchLayer, {.open = openLayer<SearchLayer>});
