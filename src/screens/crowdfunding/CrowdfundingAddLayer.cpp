/*
 * Edits the title, description and items of a wish project in a scrolling form and stores them on
 * the device. It works either as a blank form or, for an existing project, as a popup that closes
 * after the change. The boxes write into textList_, readForm checks those texts and builds a
 * record, and the button's callback stores it. Only after the store has accepted it are the open
 * lists updated and the delayed message scheduled, which also takes the busy overlay away.
 */
#include "screens/crowdfunding/CrowdfundingAddLayer.h"

#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/Strings.h"
#include "model/TextLimits.h"
#include "model/UserInfo.h"
#include "screens/crowdfunding/CrowdfundingLayer.h"
#include "screens/crowdfunding/ShowCrowdfundingLayer.h"
#include "storage/MySqlite.h"
#include "ui/GuideLayer.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"
#include "ui/Screenshots.h"
#include "ui/ScrollHint.h"

namespace {

// The busy overlay stays long enough to be seen, so that a child knows the project was sent.
constexpr float kResultDelaySeconds = 0.5f;
// The row numbers are also the indexes into textList_, so the table, the boxes and readForm must
// agree on them. Item lines start at 2: the third one is row 4.
constexpr int kTitleRow = 0;
constexpr int kDescriptionRow = 1;
constexpr int kFirstItemRow = 2;
constexpr int kTitleLength = TextLimit::kWishTitle;
constexpr int kDescriptionLength = TextLimit::kWishText;
constexpr int kItemLength = TextLimit::kWishItem;

constexpr Size kFormSize{790, 600};
constexpr Vec2 kFormCenter{395, 480};
constexpr float kTitleBarY = 835;
constexpr Vec2 kButtonPosition{395, 110};
constexpr float kRowWidth = 760;
// The view is five rows high and the description two, so that the form shows whole rows wherever it comes to rest: at
// first the title, the description and two things, with the arrow telling of the rest.
constexpr float kViewHeight = kFormSize.height - 30;
// The view is 600 - 30 = 570 high, so a row is 114 and the description 228. At rest, 114 + 228 + 2
// * 114 fills the 570 exactly.
constexpr float kRowHeight = kViewHeight / 5;
constexpr float kDescriptionHeight = 2 * kRowHeight;
// Where the changing form lies on the running scene, and its close button on the form.
constexpr Vec2 kPopupPosition{565, 60};
// The panel under a project being changed.
constexpr Rect kEditPanel{{kFormCenter.x - kFormSize.width / 2 - 30, kFormCenter.y - 40 - kFormSize.height / 2 - 110},
                          {kFormSize.width + 60, kFormSize.height + 220}};

constexpr Color kFieldColor{0, 135, 181};

}  // namespace

REGISTER_SCREEN(CrowdfundingAddLayer, {.open = [] {
                    const Record::CrowdfundingInfo sample{.crowdfundingId = "sample",
                                                          .title = "Moon",
                                                          .desc = "Craters and a rocket",
                                                          .itemInfo = {{.index = 1, .desc = "A rocket"}}};
                    showLayer(CrowdfundingAddLayer::create(sample));
                }});

CrowdfundingAddLayer::CrowdfundingAddLayer(const Record::CrowdfundingInfo& project)
    : textList_(kRows), crowdInfo_(project) {
    // The texts have to be in place before addItemTableView at the end, because the rows take
    // their content from textList_.
    if (!isNewForm()) {
        textList_[kTitleRow] = project.title;
        textList_[kDescriptionRow] = project.desc;
        // Bounded on both sides: a project with fewer items leaves the remaining rows blank, and
        // items beyond kItemLines are not read into the form.
        for (std::size_t line = 0; line < project.itemInfo.size() && line < kItemLines; ++line)
            textList_[kFirstItemRow + line] = project.itemInfo[line].desc;
        setPosition(kPopupPosition);
        // The blurred hub hides the wish projects beneath while the form is up; the shade dims them without one.
        if (!Global::addGaussBg(AppConstants::kStartGauss, this, -1))
            addShade(this)->setPosition(kWinCenter - kPopupPosition);
        swallowTouches();
    } else {
        setPosition({990, 0});
    }
    addBackGround();
    addMenu();
    addItemTableView();
}

void CrowdfundingAddLayer::onEnter() {
    Layer::onEnter();
    // Only the blank form offers the guide. Its target is the description's box, which buildRow
    // notes when it makes that row.
    if (isNewForm()) offerGuide(runningScene(), GuideId::CrowdfundingForm, guideTarget_);
}

