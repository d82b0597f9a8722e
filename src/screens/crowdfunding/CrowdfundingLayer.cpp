/*
 * Shows the wish projects on three side tabs, with the rows on the left and the chosen project or
 * the new project's form in contentNode_ on the right. The constructor draws only the frame and
 * asks the server a moment later; the answer about all projects, good or bad, runs initCrowd once,
 * which makes the tabs, buttons and lists. From then on list, chosen and table give each tab its
 * vector, selection and view, and showChosen turns the current selection into the right-hand side.
 * A support runs from the heart through supportCallback and a payment tip to sureSupport.
 */
#include "screens/crowdfunding/CrowdfundingLayer.h"

#include <algorithm>
#include <cmath>

#include "model/Counts.h"
#include "model/Dates.h"
#include "model/ListFormats.h"
#include "model/UserInfo.h"
#include "protocol/NetworkUtil.h"
#include "screens/crowdfunding/CrowdfundingAddLayer.h"
#include "screens/crowdfunding/ShowCrowdfundingLayer.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/GuideLayer.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"
#include "ui/SideTabs.h"

namespace {

using Tab = CrowdfundingLayer::Tab;

// One support in fen: 100 fen are the one yuan it costs. The order and the payment report in
// sureSupport both take it from here, so they cannot differ.
constexpr int kSupportFen = 100;

constexpr Rect kFrame{{190, 30}, {1640, 930}};
// addLists leaves a margin of 20 on each side, so the view is 640 - 40 = 600 high, which is four
// rows of 150. This height, that margin and kRowHeight have to change together.
constexpr Rect kListBox{{250, 200}, {700, 640}};
// Four rows fill the list's view, so that it shows whole rows wherever it comes to rest.
constexpr float kRowHeight = 150;
constexpr float kItemRowHeight = 100;
// The middle of the first tab's left edge.
constexpr Vec2 kFirstTab{95, 720};
constexpr float kTabPitch = 250;
constexpr float kDetailLeft = 1010;
constexpr float kDetailWidth = 760;
// 1010 + 380 = 1390, the axis of the centred labels. The column ends at 1770, inside the frame's
// right edge at 190 + 1640 = 1830.
constexpr float kDetailMiddle = kDetailLeft + kDetailWidth / 2;
constexpr float kStatusY = 820;
constexpr float kHeadingY = 740;
constexpr float kDescriptionTop = 690;
constexpr float kItemTableBottom = 110;
constexpr Vec2 kNextPosition{1720, 110};
constexpr Vec2 kAddPosition{820, 115};
constexpr Vec2 kStartLabelPosition{510, 115};

constexpr TextStyle kTitleStyle = kBodyStyle.colored({0, 97, 153});
constexpr TextStyle kOwnerStyle = TextStyle{36, {104, 191, 227}};
constexpr TextStyle kStatusStyle = TextStyle{46, Palette::kStateWaiting};

struct TabLook {
    Tab tab;
    TextId caption;
};

constexpr TabLook kTabs[] = {
    {Tab::All, Text::tabProjectsAll},
    {Tab::Mine, Text::tabProjectsMine},
    {Tab::Supported, Text::tabProjectsSupported},
};

// The tab's number is its place in tables_ and chosen_ as well as the number SideTabs hands back
// on a tap. Both arrays hold three entries, so a further tab needs longer arrays, an entry in
// kTabs, a case in list and a place in the loops that name the tabs.
int index(Tab tab) {
    return static_cast<int>(tab);
}

bool isOpen(const CrowdfundingLayer::Project& project) {
    return project.status == CrowdfundingStatus::Funding;
}

// What the status area of a row and the head of the detail say; empty for a project that is not listed by the server.
std::string statusText(const CrowdfundingLayer::Project& project) {
    // OnDevice, Submitted and Rejected end in the default, so such a project of the user's own has
    // an empty status area in its row; its state is told only in ShowCrowdfundingLayer.
    switch (project.status) {
        case CrowdfundingStatus::Funding: return std::string(Text::projectEndsHead) + project.endTime;
        case CrowdfundingStatus::Succeeded: return Text::projectFunded;
        case CrowdfundingStatus::Closed: return Text::projectFinished;
        default: return {};
    }
}

// Open for support is waiting; funded is done; finished is neither.
Color stateColor(const CrowdfundingLayer::Project& project) {
    switch (project.status) {
        case CrowdfundingStatus::Funding: return Palette::kStateWaiting;
        case CrowdfundingStatus::Succeeded: return Palette::kStateDone;
        default: return Palette::kBrown;
    }
}

// The owner's light words stand on a name plate of their own, as light words stand in the lists' rows.
void addOnDarkTag(Node* parent, Label* label, Vec2 position) {
    addNamePlateUnder(parent, parent->add(label, position, 1), 0);
}

// The form counts as shown while it hangs in the content under this tag, whether saved or not. No
// flag is kept beside it, so clearing the content's children is enough to close it for buildRow,
// chooseRow and switchTab.
CrowdfundingAddLayer* findForm(Node* content) {
    return content->getChildByTag<CrowdfundingAddLayer>(ChildTag::CrowdfundingAdd);
}

}  // namespace

