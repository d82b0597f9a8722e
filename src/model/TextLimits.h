// How many characters each text of a record may hold. A field takes no more than its limit as it is typed, and a text
// that arrives from the network longer than that is cut to it where the wire form is read (see Fields.h), so that no
// screen has to guard against a text that nobody could have typed.
#pragma once

namespace TextLimit {

// What a user types.
inline constexpr int kNickname = 8;
inline constexpr int kStoryTitle = 24;
inline constexpr int kBrief = 100;
inline constexpr int kComment = 100;
inline constexpr int kReport = 100;
inline constexpr int kReportWithReason = kReport + 40;  // The reason chosen, then the words typed.
inline constexpr int kChat = 150;
inline constexpr int kTeacherComment = 120;  // A rating of a teacher: a comment, longer than one on a story.
inline constexpr int kWishTitle = 10;
inline constexpr int kWishText = 120;
inline constexpr int kWishItem = 20;
inline constexpr int kWishItems = 30;  // Item lines of a wish, which travel in one text.
inline constexpr int kRealName = 16;
inline constexpr int kIdNumber = 18;
inline constexpr int kContractField = 30;
inline constexpr int kPassword = 20;  // A new cash password; the contract takes one as long as its other fields.

// What the server's operators write: notices, tips, the goods, the books and the review's verdict.
inline constexpr int kServerText = 200;
// Ids, times, numbers written out and the names of files.
inline constexpr int kKey = 64;

}  // namespace TextLimit
