// The places that the signed-in user's stories take on the server, and giving them up.
#pragma once

#include <vector>

#include "model/records/StoryInfo.h"

// Stories that have passed or wait for review.
int countUsedUploadPlaces();
bool hasUploadPlace();

// Once the server has hidden them: deletes rows and files, lowers the story count and sends the user record.
// After false nothing has changed.
[[nodiscard]] bool deleteWithdrawnStories(const std::vector<Record::StoryInfo>& stories);
