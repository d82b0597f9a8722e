// Values that the client and the story server must agree on.
#pragma once

#include <string_view>

namespace Wire {

inline constexpr int kStatusOk = 200;
// The answer for a failure, or for nothing found.
inline constexpr std::string_view kRefusal = "-1";
inline constexpr std::string_view kReachable = "A";
inline constexpr std::string_view kNotBlocked = "0";

inline constexpr std::string_view kTutorialStoryId = "d5960053-798a-4a68-b51a-0d1804f0da1e";

}  // namespace Wire