void CrowdfundingAddLayer::addBackGround() {
    formBackground_ = add(makeNineSlice("crowdwell.png", kFormSize), kFormCenter);
    if (!isNewForm()) {
        // The changing form stands on a panel of its own over the shade.
        add(makeNineSlice("universalbg.png", kEditPanel.size), kEditPanel.center(), -1);
        addRibbon(this, kEditPanel, Text::newProjectTitle);
        // The title bar and its irons below belong to the blank form only; the popup already has
        // its ribbon.
        return;
    }
    Node* bar = add(makeNineSlice("bluetitle.png", {kFormSize.width, 85}), {kFormCenter.x, kTitleBarY});
    bar->add(makeLabel(Text::newProjectTitle, kCaptionStyle.sized(46).fit(600)), bar->getCenter());
    add(makeSprite("iron.png"), {30, kTitleBarY + 25});
    add(makeSprite("iron.png"), {kFormSize.width - 30, kTitleBarY + 25});
}

void CrowdfundingAddLayer::addMenu() {
    Menu* menu = addMenuTo(this, 11);
    if (isNewForm()) {
        // The button is kept in a field because saveSuccess changes its caption after the first
        // save.
        saveButton_ = addButton(menu, Text::save, "surebtn01.png", kButtonPosition, [this] { saveCallback(); });
        return;
    }
    saveButton_ =
        addButton(menu, Text::modify, "surebtn01.png", kButtonPosition, [this] { modifyOldCrowdfundingCallback(); });
    // Closing stores nothing: the edits live only in textList_ and go with the layer.
    addCloseButton(menu, kEditPanel, [this] { removeFromParent(); });
}

void CrowdfundingAddLayer::addItemTableView() {
    const Size view{kRowWidth, kViewHeight};
    // The description is the only row of double height, which is why the list takes a function
    // rather than one height.
    const auto rowHeight = [](int index) { return index == kDescriptionRow ? kDescriptionHeight : kRowHeight; };
    table_ = ListView::create(
        view, rowHeight, [] { return kRows; }, [this](Node* row, int index) { buildRow(row, index); });
    // The list is placed by its lower left corner, so half the view is taken off the form's
    // centre: {395 - 380, 480 - 285} gives {15, 195}.
    add(table_, kFormCenter - Vec2{view.width / 2, view.height / 2});
    addScrollHint(table_);
}

// Each box keeps its row's text as it changes, so that scrolling the row away and back loses nothing.
void CrowdfundingAddLayer::buildRow(Node* row, int index) {
    // Leaves a gap of 10 between rows: an ordinary row of 114 gets a frame of 104, and the box
    // inside it is 74 high.
    const Size frame{row->getWidth(), row->getHeight() - 10};
    row->add(makeNineSlice("bluesmallbg.png", frame), row->getCenter());
    FieldStyle style{.size = {frame.width - 30, frame.height - 30}, .frame = "", .color = kFieldColor};
    if (index == kTitleRow) {
        style.maxLength = kTitleLength;
        style.placeholder = Text::projectTitlePlaceholder;
    } else if (index == kDescriptionRow) {
        style.maxLength = kDescriptionLength;
        style.placeholder = Text::projectBriefPlaceholder;
        style.mode = EditBox::InputMode::Any;
    } else {
        style.maxLength = kItemLength;
        // Item rows begin at 2 but are counted from 1 for the reader, so row 2 shows 1 and row 3
        // shows 2.
        style.placeholder =
            fmt::format("{}{}{}", Text::projectItemPlaceholderHead, index - 1, Text::projectItemPlaceholderTail);
    }
    auto* box = row->add(MyEditBox::create(style), row->getCenter());
    // The kept text is put in before the change handler is attached, so filling a rebuilt row is
    // not taken for an edit.
    box->setText(textList_[index]);
    box->onTextChanged = [this, index](const std::string& text) { textList_[index] = text; };
    // Set anew each time the description's row is built, since the box of an earlier build is no
    // longer the one on show.
    if (index == kDescriptionRow) guideTarget_ = box;
}

// Blank rows are left out and the rest numbered without gaps. With "A" in row 2, nothing in row 3
// and "B" in row 4, the items are 1 for "A" and 2 for "B". An empty list is allowed.
std::vector<Record::CrowdfundingItemInfo> CrowdfundingAddLayer::getCrowdfundingItemInfoList() const {
    std::vector<Record::CrowdfundingItemInfo> items;
    for (int row = kFirstItemRow; row < kRows; ++row)
        if (!textList_[row].empty())
            items.push_back({.index = static_cast<int>(items.size()) + 1, .desc = textList_[row]});
    return items;
}

