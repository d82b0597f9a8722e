#include "screens/profile/OneFieldDialog.h"

#include "model/TextLimits.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"

namespace {

constexpr Size kFieldSize{370, 60};
constexpr int kMaxLength = TextLimit::kNickname;
constexpr float kButtonSpread = 140;
constexpr float kFieldX = 510;
// Captions end a little before their field, so that the two rows' captions line up with each other.
constexpr float kCaptionRight = kFieldX - kFieldSize.width / 2 - 25;
constexpr float kRowY = 250;
// With a second row, the two share the room above the buttons, with the widest gap before the buttons.
constexpr float kFirstOfTwoY = 335;
constexpr float kSecondOfTwoY = 230;
constexpr TextStyle kTitleStyle = TextStyle{46}.fit(230).right();
constexpr int kFirstCaptionTag = 1;

}  // namespace

OneFieldDialog::OneFieldDialog(std::string_view caption, std::string placeholder,
                               std::function<void(const std::string&)> onConfirm)
    : PanelLayer(Backdrop::Shade) {
    auto* board = board_ = panel_->add(makeSprite("setnamebg.png"), kWinCenter);
    board->add(makeLabel(caption, kTitleStyle), {kCaptionRight, kRowY})->setTag(kFirstCaptionTag);
    field_ = MyEditBox::create({.size = kFieldSize, .maxLength = kMaxLength, .placeholder = std::move(placeholder)});
    board->add(field_, {kFieldX, kRowY});
    Menu* menu = addMenuTo(board);
    const float middle = board->getWidth() / 2;
    addButton(menu, Text::submit, "surebtn01.png", {middle + kButtonSpread, 90},
              [this, onConfirm = std::move(onConfirm)] { onConfirm(field_->getText()); });
    addButton(menu, Text::cancelForm, "refusebtn01.png", {middle - kButtonSpread, 90}, [this] { close(); });
}

MyEditBox* OneFieldDialog::addPasswordRow(std::string_view caption, std::string placeholder) {
    board_->getChildByTag(kFirstCaptionTag)->setPositionY(kFirstOfTwoY);
    field_->setPositionY(kFirstOfTwoY);
    board_->add(makeLabel(caption, kTitleStyle), {kCaptionRight, kSecondOfTwoY});
    auto* field = MyEditBox::create({.size = kFieldSize,
                                     .maxLength = TextLimit::kPassword,
                                     .placeholder = std::move(placeholder),
                                     .isPassword = true});
    return board_->add(field, {kFieldX, kSecondOfTwoY});
}
