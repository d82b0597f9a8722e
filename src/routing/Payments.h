#pragma once

namespace Global {

// A payment of `money` fen went through, for `count` diamonds or wheat where it bought those. Tells the screen that
// waits for it.
void deliverPayment(int count, int money);

}  // namespace Global