REGISTER_SCREEN(CrowdfundingLayer, {.open = openLayer<CrowdfundingLayer>});

// Only the frame, its close button and the empty content node are made here. The wait tip stays
// until the answer about all projects arrives, and both outcomes of that request take it away.
CrowdfundingLayer::CrowdfundingLayer() : PanelLayer(Backdrop::BlurredHub) {
    Global::getWaitTip();
    scheduleOnce(&CrowdfundingLayer::requestDataFromServer, kFirstRequestSeconds);
    addBackGround();
}

void CrowdfundingLayer::onEnter() {
    PanelLayer::onEnter();
    // Before the lists are built there is no row to point at; getAllCrowdfundingListSuccess then
    // offers the guide itself.
    if (isBuilt_) addGuide();
}

void CrowdfundingLayer::addBackGround() {
    const auto [width, height] = kFrame.size;
    const Vec2 origin = kFrame.origin;
    panel_->add(makeNineSlice("universalbg.png", kFrame.size), origin + Vec2{width / 2, height / 2});
    Node* ribbon = panel_->add(makeNineSlice("titlebox.png", {620, 120}), origin + Vec2{width / 2, height - 14});
    ribbon->add(makeLabel(Text::crowdfundingTitle, kRibbonStyle.fit(500)), ribbon->getCenter() + Vec2{0, 10});
    Menu* menu = addMenuTo(panel_, 10);
    addCloseButton(menu, {origin, {width, height}}, [this] { close(); });
    panel_->add(makeNineSlice("crowdwell.png", kListBox.size),
                kListBox.origin + Vec2{kListBox.size.width / 2, kListBox.size.height / 2});
    panel_->add(makeLabel(Text::startProject, TextStyle{50, {0, 137, 204}}.outlined(kWhite, 3).fit(420)),
                kStartLabelPosition);
    contentNode_ = panel_->add(Node::create());
}

// The list of all projects is asked for last, because its answer builds the screen from whatever
// the other lists hold by then. The user's own projects come from the device in between, so the
// answer to the first request updates the database but not the list on show.
void CrowdfundingLayer::requestDataFromServer(float) {
    NetworkUtil* network = NetworkUtil::getInstance();
    network->getCrowdListByUid(UserInfo::getInstance()->uid);
    initMyCrowdfundingList();
    network->getAllCrowdList();
}

void CrowdfundingLayer::initMyCrowdfundingList() {
    const std::string& uid = UserInfo::getInstance()->uid;
    const auto database = MySqlite::user();
    myCrowdList_ = database->getAllCrowdfundingInfoByUid(uid);
    mySupportList_ = database->getAllSupportCrowdfundingInfo(uid);
    // The device keeps only the record of the support, so each supported project is fetched by its
    // id. Each answer adds one project to supportCrowdList_ without touching a table.
    for (const auto& support : mySupportList_) NetworkUtil::getInstance()->getCrowdInfoById(support.crowdfundingId);
}

