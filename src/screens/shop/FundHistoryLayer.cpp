#include "screens/shop/FundHistoryLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "model/Dates.h"
#include "model/Prices.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideTabs.h"

namespace {

using Period = FundHistoryLayer::Period;

constexpr Size kPanelSize{970, 665};
constexpr Size kOptionSize{270, 76};
constexpr float kOptionPitch = 290;
constexpr Vec2 kFirstOptionCorner{45, 485};
// The mark of the open period stands inside its tab at the left, as a tab's symbol, and the name after it.
constexpr Vec2 kFirstOptionButton = kFirstOptionCorner + Vec2{46, kOptionSize.height / 2};
// The name takes the rest of the tab, right of the mark.
constexpr Vec2 kLabelShift{24, 0};
constexpr Vec2 kMarkShift{-2, 0};
// The mark's tick, with its rim, stays within the tab's face, clear of its rounded corner and its shine.
constexpr float kMarkSize = 50;
constexpr Size kTableSize{900, 410};
constexpr Vec2 kTableCorner{50, 40};
constexpr float kRowHeight = 80;
constexpr float kRowMiddle = 40;
// Each row is the light card of every list, a little taller than the row so that its face, within the picture's clear
// margin, leaves a gap between rows; the plate under the white words stands inside it.
constexpr Size kCardSize{kTableSize.width, kRowHeight + 20};
constexpr int kCardZ = -2;
constexpr float kDateX = 170;
constexpr float kKindX = 450;
constexpr float kMoneyX = 730;
constexpr std::size_t kDateLength = 10;
// Orders at most this many calendar months from now stand in the recent list.
constexpr int kRecentMonths = 2;
constexpr float kFenPerYuan = 100;

// Not paid yet is only waiting.
constexpr Color kUnpaidColor = Palette::kStateWaiting;
// One size for all three, so that the longest shrinks little.
constexpr TextStyle kOptionStyle = TextStyle{32, kWhite}.outlined(Palette::kBrown, 3).fit(206, 56);
constexpr TextStyle kRowStyle = TextStyle{40, kWhite}.outlined(Palette::kBrown, 2).fit(240);

struct Option {
    Period period;
    TextId label;
};
constexpr Option kOptions[] = {
    {Period::Week, Text::incomeThisWeek},
    {Period::Month, Text::incomeThisMonth},
    {Period::Recent, Text::incomeRecentMonths},
};

// The periods are the house's tabs: the open one coral, the others wood.
const char* tabGround(bool isOpen) {
    return isOpen ? "shopselect.png" : "shopnotselect.png";
}

std::string_view kindText(OrderType type) {
    switch (type) {
        case OrderType::Reward: return Text::incomeFromReward;
        case OrderType::Story: return Text::incomeFromStory;
        case OrderType::Teacher: return Text::incomeFromTalk;
        case OrderType::StorySet: return Text::incomeFromSet;
        default: return "";
    }
}

// An unpaid order shows as waiting, a paid one in white; any other result leaves the colour as it is.
void colourByResult(Label* label, int result) {
    if (result == 0) label->setTextColor(kUnpaidColor);
    if (result == 1) label->setTextColor(kWhite);
}

}  // namespace

REGISTER_SCREEN(FundHistoryLayer, {.open = [] {
                    const std::string now = Global::getCompleteCurrentTime();
                    std::vector<UserInfo::OrderInfo> orders{
                        {.time = now, .type = OrderType::Reward, .result = 1, .incomeMoney = 500},
                        {.time = now, .type = OrderType::Story, .result = 0, .incomeMoney = 1234},
                    };
                    showLayer(FundHistoryLayer::create(orders));
                }});

FundHistoryLayer::FundHistoryLayer(const std::vector<UserInfo::OrderInfo>& orders)
    : PanelLayer(Backdrop::BlurredHubOrShade) {
    initFundList(orders);
    addBackground();
    addMenu();
    addFundList();
}

