// What items need of the editor's canvas, without including it. The canvas's layer implements this, and an item finds
// it among its ancestors.
#pragma once

class Item;
class Node;

class ItemCanvas {
public:
    // The item is about to leave its parent: take it off the list and the page's count, and forget the selection.
    virtual void onItemDeleted(Item* item) = 0;
    // The menu of the item that has been held into delete mode; null when that mode ends, also by deletion.
    virtual void setDeleteBtnMenu(Node* menu) = 0;
    // The scale button was pressed.
    virtual void setItemTouchScaleEnable(bool enable) = 0;
    virtual void openAnimationChooser(Item* item) = 0;

protected:
    ~ItemCanvas() = default;
};

// In the editor's scene and in the book of the user's stories, an item that is stopped stays where it is. The editor
// defines it, since it knows the book.
bool isEditingContext();