// The server's view of the user's projects is kept for the next opening; the list stays as the device had it.
void CrowdfundingLayer::getMyCrowdListSuccess(const std::vector<Record::CrowdfundingStrInfo>& list) {
    const auto database = MySqlite::user();
    for (const auto& project : list) {
        const std::string& id = project.crowdfundingId;
        // The answer only refreshes projects this device already holds; one it does not know is
        // passed over, not added.
        if (!database->haveCrowdfunding(id)) continue;
        // The verdict is written only along with a new status. Money and times are written for
        // every stored project in the answer, changed or not.
        if (database->getCrowdfundingStatus(id) != project.status) {
            database->setCrowdfundingStatus(id, project.status);
            database->setCrowdfundingVerdict(id, project.verdict);
        }
        database->setCrowdfundingMoney(id, project.money);
        database->setCrowdStartAndEndTime(id, project.startTime, project.endTime);
    }
}

void CrowdfundingLayer::getSupportCrowdInfoSuccess(const Record::CrowdfundingStrInfo& project) {
    supportCrowdList_.push_back(Global::toStoredForm(project));
}

void CrowdfundingLayer::getAllCrowdfundingListSuccess(const std::vector<Record::CrowdfundingStrInfo>& list) {
    // A second answer would add every project again and build a second set of tabs and lists. This
    // also means that an answer after a failure is ignored, as the failure has already built the
    // screen.
    if (isBuilt_) return;
    for (const auto& project : list) allCrowdList_.push_back(Global::toStoredForm(project));
    initCrowd();
    addGuide();
    Global::removeWaitTip();
}

void CrowdfundingLayer::getAllCrowdfundingListFail() {
    if (isBuilt_) return;
    // The screen is built all the same: the list of all projects is empty, but the user's own and
    // supported projects can still be looked at, and a new one can be started.
    initCrowd();
    Global::removeWaitTip();
    Global::showInfo(Text::projectsFailed);
}

void CrowdfundingLayer::initCrowd() {
    isBuilt_ = true;
    // Each tab that has projects starts with its first one chosen. This must come before addLists,
    // since buildRow reads the selection to pick a row's background.
    for (const Tab tab : {Tab::All, Tab::Mine, Tab::Supported}) chosen(tab) = list(tab).empty() ? 0 : 1;
    addTabs();
    Menu* menu = addMenuTo(panel_);
    nextButton_ = addButton(menu, kNextRowPicture, kNextPosition, [this] { nextCallback(); });
    nextButton_->setVisible(false);
    addButton_ = addButton(menu, "addbtn02.png", kAddPosition, [this] { addNewCrowdfundingCallback(); });
    addLists();
    if (!allCrowdList_.empty()) showCrowdfundingInfo(allCrowdList_.front());
}

void CrowdfundingLayer::addTabs() {
    tabs_ = panel_->add(SideTabs::create([this](int tab) { switchTab(static_cast<Tab>(tab)); }), {});
    Vec2 position = kFirstTab;
    // With the pitch of 250 the tabs stand at heights 720, 470 and 220, in the order of kTabs.
    for (const TabLook& look : kTabs) {
        tabs_->addTab(index(look.tab), look.caption, position);
        position.y -= kTabPitch;
    }
    tabs_->show(index(tab_));
}

Node* CrowdfundingLayer::getTabButton(Tab tab) const {
    return tabs_ ? tabs_->getTab(index(tab)) : nullptr;
}

