// Every text that the app shows, by name: `Text::nothingFound`. The names and wordings are in assets/texts/.
#pragma once

#include "model/TextId.h"
#include "model/TextNames.h"
#include "model/TextTables.h"
