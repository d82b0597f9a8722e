/*
 * Passes requests from screens on to Host: an advertisement only while the user's haveAD is unset,
 * sharing with the scene as an integer, and the Wi-Fi state with a log line.
 */
#include "ui/HostServices.h"

#include "engine/base/Log.h"
#include "model/UserInfo.h"

namespace Global {

void showAD() {
    if (!UserInfo::getInstance()->haveAD) Host::get().loadInteractionAd();
}

void shareMedia(const std::string& mediaName, Host::SharedMedia mediaKind, WxShareScene scene, const std::string& title,
                const std::string& text) {
    Host::get().shareMedia(mediaName, mediaKind, toInt(scene), title, text);
}

bool isWifi() {
    const bool isConnected = Host::get().isWifi();
    Log::info("isConnectWifi:{:d}", isConnected);
    return isConnected;
}

}  // namespace Global
