// Who hears of orders, purchases and goods.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/shop/OrderLayer.h"
#include "screens/shop/ShopLayer.h"

namespace {

template <auto method>
inline constexpr auto toShop = toLayer<ShopLayer, LayerTag::Shop, method>;

}  // namespace

void routeShopReplies(ReplyTable& replies) {
    replies.getBuyStoryList.onReply = toSynchro<&SynchroDataScene::receiveBuyStoryInfo>;
    replies.getBuyStoryList.onFailure = countForSynchro;
    replies.getShopPropListByUid.onReply = toSynchro<&SynchroDataScene::receiveShopPropInfo>;
    replies.getShopPropListByUid.onFailure = countForSynchro;
    replies.getOrderListByUid.onReply = toLayer<OrderLayer, LayerTag::Order, &OrderLayer::getOrderListSuccess>;
    replies.getOrderListByUid.onFailure = toLayer<OrderLayer, LayerTag::Order, &OrderLayer::getOrderListFail>;
    replies.getGoodsList.onReply = toShop<&ShopLayer::getGoodsListSuccess>;
    replies.getGoodsList.onFailure = toShop<&ShopLayer::getGoodsListFail>;
    replies.getReadStoryById.onReply = toShop<&ShopLayer::getReadStoryInfoSuccess>;
    replies.getReadStoryById.onFailure = toShop<&ShopLayer::getReadStoryInfoFail>;
}
