// Asks how much of the income to take out, and the cash-out password that the contract set. The profile checks the
// amount and sends the request; the server checks the password.
#pragma once

#include <functional>
#include <string>

#include "model/ScreenTag.h"
#include "screens/profile/OneFieldDialog.h"

class CashDialog : public OneFieldDialog {
public:
    static constexpr ScreenTag kTag = ScreenTag::CashDialog;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // `onConfirm` hears the amount and the password as they were typed.
    using Confirm = std::function<void(const std::string& amount, const std::string& password)>;
    static CashDialog* create(Confirm onConfirm) { return new CashDialog(std::move(onConfirm)); }

private:
    explicit CashDialog(Confirm onConfirm);

    MyEditBox* password_ = nullptr;
};
