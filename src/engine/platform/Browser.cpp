/*
 * Hands a page to the system through SDL, where zero means success.
 */
#include "engine/platform/Browser.h"

#include <SDL.h>

#include "engine/base/Log.h"

bool openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::error("cannot open {}: {}", url, SDL_GetError());
    return false;
}
