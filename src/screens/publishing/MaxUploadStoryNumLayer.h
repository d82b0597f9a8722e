// Opens when every place for uploads is taken, and frees places by deleting published stories.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "model/ScreenTag.h"
#include "model/records/StoryInfo.h"
#include "ui/PanelLayer.h"

class MyButton;

class Label;
class StoryChecklist;

class MaxUploadStoryNumLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::MaxUploadStoryNum;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // `onDeleted` tells the screen beneath that some of its stories have gone.
    static MaxUploadStoryNumLayer* create(std::function<void()> onDeleted) {
        return new MaxUploadStoryNumLayer(std::move(onDeleted));
    }

    void sureDeleteStory();
    // One for each story, in the order in which they were sent.
    void deleteStoryResult(bool ok);

private:
    explicit MaxUploadStoryNumLayer(std::function<void()> onDeleted);

    MyButton* addFootButton(std::string_view caption, std::string_view picture, std::string_view symbol, Rect place,
                            std::function<void()> onTap);
    void showStories();
    void deleteCallback();
    void finishDeleting();

    std::function<void()> onDeleted_;
    std::vector<Record::StoryInfo> sent_;
    std::vector<Record::StoryInfo> withdrawn_;
    std::size_t replies_ = 0;
    StoryChecklist* list_ = nullptr;
    Label* placesLabel_ = nullptr;
};
