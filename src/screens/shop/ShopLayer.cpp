/*
 * Builds the shop out of stacked cards once the server's goods are there, and turns a card to the
 * front when its tab is touched. The constructor puts up the wait tip and schedules the goods
 * request; the reply fills goodsList and asks for the record of each book whose number can be
 * read. pendingBookNum counts those requests down, and at zero initShop builds the cards and sets
 * isBuilt, after which further goods replies are ignored. currentTab names the card in front;
 * onTouchBegan changes it and hands the turn to setNodeRotate, whose last step, setRotateCallback,
 * reorders the cards.
 */
#include "screens/shop/ShopLayer.h"

#include "protocol/NetworkUtil.h"
#include "screens/editor/choosers/ChooseBgLayer.h"
#include "screens/editor/choosers/ChooseItemLayer.h"
#include "screens/reading/ChooseReadLayer.h"
#include "screens/shop/PackOffer.h"
#include "screens/shop/ShopRules.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

// The turning cards share this duration, so that the callback after the front card's turn finds
// the others turned as well.
constexpr float kTurnSeconds = 0.2f;
constexpr float kLean = 3;
// Cards behind lie below this, at 1 to 3 from kBehind at first and from 3 downwards after a turn.
// The title and the close button lie above it.
constexpr int kFrontZ = 4;
constexpr ZOrder kTitleZ = 5;
// The title is the page's name, not a fourth tab: its ribbon and its name are larger than the tabs beside it.
constexpr float kTitleScale = 1.1f;
constexpr ZOrder kExitZ = 6;
constexpr ZOrder kTurnBlockZ = 100;
constexpr Vec2 kFramePosition{kWinCenter.x, kWinCenter.y - 50};

constexpr TextStyle kTabStyle = TextStyle{46, {248, 219, 67}}.outlined({180, 96, 0}, 3).fit(230);
constexpr TextStyle kTabBehindStyle = TextStyle{46, {78, 183, 219}}.outlined(kWhite, 3).fit(230);

// Where a card stands while another is in front.
struct Behind {
    ShopTab tab;
    int z;
    float rotation;
};
// One row for each ShopTab: behindRotation and behindZ use the row they find without testing for
// the end, so a new tab needs a row here.
constexpr Behind kBehind[] = {
    {ShopTab::Diamonds, 2, kLean},
    {ShopTab::Stars, 3, kLean},
    {ShopTab::Props, 1, -kLean},
    {ShopTab::Wheat, 3, -kLean},
};

// The five offers of a card: how many pictures, how many are bought, and the price.
struct Offer {
    int imageCount;
    int count;
    int price;
};
constexpr Offer kDiamondOffers[] = {{1, 6, 6}, {2, 20, 18}, {3, 40, 30}, {3, 100, 68}, {3, 200, 98}};
// The order has to match kStarsForDiamonds in ShopPurchases.cpp, because a star button passes on
// its index and the confirm dialog takes the number of stars from there: index 1 is 150 stars for
// 12 diamonds in both.
constexpr Offer kStarOffers[] = {{1, 20, 2}, {2, 150, 12}, {3, 500, 36}, {3, 1500, 100}, {3, 3500, 200}};
constexpr Offer kWheatOffers[] = {{1, 1, 1}, {2, 8, 8}, {3, 18, 18}, {3, 68, 68}, {3, 128, 128}};
// Three places in the upper row and two in the lower, picked by an offer's index, so a card has
// room for five offers.
constexpr Vec2 kOfferPlaces[] = {{300, 620}, {700, 620}, {1100, 620}, {450, 260}, {890, 260}};

constexpr Vec2 kPropListCorner{30, 50};

float behindRotation(ShopTab tab) {
    return std::ranges::find(kBehind, tab, &Behind::tab)->rotation;
}

int behindZ(ShopTab tab) {
    return std::ranges::find(kBehind, tab, &Behind::tab)->z;
}

}  // namespace

ShopLayer::ShopLayer(ShopTab tab, bool dim)
    : PanelLayer(dim ? Backdrop::Shade : Backdrop::BlurredHub), dimBackground(dim), currentTab(tab) {
    // Over a chooser or a list, which would show its tabs, ribbon and close button around the shop's.
    if (dim) coverScreensBelow();
    // The tip stays until initShop removes it, whether the goods arrive or the request fails.
    Global::getWaitTip();
    scheduleOnce(&ShopLayer::getGoodListUpdate, kFirstRequestSeconds);
}

