#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonAnimation.h"
#include "model/AppConstants.h"
#include "model/Text.h"
#include "screens/shop/GiftLayer.h"
#include "screens/shop/PropPicture.h"
#include "screens/shop/ShowPropLayer.h"
#include "storage/MySqlite.h"
#include "support/Network.h"
#include "support/UiTest.h"
#include "ui/Layers.h"
#include "ui/Parts.h"

namespace {

class Gift : public UiTest {
protected:
    Gift() {
        SpriteFrameCache::addSheet("reward/reward.plist");
        SpriteFrameCache::addSheet("shop/shop.plist");
        // The package's catalogue, with its paid items and backgrounds.
        MySqlite::copyData(AppConstants::kCatalogueDatabase);
        TestDatabases::signInVisitor();
    }
};

// Paid for, the pack can't be closed or paid again until it is granted, which it is also when the server's time fails
// to come.
TEST_F(Gift, APaidPackIsGrantedBeforeItCanClose) {
    auto* user = UserInfo::getInstance();
    auto* gift = showLayer(GiftLayer::create("2024-01-05 10:00:00"));
    ASSERT_TRUE(gift->isShowGift());
    EXPECT_EQ(user->buyGiftTime, AppConstants::kGiftTimeMarker);
    gift->getGoodsListFail();
    settle();
    const int stars = user->starNum;
    const int diamonds = user->diamondNum;

    // The server's time is held back.
    const Listener time(NetworkUtil::getInstance()->replies().getNetTime);
    gift->paid(PayType::Alipay);
    // Longer than the busy overlay stays.
    director->advance(250);
    tapOn("removebtn01.png");
    settle();
    ASSERT_EQ(findLayer<GiftLayer>(), gift);

    gift->getNetTimeFail();
    EXPECT_EQ(user->starNum, stars + gift->getPackStarNum());
    // The bonus diamonds stand in for the prop.
    EXPECT_GE(user->diamondNum, diamonds + gift->getPackDiamondNum() + 66);
    EXPECT_EQ(user->buyGiftNum, 1);
    EXPECT_EQ(user->buyGiftTime, "2024-01-05");
    EXPECT_EQ(device.askUserDatabase("select buyGiftNum || ' ' || buyGiftTime || ' ' || starNum from t_user"),
              fmt::format("1 2024-01-05 {}", user->starNum));
    director->advance(1);
    EXPECT_FALSE(findLayer<GiftLayer>());
}

// The prop picked for a pack is one that the user lacks; VIP time and goods not sold never are.
TEST_F(Gift, APackHoldsAPropThatTheUserLacks) {
    UserInfo::getInstance()->ownedShopProps = {4};
    auto* gift = showLayer(GiftLayer::create("2024-01-05 10:00:00"));
    gift->getGoodsListSuccess({{.propId = 4, .propName = "Owned", .type = PropType::Pack},
                               {.propId = 8, .propName = "VIP", .info = "1", .type = PropType::Vip},
                               {.propId = 21, .propName = "Badge", .type = PropType::NotSold},
                               {.propId = 5, .propName = "Circus", .type = PropType::Pack}});
    settle();
    ASSERT_TRUE(gift->getPackProp());
    EXPECT_EQ(gift->getPackProp()->propId, 5);
    EXPECT_TRUE(findShown("Circus"));
}

// A background prop lists its background first, then its paid items; a pack only its paid things.
TEST_F(Gift, ContentsListOnlyPaidThingsAndTheBackgroundFirst) {
    const auto* user = UserInfo::getInstance();
    ASSERT_FALSE(user->chargedStoryBgs.empty());
    const int storyBgId = user->chargedStoryBgs.front();
    const auto things = ShowPropLayer::listedThings({.info = std::to_string(storyBgId), .type = PropType::Background});
    ASSERT_FALSE(things.empty());
    EXPECT_EQ(things.front(), (ShowPropLayer::ItemOrStoryBg{storyBgId, true}));
    for (std::size_t place = 1; place < things.size(); ++place) {
        EXPECT_FALSE(things[place].isStoryBg);
        EXPECT_TRUE(user->isItemCharge(things[place].id));
    }

    ASSERT_FALSE(user->chargedItems.empty());
    const int charged = user->chargedItems.front();
    int free = 1;
    while (user->isItemCharge(free)) ++free;
    const auto pack =
        ShowPropLayer::listedThings({.info = fmt::format("1,{}/1,{}", free, charged), .type = PropType::Pack});
    EXPECT_EQ(pack, (std::vector<ShowPropLayer::ItemOrStoryBg>{{charged, false}}));
    EXPECT_TRUE(ShowPropLayer::listedThings({.info = "1,x", .type = PropType::Pack}).empty());
}

// What a node draws: its shown pictures and figures, wherever they stand in it.
std::optional<Rect> drawnBox(const Node* node) {
    std::optional<Rect> box;
    if (!node->isVisible()) return box;
    const auto take = [&box](const Rect& more) {
        if (!box) return void(box = more);
        const Vec2 low{std::min(box->minX(), more.minX()), std::min(box->minY(), more.minY())};
        const Vec2 high{std::max(box->maxX(), more.maxX()), std::max(box->maxY(), more.maxY())};
        box = Rect{low, {high.x - low.x, high.y - low.y}};
    };
    if (dynamic_cast<const Sprite*>(node) || dynamic_cast<const SkeletonAnimation*>(node)) take(node->getWorldBox());
    for (const Node* child : node->getChildren())
        if (const auto inner = drawnBox(child)) take(*inner);
    return box;
}

// A pack's figure and a background stand whole under the plate's name board, which hides no head and no sky.
TEST_F(Gift, APropsPictureStandsUnderItsName) {
    const UserInfo::PropInfo props[] = {{.photoInfo = "2,127", .type = PropType::Pack},
                                        {.info = "12", .type = PropType::Background}};
    for (const UserInfo::PropInfo& prop : props) {
        SCOPED_TRACE(prop.photoInfo + prop.info);
        auto* plate = scene->add(makeSprite("shophalo02.png"), kWinCenter);
        const Node* board = PropPicture::addName(plate, "Circus day", TextStyle{46}, 180);
        const Node* picture = PropPicture::add(
            plate, prop, nullptr, [](int itemId) { return MySqlite::catalogue()->getItemInfoById(itemId); });
        ASSERT_TRUE(picture);
        director->step();
        const auto drawn = drawnBox(picture);
        ASSERT_TRUE(drawn);
        EXPECT_LE(drawn->maxY(), board->getWorldBox().minY());
        EXPECT_GE(drawn->minY(), plate->getWorldBox().minY());
        plate->removeFromParent();
    }
}

}  // namespace
