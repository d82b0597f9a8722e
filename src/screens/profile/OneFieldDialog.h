// A small board that asks for one short text: a caption, the field, and submit and cancel. The profile's nickname and
// withdrawal dialogs are made of it; the withdrawal's asks for its password on a second row.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/PanelLayer.h"

class MyEditBox;

class OneFieldDialog : public PanelLayer {
protected:
    // `onConfirm` hears the text as it was typed.
    OneFieldDialog(std::string_view caption, std::string placeholder,
                   std::function<void(const std::string&)> onConfirm);

    // A second row under the first, whose text `onConfirm` does not hear: a password, masked.
    MyEditBox* addPasswordRow(std::string_view caption, std::string placeholder);

    MyEditBox* field_ = nullptr;

private:
    Node* board_ = nullptr;
};
