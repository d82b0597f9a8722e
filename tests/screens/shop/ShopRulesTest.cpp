/*
 * Checks the shop's rules: reading numbers and lists out of prop strings, prices, VIP expiry
 * dates, jump targets and gift pack offers. Nearly every check passes literal arguments and
 * compares the returned value. The gift candidate test is the exception: it first sets owned props
 * and limits on the shared UserInfo instance, since the answer depends on that user's state as
 * well as on the prop.
 */
#include "screens/shop/ShopRules.h"

#include <gmock/gmock.h>

namespace {

using ShopRules::Part;

TEST(ShopRules, ReadsOnlyWholeNumbers) {
    EXPECT_EQ(ShopRules::wholeNumber("12"), 12);
    EXPECT_EQ(ShopRules::wholeNumber("12a"), std::nullopt);
    EXPECT_EQ(ShopRules::wholeNumber(" 12"), std::nullopt);
    EXPECT_EQ(ShopRules::wholeNumber(""), std::nullopt);
    // 99999999999 lies above 2147483647, the top of a 32-bit int; such a number gives no value
    // rather than a clipped or wrapped one.
    EXPECT_EQ(ShopRules::wholeNumber("99999999999"), std::nullopt);
    EXPECT_EQ(ShopRules::leadingNumber("7,1"), 7);
    // The part before the comma must itself be a whole number, so "7x" is not read as 7.
    EXPECT_EQ(ShopRules::leadingNumber("7x,1"), std::nullopt);
}

TEST(ShopRules, APackWithOneBadPartGrantsNothing) {
    EXPECT_THAT(ShopRules::packContents("1,12/2,3/1,40"), testing::ElementsAre(Part{1, 12}, Part{2, 3}, Part{1, 40}));
    EXPECT_THAT(ShopRules::packContents("1,12/2,three/1,40"), testing::IsEmpty());
    // A part that lacks its second number spoils the list just as a word in place of a number
    // does.
    EXPECT_THAT(ShopRules::packContents("1,12/2"), testing::IsEmpty());
    EXPECT_THAT(ShopRules::packContents(""), testing::IsEmpty());
}

TEST(ShopRules, AStorySetWithAHalfPairListsNothing) {
    const auto stories = ShopRules::setStories("sleepy,olive/cloud,olive");
    ASSERT_EQ(stories.size(), 2u);
    EXPECT_EQ(stories[1].storyId, "cloud");
    EXPECT_EQ(stories[1].authorUid, "olive");
    EXPECT_THAT(ShopRules::setStories("sleepy,olive/cloud"), testing::IsEmpty());
    // An empty story id counts as a missing half, even though the comma is there.
    EXPECT_THAT(ShopRules::setStories("sleepy,olive/,olive"), testing::IsEmpty());
    EXPECT_EQ(ShopRules::setCoverStory("1,sleepy"), "sleepy");
    EXPECT_EQ(ShopRules::setCoverStory("1"), "");
}

TEST(ShopRules, AVipPaysTheDiscountWhereThereIsOne) {
    const UserInfo::PropInfo pack{.price = 10, .isVipDiscount = 1, .discountPrice = 5};
    EXPECT_EQ(ShopRules::payPrice(pack, true), 5);
    EXPECT_EQ(ShopRules::payPrice(pack, false), 10);
    // The flag is not a plain yes or no: 2 leaves the full price of 10 in force, even for a VIP
    // and with a discountPrice of 5.
    EXPECT_EQ(ShopRules::payPrice({.price = 10, .isVipDiscount = 2, .discountPrice = 5}, true), 10);
    // The pairs fit nine tenths rounded down: 36 gives 32.4 and so 32, 2 gives 1.8 and so 1.
    for (const auto& [diamonds, vip] : {std::pair{2, 1}, {12, 10}, {36, 32}, {100, 90}, {200, 180}})
        EXPECT_EQ(ShopRules::vipDiamondPrice(diamonds), vip) << diamonds;
}

TEST(ShopRules, VipTimeCarriesWholeYearsAndKeepsTheDay) {
    struct Case {
        const char* base;
        int months;
        const char* expiry;
    };
    // December is the edge of the year carry: May plus 7 stays 2019-12, while December plus 13
    // passes two year ends and gives 2021-01. The day is carried over as it stands, so January 31
    // plus 1 gives "2019-02-31".
    for (const Case& c : {Case{"2019-05-10", 12, "2020-05-10"}, Case{"2019-12-05", 1, "2020-01-05"},
                          Case{"2019-11-20", 3, "2020-02-20"}, Case{"2019-05-10", 24, "2021-05-10"},
                          Case{"2019-12-05", 13, "2021-01-05"}, Case{"2019-05-10", 7, "2019-12-10"},
                          Case{"2019-01-31", 1, "2019-02-31"}})
        EXPECT_EQ(ShopRules::vipExpiry(c.base, c.months), c.expiry) << c.base << " + " << c.months;
}

TEST(ShopRules, AJumpFindsTheFirstPropThatHoldsIt) {
    // The order matters, because the result is an index into this list and not a propId. "2,3"
    // fits both the pack at index 4 and the background at index 5, and the earlier one wins.
    const std::vector<UserInfo::PropInfo> goods{
        {.propId = 1, .info = "2", .type = PropType::Capacity},
        {.propId = 2, .info = "1,12/1,40", .type = PropType::Pack},
        {.propId = 3, .info = "9", .type = PropType::Background},
        {.propId = 4, .info = "7,1", .type = PropType::Book},
        {.propId = 5, .info = "1,12/2,3", .type = PropType::Pack},
        {.propId = 6, .info = "3", .type = PropType::Background},
    };
    EXPECT_EQ(ShopRules::jumpTarget(goods, "2,3"), 4u);
    EXPECT_EQ(ShopRules::jumpTarget(goods, "2,9"), 2u);
    EXPECT_EQ(ShopRules::jumpTarget(goods, "1,40"), 1u);
    // A book is matched by the leading number of its info: "7,1" answers to 7.
    EXPECT_EQ(ShopRules::jumpTarget(goods, "3,7"), 3u);
    EXPECT_EQ(ShopRules::jumpTarget(goods, "4,2"), 0u);
    EXPECT_EQ(ShopRules::jumpTarget(goods, "4,3"), std::nullopt);
    EXPECT_EQ(ShopRules::jumpTarget(goods, ""), std::nullopt);
}

}  // namespace

