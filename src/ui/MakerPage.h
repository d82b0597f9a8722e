// The web site of the app's maker, on the host that its updates come from. The about page's code names the same
// address, made from the package's settings when the assets are built.
#pragma once

#include <string>

#include "host/Host.h"
#include "model/Config.h"
#include "model/Text.h"
#include "ui/Toast.h"

namespace Global {

inline std::string makerSite() {
    return "http://" + Config::get(Config::Key::UpdateHost) + "/";
}

// Where no browser opens, as on many children's tablets, it says where a grown-up can find the page.
inline void commentApp() {
    const std::string site = makerSite();
    if (!Host::get().openWebPage(site)) showInfo(Text::noBrowserHead + site);
}

}  // namespace Global