void ShopLayer::getGoodListUpdate(float) {
    NetworkUtil::getInstance()->getGoodsList();
}

void ShopLayer::getGoodsListSuccess(const std::vector<UserInfo::PropInfo>& goods) {
    // The goods are appended below, so a second reply during the wait for books, or after the
    // build, would list them twice.
    if (isBuilt || pendingBookNum > 0) return;
    std::ranges::copy_if(goods, std::back_inserter(goodsList),
                         [](const UserInfo::PropInfo& good) { return good.type != PropType::NotSold; });
    const auto catalogue = MySqlite::catalogue();
    for (const auto& good : goodsList) {
        if (good.type == PropType::Pack) {
            // A pack whose photoInfo names an item as its picture needs that item's record;
            // getItemInfoById hands it to the plate's picture later.
            const auto picture = ShopRules::part(good.photoInfo);
            if (picture && picture->kind == ShopRules::kPictureItem)
                packItemList.push_back(catalogue->getItemInfoById(picture->id));
        } else if (good.type == PropType::Book) {
            // A book without a readable number stays among the goods but isn't waited for.
            if (const auto readId = ShopRules::leadingNumber(good.info)) {
                NetworkUtil::getInstance()->getReadStoryById(*readId);
                ++pendingBookNum;
            }
        }
    }
    if (pendingBookNum == 0) initShop();
}

// The diamond and star offers are constants, so the shop opens without the server's goods too;
// with goodsList empty the prop card has no rows.
void ShopLayer::getGoodsListFail() {
    if (isBuilt) return;
    initShop();
    Global::showInfo(Text::networkError);
}

void ShopLayer::getReadStoryInfoSuccess(const UserInfo::ReadStoryInfo& book) {
    if (pendingBookNum == 0) return;
    readStoryList.push_back(book);
    countBookReply();
}

// A failed book counts as answered, or the shop would stay behind the wait tip. getPropNameById
// then gives an empty name for it.
void ShopLayer::getReadStoryInfoFail() {
    if (pendingBookNum > 0) countBookReply();
}

void ShopLayer::countBookReply() {
    if (--pendingBookNum == 0) initShop();
}

void ShopLayer::initShop() {
    isBuilt = true;
    Global::removeWaitTip();
    auto* blank = add(Node::create(), {}, kTurnBlockZ);
    // Answers true to a touch while enabled. setNodeRotate enables it for the length of a turn,
    // and setRotateCallback disables it again.
    turnBlockListener = blank->addTouchListener({.onBegan = [](const Touch&) { return true; }});
    turnBlockListener->isEnabled = false;

    // This sprite is only measured: bgSprite takes its size and is shifted by its centre, and each
    // card brings the same picture itself.
    auto* frame = makeSprite("shoppanel.png");
    bgSprite = panel_->add(Node::create(), kFramePosition - frame->getCenter());
    bgSprite->setContentSize(frame->getContentSize());
    auto* title = bgSprite->add(makeSprite("titlebox.png", kTitleScale), {1135, bgSprite->getHeight() + 40}, kTitleZ);
    title->add(makeSprite("shoplabel.png"), {242, title->getHeight() / 2 + 5});
    addMenu();
    addDiamondNode();
    addStarNode();
    addPropNode();

    // onTouchBegan locks the tabs for one touch. A cancelled touch has to unlock them as well, or
    // the tabs would stop answering.
    const auto unlock = [this](const Touch&) { touchLocked = false; };
    panel_->addTouchListener(
        {.onBegan = std::bind_front(&ShopLayer::onTouchBegan, this), .onEnded = unlock, .onCancelled = unlock});
    Global::moveIn(bgSprite, MoveType::Grow);
}

void ShopLayer::addMenu() {
    exitButton = addCloseButton(
        bgSprite, [this] { closeCallback(); }, kExitZ);
}

