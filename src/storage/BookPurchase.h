// The bookkeeping of a book that the user has bought.
#pragma once

#include "model/records/Catalogue.h"

// Makes the book the user's, takes a price in coins from the balance, and tells the server of the order. `channel` is
// how a price in money has been paid. False when the purchase could not be stored; it has then cost nothing.
[[nodiscard]] bool buyBook(const Record::ReadStoryInfo& book, int price, PayType channel);
