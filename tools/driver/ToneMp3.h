#pragma once

#include <string>

// The bytes of an MP3 file that holds one steady tone.
std::string toneMp3(float seconds);
