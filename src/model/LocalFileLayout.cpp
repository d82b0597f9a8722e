/*
 * Builds the file names and full paths of everything kept in the writable folder. The path
 * functions end in pathIn, which checks the name and answers with an empty string when it is
 * refused; bookFile then adds a checked inner path to a book's folder. Nothing here touches the
 * disk, so a path that comes back need not exist.
 */
#include "model/LocalFileLayout.h"

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "model/AppConstants.h"

namespace LocalFileLayout {
namespace {

using namespace std::string_view_literals;

// Only the name is checked: folder and extension are joined as they are, so a text from outside
// belongs in the name.
std::string pathIn(std::string_view folder, std::string_view name, std::string_view extension = "") {
    // The sv suffix keeps the NUL in the set of refused characters; as a plain C string the set
    // would end before it.
    const bool leavesFolder = name == ".." || name.find_first_of("/\\\0"sv) != name.npos;
    // An extension such as ".png" turns an empty name into a file name, but "/" does not: "." with
    // "/" would still mean the folder itself.
    const bool isFolderItself = (name.empty() || name == ".") && !extension.starts_with('.');
    if (leavesFolder || isFolderItself) return {};
    return fmt::format("{}{}{}{}", Files::writablePath(), folder, name, extension);
}

}  // namespace

std::string narrationName(std::string_view storyId, int page) {
    return fmt::format("{}_{}.mp3", storyId, page);
}

std::string coverName(std::string_view storyId) {
    return fmt::format("{}{}.png", AppConstants::kCoverPrefix, storyId);
}

std::string videoName(std::string_view storyId) {
    return fmt::format("{}{}.mp4", AppConstants::kVideoPrefix, storyId);
}

std::string headName(std::string_view uid) {
    return fmt::format("{}.png", uid);
}

std::string topFile(std::string_view name) {
    return pathIn("", name);
}

std::string recordFile(std::string_view name, std::string_view extension) {
    return pathIn(kRecordFolder, name, extension);
}

std::string readFile(std::string_view name) {
    return pathIn(kBookFolder, name);
}

std::string narration(std::string_view storyId, int page) {
    // A slash in the id survives into the composed name, so pathIn still refuses it.
    return recordFile(narrationName(storyId, page));
}

std::string cover(std::string_view storyId) {
    return recordFile(coverName(storyId));
}

std::string video(std::string_view storyId) {
    return recordFile(videoName(storyId));
}

std::string chatVoice(std::string_view messageId) {
    return recordFile(fmt::format("chat_{}.mp3", messageId));
}

std::string head(std::string_view uid) {
    return pathIn(kHeadFolder, uid, ".png");
}

std::string screenshot(std::string_view pictureName, std::string_view uid) {
    return pathIn(fmt::format("{}/", AppConstants::kScreenshotFolder), fmt::format("{}_{}.png", pictureName, uid));
}

std::string bookArchive(std::string_view book) {
    return pathIn("", book, ".zip");
}

std::string bookText(std::string_view book) {
    return pathIn(kBookFolder, book, ".txt");
}

std::string bookCover(std::string_view book) {
    // The empty id is caught here because the prefix would hide it from pathIn, giving
    // "tooling_.png".
    return book.empty() ? std::string() : readFile(fmt::format("{}{}.png", kBookCoverPrefix, book));
}

std::string bookFolder(std::string_view book) {
    // The closing slash goes in as the extension, since pathIn would refuse it within the name.
    return pathIn(kBookFolder, book, "/");
}

std::string bookFile(std::string_view book, std::string_view inside) {
    auto folder = bookFolder(book);
    // Without the test for an empty folder, a refused book would leave `inside` standing alone as
    // a relative path.
    return folder.empty() || !Files::isConfined(inside) ? "" : folder.append(inside);
}

std::string bookDatabase(std::string_view book) {
    return bookFile(book, AppConstants::kCatalogueDatabase);
}

}  // namespace LocalFileLayout
