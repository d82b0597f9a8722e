/*
 * Translates the purchase of a book into a single Wallet::Change, which holds the coins to take,
 * the ownership entry, the order and the analytics report, and leaves all the storing and sending
 * to Wallet::apply. The coin type of the book decides how the parts are filled.
 */
#include "storage/BookPurchase.h"

#include <fmt/format.h>

#include "model/Dates.h"
#include "model/Text.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"

namespace {

// Orders and analytics count in hundredths, of coins as of yuan.
constexpr int kHundredths = 100;

}  // namespace

bool buyBook(const Record::ReadStoryInfo& book, int price, PayType channel) {
    const bool isMoney = book.coinType == CoinType::Money;
    // A price of 12 becomes 1200 here. The order and the report take this amount, while the
    // balance below changes by the plain price.
    const int amount = price * kHundredths;
    const std::string item = fmt::format("{}:{}", Text::analyticsBook, book.title);
    // A book for 30 stars gives stars -30 and diamonds 0. A book for money leaves both at 0, since
    // the payment went through the channel.
    Wallet::Change change{
        .stars = book.coinType == CoinType::Star ? -price : 0,
        .diamonds = book.coinType == CoinType::Diamond ? -price : 0,
        .owned = {propListId(PropListId::ReadStory, book.readId)},
        .order = Wallet::newOrder({.title = book.title,
                                   .detail = std::to_string(toInt(book.coinType)),
                                   .count = 1,
                                   .money = amount,
                                   .type = OrderType::BookOrProp,
                                   .payType = isMoney ? channel : PayType::Coins}),
        .orderSent = Wallet::OrderSent::BeforeUserRecord,
        .isPaid = isMoney,
    };
    // Only a payment in money fills in cash and the channel; a purchase with coins is reported as
    // Buy, with its price alone.
    if (isMoney)
        change.report = {.kind = Wallet::Report::Kind::Pay,
                         .item = item,
                         .price = double(amount),
                         .cash = double(amount),
                         .source = toInt(channel)};
    else
        change.report = {.kind = Wallet::Report::Kind::Buy, .item = item, .price = double(amount)};
    return Wallet::apply(change);
}
