/*
 * Lays a fill and a marker over a track and moves the marker every frame, so whoever animates the
 * fill need not move the marker too.
 */
#include "screens/editor/DurationBar.h"

#include "engine/nodes/ProgressBar.h"
#include "ui/Parts.h"

DurationBar::DurationBar() {
    auto* track = makeSprite("progressbg.png");
    setContentSize(track->getContentSize());
    setAnchorPoint(kAnchorCenter);
    add(track, getCenter());
    fill_ = add(ProgressBar::createWithFrame("progress.png"), getCenter());
    marker_ = add(Node::create(), {fill_->getBoundingBox().minX(), getCenter().y});
    marker_->add(makeSprite("light.png"));
    marker_->add(makeSprite("feather02.png"))->setAnchorPoint(kAnchorBottomLeft);
    scheduleUpdate();
}

void DurationBar::update(float) {
    // A left edge at 10, a width of 400 and 25 percent give 110.
    marker_->setPositionX(fill_->getBoundingBox().minX() + fill_->getWidth() * fill_->getPercentage() / 100);
}
