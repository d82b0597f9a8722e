/*
 * Puts together a tile from a title banner and a menu whose first button holds the picture, cut to
 * the shape of a stencil. Every offer goes through setTap, which adds a sign button and makes the
 * picture pass its taps on to it, so one callback serves both.
 */
#include "screens/editor/choosers/ChooserTile.h"

#include "engine/nodes/ClippingNode.h"
#include "ui/Kit.h"

namespace {

constexpr char kStencil[] = "smallbg01.png";
constexpr float kStencilThreshold = 0.2f;
constexpr Vec2 kBannerPosition{0, 280};
constexpr Vec2 kCornerPosition{245, -144};
constexpr Vec2 kMarkPosition{243, -144};

}  // namespace

// button_ is made through menu_, so menu_ has to stay declared before it in the class.
ChooserTile::ChooserTile() : menu_(add(MyMenu::create())), button_(menu_->add(MenuItem::create(Node::create()))) {
    menu_->add(makeSprite("replaycase.png"));
    banner_ = add(makeSprite("tiletitle.png"), kBannerPosition);
}

void ChooserTile::setPicture(Node* picture, PictureFit fit, bool isOnSky) {
    auto* stencil = makeSprite(kStencil);
    const Size size = stencil->getContentSize();
    stencil->setPosition(size.center());
    auto* window = ClippingNode::create(stencil, kStencilThreshold);
    window->setContentSize(size);
    // A colour set on the window passes on to what is inside it, which the tint given by lock()
    // relies on.
    window->setCascadeColorEnabled(true);
    // Added before the picture, so the sky lies behind it and shows where the picture is clear.
    if (isOnSky) Global::setHeadScale(window->add(makeSprite("icebg.png"), size.center()), size);
    window->add(picture, size.center());
    (fit == PictureFit::Fill ? Global::setHeadScale : Global::setScale)(picture, size);
    button_->setNode(window);
}

void ChooserTile::setTap(std::string_view sign, Vec2 signPosition, MenuItem::Callback onTap) {
    // The sign reaches over the picture's edge, and a child aims at it.
    auto* signButton = addButton(menu_, MenuItem::create(makeSprite(sign)), signPosition, std::move(onTap));
    // The sign is held by plain pointer; both buttons hang in menu_. A second call would add
    // another sign beside the first, so give a tile one offer.
    button_->setCallback([signButton] { signButton->activate(); });
}

void ChooserTile::offerChoice(MenuItem::Callback onTap) {
    setTap("selectbox.png", kCornerPosition, std::move(onTap));
}

void ChooserTile::offerDownload(MenuItem::Callback onTap) {
    setTap("download.png", kCornerPosition, std::move(onTap));
}

void ChooserTile::lock(Color tint, MenuItem::Callback onTap) {
    button_->setColor(tint);
    setTap("lock.png", {}, std::move(onTap));
}

Node* ChooserTile::addSelectMark() {
    return add(makeSprite("select.png"), kMarkPosition);
}

void ChooserTile::fadeIn(float seconds) {
    // Without this the opacity would change on the tile alone and leave its parts as they are.
    Global::cascadeOpacity(this);
    setOpacity(0);
    runAction(Act::fadeIn(seconds));
}

void ChooserTile::fadeOutAndLeave(float seconds) {
    Global::cascadeOpacity(this);
    // A fade-in that is still running would work against the fade-out.
    stopAllActions();
    // The tile takes itself out of its parent at the end, so no pointer to it should be used after
    // the fade.
    runAction(Act::sequence(Act::fadeOut(seconds), Act::removeSelf()));
}
