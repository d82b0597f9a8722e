// Asks for a nickname. The profile checks what is typed, and closes the dialog once the name is saved.
#pragma once

#include <functional>
#include <string>

#include "model/ScreenTag.h"
#include "screens/profile/OneFieldDialog.h"

class MyEditBox;

class NicknameDialog : public OneFieldDialog {
public:
    static constexpr ScreenTag kTag = ScreenTag::Nickname;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // `onConfirm` hears the text as it was typed.
    static NicknameDialog* create(std::function<void(const std::string&)> onConfirm) {
        return new NicknameDialog(std::move(onConfirm));
    }

    // Null while the dialog is closing, so that an answer that comes late finds nothing to do.
    static NicknameDialog* findOpen();

    std::string getName() const;

private:
    explicit NicknameDialog(std::function<void(const std::string&)> onConfirm);

    MyEditBox* nameEditBox = nullptr;
};
