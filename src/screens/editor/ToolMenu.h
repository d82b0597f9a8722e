// The canvas's buttons: the page arrows, and the bag that fans out a button for each of the three toolbars.
#pragma once

#include <functional>
#include <map>

#include "screens/editor/ItemToolbar.h"

class Menu;
class MenuItem;
class MenuItemToggle;

class ToolMenu : public Node {
public:
    using Kind = ItemToolbar::Kind;

    static ToolMenu* create(std::function<void()> onBackPage, std::function<void()> onAheadPage) {
        return new ToolMenu(std::move(onBackPage), std::move(onAheadPage));
    }

    void setEnabled(bool enabled);
    Node* getItemBagBtn() const;

    ItemToolbar* getToolbar(Kind kind) const { return tools_.at(kind).toolbar; }
    // Null while all are outside.
    ItemToolbar* getOpenToolbar() const { return openKind_ ? getToolbar(*openKind_) : nullptr; }
    // What that toolbar's button does: it slides the toolbar in, or out if it is in.
    void toolMenuCallback(Kind kind);

    // Shows the arrows that lead to a page.
    void showPage(int page, int pageNum);
    void setTurningPage(bool isTurning);
    Node* getAheadPageBtn() const;

private:
    struct Tool {
        MenuItemToggle* button;
        Vec2 fanPlace;
        ItemToolbar* toolbar;
    };

    struct PageArrow {
        MenuItem* button = nullptr;
        Node* label = nullptr;

        void setVisible(bool visible) const;
    };

    ToolMenu(std::function<void()> onBackPage, std::function<void()> onAheadPage);

    void toggleBag();
    void openToolbar(std::optional<Kind> kind);
    void refreshArrows();

    Menu* menu_;
    MenuItem* itemBagBtn;
    PageArrow backArrow_;
    PageArrow aheadArrow_;
    std::map<Kind, Tool> tools_;
    std::optional<Kind> openKind_;
    bool isBagOpen_ = false;
    bool isTurningPage_ = false;
};
