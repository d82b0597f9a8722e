/*
 * Stands between a creation button and the chooser: beginNewStory shows the tip or goes straight
 * on, depending on a stored setting. The tip carries the chosen mode along and hands it to the
 * chooser once the user confirms and the panel has shrunk away.
 */
#include "screens/editor/choosers/CreativeTipLayer.h"

#include "model/Settings.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr TextStyle kBoxCaptionStyle = kBodyStyle.outlined(kWhite, 2).fit(340);
constexpr Vec2 kBoxCaptionPosition{240, 70};
constexpr float kBoxGap = 20;
constexpr float kShrunkScale = 0.02f;

}  // namespace

REGISTER_SCREEN(CreativeTipLayer,
                {.open = [] { showLayer(CreativeTipLayer::create(ChooseBgLayer::Mode::Backgrounds)); }});

void beginNewStory(ChooseBgLayer::Mode mode) {
    if (Settings::isShowCreateStoryTip())
        showLayer(CreativeTipLayer::create(mode));
    else
        ChooseBgLayer::open(mode);
}

CreativeTipLayer::CreativeTipLayer(ChooseBgLayer::Mode mode) : PanelLayer(Backdrop::BlurredHub), mode_(mode) {
    auto* picture = panel_->add(makeSprite("createtipbg.png"), kWinCenter);
    const Size size = picture->getContentSize();
    menu_ = addMenuTo(picture);
    addButton(menu_, Text::letsGo, "surebtn01.png", {size.width / 2 + 270, 80}, [this] { sureCallback(); });

    addCloseButton(menu_, Rect{{}, size}, [this] { close(); });
    addSelectBox();
}

void CreativeTipLayer::addSelectBox() {
    auto* caption = menu_->getParent()->add(makeLabel(Text::doNotShowAgain, kBoxCaptionStyle), kBoxCaptionPosition);
    auto* box = addCheckBox(menu_, {}, false, [this](bool isTicked) { isTicked_ = isTicked; });
    // Half of each width plus the gap puts the box just right of the caption: a caption of 300 and
    // a box of 60 give 180 + 20 = 200 between their middles.
    box->setPosition(kBoxCaptionPosition + Vec2{(caption->getWidth() + box->getWidth()) / 2 + kBoxGap, 0});
}

void CreativeTipLayer::sureCallback() {
    // A second tap during the shrinking would start the sequence again and open the chooser twice.
    menu_->setEnabled(false);
    panel_->runAction(Act::sequence(Act::scaleTo(Global::kSlideSeconds, kShrunkScale, Ease::BackIn), Act::call([this] {
                                        // The tick is only remembered in isTicked_ until this
                                        // point, so ticking the box alone stores nothing.
                                        if (isTicked_) Settings::setIsShowCreateStoryTip(false);
                                        ChooseBgLayer::open(mode_);
                                        // Comes last, since the layer may be gone after it and
                                        // mode_ is still needed above.
                                        removeFromParent();
                                    })));
}