// Closes first, then looks for the screens underneath. The item and background choosers are
// treated as alternatives; the reading shelf is looked up separately.
void ShopLayer::closeCallback() {
    close();
    // A purchase may have opened things that the screens below show as locked.
    if (auto* items = findLayer<ChooseItemLayer>())
        items->reloadItemTables();
    else if (auto* backgrounds = findLayer<ChooseBgLayer>())
        backgrounds->fadeInOutStoryBg();
    if (auto* shelf = findLayer<ChooseReadLayer>()) shelf->fadeInOutReadStory();
}

// The reference points into `cards` and holds only until the next card is pushed, so an add method
// finishes its card before the next one starts. Code that runs later keeps the tab, not the
// reference.
ShopLayer::Card& ShopLayer::addCard(ShopTab tab, float tabX, TextId title) {
    Card card{.tab = tab};
    card.node = bgSprite->add(Node::create(), bgSprite->getCenter(), kFrontZ);
    card.face = card.node->add(makeSprite("shoppanel.png"));
    card.tabSprite = makeSprite("shopselect.png");
    card.face->add(card.tabSprite, {tabX, card.face->getHeight() + card.tabSprite->getHeight() / 2});
    card.title = title;
    card.tabLabel = card.tabSprite->add(makeLabel(title, kTabStyle), card.tabSprite->getCenter());
    cards.push_back(card);
    return cards.back();
}

// Called once the card has its contents, since setMenuEnable reaches only menus that exist
// already. The card of currentTab stays as addCard made it: upright, at kFrontZ, with the selected
// tab.
void ShopLayer::sendBehind(Card& card) {
    if (card.tab == currentTab) return;
    card.node->setLocalZOrder(behindZ(card.tab));
    card.node->setRotation(behindRotation(card.tab));
    setSpriteFrame(card, false);
    setMenuEnable(card, false);
}

void ShopLayer::addDiamondNode() {
    Card& card = addCard(ShopTab::Diamonds, 475, Text::diamonds);
    for (int index = 0; const Offer& offer : kDiamondOffers) {
        addOffer(card, offer.imageCount, offer.count, offer.price, kOfferPlaces[index], index);
        ++index;
    }
    sendBehind(card);
}

void ShopLayer::addStarNode() {
    Card& card = addCard(ShopTab::Stars, 185, Text::starCoins);
    for (int index = 0; const Offer& offer : kStarOffers) {
        addOffer(card, offer.imageCount, offer.count, offer.price, kOfferPlaces[index], index);
        ++index;
    }
    sendBehind(card);
}

// The shop keeps wheat back: nothing builds this card, and its tab never comes to the front.
void ShopLayer::addWheatNode() {
    Card& card = addCard(ShopTab::Wheat, 130, Text::wheat);
    card.tabSprite->setScaleX(0.8f);
    for (int index = 0; const Offer& offer : kWheatOffers) {
        addOffer(card, offer.imageCount, offer.count, offer.price, kOfferPlaces[index], index);
        ++index;
    }
    sendBehind(card);
}

void ShopLayer::addPropNode() {
    Card& card = addCard(ShopTab::Props, 765, Text::shopProps);
    // Rounds up to whole rows: 7 goods give 3. As a function, it counts goodsList anew whenever
    // the list asks.
    const auto rows = [this] { return static_cast<int>((goodsList.size() + 2) / 3); };
    propTableView = card.face->add(
        ListView::create(kPropListSize, kPropRowHeight, rows, std::bind_front(&ShopLayer::addPropTableViewCell, this)),
        kPropListCorner);
    sendBehind(card);
    propTableView->setEnabled(currentTab == ShopTab::Props);
    // The jump scrolls propTableView, so the list has to exist by now.
    propTableJump();
}

void ShopLayer::addOffer(Card& card, int imageCount, int count, int price, Vec2 position, int index) {
    // The tab is copied because the button outlives the reference to the card. The index matters
    // for stars alone, where it finds the number of stars to confirm.
    const auto buy = [this, tab = card.tab, index, price] {
        if (tab == ShopTab::Diamonds) buyDiamondCallback(price);
        if (tab == ShopTab::Stars) buyStarCallback(index, price);
        if (tab == ShopTab::Wheat) buyWheatCallback(price);
    };
    const bool isStars = card.tab == ShopTab::Stars;
    const PackOffer offer = isStars ? PackOffer{Text::starCoins, 190, PackPicture::StarCoin, imageCount, count}
                            : card.tab == ShopTab::Diamonds
                                ? PackOffer{Text::diamonds, 180, PackPicture::Diamond, imageCount, count}
                                : PackOffer{Text::wheat, 180, PackPicture::Wheat, imageCount, count};
    // Stars are priced in diamonds and show that picture on the button; diamonds and wheat are
    // priced in money and pass no picture.
    auto* button =
        isStars ? MyButton::createWithBuy(price, "diamond.png", true) : MyButton::createWithBuy(price, "", false);
    addPackOffer(card.face, position, offer, button, buy);
}

