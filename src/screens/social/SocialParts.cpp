/*
 * Small pieces for list screens: a pulsing icon, the stepping and choosing of rows, and a popup
 * with a name's full text. The selection helpers work on the caller's own index, which is the row
 * plus one, and redraw the list after each change.
 */
#include "screens/social/SocialParts.h"

#include "model/Strings.h"
#include "ui/Kit.h"
#include "ui/ListView.h"

namespace {

// Counted in bytes of the text, not letters: 10 bytes stay for 2 s.
constexpr float kPopupSecondsPerByte = 0.2f;
constexpr TextStyle kPopupStyle = TextStyle{60, {0, 97, 153}}.wrap(1500).lineHeight(80);
constexpr Size kPopupMargin{60, 35};
constexpr ZOrder kPopupZOrder = 10006;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.3f;

}  // namespace

void pulse(Node* icon, bool on) {
    // A mirrored icon has a negative x scale, and keeping its sign lets it pulse without turning
    // round.
    const float flip = icon->getScaleX() < 0 ? -1 : 1;
    icon->stopAllActions();
    icon->setScale(flip, 1);
    if (!on) return;
    icon->runAction(Act::forever(Act::sequence(Act::scaleTo(kPulseSeconds, flip * kPulseScale, kPulseScale),
                                               Act::scaleTo(kPulseSeconds, flip, 1))));
}

bool Selection::next(ListView* list, int& selection, int rowCount) {
    if (!hasNext(selection, rowCount)) return false;
    ++selection;
    list->reloadKeepingPlace();
    // The reload keeps the scroll position, so the scroll comes after it. Selection 1 becomes 2
    // and row 1 is brought into view.
    list->scrollToRow(selection - 1);
    return true;
}

bool Selection::choose(ListView* list, int& selection, int index) {
    if (selection == index + 1) return false;
    selection = index + 1;
    list->reloadKeepingPlace();
    return true;
}

Node* showFullName(Node* parent, const std::string& text, Vec2 center, int tag) {
    Label* label = makeLabel(text, kPopupStyle);
    const Size size{label->getWidth() + kPopupMargin.width, label->getHeight() + kPopupMargin.height};
    auto* popup = parent->add(makeNineSlice("setstorybg.png", size), center, kPopupZOrder);
    popup->setTag(tag);
    popup->add(label, popup->getCenter());
    popup->runAction(
        Act::sequence(Act::delay(kPopupSecondsPerByte * static_cast<float>(text.size())), Act::removeSelf()));
    return popup;
}

void addNameButton(const NameButton& name) {
    auto* area = Node::create();
    area->setContentSize(name.label->getContentSize());
    Menu* menu = addMenuTo(name.label);
    menu->setTag(name.menuTag);
    // The button holds its parent weakly, so a tap after the parent has gone shows nothing.
    auto* button = addButton(menu, MenuItem::create(area), name.label->getCenter(),
                             [fullText = name.fullText, parent = Weak<Node>(name.parent),
                              center = Vec2{name.area.width / 2, name.area.height / 2}, tag = name.popupTag] {
                                 if (parent) showFullName(parent.get(), fullText, center, tag);
                             });
    // The button is invisible and only takes taps; the label beneath stays visible.
    button->setOpacity(0);
    menu->setEnabled(name.isEnabled);
}
