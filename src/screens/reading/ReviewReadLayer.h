// The user's readings of one book, newest first, ten to a spread: each with its number and its score. Tapping one plays
// it; a reading that has been played to its end may be scored.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/records/StoryInfo.h"
#include "ui/PanelLayer.h"

class MenuItem;
class Sprite;

class ReviewReadLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ReviewRead;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // showLayer(ReviewReadLayer::create(readId))
    static ReviewReadLayer* create(int readId) { return new ReviewReadLayer(readId); }

    // The score picker has stored a score.
    void updateStoryScore(const std::string& storyId, int score);

private:
    explicit ReviewReadLayer(int readId);

    int pageCount() const;
    void turnPage(int step);
    void addReadStory();
    Node* makeEntry(int index);
    void fadeInOutReadStory();
    void fadeInOutStoryUpdate(float dt);
    void replayReadStoryCallback(const Record::StoryInfo& recording);

    std::string bookTitle_;
    std::vector<Record::StoryInfo> recordings_;
    int page_ = 1;
    Sprite* book_ = nullptr;
    Node* entries_ = nullptr;
    MenuItem* backButton = nullptr;
    MenuItem* aheadButton = nullptr;
    TouchListener* blockListener = nullptr;
};
