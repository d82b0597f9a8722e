// Who hears of orders, purchases and goods.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/shop/GiftLayer.h"
#include "screens/shop/OrderLayer.h"
#include "screens/shop/ShopLayer.h"

namespace {

// Names the layer once so that the routes below vary only in the method. The receivers become
// template arguments of toEach, so they have to be constant expressions.
template <auto method>
inline constexpr auto toShop = toLayer<ShopLayer, method>;
template <auto method>
inline constexpr auto toGift = toLayer<GiftLayer, method>;

// The goods list and the single story each have four receivers, for shop and gift, success and
// failure. Another method of either layer needs its own name here and a place in the matching
// toEach.
constexpr auto goodsToShop = toShop<&ShopLayer::getGoodsListSuccess>;
constexpr auto goodsToGift = toGift<&GiftLayer::getGoodsListSuccess>;
constexpr auto goodsFailToShop = toShop<&ShopLayer::getGoodsListFail>;
constexpr auto goodsFailToGift = toGift<&GiftLayer::getGoodsListFail>;
constexpr auto bookToShop = toShop<&ShopLayer::getReadStoryInfoSuccess>;
constexpr auto bookToGift = toGift<&GiftLayer::getReadStoryInfoSuccess>;
constexpr auto bookFailToShop = toShop<&ShopLayer::getReadStoryInfoFail>;
constexpr auto bookFailToGift = toGift<&GiftLayer::getReadStoryInfoFail>;

}  // namespace

void routeShopReplies(ReplyTable& replies) {
    replies.getBuyStoryList.onReply = toSynchro<&SynchroDataScene::receiveBuyStoryInfo>;
    // The same handler serves both failures of the synchro scene and is passed nothing, so it
    // isn't told which of the two lists is missing.
    replies.getBuyStoryList.onFailure = countForSynchro;
    replies.getShopPropListByUid.onReply = toSynchro<&SynchroDataScene::receiveShopPropInfo>;
    replies.getShopPropListByUid.onFailure = countForSynchro;
    replies.getOrderListByUid.onReply = toLayer<OrderLayer, &OrderLayer::getOrderListSuccess>;
    replies.getOrderListByUid.onFailure = toLayer<OrderLayer, &OrderLayer::getOrderListFail>;
    // Both layers are named for the reply and for the failure alike.
    replies.getGoodsList.onReply = toEach<goodsToShop, goodsToGift>;
    replies.getGoodsList.onFailure = toEach<goodsFailToShop, goodsFailToGift>;
    replies.getReadStoryById.onReply = toEach<bookToShop, bookToGift>;
    replies.getReadStoryById.onFailure = toEach<bookFailToShop, bookFailToGift>;
}
