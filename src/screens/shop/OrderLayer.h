// The user's orders in three tabs, this week, this month and all, with the detail of the chosen one beside the list.
#pragma once

#include <vector>

#include "engine/nodes/Sprite.h"
#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/ListView.h"
#include "ui/MyButton.h"
#include "ui/PanelLayer.h"

class SideTabs;

class OrderLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Order;
    static constexpr ZBand kZOrder = ZBand::Panel;

    enum class OrderTab { Week = 4, Month = 5, All = 6 };

    static OrderLayer* create() { return new OrderLayer; }

    void getOrderListSuccess(const std::vector<UserInfo::OrderInfo>& orders);
    void getOrderListFail();

    // Of the user's own story with that id; None when there is none.
    RecommendStatus getStoryRecommendStatus(const std::string& storyId) const;

private:
    OrderLayer();

    struct Page {
        OrderTab tab;
        std::vector<UserInfo::OrderInfo> orders;
        int chosen = 0;  // Counted from 1; 0 when no row is chosen.
        ListView* table = nullptr;
    };

    void getOrderListFromServer(float);
    void addMenu();
    void addOrderList(Page& page);
    void buildRow(Page& page, Node* row, int index);
    void rowTouched(Page& page, int index);
    void nextCallback();
    void showPage(Page& page);
    void updateNextButton(const Page& page);
    Page& currentPage();

    // The detail, written afresh for each order shown.
    void showOrderInfo(const UserInfo::OrderInfo& order);

    Node* bgSprite = nullptr;
    Node* infoNode = nullptr;
    Label* titleLabel = nullptr;
    MyButton* nextButton = nullptr;
    std::vector<Page> pages;
    OrderTab currentTab = OrderTab::Week;
    std::vector<UserInfo::StoryInfo> myStoryList;
    SideTabs* tabs_ = nullptr;
};
