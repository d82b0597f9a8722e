// A score played into samples, and those as the bytes of a sound file.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace assets {

struct Score;

// The left and the right channel.
using Recording = std::array<std::vector<float>, 2>;

// What rings on past the end of a loop is heard at its start, so the seam is like any other bar line.
Recording record(const Score& score);

// Its first frame gives the encoder's padding, which lets a player loop it without a gap.
std::string toMp3(const Recording& recording);
std::string toWav(const Recording& recording);

}  // namespace assets
