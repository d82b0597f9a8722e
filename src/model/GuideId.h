// The steps of the tutorial. A seen step is stored under its number.
#pragma once

enum class GuideId {
    CreateStory = 1,
};
