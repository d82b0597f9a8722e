/*
 * Shows the left part of a picture in proportion to a percentage. The texture area and the target
 * box are cut by the same share, so the picture is uncovered and not squeezed. Both actions go
 * through one helper, which does nothing for a node of another class.
 */
#include "engine/nodes/ProgressBar.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {

constexpr float kFull = 100;

// Without `from`, it starts where the bar stands.
ActionPtr progress(float seconds, std::optional<float> from, float to) {
    return Act::tween(seconds, [=](Node* node) -> Act::Tween {
        auto* bar = dynamic_cast<ProgressBar*>(node);
        if (!bar) return [](float) {};
        // Read once here and then held, so that the steps do not build on their own changes: from
        // 20 to 80, a fraction of 0.5 gives 50.
        const float start = from.value_or(bar->getPercentage());
        return [=](float fraction) { bar->setPercentage(std::lerp(start, to, fraction)); };
    });
}

}  // namespace

ProgressBar* ProgressBar::createWithFrame(std::string_view name) {
    return new ProgressBar(SpriteFrameCache::get(name));
}

ProgressBar::ProgressBar(SpriteFrame frame) : frame_(std::move(frame)) {
    setAnchorPoint(kAnchorCenter);
    Node::setContentSize(frame_.getSize());
}

void ProgressBar::setPercentage(float percentage) {
    // Written so that the 0 / 0 of an empty download counts as nothing.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWorld) const {
    if (frame_.isEmpty()) return;
    Rect pixels = frame_.pixelBox;
    Rect box{{}, getContentSize()};
    // At 25, a frame 200 pixels wide gives its first 50, drawn over the first quarter of the box.
    pixels.size.width *= percentage_ / kFull;
    box.size.width *= percentage_ / kFull;
    renderer.drawQuad(*frame_.texture, pixels, box, toWorld, getDisplayedColor());
}

ActionPtr Act::progressTo(float seconds, float percentage) {
    return progress(seconds, {}, percentage);
}

ActionPtr Act::progressFromTo(float seconds, float from, float to) {
    return progress(seconds, from, to);
}
