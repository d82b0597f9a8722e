// What the bedtime list and the list of a story set share: the night sky, a row for each story, and stepping from one
// story to the next. The space right of the rows is theirs to fill.
#pragma once

#include <string_view>
#include <vector>

#include "model/records/StoryInfo.h"
#include "ui/PanelLayer.h"

class ListView;

class NightList : public PanelLayer {
public:
    using StoryInfo = Record::StoryInfo;

    // Hand the nearest audio story that the user may hear to the open player, going round at the ends.
    virtual void playPreviousStory() { step(-1); }
    virtual void playNextStory() { step(1); }

protected:
    static constexpr Vec2 kSideCenter{1560, 440};

    // Without `backPicture` the list leaves by the close button, with it by that picture in the same place.
    NightList(std::string_view title, std::string_view backPicture);

    // Ends the wait for `stories_`.
    void showStories();

    std::vector<StoryInfo> stories_;

private:
    static constexpr int kNoStory = -1;

    void buildRow(Node* row, int index);
    void playStoryCallback(int index);
    void step(int direction);

    int playingIndex_ = kNoStory;
    ListView* list_;
    Node* emptyNote_;
};
