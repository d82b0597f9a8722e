/*
 * Shows a text as one still label when it fits the width, and otherwise runs two copies of it
 * leftward through a clipping box. The constructor makes that choice, and only the running case
 * creates the second label and schedules update, which uses both.
 */
#include "ui/RollingLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/ClipBox.h"
#include "ui/Parts.h"

namespace {

constexpr float kGap = 60;
constexpr float kSpeed = 100;

}  // namespace

RollingLabel::RollingLabel(std::string_view text, float width, float fontSize, Color color, float smallestFontSize) {
    TextStyle style = TextStyle{fontSize, color}.left();
    textLabel = makeLabel(text, style);
    if (const float wide = textLabel->getWidth(); wide > width && smallestFontSize > 0 && smallestFontSize < fontSize) {
        // At size 40, a text 500 wide in a width of 400 gets size 32. If the smallest size wins
        // instead, the text may still be too wide and runs.
        style.size = std::max(smallestFontSize, std::floor(fontSize * width / wide));
        textLabel = makeLabel(text, style);
    }
    const Size textSize = textLabel->getContentSize();
    setContentSize({std::min(width, textSize.width), textSize.height});
    if (textSize.width <= width) {
        add(textLabel, {-width / 2, 0});
        return;
    }
    auto* window = add(ClipBox::create(getContentSize()), -getCenter());
    window->add(textLabel, {0, textSize.height / 2});
    loopLabel = window->add(makeLabel(text, style), {textSize.width + kGap, textSize.height / 2});
    scheduleUpdate();
}

void RollingLabel::update(float dt) {
    const float period = textLabel->getWidth() + kGap;
    for (Label* label : {textLabel, loopLabel}) {
        const float x = label->getPositionX() - kSpeed * dt;
        // For a text 340 wide the period is 400: a copy that passes -400 jumps to 400, just as the
        // other nears 0.
        label->setPositionX(x < -period ? period : x);
    }
}

Node* makeOneLine(std::string_view text, float width, const TextStyle& style) {
    Label* label = makeLabel(text, style);
    if (label->getWidth() <= width) return label;
    return RollingLabel::create(text, width, style.size, style.color);
}
