/*
 * Answers from the device's files and the user's purchases whether a book is there and may be
 * opened; ownership is only looked up for a book that is charged for.
 */
#include "screens/reading/ReadingBooks.h"

#include "engine/files/Files.h"
#include "model/LocalFileLayout.h"
#include "model/UserInfo.h"

bool isBookOnDevice(ReadStoryType type, const std::string& fileId) {
    if (type == ReadStoryType::Text) {
        const std::string file = LocalFileLayout::bookText(fileId);
        return !file.empty() && Files::exists(file);
    }
    const std::string folder = LocalFileLayout::bookFolder(fileId);
    return !folder.empty() && Files::isFolder(folder);
}

bool isBookOnDevice(const Record::ReadStoryInfo& book) {
    return isBookOnDevice(book.type, book.fileId);
}

bool isBookOpen(const Record::ReadStoryInfo& book) {
    return book.isCharge != 1 || UserInfo::getInstance()->isReadStoryOwn(book.readId);
}

bool isStoredPicture(const std::string& path) {
    // Existing is not enough: a file of no bytes counts as no picture.
    return !path.empty() && Files::size(path) > 0;
}
