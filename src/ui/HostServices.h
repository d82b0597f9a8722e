// What several screens ask of the device.
#pragma once

#include <string>

#include "host/Host.h"
#include "model/Enums.h"

namespace Global {

// A full-screen advertisement, unless the user has paid to see none.
void showAD();
void shareMedia(const std::string& mediaName, Host::SharedMedia mediaKind, WxShareScene scene, const std::string& title,
                const std::string& text);
bool isWifi();

}  // namespace Global
