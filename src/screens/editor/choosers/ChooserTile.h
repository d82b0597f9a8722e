// One picture on a page of the background chooser, under its title banner. Its origin is the picture's middle.
#pragma once

#include <string>

#include "engine/widgets/MenuItem.h"

class Menu;

class ChooserTile : public Node {
public:
    enum class PictureFit { Fill, Within };

    static ChooserTile* create() { return new ChooserTile; }

    // Replaces the picture. `isOnSky` is for a background that leaves its sky clear.
    void setPicture(Node* picture, PictureFit fit, bool isOnSky = false);
    // The file name of a book's cover, by which the tile is found when the cover has come.
    std::string coverName;

    MenuItem* getButton() const { return button_; }
    Menu* getMenu() const { return menu_; }
    Node* getBanner() const { return banner_; }

    // A tile is given one of these three, and with it what a tap does.
    void offerChoice(MenuItem::Callback onTap);
    void offerDownload(MenuItem::Callback onTap);
    void lock(Color tint, MenuItem::Callback onTap);

    // The tick of a chosen tile.
    Node* addSelectMark();
    void fadeIn(float seconds);
    void fadeOutAndLeave(float seconds);

private:
    ChooserTile();

    void setTap(std::string_view sign, Vec2 signPosition, MenuItem::Callback onTap);

    Menu* menu_;
    MenuItem* button_;
    Node* banner_;
};

// Neighbouring tiles have their titles in different colours.
constexpr Color titleColorOf(int tileIndex) {
    return tileIndex % 2 == 0 ? Color{122, 194, 26} : Color{0, 169, 201};
}
