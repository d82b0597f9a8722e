// Unpacks a downloaded zip archive. Nothing in it is trusted.
#pragma once

#include <memory>
#include <string>

class KvZipArchive {
public:
    bool unzipOpenFile(const std::string& path);
    // Replaces files in `folder`, which ends with "/". False when the archive is empty, or an entry is damaged, cannot
    // be written or would leave the folder. Such an entry writes nothing; the others are still unpacked.
    bool unzipFileToAndOverWrite(const std::string& folder);
    void unzipCloseFile() { archive_.reset(); }

private:
    struct Closer {
        void operator()(void* archive) const;
    };

    bool unpackEntry(const std::string& folder);
    bool copyEntry(const std::string& path);

    std::unique_ptr<void, Closer> archive_;
};
