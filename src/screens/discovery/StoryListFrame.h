// The measures that the rankings and a list of stories share: the frame a little right of the middle, its title, the
// next button below, and the list of story rows beside the tabs.
#pragma once

#include <string_view>

#include "engine/scene/Director.h"
#include "ui/Palette.h"

namespace StoryListFrame {

inline constexpr Vec2 kBackgroundPosition{kWinCenter.x + 50, kWinCenter.y - 60};
inline constexpr Vec2 kTitlePosition{400, 800};
inline constexpr Vec2 kNextPosition{1195, 60};
inline constexpr TextStyle kTitleStyle = TextStyle{50, kWhite}.outlined({120, 60, 30}, 3).fit(600);
// The list's title stands on the coral band of a box's header, over the hollow of the list.
inline constexpr std::string_view kTitleBand = "bluetitle.png";
inline constexpr Size kTitleBandSize{600, 85};
inline constexpr Size kListSize{660, 588};
inline constexpr Vec2 kListPosition{50, 170};
inline constexpr Size kRowSize{660, 170};
inline constexpr float kRowMiddle = kRowSize.height / 2;
inline constexpr Size kCoverSize{180, 110};
// A story's name on its row, and grey once it has been seen.
inline constexpr Color kNameBlue{104, 191, 227};

}  // namespace StoryListFrame
