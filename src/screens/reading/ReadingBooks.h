// What the shelf, the reader and the review know alike of a book of the shelf.
#pragma once

#include <string>

#include "model/records/Catalogue.h"

// A text book is one file, a picture book a folder. A book whose file id cannot name a file is never there.
bool isBookOnDevice(const Record::ReadStoryInfo& book);
bool isBookOnDevice(ReadStoryType type, const std::string& fileId);
// Free, or bought.
bool isBookOpen(const Record::ReadStoryInfo& book);
// A file that can be shown, which an empty path never is.
bool isStoredPicture(const std::string& path);
