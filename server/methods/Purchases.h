// A story that costs money is bought only with an order that pays for it. The app tells of the purchase before its
// order, so a purchase without one waits for it, and is not the buyer's until it comes.
#pragma once

#include "server/store/Store.h"

namespace Server {

// Keeps a purchase, or has it wait for its payment.
void takePurchase(Store& store, BuyStoryInfo sale);

// Grants what waited for a payment or a good of the buyer that has come.
void settlePurchases(Store& store, const std::string& buyer);

}  // namespace Server
