/*
 * Runs a search as one job on `queue_`: it first collects the paths from all folders, then opens
 * each file for its duration and reports it. The listener is called only through `queue_.report`,
 * and the word that the search is over is queued after the files. The stop token is checked
 * throughout, so a long search can be cut short.
 */
#include "host/desktop/MediaScan.h"

#include <filesystem>
#include <set>

#include "engine/files/Files.h"
#include "engine/media/TrackDecoder.h"
#include "host/HostListener.h"

namespace {

namespace fs = std::filesystem;

// Entries directly in the searched folder have depth 0, so files up to five folders further down
// are found.
constexpr int kMaxDepth = 5;

void collect(const std::string& folder, const std::stop_token& stop, std::set<std::string>& paths) {
    std::error_code error, ignored;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry) && !stop.stop_requested(); entry.increment(error)) {
        const bool isHidden = entry->path().filename().string().starts_with('.');
        // Has to come before the loop's `increment`, which would otherwise step into the folder.
        if (isHidden || entry.depth() == kMaxDepth) entry.disable_recursion_pending();
        const auto extension = Files::extension(entry->path().string());
        if (!isHidden && (extension == ".mp3" || extension == ".mp4") && entry->is_regular_file(ignored))
            paths.insert(entry->path());
    }
}

}  // namespace

MediaScan::MediaScan(std::vector<std::string> folders) {
    queue_.add([this, folders = std::move(folders)](const std::stop_token& stop) {
        // The set drops paths found twice, as when one searched folder lies inside another, and
        // puts the rest in order.
        std::set<std::string> paths;
        for (const auto& folder : folders) collect(folder, stop, paths);
        for (const auto& path : paths)
            if (!stop.stop_requested()) report(path);
        queue_.report([] { HostListener::get().getFileFinish(); });
    });
}

void MediaScan::report(const std::string& path) const {
    const bool isVideo = Files::extension(path) == ".mp4";
    // A video is opened by its picture, so an MP4 file whose picture can't be opened is left out.
    const auto track = TrackDecoder::open(path, isVideo ? TrackDecoder::Kind::Picture : TrackDecoder::Kind::Sound);
    if (!track) return;
    // The duration is worked out now, so the report carries a plain number and has no need of the
    // decoder.
    queue_.report([=, milliseconds = static_cast<int>(track->duration() * 1000)] {
        (isVideo ? HostListener::get().getVideoFile : HostListener::get().getAudioFile)(path, milliseconds);
    });
}
