// A sum of money as every screen writes it: the sign, then the number.
#pragma once

#include <string>

namespace Global {

// "¥6".
std::string yuanText(int yuan);
// "¥6.50", for balances and income.
std::string yuanText(double yuan);

}  // namespace Global
