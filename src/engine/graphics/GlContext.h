// The one drawing context of the process: the window's, or a hidden one for captures.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/graphics/GlAttributes.h"

struct SDL_Window;

namespace GlContext {

// Replaces the context that there is, with a window that takes up `size` or most of a smaller screen.
// Null, and logged, when it fails.
SDL_Window* openWindow(const std::string& title, Size size, const GlAttributes& attributes);
bool hasWindow();
// Whether frames are drawn, in the window or in a hidden context.
bool hasContext();
// Sets up a hidden context if there is none. False, and logged, when it fails.
bool ensure();
// Textures outlive this, and upload again when they are next drawn.
void close();

}  // namespace GlContext