void CrowdfundingLayer::addLists() {
    constexpr float kMargin = 20;
    const Size viewSize{kListBox.size.width - 2 * kMargin, kListBox.size.height - 2 * kMargin};
    for (const Tab tab : {Tab::All, Tab::Mine, Tab::Supported}) {
        // The view is handed the address of the tab's own vector, and its rows are built from that
        // vector later. Whoever changes the vector afterwards must reload the table, as
        // updateMyCrowdfundingList and sureSupport do.
        auto* view = ListView::create(viewSize, kRowHeight, &list(tab),
                                      [this, tab](Node* row, int i) { buildRow(tab, row, i); });
        // The tap carries no tab: chooseRow works on tab_, which fits because only the table of
        // tab_ is visible.
        view->onRowTapped = [this](int i) {
            Global::playButtonEffect();
            chooseRow(i);
        };
        view->setVisible(tab == tab_);
        tables_[index(tab)] = panel_->add(view, kListBox.origin + Vec2{kMargin, kMargin});
    }
    // The supported projects have all come by the time the lists are made.
    table(Tab::Supported)->setEmptyNote("emptywishes.png", Text::noWishesSupported, true);
}

std::vector<CrowdfundingLayer::Project>& CrowdfundingLayer::list(Tab tab) {
    switch (tab) {
        case Tab::All: return allCrowdList_;
        case Tab::Mine: return myCrowdList_;
        case Tab::Supported: return supportCrowdList_;
    }
    return allCrowdList_;
}

int& CrowdfundingLayer::chosen(Tab tab) {
    return chosen_[index(tab)];
}

ListView* CrowdfundingLayer::table(Tab tab) const {
    return tables_[index(tab)];
}

void CrowdfundingLayer::buildRow(Tab tab, Node* row, int i) {
    const Project& project = list(tab)[i];
    const Vec2 middle = row->getCenter();
    // While the new project's form is shown, no row looks chosen: the form is what the panel shows.
    const bool isChosen = chosen(tab) == i + 1 && !findForm(contentNode_);
    Node* ground = row->add(
        makeNineSlice(isChosen ? "crowdchosen.png" : "setcellbg.png", {row->getWidth(), kRowHeight - 12}), middle);
    // A project looks the same on every tab: its owner's head, its title over the owner's name, and its supports.
    if (tab == Tab::All && i == 0) guideTarget_ = ground;
    row->add(makeHeadPicture(heads_.get(project.uid), {110, 110}), {85, middle.y});
    row->add(makeLabel(project.title, kTitleStyle.left().fit(250)), {165, middle.y + 28});
    addOnDarkTag(row, makeLabel(project.name, kOwnerStyle.left().fit(250)), {180, middle.y - 32});
    buildStatusArea(tab, row, i);
}

// A project open for support shows the heart and counts the supports; a finished one says how it ended. The heart is a
// button on the list of all projects, grey where the user has given; the other tabs show it as it looks there.
void CrowdfundingLayer::buildStatusArea(Tab tab, Node* row, int i) {
    const Project& project = list(tab)[i];
    const float middle = row->getCenter().y;
    if (isOpen(project)) {
        const bool hasGiven = isSupportCrowdfunding(project.crowdfundingId);
        if (tab == Tab::All) {
            auto* button = addButton(row, "supportbtn.png", {470, middle}, [this, i] { supportCallback(i); });
            button->setDisabledColor(Palette::kDisabled);
            button->setEnabled(!hasGiven);
        } else {
            auto* heart = row->add(makeSprite("supportbtn.png"), {470, middle});
            if (hasGiven) heart->setColor(Palette::kDisabled);
        }
        row->add(makeLabel(std::to_string(project.money), kTitleStyle.left().fit(110)), {530, middle});
    } else if (const std::string text = statusText(project); !text.empty()) {
        row->add(makeLabel(text, kTitleStyle.fit(200)), {530, middle});
    }
}

void CrowdfundingLayer::switchTab(Tab tab) {
    if (tab == tab_) return;
    tab_ = tab;
    tabs_->show(index(tab));
    for (const Tab each : {Tab::All, Tab::Mine, Tab::Supported}) table(each)->setVisible(each == tab);
    // An open form outlives a change of tab, so typed words are not lost by looking at another
    // list. The next button stays hidden as well, until a row is chosen.
    if (findForm(contentNode_)) return;
    showChosen();
    showNextButton();
}

