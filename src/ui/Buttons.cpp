#include "ui/Buttons.h"

#include "engine/widgets/TableView.h"
#include "ui/Click.h"
#include "ui/Parts.h"

namespace {

bool isScrollingContent(const Node* node) {
    return dynamic_cast<const TableViewCell*>(node) || node->getAncestor<TableViewCell>() ||
           node->getAncestor<ScrollView>();
}

}  // namespace

Menu* addMenuTo(Node* parent, ZOrder z) {
    return parent->add(isScrollingContent(parent) ? MyMenu::create() : Menu::create(), {}, z);
}

void placeButton(Node* parent, MenuItem* button, Vec2 position, MenuItem::Callback onTap, ZOrder z) {
    button->setCallback([onTap = std::move(onTap)] {
        Global::playButtonEffect();
        if (onTap) onTap();
    });
    Node* menu = dynamic_cast<Menu*>(parent) ? parent : addMenuTo(parent, z);
    menu->add(button, position, z);
}

MyButton* addCloseButton(Node* parent, MenuItem::Callback onClose, ZOrder z) {
    return addCloseButton(parent, Rect{{}, parent->getContentSize()}, std::move(onClose), z);
}

MyButton* addCloseButton(Node* parent, Rect frame, MenuItem::Callback onClose, ZOrder z) {
    // Half over the border's corner, so that it reads as part of the frame and covers little of what the frame holds.
    constexpr float kInset = 24;
    return addButton(parent, "close01.png", {frame.maxX() - kInset, frame.maxY() - kInset}, std::move(onClose), z);
}

MenuItemToggle* makeToggle(std::string_view firstPicture, std::string_view secondPicture) {
    return MenuItemToggle::create({makeSprite(firstPicture), makeSprite(secondPicture)});
}

MyButton* addCheckBox(Node* parent, Vec2 position, bool isTicked, std::function<void(bool)> onChange) {
    auto* box = MyButton::create("selectbox.png");
    auto* tick = box->add(makeSprite("select.png"), box->getCenter() - Vec2{3, 0});
    tick->setVisible(isTicked);
    return addButton(parent, box, position, [tick, onChange = std::move(onChange)] {
        tick->setVisible(!tick->isVisible());
        onChange(tick->isVisible());
    });
}
