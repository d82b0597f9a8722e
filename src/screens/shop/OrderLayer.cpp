/*
 * Shows the user's orders in three tabbed lists, with the details of the chosen order beside them.
 * The constructor builds the tabs and empty lists, then asks for the orders after a short delay;
 * getOrderListSuccess sorts the reply into the pages. Each page keeps its own orders, table and
 * chosen row, where chosen counts from 1 and 0 means none. Row taps, the next button and tab
 * changes all end in showOrderInfo, which redraws the contents of infoNode from one order. Code
 * that changes chosen must do so before reloading the table, because buildRow reads it to draw the
 * highlight.
 */
#include "screens/shop/OrderLayer.h"

#include <fmt/format.h>

#include "model/Dates.h"
#include "model/Prices.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideTabs.h"

namespace {

constexpr Size kTableSize{660, 588};
constexpr float kRowHeight = 170;
constexpr Vec2 kTableCorner{50, 170};
constexpr Vec2 kPanelPosition{kWinCenter.x + 50, kWinCenter.y - 60};
constexpr std::size_t kDateLength = 10;

constexpr TextStyle kTitleStyle = TextStyle{50, kWhite}.fit(500);
constexpr TextStyle kKindStyle = TextStyle{46, {104, 191, 227}}.fit(260);
constexpr TextStyle kDateStyle = TextStyle{46, {0, 97, 153}}.outlined(kWhite, 2).left().fit(330);
constexpr TextStyle kDetailStyle = TextStyle{46, {0, 97, 153}}.left().fit(670);
constexpr TextStyle kFlowingStyle = TextStyle{46, {0, 97, 153}}.topLeft().wrap(670);
constexpr TextStyle kDetailTitleStyle = TextStyle{46, {0, 97, 153}}.fit(640);

constexpr float kDetailX = 830;
constexpr Vec2 kDetailTitle{1200, 710};
constexpr float kTimeY = 640;
// One height for each line that showOrderInfo's fixed layout can place, so that layout takes at
// most three lines.
constexpr float kFixedRowsY[] = {580, 520, 460};
constexpr float kFlowingTopY = 605;
constexpr float kFlowingGap = 10;

struct TabInfo {
    OrderLayer::OrderTab tab;
    float y;
    TextId text;
};
// The pages are created in this order, and getOrderListSuccess relies on it: the week must stay
// first because pages[0] is read as the week's page.
constexpr TabInfo kTabs[] = {
    {OrderLayer::OrderTab::Week, 750, Text::tabOrdersWeek},
    {OrderLayer::OrderTab::Month, 500, Text::tabOrdersMonth},
    {OrderLayer::OrderTab::All, 250, Text::tabOrdersAll},
};

// Types without a caption of their own, such as star coins, diamonds, VIP and gift packs, share
// the general purchase caption.
TextId captionOf(OrderType type) {
    switch (type) {
        case OrderType::Reward: return Text::orderKindReward;
        case OrderType::Crowdfunding: return Text::orderKindSupport;
        case OrderType::Recommendation: return Text::orderKindRecommendation;
        case OrderType::Story: return Text::orderKindStory;
        case OrderType::Teacher: return Text::inviteTeacher;
        case OrderType::StorySet: return Text::orderKindStorySet;
        case OrderType::Wheat: return Text::wheat;
        default: return Text::orderKindPurchase;
    }
}

// Money shows in whole yuan, the remainder dropped.
std::string moneyText(const UserInfo::OrderInfo& order, TextId yuanHead, TextId wheatHead) {
    // Amounts are stored in hundredths for both currencies, and the division is between integers:
    // 1999 becomes 19.
    const int price = order.money / 100;
    switch (order.currency) {
        case OrderCurrency::Money: return fmt::format("{}{}", yuanHead, Global::yuanText(price));
        case OrderCurrency::Wheat: return fmt::format("{}{}", wheatHead, price);
    }
    return "";
}

// Gives the price line for a book, prop or VIP order. An empty result is allowed and simply leaves
// that line of the details blank.
std::string currencyText(const UserInfo::OrderInfo& order) {
    const int price = order.money / 100;
    // The detail of a thing bought is the number of the coin it was paid in; a text that is no number names none.
    switch (static_cast<CoinType>(Global::parseInt(order.detail))) {
        case CoinType::Star:
            // Text that isn't a number can parse to the same value as the star coin, so the
            // leading 0 is checked as well. A detail of "0" gives the star coin line; a word gives
            // an empty one.
            return order.detail.starts_with('0') ? fmt::format("{}{}", Text::orderStarCoinsField, price) : "";
        case CoinType::Diamond: return fmt::format("{}{}", Text::orderDiamondsField, price);
        case CoinType::Money: return moneyText(order, Text::orderMoneyField, Text::orderWheatField);
        default: return "";
    }
}

}  // namespace

