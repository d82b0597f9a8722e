/*
 * Builds the shared furniture of the chooser screens out of sprites, and keeps no state of its
 * own. A caller makes the panel first, puts boxes on the frame it gets back, and then fills the
 * returned ground with its table, whose rows take the cells and ticks.
 */
#include "screens/editor/choosers/ChoiceBox.h"

#include "engine/nodes/LayerColor.h"
#include "ui/Kit.h"

namespace {

constexpr Color kBoxColor{239, 246, 249};
constexpr float kTitleHeight = 85;
constexpr float kRivetInset = 30;
// The foot's picture has a clear margin on its right.
constexpr float kFootMargin = 10;

}  // namespace

Node* addChoicePanel(Node* panel, MenuItem::Callback onClose) {
    auto* frame = panel->add(makeSprite("universalbg.png"), kWinCenter - Vec2{0, 50});
    addCloseButton(frame, std::move(onClose), 1);
    return frame;
}

Node* addChoiceBox(Node* frame, Rect box, std::string_view title) {
    const auto [width, height] = box.size;
    auto* ground = frame->add(LayerColor::create(kBoxColor, box.size), box.origin);

    // The title bar sits on top of the box, outside its height: a box 522 high has its title at
    // 522 + 42.5 = 564.5.
    const float titleY = height + kTitleHeight / 2;
    ground->add(makeNineSlice("bluetitle.png", {width, kTitleHeight}), {width / 2, titleY});
    // Four insets keep the text off the rivets. In a box 770 wide it gets 650, so it spans 60 to
    // 710 between rivets at 30 and 740.
    ground->add(makeLabel(title, kCaptionStyle.sized(50).fit(width - 4 * kRivetInset)), {width / 2, titleY});
    for (const float x : {kRivetInset, width - kRivetInset}) ground->add(makeSprite("iron.png"), {x, titleY});

    auto* foot = makeSprite("belowbg.png");
    foot->setAnchorPoint(kAnchorTopLeft);
    // Only the part left of the clear margin is stretched to the box's width, so a picture 780
    // wide under a box of 770 keeps scale 1 and its margin juts out.
    foot->setScaleX(width / (foot->getWidth() - kFootMargin));
    ground->add(foot);
    return ground;
}

Node* makeChoiceCell(Size size) {
    return makeNineSlice("itemcellbg.png", size);
}

MenuItem* addChoiceButton(Node* row, Size size, Vec2 position, MenuItem::Callback onTap) {
    return addButton(row, MenuItem::create(makeChoiceCell(size)), position, std::move(onTap));
}

void addChoiceTick(Node* cell, bool isTicked) {
    cell->add(makeSprite("selectbox.png"), {cell->getWidth() - 20, 20});
    if (isTicked) cell->add(makeSprite("select.png"), {cell->getWidth() - 23, 20});
}