// Takes a row counted from 0 and stores it counted from 1. With the first row chosen, a tap on i =
// 3 sets the selection to 4 and redraws cells 0 and 3.
void CrowdfundingLayer::chooseRow(int i) {
    const int row = i + 1;
    int& selection = chosen(tab_);
    // A tap on the row already chosen changes nothing, unless the form covers the detail; then the
    // tap goes on and brings the project back in the form's place.
    if (row == selection && !findForm(contentNode_)) return showNextButton();
    const int before = std::exchange(selection, row);
    // The content changes before the cells are redrawn: buildRow shows no row as chosen while it
    // still finds the form.
    showChosen();
    if (before > 0) table(tab_)->updateCellAtIndex(before - 1);
    table(tab_)->updateCellAtIndex(i);
    showNextButton();
}

void CrowdfundingLayer::showChosen() {
    const int selection = chosen(tab_);
    const auto& projects = list(tab_);
    // A selection of 0, as on an empty tab, leaves the right-hand side blank.
    if (selection < 1 || selection > static_cast<int>(projects.size())) {
        contentNode_->removeAllChildren();
        return;
    }
    if (tab_ == Tab::Mine) return showMyCrowdfundingInfo(projects[selection - 1]);
    showCrowdfundingInfo(projects[selection - 1]);
}

// One's own project, with its sending for review and its changing.
void CrowdfundingLayer::showMyCrowdfundingInfo(const Project& project) {
    contentNode_->removeAllChildren();
    itemTable_ = nullptr;
    contentNode_->addChild(ShowCrowdfundingLayer::create(project), 0, ChildTag::ShowCrowdfunding);
}

ShowCrowdfundingLayer* CrowdfundingLayer::getMyProjectDetail() const {
    return contentNode_->getChildByTag<ShowCrowdfundingLayer>(ChildTag::ShowCrowdfunding);
}

void CrowdfundingLayer::showNextButton() {
    const int selection = chosen(tab_);
    // With five projects the button shows for selections 1 to 4. It is hidden at 0, where nothing
    // is chosen, and at 5, where no row follows.
    nextButton_->setVisible(selection > 0 && selection < static_cast<int>(list(tab_).size()));
}

void CrowdfundingLayer::showCrowdfundingInfo(const Project& project) {
    contentNode_->removeAllChildren();
    itemTable_ = nullptr;
    if (const std::string status = statusText(project); !status.empty())
        contentNode_->add(makeLabel(status, kStatusStyle.colored(stateColor(project)).fit(kDetailWidth)),
                          {kDetailMiddle, kStatusY});
    contentNode_->add(makeLabel(project.title, kTitleStyle.sized(54).fit(kDetailWidth)), {kDetailMiddle, kHeadingY});
    // The heading is a plain label over the description, as in the detail of the user's own project.
    contentNode_->add(makeLabel(Text::projectHeading, kTitleStyle.fit(kDetailWidth)), {kDetailMiddle, kHeadingY - 60});
    auto* description = contentNode_->add(makeLabel(project.desc, kTitleStyle.sized(42).topLeft().wrap(kDetailWidth)),
                                          {kDetailLeft, kDescriptionTop - 40});
    // The table reads its rows from this member for as long as it is shown, so the items are
    // copied here. The old table is already out of the content when they are replaced.
    shownItems_ = project.itemInfo;
    // A description 100 high gives 650 - 100 - 20 = 530. From there down to 110 there is room for
    // 4.2 rows, so the table gets four and is 400 high. However long the description is, one row
    // is kept.
    const float top = kDescriptionTop - 40 - description->getHeight() - 20;
    // Whole rows, and the arrow when there are more.
    const float height = std::max(1.0f, std::floor((top - kItemTableBottom) / kItemRowHeight)) * kItemRowHeight;
    itemTable_ = ListView::create({kDetailWidth, height}, kItemRowHeight, &shownItems_, [this](Node* row, int i) {
        row->add(makeNineSlice("setcellbg.png", {kDetailWidth, kItemRowHeight - 15}), row->getCenter());
        row->add(makeLabel(shownItems_[i].desc, kTitleStyle.sized(42).left().fit(kDetailWidth - 40)),
                 {20, row->getCenter().y});
    });
    // The table is placed by its lower edge, so that its upper edge meets the description and the
    // space left by rounding lies below: 530 - 400 = 130 in the example above.
    contentNode_->add(itemTable_, {kDetailLeft, top - height});
    addScrollHint(itemTable_);
}

