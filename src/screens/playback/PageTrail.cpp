/*
 * Draws the plate and divides its progress bar into equal parts, one for each page. setPageNum
 * sets the scale for showProgress and adds beads without removing earlier ones, so it is meant to
 * be called once.
 */
#include "screens/playback/PageTrail.h"

#include <fmt/format.h>

#include "engine/nodes/ProgressBar.h"
#include "ui/HeadPicture.h"
#include "ui/Parts.h"
#include "ui/RollingLabel.h"

namespace {

constexpr float kMiddleX = 415;
constexpr float kTrackY = 38;
constexpr float kTitleWidth = 540;
constexpr TextStyle kTitleStyle{40};
constexpr TextStyle kPageStyle = TextStyle{42, kWhite}.fit(84);

}  // namespace

PageTrail::PageTrail(const std::string& title, const Record::UserData& owner) {
    auto* plate = makeSprite("trailplate.png");
    setContentSize(plate->getContentSize());
    setAnchorPoint(kAnchorCenter);
    add(plate, getCenter());
    add(makeHeadPicture(owner.uid, {80, 80}, owner.isVIP, owner.isHallOfFameUser), {78, 68});
    add(makeOneLine(title, kTitleWidth, kTitleStyle), {kMiddleX, 84});
    add(makeSprite("trailtrack.png"), {kMiddleX, kTrackY});
    fill_ = add(ProgressBar::createWithFrame("trailfill.png"), {kMiddleX, kTrackY});
    pageLabel = add(makeLabel("", kPageStyle), {756, 68});
}

void PageTrail::setPageNum(int pageNum) {
    pageNum_ = pageNum;
    const float left = fill_->getBoundingBox().minX();
    // Beads stand between pages: four pages get them at a quarter, half and three quarters, one
    // page gets none.
    for (int page = 1; page < pageNum; ++page)
        add(makeSprite("trailbead.png"), {left + fill_->getWidth() * page / pageNum, kTrackY});
    showProgress(1, 0);
}

void PageTrail::showProgress(int page, float share) {
    // Half of page 2 of 4 gives 100 * 1.5 / 4 = 37.5.
    fill_->setPercentage(100 * (page - 1 + share) / pageNum_);
    // The label is set anew when the page changes, not on every step. shownPage_ starts at 0, so
    // page 1 counts as a change.
    if (std::exchange(shownPage_, page) != page) setText(pageLabel, fmt::format("{}/{}", page, pageNum_), kPageStyle);
}
