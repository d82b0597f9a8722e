// What the confirm dialog of each kind says and looks like.
#pragma once

#include <string>

#include "ui/TipKind.h"

struct TipForm {
    enum class Buttons { None, Confirm, Both };
    enum class AfterConfirm { SlidesOut, Stays };

    struct Layout {
        float backgroundScale;
        float menuOffset;
        Buttons buttons = Buttons::Both;
    };

    Layout layout;
    std::string message;
    // A dialog that stays is removed by the screen that gets the answer or the payment.
    AfterConfirm afterConfirm = AfterConfirm::SlidesOut;
};

// An unknown kind has no message, and a button that closes it.
TipForm tipFormOf(TipKind kind, int amount, int option, const ListPrice& listPrice);
