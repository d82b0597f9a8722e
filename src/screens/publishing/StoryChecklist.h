// A list of the user's stories in which a tap ticks one, or takes its tick away.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/scene/Node.h"
#include "model/records/StoryInfo.h"

class ListView;

class StoryChecklist : public Node {
public:
    using Stories = std::vector<Record::StoryInfo>;
    enum class Choice { One, Several };

    // It lies at its parent's origin and draws within `box`.
    static StoryChecklist* create(Rect box, Choice choice) { return new StoryChecklist(box, choice); }

    void setStories(Stories stories, const Stories& chosen = {});
    // In the order of the list.
    Stories getChosen() const;

    std::function<void()> onChange;

private:
    StoryChecklist(Rect box, Choice choice);

    void buildRow(Node* row, int index);
    void toggle(int index);

    const Choice choice_;
    Stories stories_;
    std::set<std::string> chosenIds_;
    ListView* list_ = nullptr;
    Node* emptyNote_ = nullptr;
};
