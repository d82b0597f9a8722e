#include "storage/KvZipArchive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

void KvZipArchive::Closer::operator()(void* archive) const {
    unzClose(archive);
}

bool KvZipArchive::unzipOpenFile(const std::string& path) {
    archive_.reset(unzOpen64(path.c_str()));
    unz_global_info64 info{};
    if (!archive_ || unzGetGlobalInfo64(archive_.get(), &info) != UNZ_OK) return false;
    Log::info("{}  entries in the zip file", info.number_entry);
    return true;
}

bool KvZipArchive::unzipFileToAndOverWrite(const std::string& folder, const Limits& limits) {
    if (!Files::createFolder(folder) || !archive_ || !isWithin(limits)) return false;
    if (unzGoToFirstFile(archive_.get()) != UNZ_OK) return false;
    bool isWhole = true;
    int position = UNZ_OK;
    for (; position == UNZ_OK; position = unzGoToNextFile(archive_.get())) isWhole &= unpackEntry(folder);
    return isWhole && position == UNZ_END_OF_LIST_OF_FILE;
}

// By what the archive's directory says. An entry is never read past the size that it states there.
bool KvZipArchive::isWithin(const Limits& limits) {
    std::uint64_t entries = 0;
    std::uint64_t total = 0;
    int position = unzGoToFirstFile(archive_.get());
    for (; position == UNZ_OK; position = unzGoToNextFile(archive_.get())) {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(archive_.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        // The size of one entry is bounded first, so that the sum cannot overflow.
        const bool isWithin = ++entries <= limits.mostEntries && info.uncompressed_size <= limits.largestEntry &&
                              (total += info.uncompressed_size) <= limits.largestTotal;
        if (!isWithin) {
            Log::error("the archive claims more than {} files, {} MB in a file or {} MB in all", limits.mostEntries,
                       limits.largestEntry / kMegabyte, limits.largestTotal / kMegabyte);
            return false;
        }
    }
    return position == UNZ_END_OF_LIST_OF_FILE;
}

bool KvZipArchive::unpackEntry(const std::string& folder) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive_.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(archive_.get(), nullptr, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    std::ranges::replace(name, '\\', '/');
    if (name.find('\0') != name.npos || !Files::isConfined(name)) return false;

    const auto path = folder + name;
    if (!Files::createFolder(std::filesystem::path(path).parent_path())) return false;
    if (name.ends_with('/')) return true;

    // A damaged entry must not replace a sound file.
    const auto partial = path + ".part";
    if (copyEntry(partial, info.uncompressed_size) && Files::rename(partial, path)) return true;
    Files::remove(partial);
    return false;
}

bool KvZipArchive::copyEntry(const std::string& path, std::uint64_t size) {
    if (unzOpenCurrentFile(archive_.get()) != UNZ_OK) return false;
    std::ofstream file(path, std::ios::binary);
    std::array<char, 4096> chunk;
    std::uint64_t copied = 0;
    int read = 0;
    while (file && copied <= size && (read = unzReadCurrentFile(archive_.get(), chunk.data(), chunk.size())) > 0) {
        file.write(chunk.data(), read);
        copied += read;
    }
    file.close();
    // The checksum is only compared once the entry has been read to its stated length.
    const bool isComplete = unzeof(archive_.get()) == 1;
    return unzCloseCurrentFile(archive_.get()) == UNZ_OK && isComplete && read == 0 && copied == size && file.good();
}
