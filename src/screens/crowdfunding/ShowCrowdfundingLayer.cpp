/*
 * Shows one of the user's own wish projects: its description, its items in whole rows, and a line
 * or buttons according to its status. The layer works on its own copy of the project. Submitting
 * sends it through submitCallback, and submitResult stores the new status and passes it to
 * CrowdfundingLayer. Changing opens the form over the scene, and updateCrowdInfo takes the result
 * back into the copy.
 */
#include "screens/crowdfunding/ShowCrowdfundingLayer.h"

#include <algorithm>
#include <cmath>

#include "model/Dates.h"
#include "model/ListFormats.h"
#include "protocol/NetworkUtil.h"
#include "screens/crowdfunding/CrowdfundingAddLayer.h"
#include "screens/crowdfunding/CrowdfundingLayer.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"

namespace {

// The right-hand side of the wish projects, in the screen's own measures.
constexpr float kLeft = 1010;
constexpr float kWidth = 760;
constexpr float kMiddle = kLeft + kWidth / 2;
constexpr float kHeadingY = 800;
constexpr float kDescriptionTop = 745;
constexpr float kTableBottom = 190;
constexpr float kItemRowHeight = 90;
constexpr float kStatusY = 115;
// Left of the wish projects' next button.
constexpr float kStatusX = 1330;
constexpr Vec2 kSubmitPosition{1180, kStatusY};
constexpr Vec2 kModifyPosition{1460, kStatusY};
constexpr float kVerdictWrap = 620;

constexpr Color kBlue{0, 97, 153};
constexpr TextStyle kTextStyle = TextStyle{45, kBlue};
constexpr TextStyle kItemStyle = TextStyle{48, kBlue}.left().fit(kWidth - 40);
constexpr TextStyle kStatusStyle = TextStyle{50, kBlue}.fit(660);
// Hangs from below the item table, so that a long verdict stays within the frame.
constexpr TextStyle kVerdictStyle = TextStyle{45, kBlue}.anchored({0.5f, 1}).wrap(kVerdictWrap).fit(660, 125);
// 190 - 10 = 180. The verdict is fitted into a height of 125, so it reaches down to 55 at most,
// above the frame's lower edge at 30.
constexpr float kVerdictTop = kTableBottom - 10;

std::string verdictLine(TextId head, const Record::CrowdfundingInfo& project) {
    return fmt::format("{},{}{}", head, Text::projectVerdictHead, project.verdict);
}

}  // namespace

// Inside the wish projects; on its own it lies over the hub.
REGISTER_SCREEN(ShowCrowdfundingLayer, {.open = [] {
                    const Record::CrowdfundingInfo sample{.crowdfundingId = "sample",
                                                          .title = "Moon",
                                                          .desc = "Craters and a rocket",
                                                          .itemInfo = {{.index = 1, .desc = "A rocket"}}};
                    showLayer(ShowCrowdfundingLayer::create(sample));
                }});

ShowCrowdfundingLayer::ShowCrowdfundingLayer(const Record::CrowdfundingInfo& project) : project(project) {
    addUi();
}

void ShowCrowdfundingLayer::addUi() {
    add(makeLabel(Text::projectHeading, kTextStyle.fit(kWidth)), {kMiddle, kHeadingY});
    descLabel = add(makeLabel(project.desc, kTextStyle.topLeft().wrap(kWidth)), {kLeft, kDescriptionTop});
    addItemTable();
    addStatusRow();
}

// The table fills with whole rows what the description leaves above the status row, under the description. It is built
// anew when the description changes.
void ShowCrowdfundingLayer::addItemTable() {
    if (itemTable) itemTable->removeFromParent();
    // A description 200 high gives 745 - 200 - 10 = 535. Down to 190 there is room for 3.8 rows,
    // so three are shown, 270 high, with their lower edge at 265. At least one row is kept under a
    // long description.
    const float top = kDescriptionTop - descLabel->getHeight() - 10;
    const float rows = std::max(1.0f, std::floor((top - kTableBottom) / kItemRowHeight));
    const Size view{kWidth, rows * kItemRowHeight};
    // The rows are read from this layer's project, so the items must be up to date there before
    // the table is built.
    itemTable = ListView::create(view, kItemRowHeight, &project.itemInfo, [this](Node* row, int i) {
        row->add(makeNineSlice("setcellbg.png", {kWidth, kItemRowHeight - 15}), row->getCenter());
        row->add(makeLabel(project.itemInfo[i].desc, kItemStyle), {20, row->getCenter().y});
    });
    add(itemTable, {kLeft, top - view.height});
    addScrollHint(itemTable);
}

