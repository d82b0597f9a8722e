#pragma once

#include "engine/platform/Browser.h"
#include "model/Config.h"

namespace Global {

// Opens the web site of the app's maker, which is where its updates come from.
inline void commentApp() {
    openUrl("http://" + Config::get(Config::Key::UpdateHost));
}

}  // namespace Global
