// The form of a wish project: a title, a description and up to thirty item lines. The new form lies in the wish
// projects' right-hand side and stores a new project, then changes the same one; the changing form lies over the
// running scene and rewrites a project of the user's. Both only store it on the device.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "model/ScreenTag.h"
#include "model/TextLimits.h"
#include "model/records/Crowdfunding.h"

class ListView;
class MyButton;

class CrowdfundingAddLayer : public Layer {
public:
    static constexpr ScreenTag kTag = ScreenTag::CrowdfundingPopup;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static constexpr int kItemLines = TextLimit::kWishItems;
    // The title, the description, then the item lines.
    static constexpr int kRows = 2 + kItemLines;

    static CrowdfundingAddLayer* create() { return new CrowdfundingAddLayer({}); }
    static CrowdfundingAddLayer* create(const Record::CrowdfundingInfo& project) {
        return new CrowdfundingAddLayer(project);
    }

    bool isSaved() const { return isSaved_; }
    // As typed, row by row.
    const std::vector<std::string>& getTexts() const { return textList_; }
    // The item lines that are not empty, numbered from 1.
    std::vector<Record::CrowdfundingItemInfo> getCrowdfundingItemInfoList() const;
    Node* getGuideTarget() const { return guideTarget_; }

    void saveCallback();
    void modifyOldCrowdfundingCallback();

private:
    explicit CrowdfundingAddLayer(const Record::CrowdfundingInfo& project);

    bool isNewForm() const { return crowdInfo_.crowdfundingId.empty(); }
    void onEnter() override;
    void addBackGround();
    void addMenu();
    void addItemTableView();
    void buildRow(Node* row, int index);
    // The project as typed, or nothing when its title or description is missing.
    std::optional<Record::CrowdfundingInfo> readForm(const std::string& crowdfundingId) const;
    void saveSuccess(float);
    void modifySuccess(float);

    Node* formBackground_ = nullptr;
    MyButton* saveButton_ = nullptr;
    ListView* table_ = nullptr;
    std::vector<std::string> textList_;
    std::string savedId_;
    Record::CrowdfundingInfo crowdInfo_;
    bool isSaved_ = false;
    Node* guideTarget_ = nullptr;
};
