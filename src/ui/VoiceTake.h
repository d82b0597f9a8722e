// What both recorders do with the microphone: one take of one page at a time, into the recorder's own file for that
// page, LocalFileLayout::narration(AppConstants::kDefaultRecord, page).
#pragma once

#include <string>

namespace VoiceTake {

std::string pathOf(int page);
// Removes what an older take left in the page's file first, so that it cannot pass for this one. False when nothing
// is being recorded, as without a microphone: the host has told the user why, and the recorder keeps nothing.
[[nodiscard]] bool start(int page);
// False when the take did not reach its file, and the recorder keeps nothing. Unless the host has told the user why, a
// toast says so.
[[nodiscard]] bool stop(int page);

}  // namespace VoiceTake
