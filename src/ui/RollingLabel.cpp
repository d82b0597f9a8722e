#include "ui/RollingLabel.h"

#include "engine/widgets/ClipBox.h"
#include "ui/Parts.h"

namespace {

constexpr float kGap = 60;
constexpr float kSpeed = 100;

}  // namespace

RollingLabel::RollingLabel(std::string_view text, float width, float fontSize, Color color) {
    const TextStyle style = TextStyle{fontSize, color}.left();
    textLabel_ = makeLabel(text, style);
    const Size textSize = textLabel_->getContentSize();
    setContentSize({std::min(width, textSize.width), textSize.height});
    if (textSize.width <= width) {
        add(textLabel_, {-width / 2, 0});
        return;
    }
    auto* window = add(ClipBox::create(getContentSize()), -getCenter());
    window->add(textLabel_, {0, textSize.height / 2});
    loopLabel_ = window->add(makeLabel(text, style), {textSize.width + kGap, textSize.height / 2});
    scheduleUpdate();
}

void RollingLabel::update(float dt) {
    const float period = textLabel_->getWidth() + kGap;
    for (Label* label : {textLabel_, loopLabel_}) {
        const float x = label->getPositionX() - kSpeed * dt;
        label->setPositionX(x < -period ? period : x);
    }
}