void CrowdfundingLayer::nextCallback() {
    int& selection = chosen(tab_);
    const auto& projects = list(tab_);
    if (selection < 1 || selection >= static_cast<int>(projects.size())) return;
    ListView* view = table(tab_);
    // From selection 2, before keeps 2 and the selection becomes 3, so cells 1 and 2 are redrawn:
    // the old row loses the chosen look and the new one takes it.
    const int before = selection++;
    view->updateCellAtIndex(before - 1);
    view->updateCellAtIndex(selection - 1);
    // Bring the new row into view when it lies below the list's edge. A row scrolled away has no cell, and then the
    // list goes to the row itself.
    TableViewCell* cell = view->cellAtIndex(selection - 1);
    const float viewBottom = view->getWorldBox().origin.y;
    if (!cell || cell->getWorldBox().origin.y < viewBottom) view->scrollToRow(selection - 1);
    showChosen();
    showNextButton();
}

void CrowdfundingLayer::addNewCrowdfundingCallback() {
    const UserInfo* user = UserInfo::getInstance();
    if (user->isVisitor()) return Global::showInfo(Text::visitorCannotStartProject);
    if (user->isBlackUser == 1) return Global::showInfo(Text::blockedFromProjects);
    // An unsaved form stays as it is, so a second press cannot wipe what was typed. A saved one
    // gives way to an empty form for the next project.
    if (const auto* form = findForm(contentNode_); form && !form->isSaved()) return;
    contentNode_->removeAllChildren();
    itemTable_ = nullptr;
    contentNode_->addChild(CrowdfundingAddLayer::create(), 0, ChildTag::CrowdfundingAdd);
    nextButton_->setVisible(false);
    // The chosen row of each tab is redrawn without the chosen look, which works only now that the
    // form is in the content. The selections themselves are kept, so a tap on a row can bring its
    // project back.
    for (const Tab each : {Tab::All, Tab::Mine, Tab::Supported})
        if (chosen(each) > 0) table(each)->updateCellAtIndex(chosen(each) - 1);
}

void CrowdfundingLayer::updateMyCrowdfundingList(const Project& project) {
    const auto entry = std::ranges::find(myCrowdList_, project.crowdfundingId, &Project::crowdfundingId);
    if (entry == myCrowdList_.end()) {
        myCrowdList_.insert(myCrowdList_.begin(), project);
        table(Tab::Mine)->reloadData();
        return;
    }
    // Only what the form can change is taken over, with its time. Status, money, verdict and the
    // start and end times stay as the list has them.
    entry->title = project.title;
    entry->desc = project.desc;
    entry->itemInfo = project.itemInfo;
    entry->submitTime = project.submitTime;
    table(Tab::Mine)->reloadKeepingPlace();
}

// Changes the list in memory only; the caller writes the database. No reload is needed after a
// submission, since OnDevice and Submitted both leave the row's status area empty. The next detail
// made from this entry no longer offers the buttons.
void CrowdfundingLayer::updateStatus(const std::string& crowdfundingId, CrowdfundingStatus status) {
    const auto entry = std::ranges::find(myCrowdList_, crowdfundingId, &Project::crowdfundingId);
    if (entry != myCrowdList_.end()) entry->status = status;
}

void CrowdfundingLayer::addGuide() {
    // The target is the first row of all projects, set when buildRow makes it. With no projects
    // there is no target and no guide is offered, not even the one for the add button.
    if (!guideTarget_) return;
    const UserInfo* user = UserInfo::getInstance();
    if (!user->isHelpOwn(GuideId::CrowdfundingList)) {
        offerGuide(this, GuideId::CrowdfundingList, guideTarget_);
    } else if (!user->isVisitor()) {
        // One who left during the tour of the lists is still shown the new-project button.
        offerGuide(this, GuideId::AddCrowdfunding, addButton_);
    }
}

