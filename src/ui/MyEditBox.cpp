/*
 * Makes a text field from a FieldStyle and filters its touches for use in a scrolling form. The
 * base field gets a touch only if it begins in view, and its release only if the finger hardly
 * moved.
 */
#include "ui/MyEditBox.h"

#include "engine/widgets/ScrollView.h"
#include "model/AppConstants.h"
#include "ui/Parts.h"

namespace {

// Squared, to compare without a root: a travel of 22 gives 484 and is a tap, 23 gives 529 and is
// not.
constexpr float kTapTravelSquared = 500;

}  // namespace

MyEditBox::MyEditBox(Size size, Node* background) : EditBox(size, background, AppConstants::kFont) {
    setSwallowTouches(false);
}

MyEditBox* MyEditBox::create(const FieldStyle& style) {
    auto* box = create(style.size, style.frame.empty() ? nullptr : makeNineSlice(style.frame, style.size));
    box->setMaxLength(style.maxLength);
    box->setPlaceHolder(style.placeholder);
    box->setPlaceholderFontSize(style.fontSize);
    box->setPlaceholderFontColor(style.placeholderColor);
    box->setFontSize(style.fontSize);
    box->setFontColor(style.color);
    box->setInputMode(style.mode);
    box->setPassword(style.isPassword);
    return box;
}

void MyEditBox::setBackgroundSpriteVisible(bool visible) {
    // A field made with an empty frame name was given no background.
    if (getBackground()) getBackground()->setVisible(visible);
}

bool MyEditBox::onTouchBegan(const Touch& touch) {
    return ScrollView::isInViewOfAncestors(this, touch.location) && EditBox::onTouchBegan(touch);
}

void MyEditBox::onTouchEnded(const Touch& touch) {
    if (touch.travelSquared() < kTapTravelSquared) EditBox::onTouchEnded(touch);
}
