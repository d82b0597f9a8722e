// Gives one of the user's own readings a score from 1 to 5. The score stays on the device.
#pragma once

#include <string>

#include "model/ScreenTag.h"
#include "ui/PanelLayer.h"

class ListView;

class ChooseScoreLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ChooseScore;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // showLayer(ChooseScoreLayer::create(score, storyId)). A score of 0 chooses no row.
    static ChooseScoreLayer* create(int score, const std::string& storyId) {
        return new ChooseScoreLayer(score, storyId);
    }

private:
    ChooseScoreLayer(int score, std::string storyId);

    void buildRow(Node* row, int index);
    void choose(int index);
    void confirm();

    int score_;
    const std::string storyId_;
    ListView* list_ = nullptr;
};
