/*
 * Maps each kind of tip to its layout, its words and, for some, what happens after confirming.
 * tipFormOf picks the entry; kinds that name a price build their sentence through priceText, which
 * takes the currency as a function, so that the same wording serves stars, diamonds, money and
 * wheat.
 */
#include "ui/TipForm.h"

#include "model/Prices.h"
#include "model/Text.h"
#include "model/UserInfo.h"

namespace {

using Layout = TipForm::Layout;
using enum TipForm::AfterConfirm;

constexpr Layout kNotice{1, 130, TipForm::Buttons::Confirm};
constexpr Layout kBare{1, 0, TipForm::Buttons::None};
// Layouts that name no buttons take the default of Layout.
constexpr Layout kSmall{1, 130};
constexpr Layout kMedium{1.3f, 180};
constexpr Layout kLarge{1.5f, 215};
constexpr Layout kNetwork{1.5f, 195};
constexpr Layout kPrice{1.5f, 205};
constexpr Layout kWide{1.6f, 215};

std::string around(TextId head, int number, TextId tail) {
    return fmt::format("{}{}{}", head, number, tail);
}

// How many of what: "100 Stars", "1 Star", "6 Wheat", and money as every price is written, "¥6". A number and its
// word stay on one line.
using Sum = std::string (*)(int amount);

// The words are template arguments, so each instance is a plain function that fits Sum. Without a
// separate singular, `one` falls back to `units`, as for wheat.
template <const TextId& units, const TextId& one = units>
std::string countOf(int amount) {
    return fmt::format("{}\u00A0{}", amount, amount == 1 ? one : units);
}

std::string money(int amount) {
    return Global::yuanText(amount);
}

Sum sumOf(CoinType coinType) {
    switch (coinType) {
        case CoinType::Star: return countOf<Text::starCoins, Text::starCoin>;
        case CoinType::Diamond: return countOf<Text::diamonds, Text::diamond>;
        case CoinType::Money: return money;
    }
    // Reached when the number cast to CoinType matches no case; such a price is written as money.
    return money;
}

// The short head opens a sentence with one price, the long head one that gives the full price and
// the VIP price. `sum` writes every amount in it, so the currency can't differ within a sentence.
struct PriceWords {
    TextId shortHead;
    TextId longHead;
    Sum sum;
};

// Who pays the full price of something that is cheaper with VIP is told both.
std::string priceText(const PriceWords& words, int amount, const ListPrice& list) {
    // With a list price of 100 and a VIP price of 80, an amount of 80 gets the short sentence. An
    // amount of 100 gets the long one, which names 100, then 80, then asks for 100.
    const bool hasDiscount = list.isVipDiscount == 1;
    if (list.isVipDiscount == 0 || (hasDiscount && list.discountPrice == amount))
        return fmt::format("{} {}{}", words.shortHead, words.sum(amount), Text::askPayTail);
    // An amount that matches neither price, such as 90 in that example, gives an empty text.
    if (!hasDiscount || list.price != amount) return {};
    return fmt::format("{} {}{} {}{}{} {}{}", words.longHead, words.sum(list.price), Text::vipPriceHead,
                       words.sum(list.discountPrice), Text::vipPriceTail, Text::askPayHead, words.sum(amount),
                       Text::askPayTail);
}

}  // namespace

// What `amount` and `option` mean depends on the kind. `option` is read only by the kinds that use
// `price`, where it is the number of a CoinType; plain questions ignore both, and `listPrice` too.
TipForm tipFormOf(TipKind kind, int amount, int option, const ListPrice& listPrice) {
    const auto price = [&](TextId shortHead, TextId longHead) {
        return priceText({shortHead, longHead, sumOf(static_cast<CoinType>(option))}, amount, listPrice);
    };
    switch (kind) {
        using enum TipKind;
        case BuyStars:
        case BuyProp:
        case BuyVip: return {kPrice, price(Text::askPayHead, Text::fullPriceHead)};
        // Stays keeps the dialog up after confirming, unlike the kinds above, which leave that
        // field at its default.
        case BuyPictureBook: return {kPrice, price(Text::askBuyPictureBookHead, Text::pictureBookPriceHead), Stays};
        case BuyTextBook: return {kPrice, price(Text::askBuyTextBookHead, Text::textBookPriceHead), Stays};
        case BuyPropWithWheat:
        case BuyVipWithWheat:
            // Wheat is not one of the coin types that sumOf knows, so these kinds pass its counter
            // directly and ignore `option`.
            return {kPrice,
                    priceText({Text::askPayHead, Text::fullPriceHead, countOf<Text::wheatUnit>}, amount, listPrice)};
        case BuyDiamonds: return {kSmall, Text::askBuyDiamonds};
        case ConnectionFailed: return {kNotice, Text::connectionFailed};
        case Start: return {kNotice, Text::start};
        case RealNameMissing: return {kNotice, Text::realNameMissing};
        case IdNumberMissing: return {kNotice, Text::idNumberMissing};
        case Waiting: return {kBare, Text::waiting};
        case LeaveUnsaved: return {kSmall, Text::askLeaveUnsaved, Stays};
        case DeleteStory: return {kSmall, Text::askDelete};
        case Quit: return {kSmall, Text::askQuit};
        case SupportProject: return {kWide, Text::askSupportProject};
        case RecommendStory: return {kWide, Text::askRecommendStory};
        // Here `amount` is set into the sentence as a bare number, without a currency from sumOf
        // or a look at `listPrice`.
        case BuyStory: return {kLarge, around(Text::askBuyStoryHead, amount, Text::askBuyStoryTail), Stays};
        case PayTeacher: return {kLarge, around(Text::askInviteTeacherHead, amount, Text::askInviteTeacherTail), Stays};
        case BuyStorySet: return {kLarge, around(Text::askBuySetHead, amount, Text::askBuySetTail), Stays};
        case JoinTalk: return {kLarge, Text::askJoinTalk};
        case LockedItem: return {kLarge, Text::askUnlockItem};
        case LockedBackground: return {kLarge, Text::askUnlockBackground};
        case VisitShop: return {kLarge, Text::askVisitShop};
        case MorePages: return {kLarge, Text::askMorePages};
        case UploadLimit:
            // The number is the user's own upload limit, read when the tip is made; `amount` plays
            // no part.
            return {kLarge, around(Text::uploadLimitHead, UserInfo::getInstance()->getMaxUploadStoryNum(),
                                   Text::uploadLimitTail)};
        case DeleteFriend: return {kLarge, Text::askDelete};
        case EndTalk: return {kLarge, Text::askEndTalk};
        case PlayWithoutWifi: return {kNetwork, Text::askPlayWithoutWifi};
        case UploadWithoutWifi: return {kNetwork, Text::askUploadWithoutWifi};
        case DownloadWithoutWifi: return {kNetwork, Text::askDownloadWithoutWifi};
        case DeleteChosenStories: return {kMedium, Text::askDeleteChosenStories};
    }
    // A value that matches no case gets the notice layout, with the other fields at their
    // defaults.
    return {kNotice};
}
