// Stepping through the list that a story was started from. Which lists can, and in which order they are asked, is in
// routing/StoryStepping.cpp. Without an open list nothing happens.
#pragma once

namespace Global {

void playPreviousStory();
void playNextStory();
bool isHavePreviousAndNextBtn();

}  // namespace Global
