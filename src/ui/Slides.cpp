/*
 * Moves or scales a panel into view, and out of it again before its layer is removed. Both ways
 * run under one action tag, so a new slide replaces one still running. While a layer leaves, a
 * shield child takes its touches and also serves as the mark that isMovingOut looks for.
 */
#include "ui/Slides.h"

#include <limits>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace Global {
namespace {

constexpr float kSeedScale = 0.02f;
// Far from the tags that screens give to their own children and actions.
constexpr int kShieldTag = std::numeric_limits<int>::max();
constexpr int kSlideTag = kShieldTag;

Vec2 offStage(MOVE_TYPE type) {
    switch (type) {
        case MOVE_TYPE::FromTop: return {0, kWinSize.height};
        case MOVE_TYPE::FromBottom: return {0, -kWinSize.height};
        case MOVE_TYPE::FromLeft: return {-kWinSize.width, 0};
        case MOVE_TYPE::FromRight: return {kWinSize.width, 0};
        case MOVE_TYPE::Grow: break;
    }
    // Growing changes only the scale, so it has no offset.
    return {};
}

void slide(Node* panel, ActionPtr action) {
    panel->stopActionByTag(kSlideTag);
    panel->runAction(std::move(action), kSlideTag);
}

}  // namespace

void moveIn(Node* panel, MOVE_TYPE type) {
    if (type == MOVE_TYPE::Grow) {
        panel->setScale(kSeedScale);
        return slide(panel, Act::scaleTo(kSlideSeconds, 1, Ease::BackOut));
    }
    // The panel starts at the offset and moves by its opposite, so it ends at (0, 0): from the
    // left, x starts at -width and gains width.
    panel->setPosition(offStage(type));
    slide(panel, Act::moveBy(kSlideSeconds, -offStage(type), Ease::BackOut));
}

void moveOut(Node* panel, Node* layer, MOVE_TYPE type) {
    if (isMovingOut(layer)) return;
    auto* shield = Node::create();
    shield->swallowTouches();
    layer->addChild(shield, kShieldTag, kShieldTag);
    auto leave = type == MOVE_TYPE::Grow ? Act::scaleTo(kSlideSeconds, kSeedScale, Ease::BackIn)
                                         : Act::moveBy(kSlideSeconds, offStage(type), Ease::BackIn);
    // The layer is held weakly, because something else may remove it before the slide ends.
    slide(panel, Act::sequence(std::move(leave), Act::call([layer = Weak<Node>(layer)] {
                                   if (layer) layer->removeFromParent();
                               })));
}

bool isMovingOut(const Node* layer) {
    return layer->getChildByTag(kShieldTag) != nullptr;
}

}  // namespace Global