OrderLayer::OrderLayer() : PanelLayer(Backdrop::BlurredHub) {
    Global::getWaitTip();
    // The wait tip goes up at once, while the request follows after a delay. Either reply takes
    // the tip down again.
    scheduleOnce(&OrderLayer::getOrderListFromServer, kFirstRequestSeconds);
    // Read once, when the layer opens. getStoryRecommendStatus looks only in this copy, so a
    // status that changes while the layer is open doesn't show.
    myStoryList = MySqlite::user()->getAllStoryInfo(UserInfo::getInstance()->uid);

    auto* frame = makeSprite("shopframe.png");
    bgSprite = panel_->add(frame, kPanelPosition);
    addRibbon(bgSprite, "orderlabel.png");
    titleLabel = bgSprite->add(makeLabel(Text::tabOrdersWeek, kTitleStyle), {400, 800});
    // The details have a node of their own, so they can be cleared without touching the title, the
    // tabs or the lists.
    infoNode = bgSprite->add(Node::create());
    // Needed for correctness, not only for speed. addOrderList hands each table callbacks that
    // hold a reference to its page, and growing the vector past its reserved room would move the
    // pages and leave those references dangling.
    pages.reserve(std::size(kTabs));
    tabs_ = bgSprite->add(SideTabs::create([this](int tab) {
                              // The lookup can't miss: the tab numbers come from kTabs, and a page
                              // is made for each of its entries.
                              showPage(*std::ranges::find(pages, static_cast<OrderTab>(tab), &Page::tab));
                          }),
                          {}, -1);
    for (const TabInfo& info : kTabs) {
        Page& page = pages.emplace_back(Page{.tab = info.tab});
        tabs_->addTab(static_cast<int>(info.tab), info.text, {-105, info.y});
        addOrderList(page);
    }
    addMenu();
}

void OrderLayer::addMenu() {
    Menu* menu = addMenuTo(bgSprite, 1);
    nextButton = addButton(menu, kNextRowPicture, {1195, 50}, [this] { nextCallback(); });
    // Hidden until a page with a row below its chosen one is shown or tapped.
    nextButton->setVisible(false);
    addCloseButton(menu, Rect{{}, bgSprite->getContentSize()}, [this] { close(); });
}

void OrderLayer::addOrderList(Page& page) {
    // The count is read from the page each time it is asked for, so filling page.orders and
    // reloading the table is enough to show new orders.
    const auto count = [&page] { return static_cast<int>(page.orders.size()); };
    page.table = bgSprite->add(ListView::create(kTableSize, kRowHeight, count,
                                                [this, &page](Node* row, int index) { buildRow(page, row, index); }),
                               kTableCorner);
    page.table->onRowTapped = [this, &page](int index) { rowTouched(page, index); };
    page.table->setVisible(page.tab == OrderTab::Week);
}

void OrderLayer::buildRow(Page& page, Node* row, int index) {
    const auto& order = page.orders[static_cast<std::size_t>(index)];
    auto* background = makeSprite("cellbg.png");
    Global::setHeadScale(background, {660, kRowHeight});
    row->add(background, {330, 85}, -2);
    // chosen is one more than the row's index: with chosen at 1, row 0 gets the highlight. It lies
    // at -1, between the card at -2 and the words.
    if (page.chosen == index + 1) row->add(makeSprite("choosebg.png"), {330, 85}, -1);
    row->add(makeLabel(captionOf(order.type), kKindStyle), {150, 85});
    row->add(makeLabel(order.time.substr(0, kDateLength), kDateStyle), {300, 85});
    addNamePlate(row);
}

void OrderLayer::getOrderListFromServer(float) {
    NetworkUtil::getInstance()->getOrderListByUid(UserInfo::getInstance()->uid);
}