// Support.

bool CrowdfundingLayer::isSupportCrowdfunding(const std::string& crowdfundingId) const {
    return std::ranges::find(mySupportList_, crowdfundingId, &Record::CrowdfundingSupportInfo::crowdfundingId) !=
           mySupportList_.end();
}

void CrowdfundingLayer::supportCallback(int i) {
    const UserInfo* user = UserInfo::getInstance();
    if (user->isVisitor()) return Global::showInfo(Text::visitorCannotSupport);
    if (user->isBlackUser == 1) return Global::showInfo(Text::blockedFromSupport);
    // Only the row is remembered until the payment comes back to sureSupport. The number stays
    // right meanwhile, because allCrowdList_ is neither reordered nor extended once the lists are
    // built.
    supportIndex_ = i;
    Global::getTip(TipKind::SupportProject);
}

void CrowdfundingLayer::sureSupport(PayType payType) {
    if (supportIndex_ < 0 || supportIndex_ >= static_cast<int>(allCrowdList_.size())) return;
    const UserInfo* user = UserInfo::getInstance();
    Project& project = allCrowdList_[supportIndex_];
    const Record::CrowdfundingSupportInfo support{.supportUid = user->uid,
                                                  .crowdfundingId = project.crowdfundingId,
                                                  .crowdfundingTitle = project.title,
                                                  .crowdfundingUid = project.uid,
                                                  .crowdfundingName = project.name};
    // The count is raised on a copy that goes to the server. The project on the list keeps its old
    // count until the support is stored.
    Project raised = project;
    raised.money = Global::oneMore(raised.money);
    const auto order = Wallet::newOrder({.title = project.title,
                                         .detail = project.name,
                                         .count = 1,
                                         .money = kSupportFen,
                                         .type = OrderType::Crowdfunding,
                                         .payType = payType});
    // The storing step borrows the local support record and is valid only during this call; the
    // sending step has its own copies of both records and does not depend on these locals.
    const bool isKept = Wallet::apply({
        .alsoStore = [&support] { return MySqlite::user()->insertSupportCrowdfundingInfo(support); },
        .alsoSend =
            [support, raised] {
                NetworkUtil::getInstance()->saveCrowdSupport(support);
                NetworkUtil::getInstance()->updateCrowd(Global::toTravellingForm(raised));
            },
        .order = order,
        .isPaid = true,
        .sendsUserRecord = false,
        .report = {.kind = Wallet::Report::Kind::Pay,
                   .item = fmt::format("{}:{}", Text::tabProjectsAll, project.title),
                   .price = kSupportFen,
                   .cash = kSupportFen,
                   .source = static_cast<int>(payType)},
    });
    if (!isKept) {
        // The money has gone and the server has its order; the support itself is sent so that it counts there, and
        // the device learns of it at the next start.
        NetworkUtil::getInstance()->saveCrowdSupport(support);
        NetworkUtil::getInstance()->updateCrowd(Global::toTravellingForm(raised));
        // The server counts it: this screen shows it as supported, so that nobody pays for it twice.
        mySupportList_.push_back(support);
        table(Tab::All)->reloadKeepingPlace();
        return Global::showInfo(Text::projectSupportNotKept);
    }
    // Recording the support first is what turns the heart grey, since buildStatusArea looks it up
    // here when the table reloads.
    mySupportList_.push_back(support);
    // The count is raised before the project is copied to the front of the supported ones, so both
    // tabs show the same number.
    project.money = raised.money;
    supportCrowdList_.insert(supportCrowdList_.begin(), project);
    table(Tab::All)->reloadKeepingPlace();
    table(Tab::Supported)->reloadData();
    scheduleOnce(&CrowdfundingLayer::showTipUpdate, Global::kThanksSeconds);
}

void CrowdfundingLayer::showTipUpdate(float) {
    Global::showInfo(Text::supportThanks);
    table(Tab::All)->reloadKeepingPlace();
}
