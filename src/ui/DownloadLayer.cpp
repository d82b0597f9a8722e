/*
 * Runs the download dialog from its first frame to its outcome. The constructor builds the panel,
 * bar and label, then starts the downloader, whose progress handler only stores byte counts in
 * members. taskProgressUpdate runs on the layer's schedule and turns those counts into what the
 * bar and label show. When the transfer ends, finish stops that schedule, then downloadSuccess
 * unpacks the archive or downloadFail deletes it. Both deliver the outcome, remove the layer and
 * only then show a message.
 */
#include "ui/DownloadLayer.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/nodes/ProgressBar.h"
#include "model/LocalFileLayout.h"
#include "protocol/Request.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr float kPanelScale = 0.8f;
constexpr TextStyle kStatusStyle{46, {0, 135, 181}};
constexpr float kCloudSeconds = 1.5f;
constexpr Vec2 kCloudDrift{50, 0};

constexpr std::int64_t kKilobyte = 1024;
constexpr std::int64_t kMegabyte = kKilobyte * kKilobyte;
// Anything smaller is the server's refusal or an error page.
constexpr std::int64_t kSmallestBook = kKilobyte;

// Integer division rounds down: 1,048,575 bytes read "1023 KB", 5,000,000 read "4 MB", and less
// than 1024 reads "0 KB".
std::string sizeText(std::int64_t bytes) {
    return bytes < kMegabyte ? fmt::format("{} KB", bytes / kKilobyte) : fmt::format("{} MB", bytes / kMegabyte);
}

}  // namespace

// The first picture book of the story server.
REGISTER_SCREEN(DownloadLayer, {.open = [] { DownloadLayer::showForBook("pond"); }});

ProgressBar* addDownloadProgress(Node* parent, ZOrder z) {
    parent->add(makeSprite("downloadtree.png"), kWinCenter + Vec2{0, 3}, z);
    auto* track = parent->add(makeSprite("downloadprogressbg.png"), kWinCenter - Vec2{0, 50}, z);

    const Vec2 cloudStart = kWinCenter - kCloudDrift;
    auto* cloud = parent->add(makeSprite("downloadcloud.png"), cloudStart, z);
    cloud->setOpacity(0);
    // One round takes 3 seconds and moves the cloud 100 to the right, from 50 left of the centre
    // to 50 right of it. The jump back comes when it has faded out, so it is not seen; without it
    // the cloud would wander off.
    cloud->runAction(Act::forever(Act::sequence(
        Act::together(Act::fadeIn(kCloudSeconds), Act::moveBy(kCloudSeconds, kCloudDrift)),
        Act::together(Act::fadeOut(kCloudSeconds), Act::moveBy(kCloudSeconds, kCloudDrift)), Act::place(cloudStart))));
    return track->add(ProgressBar::createWithFrame("downloadprogress.png"), track->getCenter());
}

void DownloadLayer::showForBook(const std::string& fileId) {
    // Without a folder to unpack into, no dialog opens, yet the failure is still delivered to
    // whoever waits.
    if (LocalFileLayout::bookFolder(fileId).empty()) {
        deliverFailure();
        return Global::showInfo(Text::bookDownloadFailed);
    }
    // downloadSuccess finds the folder again from the archive's name without its extension, so
    // that name has to lead bookFolder to the folder checked above.
    showLayer(create(Request::imageBookAddress(fileId), LocalFileLayout::bookArchive(fileId)));
}

DownloadLayer::DownloadLayer(const std::string& url, const std::string& path) : destination_(path) {
    // The news of an earlier failure would cover the bar.
    Global::hideInfo();
    addBackground();
    bar_ = addDownloadProgress(this);
    status_ = add(makeLabel(Text::downloadStatusStarting, kStatusStyle), kWinCenter - Vec2{0, 150});
    // bar_ and status_ have no initial value and finish writes through both, so they must exist
    // before a download can end.
    addDownloader(url);
    schedule(&DownloadLayer::taskProgressUpdate);
    swallowTouches();
}

