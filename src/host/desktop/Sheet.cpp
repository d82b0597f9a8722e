#include "host/desktop/Sheet.h"

#include "engine/input/Input.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/NineSlice.h"
#include "engine/widgets/Menu.h"

namespace {

constexpr Color kSoftBrown{0x8C, 0x6A, 0x45};
constexpr Color kViolet{0x7E, 0x64, 0xC0};
constexpr Color kDimming{30, 18, 8, 150};
constexpr Color kShade{0, 0, 0, 50};

constexpr std::string_view kPanelFrame = "tipbg.png";
constexpr float kMargin = 70;
constexpr float kBorder = 12;
constexpr float kTitleDrop = 90;
constexpr float kExplanationDrop = 160;
constexpr float kFootRise = 100;
constexpr Size kBadge{260, 60};
constexpr float kButtonHeight = 92;
constexpr float kButtonLip = 8;
constexpr float kWidestButton = 380;
constexpr float kButtonGap = 30;
constexpr float kMessageWidth = 1240;
constexpr float kMessageFrameHeight = 390;

Rect around(Vec2 center, Size size) {
    return {center - size.center(), size};
}

Node* makeButtonFace(Label* caption, Color color, float width, bool isPressed) {
    auto* face = DrawNode::create();
    const Size size{width, kButtonHeight};
    const Rect top{{0, isPressed ? 0 : kButtonLip}, size};
    face->setContentSize(size + Size{0, kButtonLip});
    face->drawRoundedRect({{}, size}, kButtonHeight / 2, color);
    face->drawRoundedRect({{}, size}, kButtonHeight / 2, kShade);
    if (!isPressed) face->drawRoundedRect(top, kButtonHeight / 2, color);
    face->add(caption, top.center());
    return face;
}

}  // namespace

Sheet::Sheet(const std::string& title, Size size) : panelSize_(size) {
    addChild(LayerColor::create(kDimming));
    // The device's sheets stand on the app's own panel, so that a message reads as a page of the same book.
    auto* panel = add(DrawNode::create(), kWinCenter);
    panel->add(NineSlice::createWithFrame(kPanelFrame, size), {}, -1);
    panel->add(makeLine(title, 60, kBrown, size.width - 2 * kMargin), {0, size.height / 2 - kTitleDrop});
    panel_ = panel;

    swallowTouches();
    Input::cancelTouches();
    Input::setTextFocus(nullptr);
    Input::setKeyFilter(takeKey);
    Director::getInstance()->getOverlay()->addChild(this);
}

void Sheet::showMessage(const std::string& title, const std::string& text) {
    auto* ruler = Label::create(text, kFont, 44);
    ruler->setMaxLineWidth(kMessageWidth - 2 * kMargin);
    auto* sheet = create(title, {kMessageWidth, kMessageFrameHeight + ruler->getHeight()});
    sheet->addText(text, 10);
    sheet->addFootChoices({{"OK", kGreen}});
}

bool Sheet::takeKey(Key key) {
    const auto& open = Director::getInstance()->getOverlay()->getChildren();
    auto* sheet = open.empty() ? nullptr : dynamic_cast<Sheet*>(open.back().get());
    if (sheet && key == Key::Back) sheet->answer(sheet->onCancel);
    return sheet != nullptr;
}

void Sheet::markAsSimulated(const std::string& explanation) {
    auto* badge = panel_->add(DrawNode::create(), {0, panelSize_.height / 2 - kBorder / 2});
    badge->drawRoundedRect(around({}, kBadge), kBadge.height / 2, kViolet);
    badge->add(makeLine("SIMULATED", 34, kWhite, kBadge.width));
    addText(explanation, panelSize_.height / 2 - kExplanationDrop, 34)->setTextColor(kSoftBrown);
}

Label* Sheet::addText(const std::string& text, float y, float fontSize) {
    auto* label = panel_->add(Label::create(text, kFont, fontSize), {0, y});
    label->setTextColor(kBrown);
    label->setMaxLineWidth(panelSize_.width - 2 * kMargin);
    label->setAlignment(TextAlign::Center);
    return label;
}

void Sheet::addChoices(const std::vector<Choice>& choices, float y) {
    const float count = static_cast<float>(choices.size());
    const float pitch = std::min(kWidestButton + kButtonGap, (panelSize_.width - 2 * kMargin + kButtonGap) / count);
    auto* menu = addMenu(panel_);
    float x = -pitch * (count - 1) / 2;
    for (const auto& [caption, color, callback] : choices) {
        addButton(menu, {caption, color, [this, callback = callback] { answer(callback); }}, {x, y},
                  pitch - kButtonGap);
        x += pitch;
    }
}

void Sheet::addFootChoices(const std::vector<Choice>& choices) {
    addChoices(choices, getFootY());
}

void Sheet::answer(const Callback& callback) {
    if (!getParent()) return;
    removeFromParent();
    if (callback) callback();
}

float Sheet::getFootY() const {
    return kFootRise - panelSize_.height / 2;
}

Menu* Sheet::addMenu(Node* parent) {
    return parent->add(Menu::create());
}

Label* Sheet::makeLine(const std::string& text, float fontSize, Color color, float width) {
    auto* label = Label::create(text, kFont, fontSize);
    label->setTextColor(color);
    for (auto end = text.size(); end > 0 && label->getWidth() > width;) {
        const bool startsLetter = (text[--end] & 0xC0) != 0x80;
        if (startsLetter) label->setString(text.substr(0, end) + "...");
    }
    return label;
}

void Sheet::addButton(Menu* menu, const Choice& choice, Vec2 position, float width) {
    const auto face = [&](bool isPressed) {
        return makeButtonFace(makeLine(choice.caption, 42, kWhite, width - kButtonGap), choice.color, width, isPressed);
    };
    menu->add(MenuItem::create(face(false), face(true), choice.callback), position);
}
