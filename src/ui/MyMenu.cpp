/*
 * Takes touches only where the scroll views around it show them, and ends a drag as a cancelled
 * touch.
 */
#include "ui/MyMenu.h"

#include "engine/widgets/ScrollView.h"

namespace {

// Squared: a travel of 28 gives 784, a tap; 29 gives 841, a drag.
constexpr float kTapTravelSquared = 800;

}  // namespace

MyMenu::MyMenu(const std::vector<MenuItem*>& items) : Menu(items) {
    setSwallowTouches(false);
}

bool MyMenu::onTouchBegan(const Touch& touch) {
    return ScrollView::isInViewOfAncestors(this, touch.location) && Menu::onTouchBegan(touch);
}

void MyMenu::onTouchEnded(const Touch& touch) {
    if (touch.travelSquared() < kTapTravelSquared)
        Menu::onTouchEnded(touch);
    else
        onTouchCancelled(touch);
}
