// The strip at the foot of the hub: two sets of shortcuts that swap with a fold, and the button that swaps them.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

class Menu;

class ShortcutStrip : public Node {
public:
    static ShortcutStrip* create(std::function<void()> onBind) { return new ShortcutStrip(std::move(onBind)); }

    void setEnabled(bool enabled);

private:
    enum class Column { Stories, Account };

    explicit ShortcutStrip(std::function<void()> onBind);

    void addDropButtonByColumn(Column column);
    void dropUpAndDownButton();

    bool onTouchBegan(const Touch& touch);
    void endTouch(bool isOnButton);
    bool isOnTotalMenu(const Touch& touch) const;

    std::function<void()> onBind_;
    // Shown while the second set is.
    Node* totalMenuBg;
    Node* dropHolder;
    Menu* dropMenu;
    TouchListener* listener_;
    Column dropColumn = Column::Stories;
    bool isTouchingTotalMenu = false;
    bool isDropping = false;
};
