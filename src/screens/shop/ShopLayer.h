// The shop: stacked cards with tabs on their top edges. Diamonds are bought for money, star coins for diamonds, and the
// props of the server's list (capacity, packs, backgrounds, books, VIP months, story sets) for either or for money.
// Touching a tab turns its card to the front. Other screens find it under ScreenTag::Shop: the replies, the payment's
// result and the confirm dialog.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "model/ScreenTag.h"
#include "model/TextId.h"
#include "model/UserInfo.h"
#include "ui/ListView.h"
#include "ui/MyButton.h"
#include "ui/PanelLayer.h"

enum class ShopTab { Diamonds = 1, Stars = 2, Props = 3, Wheat = 4 };

class ShopLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Shop;
    static constexpr ZBand kZOrder = ZBand::Screen;
    // The extras' card holds two whole rows of plates at rest, and scrolls by whole rows to the one it opens on.
    static constexpr Size kPropListSize{1350, 680};
    static constexpr float kPropRowHeight = kPropListSize.height / 2;

    // What a payment in money that the shop started is for.
    enum class PayMode { Diamonds, Prop, Vip, Wheat };

    // Shaded when it opens over a screen other than the hub, which lays its own picture behind it.
    static ShopLayer* create(ShopTab tab, bool dim) { return new ShopLayer(tab, dim); }

    // "kind,id" of the prop to scroll to once the props are there: 1 item, 2 background, 3 book, 4 capacity.
    void setJumpPropInfo(std::string jump) { jumpPropInfo = std::move(jump); }
    const std::string& getJumpPropInfo() const { return jumpPropInfo; }

    void getGoodsListSuccess(const std::vector<UserInfo::PropInfo>& goods);
    void getGoodsListFail();
    void getReadStoryInfoSuccess(const UserInfo::ReadStoryInfo& book);
    void getReadStoryInfoFail();
    void getImageBookCoverSuccess();

    // A prop cell's buy button: checks the balance and asks to confirm, or to pay.
    void buyPropCallback(const UserInfo::PropInfo& prop);
    void buyVIPCallback(const UserInfo::PropInfo& prop);

    PayMode getPayMode() const { return payMode; }
    // The results of a purchase. `payType` is the channel of a payment in money, Coins for one in coins.
    void buyDiamondSuccess(int count, int money, PayType payType);
    void buyStarSuccess(int diamonds, int stars);
    void buyPropSuccess(PayType payType);
    void buyVIPSuccess(PayType payType);
    void buyWheatSuccess(int count, int money, PayType payType);

    ShopTab getCurrentTab() const { return currentTab; }
    const std::vector<UserInfo::PropInfo>& getGoods() const { return goodsList; }
    // The name that an order gives the prop: a book's title, else its name.
    std::string getPropNameById(int propId) const;

private:
    ShopLayer(ShopTab tab, bool dim);

    struct Card {
        ShopTab tab;
        Node* node = nullptr;
        Sprite* face = nullptr;
        Sprite* tabSprite = nullptr;
        Label* tabLabel = nullptr;
        std::string title;
    };

    void getGoodListUpdate(float);
    void countBookReply();
    void initShop();
    void addMenu();
    Card& addCard(ShopTab tab, float tabX, TextId title);
    void addDiamondNode();
    void addStarNode();
    void addPropNode();
    void addWheatNode();
    void addOffer(Card& card, int imageCount, int count, int price, Vec2 position, int index);
    void setSpriteFrame(Card& card, bool isSelected);
    void setMenuEnable(Card& card, bool enable);
    void sendBehind(Card& card);
    bool onTouchBegan(const Touch& touch);
    void setNodeRotate(Card& front, Card& previous);
    void setRotateCallback(ShopTab front, ShopTab previous);
    Card* cardOf(ShopTab tab);
    void closeCallback();

    // The prop list.
    void addPropTableViewCell(Node* row, int index);
    void addPropPlate(Node* row, int column, const UserInfo::PropInfo& prop);
    Node* addPropPicture(Sprite* plate, const UserInfo::PropInfo& prop, bool& isOwned, Node* name);
    void propTableJump();
    UserInfo::ItemInfo getItemInfoById(int itemId) const;
    const UserInfo::ReadStoryInfo* getReadStoryInfo(int readId) const;

    // The purchases.
    void buyDiamondCallback(int price);
    void buyStarCallback(int index, int price);
    void buyWheatCallback(int price);
    void askToBuy(const UserInfo::PropInfo& prop, bool isVip);
    void showTipUpdate(float);
    void reloadProps();

    bool dimBackground;
    Node* bgSprite = nullptr;
    std::vector<Card> cards;
    MyButton* exitButton = nullptr;
    ListView* propTableView = nullptr;
    TouchListener* turnBlockListener = nullptr;
    ShopTab currentTab;
    std::vector<UserInfo::PropInfo> goodsList;
    std::vector<UserInfo::ItemInfo> packItemList;
    std::vector<UserInfo::ReadStoryInfo> readStoryList;
    bool touchLocked = false;
    bool isBuilt = false;
    UserInfo::PropInfo buyPropInfo;
    int pendingBookNum = 0;
    PayMode payMode = PayMode::Diamonds;
    std::string jumpPropInfo;
};
