// The user's income: the orders in which others paid the user, in three lists of this week, this month and the recent
// months, one shown at a time and chosen with three boxes.
#pragma once

#include <array>
#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/PanelLayer.h"

class ListView;
class NineSlice;
class Sprite;

class FundHistoryLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::FundHistory;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // The tags of the option buttons, which name the lists.
    enum class Period { Week = 4, Month = 5, Recent = 6 };

    // showLayer(FundHistoryLayer::create(orders))
    static FundHistoryLayer* create(const std::vector<UserInfo::OrderInfo>& orders) {
        return new FundHistoryLayer(orders);
    }

    const std::vector<UserInfo::OrderInfo>& getOrders(Period period) const { return pageOf(period).orders; }
    Period getSelectedTab() const { return selectedTab; }

private:
    explicit FundHistoryLayer(const std::vector<UserInfo::OrderInfo>& orders);

    struct Page {
        Period period;
        std::vector<UserInfo::OrderInfo> orders;
        ListView* table = nullptr;
    };

    void initFundList(const std::vector<UserInfo::OrderInfo>& orders);
    void addBackground();
    void addMenu();
    void addFundList();
    void selectCallback(Period period, Vec2 buttonPosition);
    static void buildRow(const UserInfo::OrderInfo& order, Node* row);

    const Page& pageOf(Period period) const;

    NineSlice* bgSprite = nullptr;
    Period selectedTab = Period::Week;
    std::array<Page, 3> pages{Page{Period::Week}, Page{Period::Month}, Page{Period::Recent}};
    Sprite* selectMark = nullptr;
};
