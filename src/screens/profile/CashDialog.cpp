#include "screens/profile/CashDialog.h"

#include "ui/Kit.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Size kFieldSize{370, 60};
constexpr int kMaxLength = 8;
constexpr float kButtonSpread = 140;
constexpr TextStyle kTitleStyle = TextStyle{46}.fit(230);

}  // namespace

REGISTER_SCREEN(CashDialog,
                {.open = [] { showLayer(CashDialog::create([](const std::string&) {}), LayerTag::CashDialog); }});

CashDialog::CashDialog(std::function<void(const std::string&)> onConfirm) : PanelLayer(Backdrop::Shade) {
    auto* board = panel_->add(makeSprite("setnamebg.png"), kWinCenter);
    board->add(makeLabel(Text::withdrawalCaption, kTitleStyle), {180, 250});
    cashEditBox =
        MyEditBox::create({.size = kFieldSize, .maxLength = kMaxLength, .placeholder = Text::withdrawalPlaceholder});
    board->add(cashEditBox, {510, 250});
    Menu* menu = addMenuTo(board);
    const float middle = board->getWidth() / 2;
    addButton(menu, Text::submit, "surebtn01.png", {middle + kButtonSpread, 90},
              [this, onConfirm = std::move(onConfirm)] { onConfirm(cashEditBox->getText()); });
    addButton(menu, Text::cancelForm, "refusebtn01.png", {middle - kButtonSpread, 90}, [this] { close(); });
}
