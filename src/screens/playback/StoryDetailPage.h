// The right page of the book of stories: one story's cover and facts, and a row of buttons for what can be done with
// it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "model/records/StoryInfo.h"

class StoryDetailPage : public Node {
public:
    enum class Button { Delete, Edit, Upload, Recommend, Share, Play };

    // Its origin is the middle of the page's foot.
    static StoryDetailPage* create() { return new StoryDetailPage; }

    // Starts anew, with only the play button.
    void show(const Record::StoryInfo& story, std::function<void()> onPlay);
    // How far the user's own story has come.
    void addStatus(const Record::StoryInfo& story);
    // The row stays centred.
    Node* addAction(Button button, std::function<void()> onTap);
    void showNoStory();

    // Null when the page has none.
    Node* getButton(Button button) const;

private:
    StoryDetailPage() = default;

    void clear();

    Node* menu_ = nullptr;
    std::vector<Node*> actions_;
};
