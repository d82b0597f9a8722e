// The panel that follows the saving of a new story: it pays the star coins, gives tips and offers the upload.
// On the hub it also closes the recorder or the reader beneath it, which is a PanelLayer.
#pragma once

#include "model/ScreenTag.h"
#include "model/records/StoryInfo.h"
#include "ui/PanelLayer.h"

class ResultLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Result;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // showLayer(ResultLayer::create(story))
    static ResultLayer* create(const Record::StoryInfo& story) { return new ResultLayer(story); }

    void uploadStoryResult(bool ok);

private:
    explicit ResultLayer(Record::StoryInfo story);

    void onEnter() override;

    void addMenu();
    void addTips();
    void addReward(float y);
    bool canUpload() const;
    void uploadStoryToServer();
    // Pays and leaves, once. Gives the scene that is shown next, or null when the coins could not be stored and the
    // panel stays.
    Node* getRewardData();

    // While an upload is under way, as it was sent.
    Record::StoryInfo story_;
    Node* frame_ = nullptr;
    bool isTicked_ = false;
    // The answer to saving a story goes to each screen that saves stories; only this one's own send counts.
    bool isUploading_ = false;
    bool isPaid_ = false;
};
