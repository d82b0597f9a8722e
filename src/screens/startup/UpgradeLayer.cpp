#include "screens/startup/UpgradeLayer.h"

#include "engine/base/Log.h"
#include "host/Host.h"

namespace {

constexpr float kInstallDelaySeconds = 0.5f;

}  // namespace

void UpgradeLayer::downloadSuccess() {
    Log::info("upgredeLayer success........");
    scheduleOnce(&UpgradeLayer::installUpdate, kInstallDelaySeconds);
}

void UpgradeLayer::installUpdate(float) {
    Host::get().installPackage(destination_);
}
