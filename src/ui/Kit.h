// Everything that nearly every screen is made of, for its .cpp file. See docs/ui.md.
#pragma once

#include "engine/actions/Actions.h"
#include "model/Text.h"
#include "ui/Buttons.h"
#include "ui/Click.h"
#include "ui/Hub.h"
#include "ui/Layers.h"
#include "ui/NodeTools.h"
#include "ui/Parts.h"
#include "ui/Slides.h"
#include "ui/TipLayer.h"
#include "ui/Toast.h"
#include "ui/WaitLayer.h"
