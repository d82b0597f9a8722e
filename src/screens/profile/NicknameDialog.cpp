#include "screens/profile/NicknameDialog.h"

#include "model/Strings.h"
#include "model/UserInfo.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Size kFieldSize{370, 60};
constexpr int kMaxLength = 8;
constexpr float kButtonSpread = 140;
constexpr TextStyle kTitleStyle = TextStyle{46}.fit(230);

}  // namespace

REGISTER_SCREEN(NicknameDialog,
                {.open = [] { showLayer(NicknameDialog::create([](const std::string&) {}), LayerTag::Nickname); },
                 .reach = ScreenEntry::Reach::Child});

NicknameDialog::NicknameDialog(std::function<void(const std::string&)> onConfirm) : PanelLayer(Backdrop::Shade) {
    const std::string& current = UserInfo::getInstance()->secondName;
    auto* board = panel_->add(makeSprite("setnamebg.png"), kWinCenter);
    board->add(makeLabel(current.empty() ? Text::nicknameCaption : Text::newNicknameCaption, kTitleStyle), {180, 250});
    nameEditBox =
        MyEditBox::create({.size = kFieldSize, .maxLength = kMaxLength, .placeholder = Text::nicknamePlaceholder});
    nameEditBox->setText(current);
    board->add(nameEditBox, {510, 250});
    Menu* menu = addMenuTo(board);
    const float middle = board->getWidth() / 2;
    addButton(menu, Text::submit, "surebtn01.png", {middle + kButtonSpread, 90},
              [this, onConfirm = std::move(onConfirm)] { onConfirm(nameEditBox->getText()); });
    addButton(menu, Text::cancelForm, "refusebtn01.png", {middle - kButtonSpread, 90}, [this] { close(); });
}

NicknameDialog* NicknameDialog::findOpen() {
    auto* dialog = findLayer<NicknameDialog>(LayerTag::Nickname);
    return dialog && !dialog->isClosing() ? dialog : nullptr;
}

std::string NicknameDialog::getName() const {
    return Global::simplified(nameEditBox->getText());
}
