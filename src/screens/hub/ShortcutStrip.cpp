/*
 * Runs a folding strip of buttons and the round of touches that swaps its contents. A press on the
 * total button flips its background at once; lifting the finger there starts the fold, and lifting
 * it elsewhere flips the background back. The buttons are made anew while the strip is folded to
 * almost nothing, so the change is not seen. Two flags keep a second touch from cutting in on a
 * press or a fold.
 */
#include "screens/hub/ShortcutStrip.h"

#include "screens/discovery/BoutiqueScene.h"
#include "screens/discovery/Calendar.h"
#include "screens/discovery/SearchLayer.h"
#include "screens/profile/RealNameRegisterLayer.h"
#include "screens/profile/SignLayer.h"
#include "screens/publishing/UploadStoryLayer.h"
#include "screens/publishing/WeixinLayer.h"
#include "screens/reading/ChooseReadLayer.h"
#include "screens/shop/OrderLayer.h"
#include "screens/social/CommentLayer.h"
#include "screens/social/FriendLayer.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kTotalMenuPosition{kWinSize.width - 125, 125};
constexpr Vec2 kRightEnd{kWinSize.width - 190, 125};
constexpr Size kStripSize{kWinSize.width - 610, 174};
// In a window 1920 wide the strip is 1310 wide, so the pitch is 1310 / 6 - 18, about 200, and the
// first button stands at about 150.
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
        // The nudge moves this button alone. The next place is counted from the unshifted one, so
        // nudges do not add up.
        addButton(menu, shortcut.picture, place + Vec2{shortcut.nudge, 0}, shortcut.open)
            ->setAnchorPoint(kAnchorBottom);
        place.x += kPitch;
    }
}

}  // namespace

ShortcutStrip::ShortcutStrip(std::function<void()> onBind) : onBind_(std::move(onBind)) {
    totalMenuBg = add(makeSprite("totalmenubg.png"), kTotalMenuPosition);
    totalMenuBg->setVisible(false);
    add(makeSprite("totalmenu.png"), kTotalMenuPosition, 1);

    dropHolder = add(Node::create(), kRightEnd);
    // The strip hangs to the left of dropHolder by half its width, which puts its right end on the
    // holder's origin. Scaling the holder therefore folds the strip towards that end.
    dropMenu = addMenuTo(dropHolder->add(makeNineSlice("menubg.png", kStripSize), {-kStripSize.width / 2, 0}));
    addDropButtonByColumn(Column::Stories);

    listener_ = addTouchListener({
        .onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
        .onEnded = [this](const Touch& touch) { endTouch(isOnTotalMenu(touch)); },
        .onCancelled = [this](const Touch&) { endTouch(false); },
    });
}

void ShortcutStrip::addDropButtonByColumn(Column column) {
    dropColumn = column;
    // The menu itself stays, so its place and its enabled state do not depend on the column.
    dropMenu->removeAllChildren();
    if (column == Column::Stories) {
        addShortcuts(dropMenu, {
                                   {"boutiquestory01.png", -10,
                                    [] { Director::getInstance()->replaceScene(BoutiqueScene::create()); }},
                                   {"calendar01.png", 10, Calendar::open},
                                   {"search01.png", 10, openLayer<SearchLayer>},
                                   {"uploadstory01.png", 10, openUploads},
                                   {"order01.png", 30, openLayer<OrderLayer>},
                                   {"read01.png", 30, [] { ChooseReadLayer::open(ChooseReadLayer::Kind::TextBooks); }},
                               });
    } else {
        addShortcuts(dropMenu, {
                                   {"bind01.png", 0, onBind_},
                                   {"realname01.png", 0, openLayer<RealNameRegisterLayer>},
                                   {"share01.png", 0, openLayer<WeixinLayer>},
                                   {"sign01.png", 0, openLayer<SignLayer>},
                                   {"friend01.png", 0, openLayer<FriendLayer>},
                                   {"comment01.png", 0, openLayer<CommentLayer>},
                               });
    }
}

void ShortcutStrip::setEnabled(bool enabled) {
    dropMenu->setEnabled(enabled);
    // The total button is a plain picture watched by this listener, so disabling the menu would
    // not stop it.
    listener_->isEnabled = enabled;
}

void ShortcutStrip::dropUpAndDownButton() {
    // Holds off touches for the whole 0.4 seconds; a second fold would otherwise run on the same
    // holder and swap the buttons at the wrong moment.
    isDropping = true;
    const Column other = dropColumn == Column::Stories ? Column::Account : Column::Stories;
    // Only the width shrinks; the height stays at 1.
    dropHolder->runAction(Act::sequence(Act::scaleTo(kFoldSeconds, kFoldedScale, 1, Ease::BackIn),
                                        Act::call([this, other] { addDropButtonByColumn(other); }),
                                        Act::scaleTo(kFoldSeconds, 1, Ease::BackOut),
                                        Act::call([this] { isDropping = false; })));
}

bool ShortcutStrip::isOnTotalMenu(const Touch& touch) const {
    // The background serves as the touch area even while it is hidden.
    return totalMenuBg->containsWorldPoint(touch.location);
}

bool ShortcutStrip::onTouchBegan(const Touch& touch) {
    // A second finger is turned away while the first is down, since both would share one flag and
    // flip the background twice.
    if (isTouchingTotalMenu || isDropping || !isOnTotalMenu(touch)) return false;
    isTouchingTotalMenu = true;
    Global::playButtonEffect();
    // With the stories showing, the background is hidden: the press shows it. It stays shown if
    // the finger lifts on the button, matching the account column that follows.
    totalMenuBg->setVisible(!totalMenuBg->isVisible());
    return true;
}

void ShortcutStrip::endTouch(bool isOnButton) {
    isTouchingTotalMenu = false;
    if (isOnButton) {
        dropUpAndDownButton();
    } else {
        // Nothing is swapped, so the flip made at the press is undone. A cancelled touch ends here
        // too.
        totalMenuBg->setVisible(!totalMenuBg->isVisible());
    }
}
