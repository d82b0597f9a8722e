// One of the user's own wish projects, in the right-hand side of the wish projects: its description, its item lines and
// where it stands. Until it is sent for review it offers to send it and to change it; the changing form tells it of
// the new text. The server's answer to the sending finds it in the screen's content under ChildTag::ShowCrowdfunding.
#pragma once

#include "engine/scene/Layer.h"
#include "model/ScreenTag.h"
#include "model/records/Crowdfunding.h"

class Label;
class ListView;
class Menu;

class ShowCrowdfundingLayer : public Layer {
public:
    static constexpr ScreenTag kTag = ScreenTag::CrowdfundingPopup;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static ShowCrowdfundingLayer* create(const Record::CrowdfundingInfo& project) {
        return new ShowCrowdfundingLayer(project);
    }

    // The server's answer to the sending.
    void submitResult(bool ok);
    // The changing form has stored the project anew; a project of another id changes nothing.
    void updateCrowdInfo(const Record::CrowdfundingInfo& changed);

    const Record::CrowdfundingInfo& getProject() const { return project; }

private:
    explicit ShowCrowdfundingLayer(const Record::CrowdfundingInfo& project);

    void addUi();
    void addStatusRow();
    void addItemTable();
    void submitCallback();
    void modifyCallback();

    Record::CrowdfundingInfo project;
    Label* descLabel = nullptr;
    ListView* itemTable = nullptr;
    // The sending and the changing, while the project is on the device only.
    Menu* buttons = nullptr;
};