void DownloadLayer::addBackground() {
    addShade(this);
    // Before the download starts, which may end within the first frame.
    blurBehindShade(this);
    auto* panel = add(makeSprite("universalbg.png", kPanelScale), kWinCenter - Vec2{0, 50});
    addCloseButton(this, panel->getBoundingBox(), [this] {
        deliverCancel();
        removeFromParent();
    });
}

void DownloadLayer::addDownloader(const std::string& url) {
    // What an earlier dialog left unfinished is never resumed.
    const std::string unfinished = destination_ + Downloader::Settings().temporarySuffix;
    // An empty path would leave the bare suffix as the file name, so nothing is looked up then.
    if (!destination_.empty() && Files::exists(unfinished)) Log::info("result:{}", Files::remove(unfinished) ? 0 : -1);

    downloader_.onTaskProgress = [this](const DownloadTask&, std::int64_t step, std::int64_t received,
                                        std::int64_t expected) {
        bytesReceived_ = step;
        totalReceived_ = received;
        totalExpected_ = expected;
    };
    downloader_.onFileTaskSuccess = [this](const DownloadTask&) {
        Log::info("onFileTaskSuccess");
        // Comes first because downloadSuccess takes the layer out of the scene.
        finish(Text::downloadStatusDone);
        downloadSuccess();
    };
    downloader_.onTaskError = [this](const DownloadTask& task, int code, int internalCode, const std::string& error) {
        Log::error("Failed to download : {}, identifier({}) error code({}), internal error code({}) desc({})", task.url,
                   task.identifier, code, internalCode, error);
        finish(Text::downloadStatusFailed);
        downloadFail();
    };
    // The handlers are set by now, so even a download that ends at once is noticed.
    downloader_.createDownloadFileTask(url, destination_);
}

void DownloadLayer::taskProgressUpdate(float) {
    // Until a size is known there is nothing to divide by, and the label keeps its starting text.
    if (totalExpected_ < 1) return;
    // Holds back the log alone; the bar and label are set again on each call.
    if (totalReceived_ != shownReceived_) {
        shownReceived_ = totalReceived_;
        Log::info("bytesReceived:{}   totalBytesReceived:{}   totalBytesExpected:{}", bytesReceived_, totalReceived_,
                  totalExpected_);
    }
    // The float factor comes first, as dividing the integers would give 0 until the end. 1,572,864
    // of 4,194,304 bytes make 37.5, shown as "37.5%" with "4 MB".
    const float percentage = 100.0f * totalReceived_ / totalExpected_;
    bar_->setPercentage(percentage);
    status_->setString(fmt::format("{}{:.1f}% [{}{}]", Text::downloadProgressHead, percentage, Text::downloadSizeHead,
                                   sizeText(totalExpected_)));
}

// Draws the last counts by hand, since they may have come after the latest scheduled update.
// Unscheduling before the text is set keeps a later update from writing a percentage over the
// outcome.
void DownloadLayer::finish(const std::string& status) {
    taskProgressUpdate(0);
    unschedule(&DownloadLayer::taskProgressUpdate);
    status_->setString(status);
}

void DownloadLayer::downloadSuccess() {
    const std::string folder = LocalFileLayout::bookFolder(std::filesystem::path(destination_).stem().string());
    // The size is tested first, so a file under 1024 bytes is never opened as an archive. An
    // archive that fails to unpack ends like a failed download.
    if (Files::size(destination_) < kSmallestBook || !MySqlite::unReadZip(destination_, folder)) return downloadFail();
    deliverSuccess();
    removeFromParent();
    Global::showInfo(Text::downloadDone);
}

// Also reached from downloadSuccess, with a complete but unusable file on disk. destination_ is a
// member, so the file is deleted before the layer is removed.
void DownloadLayer::downloadFail() {
    Files::remove(destination_);
    deliverFailure();
    removeFromParent();
    Global::showInfo(Text::bookDownloadFailed);
}
