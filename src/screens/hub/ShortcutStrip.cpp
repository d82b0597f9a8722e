#include "screens/hub/ShortcutStrip.h"

#include "screens/publishing/UploadStoryLayer.h"
#include "screens/publishing/WeixinLayer.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kTotalMenuPosition{kWinSize.width - 125, 125};
constexpr Vec2 kRightEnd{kWinSize.width - 190, 125};
constexpr Size kStripSize{kWinSize.width - 610, 174};
constexpr float kPitch = kStripSize.width / 6 - 18;
constexpr Vec2 kFirstPlace{kPitch - 50, 13};
constexpr float kFoldSeconds = 0.2f;
constexpr float kFoldedScale = 0.02f;

struct Shortcut {
    std::string_view picture;
    float nudge = 0;
    MenuItem::Callback open{};
};

void addShortcuts(Menu* menu, std::initializer_list<Shortcut> shortcuts) {
    Vec2 place = kFirstPlace;
    for (const Shortcut& shortcut : shortcuts) {
        addButton(menu, shortcut.picture, place + Vec2{shortcut.nudge, 0}, shortcut.open)
            ->setAnchorPoint(kAnchorBottom);
        place.x += kPitch;
    }
}

void openSharePanel() {
    showLayer(WeixinLayer::create(), LayerTag::Weixin, kHubPanelZOrder);
}

}  // namespace

ShortcutStrip::ShortcutStrip(std::function<void()> onBind) : onBind_(std::move(onBind)) {
    totalMenuBg_ = add(makeSprite("totalmenubg.png"), kTotalMenuPosition);
    totalMenuBg_->setVisible(false);
    add(makeSprite("totalmenu.png"), kTotalMenuPosition, 1);

    dropHolder_ = add(Node::create(), kRightEnd);
    dropMenu_ = addMenuTo(dropHolder_->add(makeNineSlice("menubg.png", kStripSize), {-kStripSize.width / 2, 0}));
    addDropButtonByColumn(Column::Stories);

    listener_ = addTouchListener({
        .onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
        .onEnded = [this](const Touch& touch) { endTouch(isOnTotalMenu(touch)); },
        .onCancelled = [this](const Touch&) { endTouch(false); },
    });
}

void ShortcutStrip::addDropButtonByColumn(Column column) {
    dropColumn_ = column;
    dropMenu_->removeAllChildren();
    if (column == Column::Stories) {
        addShortcuts(dropMenu_, {
                                    {"boutiquestory01.png", -10},
                                    {"calendar01.png", 10},
                                    {"search01.png", 10},
                                    {"uploadstory01.png", 10, openUploads},
                                    {"order01.png", 30},
                                    {"read01.png", 30},
                                });
    } else {
        addShortcuts(dropMenu_, {
                                    {"bind01.png", 0, onBind_},
                                    {"realname01.png"},
                                    {"share01.png", 0, openSharePanel},
                                    {"sign01.png"},
                                    {"friend01.png"},
                                    {"comment01.png"},
                                });
    }
}

void ShortcutStrip::setEnabled(bool enabled) {
    dropMenu_->setEnabled(enabled);
    listener_->isEnabled = enabled;
}

void ShortcutStrip::dropUpAndDownButton() {
    isDropping_ = true;
    const Column other = dropColumn_ == Column::Stories ? Column::Account : Column::Stories;
    dropHolder_->runAction(Act::sequence(Act::scaleTo(kFoldSeconds, kFoldedScale, 1, Ease::BackIn),
                                         Act::call([this, other] { addDropButtonByColumn(other); }),
                                         Act::scaleTo(kFoldSeconds, 1, Ease::BackOut),
                                         Act::call([this] { isDropping_ = false; })));
}

bool ShortcutStrip::isOnTotalMenu(const Touch& touch) const {
    return totalMenuBg_->containsWorldPoint(touch.location);
}

bool ShortcutStrip::onTouchBegan(const Touch& touch) {
    if (isTouchingTotalMenu_ || isDropping_ || !isOnTotalMenu(touch)) return false;
    isTouchingTotalMenu_ = true;
    Global::playButtonEffect();
    totalMenuBg_->setVisible(!totalMenuBg_->isVisible());
    return true;
}

void ShortcutStrip::endTouch(bool isOnButton) {
    isTouchingTotalMenu_ = false;
    if (isOnButton) {
        dropUpAndDownButton();
    } else {
        totalMenuBg_->setVisible(!totalMenuBg_->isVisible());
    }
}
