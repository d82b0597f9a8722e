#include "screens/reading/ChooseScoreLayer.h"

#include "engine/nodes/LayerColor.h"
#include "screens/reading/ReadLayer.h"
#include "screens/reading/ReviewReadLayer.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideTabs.h"

namespace {

constexpr int kHighestScore = 5;
constexpr Size kListSize{725, 395};
// All five rows show whole, so that the list never hides its highest score below its edge.
constexpr float kRowHeight = kListSize.height / kHighestScore;
constexpr TextStyle kRowStyle{40, {104, 191, 227}};
constexpr TextStyle kTitleStyle = kCaptionStyle.sized(50).fit(600);

// The button is drawn small, and its word large enough to stay readable on it.
constexpr float kSmallConfirmScale = 0.78f;
constexpr TextStyle kSmallConfirmStyle = kCaptionStyle.sized(50);

}  // namespace

REGISTER_SCREEN(ChooseScoreLayer, {.open = [] { showLayer(ChooseScoreLayer::create(3, "sample")); }});

// The blurred hub hides the reader's pages, so that none shows sliced around the picker.
ChooseScoreLayer::ChooseScoreLayer(int score, std::string storyId)
    : PanelLayer(Backdrop::BlurredHubOrShade), score_(score), storyId_(std::move(storyId)) {
    auto* frame = panel_->add(makeSprite("musicbg.png"), kWinCenter);
    const Size size = frame->getContentSize();
    frame->add(LayerColor::create({239, 249, 246, 255}, {729, 440}), {42, 125});
    frame->add(makeNineSlice("bluetitle.png", {726, 85}), {size.width / 2, size.height - 85});
    frame->add(makeLabel(Text::chooseScoreTitle, kTitleStyle), {size.width / 2, size.height - 85});
    list_ = frame->add(
        ListView::create(
            kListSize, kRowHeight, [] { return kHighestScore; }, std::bind_front(&ChooseScoreLayer::buildRow, this)),
        {45, 135});
    list_->onRowTapped = [this](int index) { choose(index); };

    Menu* menu = addMenuTo(frame);
    addButton(menu, MyButton::create(Text::ok, "surebtn01.png", kSmallConfirmStyle), {size.width / 2, 80}, [this] {
        confirm();
    })->setScale(kSmallConfirmScale);
    addCloseButton(menu, Rect{{}, size}, [this] { close(); });
}

void ChooseScoreLayer::buildRow(Node* row, int index) {
    const Vec2 middle = row->getCenter();
    row->add(makeNineSlice("cellbg.png", {758, 112}), middle, -2);
    if (index + 1 == score_) row->add(makeNineSlice("choosebg.png", row->getContentSize()), middle, -1);
    row->add(makeLabel(std::to_string(index + 1) + Text::scoreChoiceUnit.str(), kRowStyle), middle);
    addNamePlate(row);
}

void ChooseScoreLayer::choose(int index) {
    Global::playButtonEffect();
    if (index + 1 == score_) return;
    score_ = index + 1;
    list_->reloadKeepingPlace();
}

void ChooseScoreLayer::confirm() {
    close();
    MySqlite::user()->setStoryScore(storyId_, score_);
    if (auto* reader = findLayer<ReadLayer>()) reader->setStoryScore(score_);
    if (auto* review = findLayer<ReviewReadLayer>()) review->updateStoryScore(storyId_, score_);
}
