// Searches folders for MP3 and MP4 files in the background, and reports them to the app. It ends with the object.
#pragma once

#include <string>
#include <vector>

#include "engine/base/WorkQueue.h"

class MediaScan {
public:
    explicit MediaScan(std::vector<std::string> folders);

private:
    void report(const std::string& path) const;

    WorkQueue queue_{1};
};
