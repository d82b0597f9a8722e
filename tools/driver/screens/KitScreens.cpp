// The dialogs and widgets of the UI kit.
#include "driver/Command.h"
#include "engine/widgets/RichText.h"
#include "model/AppConstants.h"
#include "model/UserInfo.h"
#include "screens/shop/GiftLayer.h"
#include "ui/GuideLayer.h"
#include "ui/HeadPicture.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/MyControlSlider.h"
#include "ui/MyEditBox.h"
#include "ui/ReadContentLayer.h"
#include "ui/RollingLabel.h"
#include "ui/Screenshots.h"
#include "ui/ScrollHint.h"

namespace {

// The rows' names: short words, so that each fits its button whole.
constexpr std::string_view kRowNames[] = {"Sun",  "Moon", "Star", "Tree", "Kite", "Boat", "Bell",
                                          "Drum", "Cake", "Frog", "Duck", "Bear", "Fox",  "Owl",
                                          "Bee",  "Cat",  "Dog",  "Hen",  "Rain", "Snow"};
constexpr float kRowHeight = 170;
// Five rows of 170 make a list 850 high, while the 20 names need 3400, so three quarters of the
// rows start out of sight and the list has something to scroll.
constexpr int kRowsInView = 5;

// One of each widget.
class WidgetGallery : public PanelLayer {
public:
    // The close button hangs on the frame, while the other widgets hang on the panel itself, so
    // their positions count from different parents.
    WidgetGallery() : PanelLayer(Backdrop::BlurredHubOrShade) {
        auto* frame = panel_->add(makeNineSlice("tipbg.png", {1840, 1020}), kWinCenter);
        addCloseButton(frame, [this] { close(); });
        addButtons();
        addFields();
        addTexts();
        // The list gets its row count and its rows through callbacks. The row builder is bound to
        // the bare `this`, so it may only be called while the gallery lives.
        auto* list = panel_->add(
            ListView::create(
                {520, kRowHeight * kRowsInView}, kRowHeight, [] { return static_cast<int>(std::size(kRowNames)); },
                std::bind_front(&WidgetGallery::buildRow, this)),
            {1290, 100});
        addScrollHint(list);
    }

private:
    // `index` picks the name directly, so it has to stay below the count that the list is given,
    // the size of `kRowNames`.
    void buildRow(Node* row, int index) {
        // Ten less than the row's height, centred, leaves 5 free above and below, so neighbouring
        // rows show a gap of 10.
        row->add(makeNineSlice("setcellbg.png", {row->getWidth(), row->getHeight() - 10}), row->getCenter());
        // The two flags run through all four combinations: rows 0 to 3 give 0 0, 1 0, 0 1 and 1 1,
        // and row 4 starts again.
        row->add(makeHeadPicture(heads_.get("nobody"), {110, 110}, index % 2, index / 2 % 2), {95, 85});
        const std::string_view name = kRowNames[index];
        // The captured view points into the constant names, which last as long as the program, so
        // a tap can use it after this call has returned.
        addButton(row, std::string(name), "surebtn01.png", {360, 85},
                  [name] { Global::showInfo(fmt::format("You tapped {}", name)); });
    }

    void addButtons() {
        addButton(panel_, "Get all", "surebtn01.png", {250, 940}, {});
        addButton(panel_, "Disabled", "surebtn01.png", {540, 940}, {})->setEnabled(false);
        addButton(panel_, makeToggle("star.png", "diamond.png"), {780, 940}, {});
        addCheckBox(panel_, {920, 940}, true, [](bool) {});
        addButton(panel_, MyButton::createWithBuy(6, "", false), {250, 820}, {});
        addButton(panel_, MyButton::createWithBuy(1200, "star.png", false), {540, 820}, {});
        addButton(panel_, MyButton::createWithBuy(120, "diamond.png", true), {830, 820}, {});
        addButton(panel_, MyButton::createWithPropBuy(30, "", true, 25), {1120, 820}, {});
    }

    void addFields() {
        panel_->add(MyEditBox::create({.size = {550, 70}, .placeholder = "Your name"}), {390, 690});
        panel_->add(MyEditBox::create({.size = {550, 70}, .placeholder = "Password", .isPassword = true}), {390, 590});
        panel_->add(
            MyEditBox::create({.size = {550, 170}, .placeholder = "Several lines", .mode = EditBox::InputMode::Any}),
            {980, 640});
        auto* slider = MyControlSlider::create("refusebtn01.png", "surebtn01.png", "star.png");
        panel_->add(slider, {980, 460})->setValue(0.6f);
    }

    void addTexts() {
        panel_->add(RollingLabel::create("A name that is far too long for its place", 500, 46, Palette::kBrown),
                    {380, 460});
        auto* rich = panel_->add(RichText::create({1100, 260}), {670, 240});
        rich->pushText("Tap ", AppConstants::kFont, 46, Palette::kBrown);
        rich->pushNode(makeSprite("close01.png", 0.6f));
        rich->pushText(" whenever you would like to leave this page of widgets.", AppConstants::kFont, 46,
                       Palette::kBrown);
    }

    // Shared by the rows, which all ask it for the same head.
    HeadCache heads_;
};

// open tip KIND [PRICE [VIP_PRICE]]
void openTip(Call& call) {
    // Each call takes the next argument, or gives 0 when none is left.
    const auto number = [&call] { return call.hasMore() ? static_cast<int>(call.number()) : 0; };
    const auto kind = static_cast<TipKind>(number());
    // Braces evaluate their values from left to right, so the price is read before the discount
    // price. With 30 and 25 after the kind, the discount is on; with 30 alone, the discount price
    // is 0 and it stays off.
    UserInfo::PropInfo good{.price = number(), .coinType = CoinType::Diamond, .discountPrice = number()};
    good.isVipDiscount = good.discountPrice > 0;
    TipLayer::createWithPrice(kind, good)->show();
}

void openBlurred(Call&) {
    // The picture has to be taken before the layer is shown, or the layer would be in its own
    // background. Both calls use the same key.
    Global::screenShotAndGaussEffect(AppConstants::kStartGauss, runningScene());
    Global::addGaussBg(AppConstants::kStartGauss, showAs<GuideLayer>(Layer::create()), 0);
}

const Screens kKitScreens{
    {"widgets", [](Call&) { showAs<GiftLayer>(new WidgetGallery); }},
    {"tip", openTip},
    {"toast", [](Call& call) { Global::showInfo(call.text()); }},
    {"reading",
     [](Call& call) { showLayer(ReadContentLayer::create(ReadContentLayer::ContentType::Text, call.text())); }},
    {"blurred", openBlurred},
};

}  // namespace
