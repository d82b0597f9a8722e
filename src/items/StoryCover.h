// The picture that stands for a story in every list: its first page in miniature, its own cover or its book's.
// A picture that is not on the device is asked for, and replaces the default cover as soon as it arrives.
#pragma once

#include <optional>
#include <string>

#include "engine/input/CustomEvent.h"
#include "engine/scene/Node.h"
#include "model/records/StoryInfo.h"

class StoryCover : public Node {
public:
    // Placed by its middle. It draws within `size`, and nothing for a story of an unknown type.
    static StoryCover* create(const Record::StoryInfo& story, Size size) { return new StoryCover(story, size); }
    // Tells the covers that wait for this file.
    static void pictureArrived(const std::string& path);

private:
    StoryCover(const Record::StoryInfo& story, Size size);

    void addFirstPage(const Record::StoryInfo& story);
    // False when the default cover stands in.
    bool showPicture();
    void awaitPicture();

    const std::string storyId_;
    const std::string createTime_;
    const bool hasNarrationMark_;
    std::string picturePath_;
    std::optional<CustomEvent> arrival_;
};
