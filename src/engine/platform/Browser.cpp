#include "engine/platform/Browser.h"

#include <SDL.h>

#include "engine/base/Log.h"

void openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::error("cannot open {}: {}", url, SDL_GetError());
}
