// The editor lives in a scene of its own or, for a saved story, inside the book of the user's stories. Whoever needs
// the canvas or the overlay looks it up here at the moment of use, and keeps no pointer.
#pragma once

#include "model/ScreenTag.h"
#include "model/records/StoryInfo.h"

class GameLayer;
class Node;
class UiLayer;

// What the editor needs of the book, which stands on the running scene under ScreenTag::Replay.
class EditorBook {
public:
    static constexpr ScreenTag kTag = ScreenTag::Replay;

    // Holds the canvas under ChildTag::ReplayGame and the overlay under ChildTag::ReplayUi.
    virtual Node* getEditorHolder() const = 0;
    // The story has been saved: closes the editor and shows the story as it is now.
    virtual void modifyStory(const Record::StoryInfo& story) = 0;
    // The editor is left without saving.
    virtual void closeEditor() = 0;

protected:
    ~EditorBook() = default;
};

// Each is null when there is none.
EditorBook* findEditorBook();
GameLayer* findGameLayer();
UiLayer* findUiLayer();
