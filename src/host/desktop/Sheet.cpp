/*
 * Builds a modal panel in the director's overlay and turns its buttons and the back key into
 * callbacks. The constructor stacks a blurred picture of the scene, a dimming layer and the panel,
 * takes over touch, text focus and keys, and adds the sheet to the overlay last. Callers then
 * place texts and button rows in coordinates that start at the panel's middle, with y growing
 * upwards. Buttons made by addChoices, and the back key, end in answer(), which closes the sheet
 * before it runs the callback.
 */
#include "host/desktop/Sheet.h"

#include <algorithm>

#include "engine/graphics/Capture.h"
#include "engine/graphics/GlContext.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Input.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"

namespace {

constexpr Color kSoftBrown{0x8C, 0x6A, 0x45};
constexpr Color kViolet{0x7E, 0x64, 0xC0};
constexpr Color kDimming{30, 18, 8, 150};

constexpr std::string_view kPanelFrame = "tipbg.png";
constexpr float kMargin = 70;
constexpr float kBorder = 12;
constexpr float kTitleDrop = 90;
constexpr float kExplanationDrop = 160;
constexpr float kFootRise = 100;
constexpr Size kBadge{260, 60};
constexpr float kButtonWidth = 250;
constexpr float kButtonHeight = 100;
constexpr float kCaptionSize = 42;
// Clear of the round ends and the shine.
constexpr float kCaptionMargin = 45;
// The faces' middle lies a little above the middle of their pictures, over their shadows.
constexpr float kCaptionRise = 5;
constexpr Color kPressedTint{210, 210, 210};
constexpr float kWidestButton = 380;
constexpr float kButtonGap = 30;
constexpr float kMessageWidth = 1240;
constexpr float kMessageFrameHeight = 390;

Rect around(Vec2 center, Size size) {
    return {center - size.center(), size};
}

// The app's own button pictures, so that a sheet's buttons are those of every dialog.
Node* makeButtonFace(Label* caption, std::string_view picture, float width, bool isPressed) {
    auto* face = NineSlice::createWithFrame(picture, Size{width, kButtonHeight});
    if (isPressed) face->setColor(kPressedTint);
    face->add(caption, face->getCenter() + Vec2{0, kCaptionRise});
    return face;
}

// The screen beneath, blurred till none of its words read, as it lies under the app's own dialogs. Where no frame is
// drawn, no one sees it.
void addBlurredScene(Node* sheet) {
    // The picture is taken in the constructor before the sheet joins the overlay. Without a GL
    // context, a running scene or a captured picture the sheet simply lacks this layer, and the
    // dimming still covers the scene.
    const Scene* scene = Director::getInstance()->getRunningScene();
    if (!GlContext::hasContext() || scene == nullptr) return;
    Image picture = Capture::blurredNode(*scene, Capture::kBehindDialog);
    if (picture.isEmpty()) return;
    auto* blurred = Sprite::createWithTexture(Texture::create(std::move(picture)));
    // Width and height are scaled apart, so a picture of any size fills the window exactly.
    blurred->setScale(kWinSize.width / blurred->getWidth(), kWinSize.height / blurred->getHeight());
    sheet->add(blurred, kWinCenter);
}

}  // namespace

Sheet::Sheet(const std::string& title, Size size) : panelSize_(size) {
    addBlurredScene(this);
    addChild(LayerColor::create(kDimming));
    // The device's sheets stand on the app's own panel, so that a message reads as a page of the same book.
    auto* panel = add(DrawNode::create(), kWinCenter);
    // At depth -1 the frame lies behind whatever is drawn on the panel node or added to it later.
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
    // This label is never shown. It wraps the text with the font, size and width that addText will
    // use, so its height tells how tall the panel must be.
    auto* ruler = Label::create(text, kFont, 44);
    ruler->setMaxLineWidth(kMessageWidth - 2 * kMargin);
    auto* sheet = create(title, {kMessageWidth, kMessageFrameHeight + ruler->getHeight()});
    sheet->addText(text, 10);
    sheet->addFootChoices({{"OK", kConfirm}});
}

bool Sheet::takeKey(Key key) {
    const auto& open = Director::getInstance()->getOverlay()->getChildren();
    // Only the topmost child of the overlay counts, so with two sheets open the back key answers
    // the newer one. The result tells whether a sheet is on top, even for keys that do nothing
    // here.
    auto* sheet = open.empty() ? nullptr : dynamic_cast<Sheet*>(open.back().get());
    if (sheet && key == Key::Back) sheet->answer(sheet->onCancel);
    return sheet != nullptr;
}

void Sheet::markAsSimulated(const std::string& explanation) {
    auto* badge = panel_->add(DrawNode::create(), {0, panelSize_.height / 2 - kBorder / 2});
    // A corner radius of half the height, 30 of 60, makes the ends fully round. The badge's middle
    // lies on the middle of the panel's upper border.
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
    // The pitch is the distance between the middles of two buttons. A panel 1100 wide has 960
    // between its margins: two choices get min(410, 990 / 2) = 410, three get 990 / 3 = 330, which
    // leaves at most 300 for a button.
    const float pitch = std::min(kWidestButton + kButtonGap, (panelSize_.width - 2 * kMargin + kButtonGap) / count);
    // As wide as the app's own buttons, all of one width, and wider only for a longer caption.
    float width = kButtonWidth;
    for (const Choice& choice : choices)
        width = std::max(
            width, makeLine(choice.caption, kCaptionSize, kWhite, kWinSize.width)->getWidth() + 2 * kCaptionMargin);
    width = std::min(width, pitch - kButtonGap);
    auto* menu = addMenu(panel_);
    // Centres the row on x = 0: two buttons at a pitch of 410 stand at -205 and 205, and a single
    // one stands in the middle.
    float x = -pitch * (count - 1) / 2;
    for (const auto& [caption, face, callback] : choices) {
        // The callback is copied into the button's closure, because the list of choices may be
        // gone when the button is pressed.
        addButton(menu, {caption, face, [this, callback = callback] { answer(callback); }}, {x, y}, width);
        x += pitch;
    }
}

void Sheet::addFootChoices(const std::vector<Choice>& choices) {
    addChoices(choices, getFootY());
}

void Sheet::answer(const Callback& callback) {
    // Having a parent is what marks the sheet as open. It is removed before the callback runs, so
    // a callback that opens another sheet finds this one gone.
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
        // Bytes of the form 10xxxxxx continue a UTF-8 letter. The text is cut only at a letter's
        // first byte, so a letter of three bytes goes as a whole; if nothing fits, the dots alone
        // remain.
        const bool startsLetter = (text[--end] & 0xC0) != 0x80;
        if (startsLetter) label->setString(text.substr(0, end) + "...");
    }
    return label;
}

void Sheet::addButton(Menu* menu, const Choice& choice, Vec2 position, float width) {
    // Called once for each state, since both faces need a caption node of their own.
    const auto face = [&](bool isPressed) {
        return makeButtonFace(makeLine(choice.caption, kCaptionSize, kWhite, width - kButtonGap), choice.face, width,
                              isPressed);
    };
    menu->add(MenuItem::create(face(false), face(true), choice.callback), position);
}
