// Random numbers for play, and random ids for records.
#pragma once

#include <string>

namespace Global {

// Seeds randInt from the clock.
void setSrand();
// Makes both randInt and randFloat repeat themselves, for tests and scripts.
void seedRandom(unsigned seed);

// From `from` up to but without `to`; `from` when the two are equal and -1 when `to` is below it.
int randInt(int from, int to);
float randFloat(float from, float to);

}  // namespace Global

// Drawn from the system's random source, whatever the seed. They are safe in file names.
namespace Ids {

// 31 letters, digits and underscores: visitors, chat messages and upload boundaries.
std::string createVisitorUid();
// 32 letters and digits.
std::string createStoryId();
// 32 letters and digits: orders, projects, comments, invitations and events.
std::string createRecordId();
// 33 letters and digits.
std::string createCommentId();

}  // namespace Ids
