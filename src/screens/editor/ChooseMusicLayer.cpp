#include "screens/editor/ChooseMusicLayer.h"

#include <fmt/format.h>

#include "engine/nodes/LayerColor.h"
#include "model/Settings.h"
#include "ui/BackgroundMusic.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"
#include "ui/SideTabs.h"

namespace {

// Row r of the list is the tune r + 1, and the first is none.
constexpr int kNoTuneId = 1;
constexpr int kRowCount = 5;
constexpr Size kRowSize{725, 85};
// Whole rows under the stave; the arrow says that the last one is further down.
constexpr int kShownRows = 4;

// The button is drawn small, and its word large enough to stay readable on it.
constexpr float kSmallConfirmScale = 0.78f;
constexpr TextStyle kSmallConfirmStyle = kCaptionStyle.sized(50);

}  // namespace

REGISTER_SCREEN(ChooseMusicLayer, {.open = ChooseMusicLayer::open});

void ChooseMusicLayer::open() {
    showLayer(create(Settings::getChooseMusicBgIdFromXml()));
}

ChooseMusicLayer::ChooseMusicLayer(int currentMusicId) : PanelLayer(Backdrop::Shade), chosenMusicId(currentMusicId) {
    auto* frame = panel_->add(makeSprite("musicbg.png"), kWinCenter);
    const Vec2 titlePosition{frame->getCenter().x, frame->getHeight() - 85};
    frame->add(LayerColor::create({239, 249, 246}, {729, 400}), {42, 130});
    frame->add(makeSprite("tunestave.png"), {titlePosition.x, 503});
    frame->add(makeNineSlice("bluetitle.png", {726, 85}), titlePosition);
    frame->add(makeLabel(Text::chooseTuneTitle, kCaptionStyle.sized(50)), titlePosition);

    Menu* menu = addMenuTo(frame);
    addButton(menu, MyButton::create(Text::ok, "surebtn01.png", kSmallConfirmStyle), {titlePosition.x, 80}, [this] {
        confirm();
    })->setScale(kSmallConfirmScale);
    addCloseButton(menu, Rect{{}, frame->getContentSize()}, [this] { close(); });

    list_ = ListView::create(
        {kRowSize.width, kShownRows * kRowSize.height}, kRowSize.height, [] { return kRowCount; },
        std::bind_front(&ChooseMusicLayer::buildRow, this));
    frame->add(list_, {45, 130});
    addScrollHint(list_);
    if (chosenMusicId == kRowCount) list_->scrollToRow(kRowCount - 1);
    list_->onRowTapped = [this](int index) {
        Global::playButtonEffect();
        chosenMusicId = index + kNoTuneId;
        list_->reloadKeepingPlace();
    };
}

void ChooseMusicLayer::buildRow(Node* row, int index) const {
    const Vec2 middle{kRowSize.width / 2, (kRowSize.height + 5) / 2};
    // The frame's clear margin reaches into the neighbours, so it cannot be what is tapped.
    row->add(Node::create())->setContentSize(kRowSize);
    row->add(makeNineSlice("cellbg.png", {758, 112}), middle, -2);
    if (index + kNoTuneId == chosenMusicId) {
        row->add(makeNineSlice("choosebg.png", kRowSize), middle, -1);
        row->add(makeSprite("select.png", 0.8f), {kRowSize.width - 70, middle.y});
    }
    row->add(makeSprite(fmt::format("tunesign{}.png", index)), {70, middle.y});
    const std::string name = index == 0 ? Text::noTune.str() : Text::tunePrefix + std::to_string(index);
    row->add(makeLabel(name, {40, {104, 191, 227}}), middle);
    addNamePlate(row);
}

void ChooseMusicLayer::confirm() {
    Settings::setChooseMusicBgIdToXml(chosenMusicId);
    BackgroundMusic::playTune(chosenMusicId);
    close();
}
