// Picks the published stories that make up a set.
#pragma once

#include <functional>
#include <vector>

#include "model/records/StoryInfo.h"
#include "ui/PanelLayer.h"

class ChooseMembersDialog : public PanelLayer {
public:
    using Stories = std::vector<Record::StoryInfo>;
    using OnChosen = std::function<void(Stories members)>;

    // Only a confirm calls back.
    static ChooseMembersDialog* create(const Stories& members, OnChosen onChosen) {
        return new ChooseMembersDialog(members, std::move(onChosen));
    }

private:
    ChooseMembersDialog(const Stories& members, OnChosen onChosen);
};
