/*
 * Lays items out in a line and follows a finger over them. The touch handlers look up the item
 * under the finger and hand it to select(), which keeps at most one item pressed and tells the old
 * and the new one of the change. Lifting the finger clears the selection before the item is
 * activated.
 */
#include "engine/widgets/Menu.h"

#include "engine/scene/Director.h"

Menu::Menu(const std::vector<MenuItem*>& items) {
    setContentSize(kWinSize);
    setAnchorPoint(kAnchorCenter);
    setIgnoreAnchorForPosition(true);
    setPosition(kWinCenter);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    for (int z = 0; MenuItem * item : items) addChild(item, z++);
}

void Menu::alignItems(Vec2 direction, float gap) {
    const auto extentOf = [direction](const Node* item) {
        return std::abs(item->getWidth() * item->getScaleX() * direction.x) +
               std::abs(item->getHeight() * item->getScaleY() * direction.y);
    };
    // Two items 100 wide with a gap of 20 make a total of 220, so the edge starts at -110 and the
    // centres land at -60 and 60.
    float total = -gap;
    for (const Node* item : getChildren()) total += extentOf(item) + gap;
    float edge = -total / 2;
    for (Node* item : getChildren()) {
        item->setPosition(direction * (edge + extentOf(item) / 2));
        edge += extentOf(item) + gap;
    }
}

MenuItem* Menu::findItemAt(Vec2 location) const {
    // Backwards, so that of two overlapping items the later child wins.
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

bool Menu::onTouchBegan(const Touch& touch) {
    select(findItemAt(touch.location));
    if (selectedItem_ && onPress) onPress();
    return selectedItem_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    // A pressed item may shrink from under a finger that only trembles.
    constexpr float kTrembleSquared = 10 * 10;
    // With nothing selected even a short move looks again, so a finger can slide back onto an
    // item.
    if (selectedItem_ && touch.travelSquared() < kTrembleSquared) return;
    select(findItemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    MenuItem* item = selectedItem_;
    select(nullptr);
    if (item && item->getParent() == this && item->isVisible()) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    select(nullptr);
}
