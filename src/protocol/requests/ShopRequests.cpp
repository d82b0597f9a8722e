// Orders, purchases, goods and withdrawals.
#include "protocol/NetworkUtil.h"
#include "protocol/Request.h"
#include "protocol/wire/Json.h"

void NetworkUtil::saveOrder(const UserInfo::OrderInfo& order) {
    Request::post(__func__, Service::Story, Form("order").add("orderInfo", Wire::toJson(order)));
}

void NetworkUtil::getOrderListByUid(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getOrder").add("uid", uid));
}

void NetworkUtil::getOrderListByIncomeUid(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getOrderByIncomeUid").add("uid", uid));
}

void NetworkUtil::saveBuyStoryInfo(const UserInfo::BuyStoryInfo& purchase) {
    Request::post(__func__, Service::Story, Form("buyStory").add("buyInfo", Wire::toJson(purchase)));
}

void NetworkUtil::getBuyStoryList(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getBuyStory").add("uid", uid));
}

void NetworkUtil::fundsTask(const UserInfo::FundsInfo& withdrawal, const std::string& cashPassword) {
    Request::post(__func__, Service::Story,
                  Form("fundsTask").add("fundsInfo", Wire::toJson(withdrawal)).add("cashPassword", cashPassword));
}

void NetworkUtil::getGoodsList() {
    Request::post(__func__, Service::Story, Form("getPropList"));
}

void NetworkUtil::saveShopPropId(const std::string& uid, int shopPropId) {
    const UserInfo::ShopPropInfo prop{.uid = uid, .shopPropId = shopPropId};
    Request::post(__func__, Service::Story, Form("saveShopProp").add("shopInfo", Wire::toJson(prop)));
}

void NetworkUtil::getShopPropListByUid(const std::string& uid) {
    Request::post(__func__, Service::Story, Form("getShopPropByUid").add("uid", uid));
}

void NetworkUtil::changeMoney(const std::string& uid, int money) {
    Request::post(__func__, Service::User, Form("changeMoney").add("uid", uid).add("money", money));
}
