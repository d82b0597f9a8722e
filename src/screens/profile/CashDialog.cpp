/*
 * Adds a password row to the one-field dialog and hands both texts to the caller on confirmation.
 */
#include "screens/profile/CashDialog.h"

#include "model/Text.h"
#include "ui/Layers.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"

REGISTER_SCREEN(CashDialog,
                {.open = [] { showLayer(CashDialog::create([](const std::string&, const std::string&) {})); }});

CashDialog::CashDialog(Confirm onConfirm)
    : OneFieldDialog(Text::withdrawalCaption, Text::withdrawalPlaceholder,
                     [this, onConfirm = std::move(onConfirm)](const std::string& amount) {
                         onConfirm(amount, password_->getText());
                     }) {
    // Added in the body because the member's null initializer runs after the base constructor; the
    // confirm action reads the field only when called.
    password_ = addPasswordRow(Text::contractPassword, Text::passwordPlaceholder);
}