// An order may stand in two lists or three, or in none.
void FundHistoryLayer::initFundList(const std::vector<UserInfo::OrderInfo>& orders) {
    const std::string now = Global::getCompleteCurrentTime();
    for (const auto& order : orders) {
        if (Global::isSameWeek(now, order.time)) pages[0].orders.push_back(order);
        if (Global::isSameMonth(now, order.time)) pages[1].orders.push_back(order);
        if (Global::getIntervalWeek(now, order.time) <= kRecentMonths) pages[2].orders.push_back(order);
    }
}

void FundHistoryLayer::addBackground() {
    bgSprite = panel_->add(makeNineSlice("setstorybg.png", kPanelSize), kWinCenter);
    // The panel's one header, the ribbon over its frame; the period tabs below name what the list holds.
    addTextRibbon(bgSprite, Text::incomeHistory);
}

void FundHistoryLayer::addMenu() {
    selectedTab = Period::Week;
    Menu* menu = addMenuTo(bgSprite, 1);
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        const Vec2 step{kOptionPitch * static_cast<float>(i), 0};
        const Vec2 at = kFirstOptionButton + step;
        const Period period = kOptions[i].period;
        const auto choose = [this, period, at] { selectCallback(period, at); };
        const Vec2 middle = kFirstOptionCorner + step + kOptionSize.center();
        bgSprite->add(makeNineSlice(tabGround(period == selectedTab), kOptionSize), middle)->setTag(period);
        auto* area = Node::create();
        area->setContentSize(kOptionSize);
        addButton(menu, MenuItem::create(area), middle, choose);
        bgSprite->add(makeLabel(kOptions[i].label, kOptionStyle), middle + kLabelShift, 2);
    }
    selectMark = bgSprite->add(makeSprite("select.png"), kFirstOptionButton + kMarkShift, 3);
    selectMark->setScale(kMarkSize / std::max(selectMark->getWidth(), selectMark->getHeight()));
    addCloseButton(menu, Rect{{}, kPanelSize}, [this] { close(); });
}

void FundHistoryLayer::addFundList() {
    for (Page& page : pages) {
        const auto* orders = &page.orders;
        page.table = ListView::create(kTableSize, kRowHeight, orders, [orders](Node* row, int index) {
            buildRow((*orders)[static_cast<std::size_t>(index)], row);
        });
        bgSprite->add(page.table, kTableCorner);
        page.table->setVisible(page.period == Period::Week);
        page.table->setEmptyNote("emptyincome.png", Text::noIncomeThen, true);
    }
}

void FundHistoryLayer::selectCallback(Period period, Vec2 buttonPosition) {
    if (period == selectedTab) return;
    for (Page& page : pages) page.table->setVisible(page.period == period);
    for (const Option& option : kOptions)
        if (auto* tab = bgSprite->getChildByTag<NineSlice>(option.period))
            tab->setFrame(tabGround(option.period == period));
    selectMark->setPosition(buttonPosition + kMarkShift);
    selectedTab = period;
}

void FundHistoryLayer::buildRow(const UserInfo::OrderInfo& order, Node* row) {
    row->add(makeNineSlice("cellbg.png", kCardSize), {kTableSize.width / 2, kRowMiddle}, kCardZ);
    const std::string money = Global::yuanText(static_cast<double>(order.incomeMoney) / kFenPerYuan);
    const std::string texts[] = {order.time.substr(0, kDateLength), std::string(kindText(order.type)), money};
    const float columns[] = {kDateX, kKindX, kMoneyX};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        Label* label = row->add(makeLabel(texts[i], kRowStyle), {columns[i], kRowMiddle});
        colourByResult(label, order.result);
    }
    addNamePlate(row);
}

const FundHistoryLayer::Page& FundHistoryLayer::pageOf(Period period) const {
    return *std::ranges::find(pages, period, &Page::period);
}