// Fills all the pages from one reply. An order from earlier this month but not this week goes into
// the month's list and the full list, and one from today goes into all three.
void OrderLayer::getOrderListSuccess(const std::vector<UserInfo::OrderInfo>& orders) {
    Global::removeWaitTip();
    const std::string now = Global::getCompleteCurrentTime();
    for (Page& page : pages) {
        // Clearing first means a repeated reply replaces the lists and doesn't double them.
        page.orders.clear();
        for (const auto& order : orders) {
            const bool belongs = page.tab == OrderTab::All ||
                                 (page.tab == OrderTab::Week && Global::isSameWeek(now, order.time)) ||
                                 (page.tab == OrderTab::Month && Global::isSameMonth(now, order.time));
            if (belongs) page.orders.push_back(order);
        }
        // The first row of a filled page starts as the chosen one. This is set before the reload
        // so that the row is drawn with its highlight.
        page.chosen = page.orders.empty() ? 0 : 1;
        page.table->reloadData();
    }
    if (!pages[0].orders.empty()) showOrderInfo(pages[0].orders[0]);
}

// The lists are left as they were; only the wait tip goes and a message appears.
void OrderLayer::getOrderListFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::ordersFailed);
}

OrderLayer::Page& OrderLayer::currentPage() {
    return *std::ranges::find(pages, currentTab, &Page::tab);
}

// The button shows only while there is a row below the chosen one. With three orders it shows for
// chosen 1 and 2, and hides for 3 and for 0.
void OrderLayer::updateNextButton(const Page& page) {
    nextButton->setVisible(page.chosen > 0 && page.chosen < static_cast<int>(page.orders.size()));
}

void OrderLayer::rowTouched(Page& page, int index) {
    Global::playButtonEffect();
    // Tapping the row already chosen plays the sound but redraws neither the list nor the details.
    if (page.chosen != index + 1) {
        page.chosen = index + 1;
        page.table->reloadKeepingPlace();
        showOrderInfo(page.orders[static_cast<std::size_t>(index)]);
    }
    updateNextButton(page);
}

// The next row becomes the chosen one, and is scrolled into view when it is not in sight.
void OrderLayer::nextCallback() {
    Page& page = currentPage();
    // Checks the same bounds as updateNextButton, so the step below can't go past the last order
    // even if the call comes when no next row exists.
    if (page.chosen <= 0 || page.chosen >= static_cast<int>(page.orders.size())) return;
    ++page.chosen;
    page.table->reloadKeepingPlace();
    // Above or below the shown rows alike.
    page.table->scrollToRow(page.chosen - 1);
    showOrderInfo(page.orders[static_cast<std::size_t>(page.chosen - 1)]);
    updateNextButton(page);
}

// Switches the visible table, the title and the details together. Since each page remembers its
// chosen row, going back to a tab brings back the order that was open there.
void OrderLayer::showPage(Page& shown) {
    for (Page& page : pages) page.table->setVisible(&page == &shown);
    const TextId title = std::ranges::find(kTabs, shown.tab, &TabInfo::tab)->text;
    setText(titleLabel, title, kTitleStyle);
    currentTab = shown.tab;
    // An empty page has no order to show, so the previous tab's details are cleared and the next
    // button is hidden.
    if (shown.chosen == 0) {
        infoNode->removeAllChildren();
        nextButton->setVisible(false);
        return;
    }
    showOrderInfo(shown.orders[static_cast<std::size_t>(shown.chosen - 1)]);
    updateNextButton(shown);
}

// A story that isn't in the user's list counts as having no recommendation; showOrderInfo then
// leaves the state empty after its heading.
RecommendStatus OrderLayer::getStoryRecommendStatus(const std::string& storyId) const {
    const auto story = std::ranges::find(myStoryList, storyId, &UserInfo::StoryInfo::storyId);
    return story == myStoryList.end() ? RecommendStatus::None : story->recommendStatus;
}

