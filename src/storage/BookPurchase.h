// The bookkeeping of a book that the user has bought.
#pragma once

#include "model/records/Catalogue.h"

// Makes the book the user's, takes a price in coins from the balance, and tells the server of the order, through the
// wallet. `channel` is how a price in money has been paid. False when the purchase could not be stored or the book is
// owned already; it has then cost nothing, and only an order paid in money has gone to the server.
[[nodiscard]] bool buyBook(const Record::ReadStoryInfo& book, int price, PayType channel);
