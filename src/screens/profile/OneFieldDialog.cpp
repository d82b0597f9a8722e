#include "screens/profile/OneFieldDialog.h"

#include "ui/Kit.h"
#include "ui/MyEditBox.h"

namespace {

constexpr Size kFieldSize{370, 60};
constexpr int kMaxLength = 8;
constexpr float kButtonSpread = 140;
constexpr TextStyle kTitleStyle = TextStyle{46}.fit(230);

}  // namespace

OneFieldDialog::OneFieldDialog(std::string_view caption, std::string placeholder,
                               std::function<void(const std::string&)> onConfirm)
    : PanelLayer(Backdrop::Shade) {
    auto* board = panel_->add(makeSprite("setnamebg.png"), kWinCenter);
    board->add(makeLabel(caption, kTitleStyle), {180, 250});
    field_ = MyEditBox::create({.size = kFieldSize, .maxLength = kMaxLength, .placeholder = std::move(placeholder)});
    board->add(field_, {510, 250});
    Menu* menu = addMenuTo(board);
    const float middle = board->getWidth() / 2;
    addButton(menu, Text::submit, "surebtn01.png", {middle + kButtonSpread, 90},
              [this, onConfirm = std::move(onConfirm)] { onConfirm(field_->getText()); });
    addButton(menu, Text::cancelForm, "refusebtn01.png", {middle - kButtonSpread, 90}, [this] { close(); });
}
