// Asks how much of the income to take out. The profile checks the amount and sends the request.
#pragma once

#include <functional>
#include <string>

#include "model/ScreenTag.h"
#include "screens/profile/OneFieldDialog.h"

class CashDialog : public OneFieldDialog {
public:
    static constexpr ScreenTag kTag = ScreenTag::CashDialog;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // `onConfirm` hears the amount as it was typed.
    static CashDialog* create(std::function<void(const std::string&)> onConfirm) {
        return new CashDialog(std::move(onConfirm));
    }

private:
    explicit CashDialog(std::function<void(const std::string&)> onConfirm);
};
