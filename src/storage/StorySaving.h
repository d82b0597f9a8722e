// Saving a story together with its recordings, all or nothing: whichever write fails and wherever the process dies,
// the story is afterwards either as it was or as it was meant to be. docs/storage.md tells how.
#pragma once

#include <string>
#include <vector>

#include "model/records/StoryInfo.h"

// The verdict of a story that nobody has reviewed.
inline constexpr char kNoVerdict[] = " ";

// A page that has been recorded anew. Pages that are not listed keep their narration.
struct PageRecording {
    // From 1.
    int page = 1;
    // The recorder's file. Empty when the page is now silent, and so loses its old narration.
    std::string path;
};

// An empty story of the signed-in user, made today, under a new id.
Record::StoryInfo makeNewStory(StoryType type);

// After true the recorder's files are gone; after false they are untouched, so that saving can be tried again.
// A new story also raises the user's story count, and the user record goes to the server.
[[nodiscard]] bool saveNewStory(const Record::StoryInfo& story, const std::vector<PageRecording>& recordings);
[[nodiscard]] bool saveEditedStory(const Record::StoryInfo& story, const std::vector<PageRecording>& recordings);

// Clears up after a save that was cut off. Start-up calls it once the user database is ready.
bool settleInterruptedSave();