void ShopLayer::setSpriteFrame(Card& card, bool isSelected) {
    card.tabSprite->setFrame(isSelected ? "shopselect.png" : "shopnotselect.png");
    setText(card.tabLabel, card.title, isSelected ? kTabStyle : kTabBehindStyle);
}

// Walks down the card's nodes and switches the menus it meets, without looking inside a menu. The
// prop list is switched separately, through propTableView.
void ShopLayer::setMenuEnable(Card& card, bool enable) {
    const std::function<void(Node*)> apply = [&](Node* node) {
        if (auto* menu = dynamic_cast<Menu*>(node)) return menu->setEnabled(enable);
        for (Node* child : node->getChildren()) apply(child);
    };
    apply(card.node);
    if (card.tab == ShopTab::Props && propTableView) propTableView->setEnabled(enable);
}

// Null for a tab without a card. onTouchBegan uses the result untested, so the shop has to open on
// a tab whose card initShop builds.
ShopLayer::Card* ShopLayer::cardOf(ShopTab tab) {
    const auto card = std::ranges::find(cards, tab, &Card::tab);
    return card == cards.end() ? nullptr : &*card;
}

bool ShopLayer::onTouchBegan(const Touch& touch) {
    // A second finger finds the lock already set and changes nothing.
    if (std::exchange(touchLocked, true)) return true;
    for (Card& card : cards) {
        if (card.tab == currentTab || !card.tabSprite->containsWorldPoint(touch.location)) continue;
        Card* previous = cardOf(currentTab);
        Global::playButtonEffect();
        setSpriteFrame(*previous, false);
        setSpriteFrame(card, true);
        setNodeRotate(card, *previous);
        for (Card& other : cards) setMenuEnable(other, &other == &card);
        // Set after the previous card has been looked up by the old value. From here getCurrentTab
        // gives the new tab, though the cards are still turning.
        currentTab = card.tab;
        break;
    }
    return true;
}

// The previous card takes over the lean of the card that replaces it, so that angle is read before
// the turn starts. Going from Stars to Props, Props turns from -3 to 0 and Stars from 0 to -3,
// while Diamonds stays at 3.
void ShopLayer::setNodeRotate(Card& front, Card& previous) {
    exitButton->setVisible(false);
    turnBlockListener->isEnabled = true;
    const float frontAngle = front.node->getRotation();
    previous.node->runAction(Act::rotateTo(kTurnSeconds, frontAngle));
    front.node->runAction(Act::sequence(
        Act::rotateTo(kTurnSeconds, 0),
        Act::call([this, front = front.tab, previous = previous.tab] { setRotateCallback(front, previous); })));
    // A card that takes no part in the swap changes to the positive lean if it has the negative
    // one: going from Stars to Diamonds, Props turns from -3 to 3.
    for (Card& other : cards)
        if (&other != &front && &other != &previous && other.node->getRotation() < 0)
            other.node->runAction(Act::rotateTo(kTurnSeconds, kLean));
}

// The order of drawing changes only once the cards have turned.
void ShopLayer::setRotateCallback(ShopTab front, ShopTab previous) {
    exitButton->setVisible(true);
    turnBlockListener->isEnabled = false;
    int z = kFrontZ;
    // With three cards the front one gets 4, the previous one 3 and the remaining one 2, which
    // replaces the places first given by kBehind.
    cardOf(front)->node->setLocalZOrder(z--);
    cardOf(previous)->node->setLocalZOrder(z--);
    for (Card& other : cards)
        if (other.tab != front && other.tab != previous) other.node->setLocalZOrder(z--);
}

// Opened through the registry, the shop starts on the star coins, with the blurred hub behind it.
REGISTER_SCREEN(ShopLayer, {.open = [] { showLayer(ShopLayer::create(ShopTab::Stars, false)); }});
