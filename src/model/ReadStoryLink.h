// What a reading keeps in its story's storyInfo: the book that was read, as read id, title, file id and type joined by
// tabs. The database finds the readings of a book by the id in front and those of picture books by the type behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Enums.h"

struct ReadStoryLink {
    int readId = 0;
    std::string title;
    std::string fileId;
    ReadStoryType type = ReadStoryType::Text;

    std::string str() const;
    // Nothing unless the text has exactly four fields and numbers where they belong.
    static std::optional<ReadStoryLink> parse(std::string_view text);

    bool operator==(const ReadStoryLink&) const = default;
};
