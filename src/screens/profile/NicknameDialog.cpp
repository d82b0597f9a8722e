#include "screens/profile/NicknameDialog.h"

#include "model/Strings.h"
#include "model/UserInfo.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"

REGISTER_SCREEN(NicknameDialog, {.open = [] { showLayer(NicknameDialog::create([](const std::string&) {})); },
                                 .reach = ScreenEntry::Reach::Child});

NicknameDialog::NicknameDialog(std::function<void(const std::string&)> onConfirm)
    : OneFieldDialog(UserInfo::getInstance()->secondName.empty() ? Text::nicknameCaption : Text::newNicknameCaption,
                     Text::nicknamePlaceholder, std::move(onConfirm)),
      nameEditBox(field_) {
    nameEditBox->setText(UserInfo::getInstance()->secondName);
}

NicknameDialog* NicknameDialog::findOpen() {
    auto* dialog = findLayer<NicknameDialog>();
    return dialog && !dialog->isClosing() ? dialog : nullptr;
}

std::string NicknameDialog::getName() const {
    return Global::simplified(nameEditBox->getText());
}
