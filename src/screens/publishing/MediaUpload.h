// Turns a file of the device into what a published story consists of.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Image.h"
#include "model/Enums.h"

inline constexpr std::int64_t kBytesPerMegabyte = 1 << 20;
// An upload is held in memory while it is sent.
inline constexpr std::int64_t kMaxUploadMegabytes = 100;

// A file as the server and the record folder name it.
struct UploadFile {
    std::string name;
    std::string bytes;
    // Keeps the device's copy. It takes the name without its extension.
    bool (*save)(const std::string& name, std::string_view bytes) = nullptr;
};
using UploadFiles = std::vector<UploadFile>;

struct DeviceMedia {
    std::string path;
    StoryType type = StoryType::AudioFile;
    int seconds = 0;
    // Of a video.
    Image thumbnail;

    // Nothing unless it is an MP3 or MP4 file that can be played.
    static std::optional<DeviceMedia> inspect(const std::string& path);
    // Empty when the file can no longer be read, or has outgrown the limit.
    UploadFiles readFiles(const std::string& storyId) const;
};

// No larger than the largest place that shows a cover.
Image shrunkToCover(const Image& picture);
UploadFile makeCoverFile(const std::string& storyId, const Image& cover);
