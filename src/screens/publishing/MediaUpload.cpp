/*
 * Checks that a sound or video of the device can be played, and later reads it into the named
 * files that an upload consists of. DeviceMedia::inspect picks the check by extension and makes a
 * video's thumbnail, and readFiles reads the file afresh when it is to be sent, adding that
 * thumbnail as the cover.
 */
#include "screens/publishing/MediaUpload.h"

#include <algorithm>
#include <cmath>

#include "engine/files/Files.h"
#include "engine/media/TrackDecoder.h"
#include "engine/media/Video.h"
#include "model/LocalFileLayout.h"
#include "storage/MySqlite.h"

namespace {

constexpr double kLongestCoverSide = 800;
// The very first picture is often black.
constexpr double kThumbnailSeconds = 1;

// Rounds to the nearest second but never gives 0: 2.6 becomes 3, and 0.2 becomes 1.
int wholeSeconds(double duration) {
    return std::max(1, static_cast<int>(std::lround(duration)));
}

// Width and height swap. In a picture 4 wide and 3 high, the top left pixel (0, 0) moves to (2,
// 0), the top right corner of the turned one.
Image turnedClockwise(const Image& picture) {
    Image turned(picture.getHeight(), picture.getWidth());
    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            turned.setPixel(picture.getHeight() - 1 - y, x, picture.getPixel(x, y));
    return turned;
}

std::optional<DeviceMedia> inspectSound(const std::string& path) {
    const auto track = TrackDecoder::open(path, TrackDecoder::Kind::Sound);
    // A file may open and still hold nothing playable, so one frame has to decode.
    if (!track || !track->nextFrame()) return std::nullopt;
    return DeviceMedia{path, StoryType::AudioFile, wholeSeconds(track->duration()), {}};
}

std::optional<DeviceMedia> inspectVideo(const std::string& path) {
    const auto video = Video::open(path);
    if (!video) return std::nullopt;
    // A video shorter than two seconds gives its middle instead: 1.2 seconds long, it is sought to
    // 0.6.
    video->seek(std::min(kThumbnailSeconds, video->duration() / 2));
    const Image picture = video->takePicture();
    if (picture.isEmpty()) return std::nullopt;

    // Shrunk before it is turned, because turning copies pixel by pixel.
    Image thumbnail = shrunkToCover(picture);
    // The double remainder brings negative angles into 0 to 3: -90 degrees gives -1, then 3
    // quarter turns, and 360 gives none.
    for (long quarters = (std::lround(video->rotation() / 90) % 4 + 4) % 4; quarters > 0; --quarters)
        thumbnail = turnedClockwise(thumbnail);
    return DeviceMedia{path, StoryType::Video, wholeSeconds(video->duration()), std::move(thumbnail)};
}

}  // namespace

std::optional<DeviceMedia> DeviceMedia::inspect(const std::string& path) {
    const std::string extension = Files::extension(path);
    if (extension == ".mp3") return inspectSound(path);
    if (extension == ".mp4") return inspectVideo(path);
    return std::nullopt;
}

UploadFiles DeviceMedia::readFiles(const std::string& storyId) const {
    const std::int64_t size = Files::size(path);
    // Checked before reading, so that a huge file is never loaded into memory.
    if (size <= 0 || size > kMaxUploadMegabytes * kBytesPerMegabyte) return {};
    std::string bytes = Files::read(path);
    // The file may change between the two calls, and a partial read must not be sent.
    if (std::ssize(bytes) != size) return {};

    UploadFiles files;
    if (type == StoryType::Video) {
        files.push_back({LocalFileLayout::videoName(storyId), std::move(bytes), MySqlite::saveStoryVideo});
        files.push_back(makeCoverFile(storyId, thumbnail));
    } else {
        files.push_back({LocalFileLayout::narrationName(storyId, 1), std::move(bytes), MySqlite::saveOtherUserRecord});
    }
    return files;
}

Image shrunkToCover(const Image& picture) {
    // A picture of 1600 by 900 gets the scale 0.5 and becomes 800 by 450. Smaller ones are
    // returned as they are, never enlarged.
    const double scale = kLongestCoverSide / std::max(picture.getWidth(), picture.getHeight());
    if (scale >= 1) return picture;
    // At least 1, or the short side of a very thin picture would round to 0.
    const auto scaled = [scale](int side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    return picture.resized(scaled(picture.getWidth()), scaled(picture.getHeight()));
}

UploadFile makeCoverFile(const std::string& storyId, const Image& cover) {
    return {LocalFileLayout::coverName(storyId), cover.encodePng(), MySqlite::saveStoryCover};
}