// Returns nothing once a required text turns out empty, and has by then told the user which, so
// callers just stop. The title is checked first, so one message appears at a time.
std::optional<Record::CrowdfundingInfo> CrowdfundingAddLayer::readForm(const std::string& crowdfundingId) const {
    // A copy, because simpleStr changes its argument in place and the box's own text in textList_
    // should stay as typed.
    std::string title = textList_[kTitleRow];
    Global::simpleStr(title);
    if (title.empty()) {
        Global::showInfo(Text::projectTitleMissing);
        return std::nullopt;
    }
    const std::string description = Global::tidied(textList_[kDescriptionRow]);
    if (description.empty()) {
        Global::showInfo(Text::projectBriefMissing);
        return std::nullopt;
    }
    const UserInfo* user = UserInfo::getInstance();
    // Built afresh for a change as well as for a first save, so the submit time and the OnDevice
    // status are renewed each time.
    return Record::CrowdfundingInfo{.crowdfundingId = crowdfundingId,
                                    .uid = user->uid,
                                    .name = user->shownName(),
                                    .title = title,
                                    .desc = description,
                                    .itemInfo = getCrowdfundingItemInfoList(),
                                    .submitTime = Global::getCompleteCurrentTime(),
                                    .status = CrowdfundingStatus::OnDevice};
}

void CrowdfundingAddLayer::saveCallback() {
    const auto database = MySqlite::user();
    // savedId_ is empty until the first save succeeds. After that another tap updates the same
    // project, unless it has since left the database, in which case it is inserted again under a
    // new id.
    const bool isStored = !savedId_.empty() && database->haveCrowdfunding(savedId_);
    auto project = readForm(isStored ? savedId_ : MySqlite::createRecordId());
    if (!project) return;
    const bool isKept =
        isStored ? database->updateCrowdfundingInfo(*project) : database->insertCrowdfundingInfo(*project);
    // A project that the device did not keep is not listed, and the form stays as it is for another try.
    if (!isKept) return Global::showInfo(Text::submitFailed);
    // Noted only after the database kept the project, so a failed first try leaves the next one to
    // start as new.
    savedId_ = project->crowdfundingId;
    Global::getWaitTip();
    if (isStored)
        scheduleOnce(&CrowdfundingAddLayer::modifySuccess, kResultDelaySeconds);
    else
        scheduleOnce(&CrowdfundingAddLayer::saveSuccess, kResultDelaySeconds);
    // The list is updated at once and does not wait for the delayed message.
    if (auto* screen = findLayer<CrowdfundingLayer>()) screen->updateMyCrowdfundingList(*project);
}

void CrowdfundingAddLayer::modifyOldCrowdfundingCallback() {
    const auto database = MySqlite::user();
    auto project = readForm(crowdInfo_.crowdfundingId);
    // A missing text was already reported by readForm. A project that is no longer in the database
    // is not brought back, and the form stays open without a message.
    if (!project || !database->haveCrowdfunding(crowdInfo_.crowdfundingId)) return;
    if (!database->updateCrowdfundingInfo(*project)) return Global::showInfo(Text::submitFailed);
    Global::getWaitTip();
    scheduleOnce(&CrowdfundingAddLayer::modifySuccess, kResultDelaySeconds);
    auto* screen = findLayer<CrowdfundingLayer>();
    if (!screen) return;
    // The list and an open detail view each get the new record, since both may be showing the old
    // one.
    screen->updateMyCrowdfundingList(*project);
    if (auto* detail = screen->getMyProjectDetail()) detail->updateCrowdInfo(*project);
}

void CrowdfundingAddLayer::saveSuccess(float) {
    Global::removeWaitTip();
    Global::showInfo(Text::projectSaved);
    // The form stays open after a first save, and the same button now offers to modify, which
    // matches the update that saveCallback makes from then on.
    saveButton_->setContent(Text::modify);
    isSaved_ = true;
}

void CrowdfundingAddLayer::modifySuccess(float) {
    Global::removeWaitTip();
    Global::showInfo(Text::projectChanged);
    // Shared by both forms: the popup is finished after its change, while the blank form stays for
    // further ones. The removal comes last because the layer may not outlive it.
    if (!isNewForm()) removeFromParent();
}
