// Wishes for new story backgrounds: all projects, the user's own and the ones the user gave to, on three side tabs. The
// right-hand side shows the chosen project, or the form that starts one. Giving to a project costs one yuan.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/records/Crowdfunding.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"

class ListView;
class MyButton;
class ShowCrowdfundingLayer;
class SideTabs;

class CrowdfundingLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Crowdfunding;
    static constexpr ZBand kZOrder = ZBand::Panel;

    using Project = Record::CrowdfundingInfo;
    enum class Tab { All, Mine, Supported };

    static CrowdfundingLayer* create() { return new CrowdfundingLayer; }

    // The server's answers to the three loads.
    void getAllCrowdfundingListSuccess(const std::vector<Record::CrowdfundingStrInfo>& list);
    void getAllCrowdfundingListFail();
    void getMyCrowdListSuccess(const std::vector<Record::CrowdfundingStrInfo>& list);
    void getMyCrowdListFail() {}
    void getSupportCrowdInfoSuccess(const Record::CrowdfundingStrInfo& project);
    void getSupportCrowdInfoFail() {}

    // The form has stored a project of the user's: it is listed, first when it is new.
    void updateMyCrowdfundingList(const Project& project);
    // A project of the user's was sent for review.
    void updateStatus(const std::string& crowdfundingId, CrowdfundingStatus status);

    // The support has been paid for.
    void sureSupport(PayType payType);
    bool isSupportCrowdfunding(const std::string& crowdfundingId) const;

    Tab getTab() const { return tab_; }
    Node* getContentNode() const { return contentNode_; }
    // The detail of one of the user's projects, when the content shows one.
    ShowCrowdfundingLayer* getMyProjectDetail() const;
    // What the guides point at; null until the lists are built.
    Node* getGuideTarget() const { return guideTarget_; }
    Node* getTabButton(Tab tab) const;
    Node* getMineTab() const { return getTabButton(Tab::Mine); }
    Node* getAddButton() const { return addButton_; }

private:
    CrowdfundingLayer();

    void onEnter() override;
    void requestDataFromServer(float);
    void initMyCrowdfundingList();
    void initCrowd();
    void addBackGround();
    void addTabs();
    void addLists();
    void addGuide();

    std::vector<Project>& list(Tab tab);
    int& chosen(Tab tab);
    ListView* table(Tab tab) const;
    void switchTab(Tab tab);
    void buildRow(Tab tab, Node* row, int index);
    void buildStatusArea(Tab tab, Node* row, int index);
    void chooseRow(int index);
    void showChosen();
    void showCrowdfundingInfo(const Project& project);
    void showMyCrowdfundingInfo(const Project& project);
    void showNextButton();
    void nextCallback();
    void addNewCrowdfundingCallback();
    void supportCallback(int index);
    void showTipUpdate(float);

    Node* contentNode_ = nullptr;
    SideTabs* tabs_ = nullptr;
    ListView* tables_[3] = {};
    ListView* itemTable_ = nullptr;
    MyButton* nextButton_ = nullptr;
    Node* addButton_ = nullptr;
    Node* guideTarget_ = nullptr;
    bool isBuilt_ = false;

    std::vector<Project> allCrowdList_;
    std::vector<Project> myCrowdList_;
    std::vector<Project> supportCrowdList_;
    std::vector<Record::CrowdfundingItemInfo> shownItems_;
    // From 1; 0 is nothing chosen.
    int chosen_[3] = {};
    Tab tab_ = Tab::All;
    std::vector<Record::CrowdfundingSupportInfo> mySupportList_;
    int supportIndex_ = 0;
    HeadCache heads_;
};
