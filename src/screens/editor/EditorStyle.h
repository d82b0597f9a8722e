#pragma once

#include "ui/Palette.h"

// The editor's words lie on any background, so they have a rim.
inline constexpr TextStyle kEditorLabelStyle = TextStyle{50, {131, 36, 5}}.outlined(kWhite, 3);
