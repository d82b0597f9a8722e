/*
 * Builds the upload list for a story from its type and page count, keeping only names whose file
 * exists. The list may be empty, and sendFilesThenRecord then sends the record at once.
 */
#include "storage/StoryFiles.h"

#include "engine/files/Files.h"
#include "model/LocalFileLayout.h"

std::vector<std::string> storyFileNames(const Record::StoryInfo& story) {
    std::vector<std::string> names;
    const auto addIfPresent = [&](std::string name) {
        if (Files::exists(LocalFileLayout::recordFile(name))) names.push_back(std::move(name));
    };
    if (story.type == StoryType::Video) addIfPresent(LocalFileLayout::videoName(story.storyId));
    if (story.type == StoryType::Video || story.type == StoryType::StorySet) {
        addIfPresent(LocalFileLayout::coverName(story.storyId));
    } else {
        // File names count pages from 1, so a pageNum of 2 asks for pages 1 and 2.
        for (int page = 0; page < story.pageNum; ++page)
            addIfPresent(LocalFileLayout::narrationName(story.storyId, page + 1));
    }
    return names;
}