// Rebuilds the details from nothing: a title and lines chosen by the order's type, then the time.
// The meaning of title, detail and money depends on that type; detail, for instance, may hold an
// author, a story id, a coin number or a whole description.
void OrderLayer::showOrderInfo(const UserInfo::OrderInfo& order) {
    infoNode->removeAllChildren();
    const int price = order.money / 100;
    const auto title = [&](TextId text) { infoNode->add(makeLabel(text, kDetailTitleStyle), kDetailTitle); };
    const auto fixed = [&](std::vector<std::string> lines) {
        for (std::size_t row = 0; row < lines.size(); ++row)
            infoNode->add(makeLabel(lines[row], kDetailStyle), {kDetailX, kFixedRowsY[row]});
    };
    // For text that may wrap. Each line starts below the measured height of the one before: a
    // first label 60 high, placed at 605, puts the second at 535.
    const auto flowing = [&](std::vector<std::string> lines) {
        float y = kFlowingTopY;
        for (const auto& line : lines) {
            auto* label = infoNode->add(makeLabel(line, kFlowingStyle), {kDetailX, y});
            y -= label->getHeight() + kFlowingGap;
        }
    };
    const auto field = [](TextId head, std::string_view value) { return fmt::format("{}{}", head, value); };
    // Two forms of the price: yuan is used where the type is shown as paid in money, while paid
    // follows the order's own currency and may name wheat.
    const std::string yuan = fmt::format("{}{}", Text::orderMoneyField, Global::yuanText(price));
    const std::string paid = moneyText(order, Text::orderMoneyField, Text::orderWheatField);

    switch (order.type) {
        case OrderType::StarCoins:
            title(Text::orderPurchaseTitle);
            fixed({Text::orderBoughtStarCoins, field(Text::orderCountField, std::to_string(order.count)),
                   field(Text::orderDiamondsField, std::to_string(price))});
            break;
        case OrderType::Diamonds:
            title(Text::orderPurchaseTitle);
            fixed({Text::orderBoughtDiamonds, field(Text::orderCountField, std::to_string(order.count)), yuan});
            break;
        case OrderType::BookOrProp:
            title(Text::orderPurchaseTitle);
            flowing({field(Text::orderBoughtField, order.title), currencyText(order)});
            break;
        case OrderType::Vip:
            title(Text::orderPurchaseTitle);
            fixed({field(Text::orderBoughtField, order.title), currencyText(order)});
            break;
        case OrderType::Reward:
            title(Text::orderRewardTitle);
            flowing({field(Text::orderRewardStoryField, order.title), field(Text::orderRewardAuthorField, order.detail),
                     moneyText(order, Text::orderRewardMoneyField, Text::orderRewardWheatField)});
            break;
        case OrderType::Crowdfunding:
            title(Text::orderSupportTitle);
            flowing(
                {field(Text::orderProjectField, order.title), field(Text::orderProjectOwnerField, order.detail), paid});
            break;
        case OrderType::GiftPack:
            title(Text::orderPurchaseTitle);
            // The detail is shown in place of the title because GiftLayer writes the pack's
            // contents there: the diamonds, the star coins and any prop.
            flowing({field(Text::orderBoughtField, order.detail), yuan});
            break;
        // The braces are required: without them the later case labels would jump over the
        // initialisation of state, which doesn't compile.
        case OrderType::Recommendation: {
            title(Text::orderRecommendationTitle);
            std::string state = Text::orderRecommendationStateField;
            // For this type detail holds the story's id, not a text to show. The id finds the
            // status in the user's own stories.
            switch (getStoryRecommendStatus(order.detail)) {
                case RecommendStatus::Requested:
                case RecommendStatus::Reviewing: state += Text::recommendationPending; break;
                case RecommendStatus::Granted: state += Text::recommendationAccepted; break;
                case RecommendStatus::Rewarded: state += Text::recommendationRewarded; break;
                default: break;
            }
            flowing({field(Text::orderRecommendedStoryField, order.title), state,
                     field(Text::orderDiamondsField, std::to_string(price))});
            break;
        }
        case OrderType::Story:
            title(Text::orderStoryTitle);
            flowing(
                {field(Text::orderStoryField, order.title), field(Text::orderStoryAuthorField, order.detail), paid});
            break;
        case OrderType::Teacher:
            title(Text::orderTeacherTitle);
            flowing(
                {field(Text::orderTeacherField, order.title), field(Text::orderTeacherStoryField, order.detail), paid});
            break;
        case OrderType::StorySet:
            title(Text::orderSetTitle);
            flowing({field(Text::orderSetField, order.title), field(Text::orderSetAuthorField, order.detail), paid});
            break;
        case OrderType::Wheat:
            title(Text::orderPurchaseTitle);
            fixed({Text::orderBoughtWheat, field(Text::orderCountField, std::to_string(order.count)), yuan});
            break;
        default: break;
    }
    // Added after the switch, so every order shows its time, even one whose type has no layout of
    // its own. It stands between the title and the lines.
    infoNode->add(makeLabel(order.time, kDetailStyle), {kDetailX, kTimeY});
}

REGISTER_SCREEN(OrderLayer, {.open = openLayer<OrderLayer>});
