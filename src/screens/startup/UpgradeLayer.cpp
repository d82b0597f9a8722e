#include "screens/startup/UpgradeLayer.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "host/Host.h"
#include "model/Config.h"
#include "screens/startup/LoginScene.h"
#include "ui/Layers.h"
#include "ui/ScreenRegistry.h"

namespace {

// The full bar shows for a moment before the installer covers the app.
constexpr float kInstallDelaySeconds = 0.5f;
constexpr int kUpgradeZOrder = 4;
constexpr int kUpdatePort = 8056;

std::string packageAddress() {
    std::string host = Config::get(Config::Key::UpdateHost);
    if (host.find(':') == std::string::npos) host += fmt::format(":{}", kUpdatePort);
    return fmt::format("http://{}/softfile/Quillmarch.apk", host);
}

}  // namespace

// On a login scene of its own, as the offer of a newer app leads to it, and into the writable folder, since not every
// device names a place.
REGISTER_SCREEN(UpgradeLayer, {.open = [] {
                    auto* login = LoginScene::create();
                    login->addChild(UpgradeLayer::create(packageAddress(), Files::writablePath() + "update.apk"),
                                    kUpgradeZOrder);
                    Director::getInstance()->replaceScene(login);
                }});

void UpgradeLayer::start(Node* offer) {
    const std::string path = Host::get().getApkFilePath();
    if (path.empty()) return;
    auto* upgrade = UpgradeLayer::create(packageAddress(), path);
    runningScene()->addChild(upgrade, kUpgradeZOrder);
    if (offer) {
        offer->setVisible(false);
        upgrade->offer_ = offer;
    }
}

void UpgradeLayer::onExit() {
    if (Node* offer = offer_.get()) offer->setVisible(true);
    DownloadLayer::onExit();
}

void UpgradeLayer::downloadSuccess() {
    Log::info("upgredeLayer success........");
    scheduleOnce(&UpgradeLayer::installUpdate, kInstallDelaySeconds);
}

void UpgradeLayer::installUpdate(float) {
    Host::get().installPackage(destination_);
}
