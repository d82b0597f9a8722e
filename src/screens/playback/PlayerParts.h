// The buttons and places that the players have in common.
#pragma once

#include "ui/Buttons.h"
#include "ui/Parts.h"

inline constexpr Vec2 kBackButtonPosition{95, 995};
inline constexpr Vec2 kMediaBarPosition{960, 125};

inline void addBackButton(Node* parent, MenuItem::Callback onTap) {
    addButton(parent, "playerback.png", kBackButtonPosition, std::move(onTap));
}

inline MenuItemToggle* makePlayToggle() {
    return makeToggle("mediaplay.png", "mediapause.png");
}

inline void showPlaying(MenuItemToggle* toggle, bool isPlaying) {
    if (toggle->getSelectedIndex() != isPlaying) toggle->setSelectedIndex(isPlaying);
}

// The card beside the turntable, with a title on its ribbon.
inline Node* addStoryCard(Node* parent, std::string_view title) {
    auto* card = parent->add(makeSprite("playercard.png"), {1370, 650});
    const TextStyle style = TextStyle{56, kWhite}.outlined({170, 62, 52}, 3).fit(590);
    card->add(makeLabel(title, style), {card->getCenter().x, card->getHeight() - 60});
    return card;
}
