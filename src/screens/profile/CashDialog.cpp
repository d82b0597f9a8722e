#include "screens/profile/CashDialog.h"

#include "model/Text.h"
#include "ui/Layers.h"
#include "ui/ScreenRegistry.h"

REGISTER_SCREEN(CashDialog, {.open = [] { showLayer(CashDialog::create([](const std::string&) {})); }});

CashDialog::CashDialog(std::function<void(const std::string&)> onConfirm)
    : OneFieldDialog(Text::withdrawalCaption, Text::withdrawalPlaceholder, std::move(onConfirm)) {}
