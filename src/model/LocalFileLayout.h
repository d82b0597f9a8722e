// Where things lie in the writable folder. Ids and names come from the server, so every path is made here: one that
// would hold a separator or ".." comes out empty, and an empty path names no file.
#pragma once

#include <string>
#include <string_view>

namespace LocalFileLayout {

inline constexpr char kHeadFolder[] = "head/";
inline constexpr char kRecordFolder[] = "record/";
inline constexpr char kBookFolder[] = "readstory/";
inline constexpr char kUpdateFolder[] = "res/";
inline constexpr char kHeadArchive[] = "allhead.zip";
inline constexpr char kBookCoverPrefix[] = "tooling_";

// File names, which the server knows the same files by. Pages count from 1.
std::string narrationName(std::string_view storyId, int page);
std::string coverName(std::string_view storyId);
std::string videoName(std::string_view storyId);
std::string headName(std::string_view uid);

// Full paths.
std::string topFile(std::string_view name);
std::string recordFile(std::string_view name, std::string_view extension = "");
std::string readFile(std::string_view name);
std::string narration(std::string_view storyId, int page);
std::string cover(std::string_view storyId);
std::string video(std::string_view storyId);
std::string chatVoice(std::string_view messageId);
std::string head(std::string_view uid);
std::string screenshot(std::string_view pictureName, std::string_view uid);

std::string bookArchive(std::string_view book);
// A text book, and the cover of a book of the shelf, which is stored as ".png" whatever it is.
std::string bookText(std::string_view book);
std::string bookCover(std::string_view book);
// Ends with "/".
std::string bookFolder(std::string_view book);
// `inside` may lead through folders, as in "item/item3.png".
std::string bookFile(std::string_view book, std::string_view inside);
std::string bookDatabase(std::string_view book);

}  // namespace LocalFileLayout
