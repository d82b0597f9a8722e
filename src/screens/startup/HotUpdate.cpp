#include "screens/startup/HotUpdate.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "model/Config.h"
#include "model/LocalFileLayout.h"
#include "protocol/NetworkUtil.h"
#include "screens/startup/LogoScene.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

// The manifest in the package, and the folder under the writable path that updated files go to.
constexpr char manifestsPath[] = "version/project.manifest";
constexpr std::string_view storagePaths = LocalFileLayout::kUpdateFolder;
// The server is asked once the scene stands on the screen, where the news of a failure can show.
constexpr float kCheckDelaySeconds = 0.1f;
constexpr float kShortestStaySeconds = 1;
constexpr int kMostRetries = 4;

std::string storageFolder() {
    return Files::writablePath() + std::string(storagePaths);
}

}  // namespace

REGISTER_SCREEN(HotUpdate, {.open = [] { Director::getInstance()->replaceScene(HotUpdate::create()); },
                            .kind = ScreenEntry::Kind::Scene});

HotUpdate::HotUpdate() : assets_(manifestsPath, storageFolder(), Config::get(Config::Key::ServerAddress)) {
    // On every start, so that an earlier update holds even when this one is skipped.
    Files::addSearchPath(storageFolder());
    addUi();
    scheduleUpdate();
    scheduleOnce(&HotUpdate::checkNetFromServer, kCheckDelaySeconds);
}

void HotUpdate::addUi() {
    LogoScene::addLogo(this);
    status_ = add(makeLabel("0%", {50, Palette::kBlue}), {kWinCenter.x, 250});
    status_->setVisible(false);
}

void HotUpdate::checkNetFromServer(float) {
    NetworkUtil::getInstance()->checkHotUpdateNet();
}

void HotUpdate::checkHotUpdateNetSuccess() {
    status_->setVisible(false);
    checkVersionAndUpdate();
}

void HotUpdate::checkHotUpdateNetFail() {
    status_->setString(Text::serverUnreachable);
    status_->setVisible(true);
    NetworkUtil::getInstance()->checkHotUpdateNet();
}

void HotUpdate::checkVersionAndUpdate() {
    if (!assets_.isLocalManifestLoaded()) return onLoadEnd();
    assets_.onEvent = std::bind_front(&HotUpdate::onUpdateEvent, this);
    assets_.update();
}

void HotUpdate::onUpdateEvent(const AssetEvent& event) {
    using enum AssetEvent::Code;
    switch (event.code) {
        // The update goes on.
        case NewVersionFound: return Log::info("new version found");
        case Progress: return showProgress(event);
        case AssetUpdated: return Log::info("asset updated");
        case AssetFailed: return Log::error("Asset {} : {}", event.assetId, event.message);
        case UpdateFailed: Log::error("Update failed. {}", event.message); return retryOrGiveUp();

        // It is over, and the app starts with what it has.
        case NoLocalManifest: Log::info("No local manifest file found, skip assets update."); break;
        case ManifestDownloadFailed: Log::error("error_download_manifest"); break;
        case ManifestUnreadable: Log::error("Fail to download manifest file, update skipped."); break;
        case DecompressionFailed: Log::error("error decompress {}", event.message); break;
        case AlreadyUpToDate:
        case UpdateFinished: Log::info("Update finished. {}", event.message); break;
    }
    onLoadEnd();
}

void HotUpdate::showProgress(const AssetEvent& event) {
    // These two come at every start, and are not worth a flicker.
    if (event.assetId == AssetManager::kVersionId || event.assetId == AssetManager::kManifestId) return;
    const float percentage = event.fraction * 100;
    Log::info("{:.2f} Percent", percentage);
    status_->setString(fmt::format("{}{:.2f}%", Text::updatingHead, percentage));
    status_->setVisible(true);
}

void HotUpdate::retryOrGiveUp() {
    if (++failedUpdates_ <= kMostRetries) return assets_.downloadFailedAssets();
    Log::error("Reach maximum fail count, exit update process");
    onLoadEnd();
}

void HotUpdate::onLoadEnd() {
    unscheduleUpdate();
    if (elapsedSeconds_ >= kShortestStaySeconds) return gotoLogoScene(0);
    scheduleOnce(&HotUpdate::gotoLogoScene, kShortestStaySeconds - elapsedSeconds_);
}

void HotUpdate::gotoLogoScene(float) {
    Director::getInstance()->replaceScene(LogoScene::create());
}
