/*
 * Shows stories in a well and remembers the ticked ones by id, apart from the stories themselves.
 * The list reads `stories_` through a pointer, so it is reloaded whenever the stories or the ticks
 * change. A tap goes through `toggle`, which changes the ids, redraws the rows and then tells the
 * owner.
 */
#include "screens/publishing/StoryChecklist.h"

#include "screens/publishing/PublishingParts.h"
#include "ui/EmptyNote.h"
#include "ui/Kit.h"
#include "ui/ListView.h"

StoryChecklist::StoryChecklist(Rect box, Choice choice) : choice_(choice) {
    const Rect inside = addListWell(this, box);
    list_ =
        add(ListView::create(inside.size, kStoryRowHeight, &stories_, std::bind_front(&StoryChecklist::buildRow, this)),
            inside.origin);
    list_->onRowTapped = std::bind_front(&StoryChecklist::toggle, this);
    emptyNote_ = add(makeEmptyNote("publishempty.png", Text::noPublishedStories), inside.origin + list_->getCenter());
}

void StoryChecklist::setStories(Stories stories, const Stories& chosen) {
    stories_ = std::move(stories);
    chosenIds_.clear();
    for (const auto& story : chosen) chosenIds_.insert(story.storyId);
    emptyNote_->setVisible(stories_.empty());
    list_->reloadData();
}

StoryChecklist::Stories StoryChecklist::getChosen() const {
    Stories chosen;
    // Walking the stories rather than the ids gives the list's order and passes over ids that are
    // not in the list.
    for (const auto& story : stories_)
        if (chosenIds_.contains(story.storyId)) chosen.push_back(story);
    return chosen;
}

void StoryChecklist::buildRow(Node* row, int index) {
    const bool isChosen = chosenIds_.contains(stories_[index].storyId);
    buildStoryRow(row, stories_[index], isChosen);
    const Vec2 place{row->getWidth() - 66, row->getCenter().y};
    if (choice_ == Choice::Several) row->add(makeSprite("selectbox.png"), place);
    if (isChosen) row->add(makeSprite("select.png"), place);
}

void StoryChecklist::toggle(int index) {
    Global::playButtonEffect();
    const std::string& storyId = stories_[index].storyId;
    // Emptied first, so with one choice a tap on the ticked row finds nothing to erase and ticks
    // it again.
    if (choice_ == Choice::One) chosenIds_.clear();
    if (!chosenIds_.erase(storyId)) chosenIds_.insert(storyId);
    list_->reloadKeepingPlace();
    // Called last, so that the owner can already ask getChosen for the new state.
    if (onChange) onChange();
}
