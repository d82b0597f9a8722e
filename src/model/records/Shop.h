// Goods, orders and payouts.
#pragma once

#include <string>

#include "model/Enums.h"
#include "model/Fields.h"

namespace Record {

// A good of the shop.
struct PropInfo {
    int propId = 0;
    std::string propName;
    int price = 0;
    std::string desc;
    std::string info;  // What it contains, in a form that depends on `type`.
    std::string photoInfo;
    PropType type = PropType::None;
    CoinType coinType = CoinType::Star;
    int isVipDiscount = 0;
    int discountPrice = 0;

    bool operator==(const PropInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("propId", self.propId);
        field("propName", self.propName, TextLimit::kServerText);
        field("price", self.price);
        field("desc", self.desc, TextLimit::kServerText);
        field("info", self.info, kWhole);
        field("photoInfo", self.photoInfo, kWhole);
        field("type", self.type);
        field("coinType", self.coinType);
        field("isVipDiscount", self.isVipDiscount);
        field("discountPrice", self.discountPrice);
    }
};

// A good that a user owns.
struct ShopPropInfo {
    std::string uid;
    int shopPropId = 0;

    bool operator==(const ShopPropInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("uid", self.uid, TextLimit::kKey);
        field("shopPropId", self.shopPropId);
    }
};

// An order.
struct OrderInfo {
    std::string orderId;
    std::string uid;
    // What was bought, and a word about it, by the order's type: a story, set or reward, its title and author; a
    // project, its title and owner; a teacher, the teacher's name and the story; a recommendation, the story's title
    // and id; a book, prop or VIP time, its name and the number of the coin it was paid in; a gift pack, its name and
    // what it held.
    std::string title;
    std::string detail;
    int count = 0;
    int money = 0;  // The price times 100, whether in yuan or in coins.
    std::string time;
    OrderType type = OrderType::StarCoins;
    int result = 0;
    std::string incomeUid;  // The author or teacher who earns from it.
    int incomeMoney = 0;
    OrderCurrency currency = OrderCurrency::Money;
    PayType payType = PayType::WeChat;

    bool operator==(const OrderInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("orderId", self.orderId, TextLimit::kKey);
        field("uid", self.uid, TextLimit::kKey);
        field("desc1", self.title, TextLimit::kServerText);
        field("desc2", self.detail, TextLimit::kServerText);
        field("count", self.count);
        field("money", self.money);
        field("time", self.time, TextLimit::kKey);
        field("type", self.type);
        field("result", self.result);
        field("incomeUid", self.incomeUid, TextLimit::kKey);
        field("incomeMoney", self.incomeMoney);
        field("platformType", self.currency);
        field("payType", self.payType);
    }
};

// A request to withdraw cash.
struct FundsInfo {
    std::string uid;
    int money = 0;  // In fen.
    int status = 0;
    std::string createTime;

    bool operator==(const FundsInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("uid", self.uid, TextLimit::kKey);
        field("money", self.money);
        field("status", self.status);
        field("createTime", self.createTime, TextLimit::kKey);
    }
};

}  // namespace Record