void ShowCrowdfundingLayer::addStatusRow() {
    const Vec2 place{kStatusX, kStatusY};
    switch (project.status) {
        // Only a project that has not been sent can be submitted or changed; every other status
        // gets words instead of buttons.
        case CrowdfundingStatus::OnDevice: {
            buttons = addMenuTo(this);
            addButton(buttons, Text::submit, "surebtn01.png", kSubmitPosition, [this] { submitCallback(); });
            addButton(buttons, Text::modify, "surebtn01.png", kModifyPosition, [this] { modifyCallback(); });
            return;
        }
        case CrowdfundingStatus::Submitted: add(makeLabel(Text::projectInReview, kStatusStyle), place); return;
        case CrowdfundingStatus::Funding:
            add(makeLabel(std::string(Text::projectEndsHead) + project.endTime, kStatusStyle), place);
            return;
        case CrowdfundingStatus::Rejected:
            add(makeLabel(verdictLine(Text::projectRefused, project), kVerdictStyle), {kStatusX, kVerdictTop});
            return;
        case CrowdfundingStatus::Succeeded:
            add(makeLabel(Text::projectFundedDetail, kStatusStyle.sized(46)), place);
            return;
        case CrowdfundingStatus::Closed:
            add(makeLabel(verdictLine(Text::projectFinishedDetail, project), kVerdictStyle), {kStatusX, kVerdictTop});
            return;
    }
}

void ShowCrowdfundingLayer::submitCallback() {
    // The time is set on the layer's copy now but reaches the database only when submitResult
    // reports success.
    project.submitTime = Global::getCompleteCurrentTime();
    auto sent = Global::toTravellingForm(project);
    // The new status is set on the sent copy alone. The layer's project stays OnDevice until the
    // answer, so after a failure the buttons are still there for another try.
    sent.status = CrowdfundingStatus::Submitted;
    sent.startTime.clear();
    sent.endTime.clear();
    NetworkUtil::getInstance()->saveCrowd(sent);
    Global::getWaitTip();
}

void ShowCrowdfundingLayer::submitResult(bool ok) {
    Global::removeWaitTip();
    auto* screen = findLayer<CrowdfundingLayer>();
    if (!ok) return Global::showInfo(Text::submitFailed);
    project.status = CrowdfundingStatus::Submitted;
    {
        const auto database = MySqlite::user();
        database->setCrowdfundingStatus(project.crowdfundingId, project.status);
        database->setCrowdfundingSubmitTime(project.crowdfundingId, project.submitTime);
    }
    Global::showInfo(Text::submitted);
    // The buttons go so that the project cannot be sent or changed again from here. The pointer is
    // cleared in the same step, as the menu is no longer part of the layer.
    if (buttons) std::exchange(buttons, nullptr)->removeFromParent();
    add(makeLabel(Text::projectInReview, kStatusStyle.sized(46)), {kStatusX, kStatusY});
    // The layer can also be opened on its own, and then there is no list to update.
    if (screen) screen->updateStatus(project.crowdfundingId, project.status);
}

void ShowCrowdfundingLayer::modifyCallback() {
    // The project brings its id along, and that makes this the changing form: isNewForm holds only
    // for an empty id.
    auto* form = CrowdfundingAddLayer::create(project);
    showLayer(form);
}

void ShowCrowdfundingLayer::updateCrowdInfo(const Record::CrowdfundingInfo& changed) {
    // A change to another project must not overwrite the one shown here.
    if (changed.crowdfundingId != project.crowdfundingId) return;
    // The title is not drawn in this layer, but it has to be current for a later submission, which
    // sends this copy.
    project.title = changed.title;
    project.desc = changed.desc;
    project.itemInfo = changed.itemInfo;
    project.submitTime = changed.submitTime;
    // The new words go in before the table is rebuilt, because addItemTable measures the label's
    // height to find where the table starts and how many rows fit.
    descLabel->setString(project.desc);
    addItemTable();
}
