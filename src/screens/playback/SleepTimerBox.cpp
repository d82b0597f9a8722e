/*
 * Shows a panel of dials and counts down to a deadline that the chosen dial sets. Every choice
 * goes through choose(), which moves the glow and sets or clears the deadline; update() then
 * redraws the time each frame and, at the end, chooses "off" and calls back.
 */
#include "screens/playback/SleepTimerBox.h"

#include "model/Clock.h"
#include "ui/Kit.h"

namespace {

constexpr Size kBoxSize{560, 640};
constexpr float kMiddle = kBoxSize.width / 2;
constexpr TextStyle kWordStyle = TextStyle{32, Palette::kBrown}.fit(150);

struct Dial {
    int minutes;
    Vec2 position;
};

// An index into kDials, not a number of minutes: the row without minutes has to stay first.
constexpr std::size_t kOff = 0;
constexpr Dial kDials[] = {
    {0, {kMiddle - 170, 355}}, {10, {kMiddle, 355}},      {20, {kMiddle + 170, 355}},
    {30, {kMiddle - 85, 150}}, {60, {kMiddle + 85, 150}},
};

}  // namespace

SleepTimerBox::SleepTimerBox(std::function<void()> onTimeUp) : onTimeUp_(std::move(onTimeUp)) {
    setContentSize(kBoxSize);
    setAnchorPoint(kAnchorCenter);
    add(makeNineSlice("nightpanel.png", kBoxSize), getCenter());
    add(makeLabel(Text::sleepTimerTitle, kWordStyle.sized(42).fit(480)), {kMiddle, 585});
    timeLabel_ = add(makeLabel("", TextStyle{76, Palette::kBrown}), {kMiddle, 498});
    glow_ = add(makeSprite("nightglow.png"));
    for (std::size_t index = 0; index < std::size(kDials); ++index) {
        const auto [minutes, position] = kDials[index];
        addButton(this, fmt::format("nightdial{}.png", minutes), position, [this, index] { choose(index); });
        const std::string caption =
            index == kOff ? Text::sleepTimerOff.str() : fmt::format("{}{}", minutes, Text::sleepMinutesTail);
        add(makeLabel(caption, kWordStyle), position - Vec2{0, 97});
    }
    // Needs the glow and the time label, so it comes after both are made.
    choose(kOff);
    scheduleUpdate();
}

int SleepTimerBox::getSecondsLeft() const {
    if (!deadline_) return 0;
    // Rounds up, so 59.2 seconds left still show as 1:00 and 0 appears only once the deadline is
    // reached. A deadline long past gives 0, not a negative number.
    return std::max<int>(std::chrono::ceil<std::chrono::seconds>(*deadline_ - Clock::now()).count(), 0);
}

// Choosing the same dial again starts its full time anew.
void SleepTimerBox::choose(std::size_t dial) {
    glow_->setPosition(kDials[dial].position);
    deadline_.reset();
    timeLabel_->setString("- : -");
    if (dial != kOff) deadline_ = Clock::now() + std::chrono::minutes(kDials[dial].minutes);
}

void SleepTimerBox::update(float) {
    if (!deadline_) return;
    if (const int seconds = getSecondsLeft(); seconds > 0)
        return timeLabel_->setString(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    choose(kOff);
    onTimeUp_();
}
