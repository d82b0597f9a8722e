#include "ui/BookPriceTag.h"

#include <numbers>

#include "model/Prices.h"
#include "model/Text.h"
#include "ui/Parts.h"
#include "ui/TipLayer.h"

namespace {

constexpr TextStyle kTagStyle{30, kWhite};
constexpr float kTilt = -30;
// The tag's middle and the direction of its long side, in its picture's coordinates.
constexpr Vec2 kMiddle{46, 40};
const Vec2 kAlong{std::cos(std::numbers::pi_v<float> / 6), std::sin(std::numbers::pi_v<float> / 6)};
constexpr Vec2 kWordPlace{45, 39};
constexpr float kWordWidth = 76;
// A coin stands at the tag's right end, and the number ends just before it.
constexpr float kCoinAlong = 24;
constexpr float kCoinGap = 3;
constexpr float kNumberWidth = 40;
constexpr float kStarScale = 0.5f;
constexpr float kDiamondScale = 0.34f;

}  // namespace

int priceOf(const Record::ReadStoryInfo& book) {
    return TipLayer::priceForUser({book.isVipDiscount, book.price, book.discountPrice});
}

Sprite* makeBookPriceTag(const Record::ReadStoryInfo& book, float scale) {
    auto* tag = makeSprite("pricesp01.png", scale);
    const auto write = [tag](std::string_view text, Vec2 position, float width) {
        auto* label = tag->add(makeLabel(text, kTagStyle.fit(width)), position);
        label->setRotation(kTilt);
        return label;
    };

    const std::string price = std::to_string(priceOf(book));
    if (book.isCharge == 0) {
        write(Text::free, kWordPlace, kWordWidth);
        return tag;
    }
    if (book.coinType == CoinType::Money) {
        write(Global::yuanText(priceOf(book)), kWordPlace, kWordWidth);
        return tag;
    }
    const bool isStar = book.coinType == CoinType::Star;
    auto* coin = tag->add(isStar ? makeSprite("star02.png", kStarScale) : makeSprite("diamond.png", kDiamondScale),
                          kMiddle + kAlong * kCoinAlong);
    const float coinRadius = std::max(coin->getWidth(), coin->getHeight()) * coin->getScale() / 2;
    auto* number = write(price, kMiddle + kAlong * (kCoinAlong - coinRadius - kCoinGap), kNumberWidth);
    number->setAnchorPoint({1, 0.5f});
    return tag;
}