// Epoch weeks start on a Thursday, as 1970-01-01 was one. 2024-01-04 is day 19726, which is 2818 *
// 7, and 2024-01-11 is day 19733, the first of week 2819.
TEST(ShopRules, AGiftPackIsOfferedOncePerServerWeek) {
    using ShopRules::GiftOffer;
    struct Case {
        int bought;
        // Holds a date or some other text. With "111" the offer is Stored for a count of 0 and of
        // 3 alike, while a date is compared with the server's week.
        const char* buyTime;
        const char* serverTime;
        GiftOffer offer;
    };
    // 2024-01-04 and 2024-01-10 lie in one epoch week, 2024-01-11 in the next.
    for (const Case& c :
         {Case{0, "", "2024-01-05 10:00:00", GiftOffer::New}, Case{0, "111", "2024-01-05 10:00:00", GiftOffer::Stored},
          Case{3, "111", "2024-01-05 10:00:00", GiftOffer::Stored},
          Case{1, "2024-01-04", "2024-01-10 23:59:59", GiftOffer::None},
          Case{1, "2024-01-04", "2024-01-11 00:00:01", GiftOffer::New}})
        EXPECT_EQ(ShopRules::giftOffer(c.bought, c.buyTime, c.serverTime), c.offer) << c.buyTime << " " << c.serverTime;
}

TEST(ShopRules, AGiftPackHoldsOnlyWhatTheUserLacks) {
    auto& user = *UserInfo::getInstance();
    user.ownedShopProps = {4};
    user.maxStoryPage = 8;
    user.maxRecordDuration = 1500;
    user.maxUploadStoryNum = 50;
    EXPECT_FALSE(ShopRules::isGiftCandidate({.propId = 4, .type = PropType::Pack}));
    EXPECT_TRUE(ShopRules::isGiftCandidate({.propId = 5, .type = PropType::Pack}));
    // Neither this prop nor the next is owned; their types alone rule them out.
    EXPECT_FALSE(ShopRules::isGiftCandidate({.propId = 8, .type = PropType::Vip}));
    EXPECT_FALSE(ShopRules::isGiftCandidate({.propId = 21, .type = PropType::NotSold}));
    EXPECT_FALSE(ShopRules::isGiftCandidate({.propId = 2, .info = "2", .type = PropType::Capacity}));
    EXPECT_TRUE(ShopRules::isGiftCandidate({.propId = 1, .info = "1", .type = PropType::Capacity}));
    EXPECT_FALSE(ShopRules::isGiftCandidate({.propId = 3, .info = "3", .type = PropType::Capacity}));
    // A capacity good looks at its limit, not at the shop list.
    user.ownedShopProps = {1};
    EXPECT_TRUE(ShopRules::isGiftCandidate({.propId = 1, .info = "1", .type = PropType::Capacity}));
    // The instance outlives this test, so the owned list is emptied for whatever runs next in the
    // process.
    user.ownedShopProps.clear();
}
