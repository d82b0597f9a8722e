/*
 * Lets minizip write an archive into a string through a table of file callbacks. `zip` opens the
 * archive on a `Buffer`, adds the entries in the map's order, closes it and hands over the bytes.
 * The `Buffer` has to outlive the open archive, which writes to it until `zipClose`.
 */
#include "server/store/Zip.h"

#include <minizip/zip.h>

#include <algorithm>

namespace Server {
namespace {

// What minizip writes to in the place of a file.
struct Buffer {
    std::string bytes;
    std::size_t position = 0;
};

zlib_filefunc_def functionsFor(Buffer& buffer) {
    zlib_filefunc_def functions{};
    functions.opaque = &buffer;
    // The handle minizip gets for its "file" is the buffer itself, so the name is ignored.
    functions.zopen_file = [](void* opaque, const char*, int) { return opaque; };
    functions.zwrite_file = [](void*, void* file, const void* bytes, uLong count) {
        auto& target = *static_cast<Buffer*>(file);
        // Overwrites what lies after the position and grows the string past its end: 4 bytes at
        // position 4 of 6 replace 2 and add 2. minizip needs this to go back and fill in an
        // entry's sizes.
        target.bytes.replace(target.position, count, static_cast<const char*>(bytes), count);
        target.position += count;
        return count;
    };
    functions.ztell_file = [](void*, void* file) { return static_cast<long>(static_cast<Buffer*>(file)->position); };
    functions.zseek_file = [](void*, void* file, uLong offset, int origin) {
        auto& target = *static_cast<Buffer*>(file);
        if (origin == ZLIB_FILEFUNC_SEEK_CUR) offset += target.position;
        if (origin == ZLIB_FILEFUNC_SEEK_END) offset += target.bytes.size();
        // `replace` throws for a position beyond the end, so the position never passes it.
        target.position = std::min(offset, target.bytes.size());
        return 0L;
    };
    functions.zclose_file = functions.zerror_file = [](void*, void*) { return 0; };
    return functions;
}

bool addEntry(zipFile archive, const std::string& name, const std::string& bytes) {
    // A fixed date, as the current time would make equal files give different archives.
    const zip_fileinfo info{.tmz_date = {.tm_mday = 1, .tm_year = 1980}};
    return zipOpenNewFileInZip(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                               Z_BEST_SPEED) == ZIP_OK &&
           zipWriteInFileInZip(archive, bytes.data(), bytes.size()) == ZIP_OK && zipCloseFileInZip(archive) == ZIP_OK;
}

}  // namespace

std::optional<std::string> zip(const std::map<std::string, std::string>& files) {
    Buffer buffer;
    auto functions = functionsFor(buffer);
    const auto archive = zipOpen2("", APPEND_STATUS_CREATE, nullptr, &functions);
    if (!archive) return std::nullopt;
    const bool isWritten =
        std::ranges::all_of(files, [&](const auto& file) { return addEntry(archive, file.first, file.second); });
    // Closes even after a failed entry, because that also frees the archive.
    if (zipClose(archive, nullptr) != ZIP_OK || !isWritten) return std::nullopt;
    return std::move(buffer.bytes);
}

}  // namespace Server
