/*
 * Builds a panel that grows out of the middle of the screen over a shade, with a scrolling text
 * and the buttons that its mode calls for. The constructor does all the building and starts the
 * growth, while the blur waits for onEnter(). A notice shrinks and removes itself through
 * sureCallback(); an update has no such way out and leads to UpgradeLayer or to the end of the
 * app.
 */
#include "screens/startup/NoticeLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/ScrollView.h"
#include "screens/startup/LoginScene.h"
#include "screens/startup/UpgradeLayer.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"

namespace {

constexpr Rect kTextBox{{45, 160}, {725, 355}};
// The dark well around the text, a little larger than its box.
constexpr Rect kWell{{36, 153}, {742, 370}};
// Lines wrap at 695 in a box 725 wide, which leaves at least 15 on either side of the centred
// label.
constexpr TextStyle kTextStyle = TextStyle{46, {104, 191, 227}}.wrap(695).aligned(TextAlign::Left);
constexpr float kButtonY = 80;
constexpr float kButtonOffset = 150;
// The panel grows from this scale and shrinks back to it on closing.
constexpr float kSeedScale = 0.1f;
constexpr float kGrowSeconds = 0.3f;

}  // namespace

// On a login scene of its own, as the login shows a notice.
REGISTER_SCREEN(NoticeLayer, {.open = [] {
                    constexpr int kOverLogin = 3;
                    auto* login = LoginScene::create();
                    login->addChild(NoticeLayer::create(NoticeLayer::Mode::Notice, ScreenRegistry::kSampleText),
                                    kOverLogin);
                    Director::getInstance()->replaceScene(login);
                }});

// The constructor runs before the layer is on a scene, so there is nothing behind it to blur until
// now. The flag keeps the blur to the first entry, should the layer be entered again.
void NoticeLayer::onEnter() {
    Layer::onEnter();
    if (!std::exchange(hasEntered_, true)) blurBehindShade(this);
}

NoticeLayer::NoticeLayer(Mode mode, const std::string& text) {
    addShade(this);
    panel_ = add(makeSprite("musicbg.png", kSeedScale), kWinCenter);
    panel_->add(makeSprite("noticeboard.png"), panel_->getCenter());
    panel_->add(makeNineSlice("readwell.png", kWell.size), kWell.center());
    // Lets the fade in sureCallback() take the text, the well and the buttons along with the
    // panel; otherwise only the panel's own picture would fade.
    panel_->setCascadeOpacityEnabled(true);
    panel_->runAction(Act::scaleTo(kGrowSeconds, 1, Ease::BackOut));
    addText(text);
    addButtons(mode);
    swallowTouches();
}

// The page is as tall as the whole label, however long the text, and the view shows a part of it.
void NoticeLayer::addText(const std::string& text) {
    auto* label = makeLabel(text, kTextStyle);
    auto* page = Node::create();
    page->setContentSize({kTextBox.size.width, label->getHeight()});
    page->add(label, page->getCenter());
    // The view is as many whole lines high as fit in the box, under its top edge, so that none is seen sliced.
    const float lineHeight = label->getHeight() / static_cast<float>(std::max(label->getLineCount(), 1));
    const Size viewSize{kTextBox.size.width, std::floor(kTextBox.size.height / lineHeight) * lineHeight};
    const Vec2 origin{kTextBox.origin.x, kTextBox.maxY() - viewSize.height};
    auto* view = panel_->add(ScrollView::create(viewSize, page), origin);
    view->setDirection(ScrollView::Direction::Vertical);
    view->scrollToTop();
    addScrollHint(view);
}

void NoticeLayer::addButtons(Mode mode) {
    menu_ = addMenuTo(panel_);
    const float middle = panel_->getCenter().x;
    if (mode == Mode::Notice) {
        addButton(menu_, Text::ok, "surebtn01.png", {middle, kButtonY}, [this] { sureCallback(); });
        return;
    }
    // The layer hands itself over as the offer, which UpgradeLayer hides and shows again when it
    // leaves.
    addButton(menu_, Text::updateNow, "surebtn01.png", {middle + kButtonOffset, kButtonY},
              [this] { UpgradeLayer::start(this); });
    addButton(menu_, Text::quit, "refusebtn01.png", {middle - kButtonOffset, kButtonY},
              [] { Director::getInstance()->end(); });
}

void NoticeLayer::sureCallback() {
    // Disabled first, so that a second tap during the 0.3 seconds of shrinking cannot start the
    // closing again.
    menu_->setEnabled(false);
    panel_->runAction(
        Act::sequence(Act::together(Act::scaleTo(kGrowSeconds, kSeedScale, Ease::BackIn), Act::fadeOut(kGrowSeconds)),
                      Act::call([this] { removeFromParent(); })));
}
