// Unpacks a downloaded zip archive. Nothing in it is trusted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class KvZipArchive {
public:
    // What an archive may hold. A few hundred bytes of archive can claim gigabytes, so one that claims more than this
    // is not unpacked at all.
    struct Limits {
        std::uint64_t mostEntries = 0;
        std::uint64_t largestEntry = 0;  // Bytes, unpacked.
        std::uint64_t largestTotal = 0;
    };

    static constexpr std::uint64_t kMegabyte = 1 << 20;
    // The books of the shelf hold at most 20 files and 400 KB in all. A book's file may be as large as a page's
    // background at the larger design size, 2732 x 2048, with alpha and without filters: 22 MB. Twenty pages of
    // backgrounds as JPEG, with their items, stay well under the whole.
    static constexpr Limits kBookLimits{
        .mostEntries = 1'000, .largestEntry = 24 * kMegabyte, .largestTotal = 64 * kMegabyte};

    bool unzipOpenFile(const std::string& path);
    // Replaces files in `folder`, which ends with "/". False when the archive is empty or claims more than the limits,
    // which writes nothing, or when an entry is damaged, cannot be written or would leave the folder. Such an entry
    // writes nothing; the others are still unpacked.
    bool unzipFileToAndOverWrite(const std::string& folder, const Limits& limits = kBookLimits);
    void unzipCloseFile() { archive_.reset(); }

private:
    struct Closer {
        void operator()(void* archive) const;
    };

    bool isWithin(const Limits& limits);
    bool unpackEntry(const std::string& folder);
    bool copyEntry(const std::string& path, std::uint64_t size);

    std::unique_ptr<void, Closer> archive_;
};
