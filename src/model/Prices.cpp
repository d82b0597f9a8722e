/*
 * Sets the sign from Text before the number, rounding a double to two decimals.
 */
#include "model/Prices.h"

#include <fmt/format.h>

#include "model/Text.h"

std::string Global::yuanText(int yuan) {
    return fmt::format("{}{}", Text::yuanUnit.str(), yuan);
}

std::string Global::yuanText(double yuan) {
    return fmt::format("{}{:.2f}", Text::yuanUnit.str(), yuan);
}
