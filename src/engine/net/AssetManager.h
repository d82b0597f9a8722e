// Brings newer assets from the update server into a storage folder. Files are checked against their SHA-256 and reach
// that folder only when the whole update is there, so the app never runs on half of one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Downloader.h"
#include "engine/net/Manifest.h"

struct AssetEvent {
    enum class Code {
        NoLocalManifest,
        ManifestDownloadFailed,
        ManifestUnreadable,
        NewVersionFound,
        AlreadyUpToDate,
        Progress,
        AssetUpdated,
        AssetFailed,
        UpdateFinished,
        UpdateFailed,
        // The files were downloaded, but could not be unpacked into the storage folder.
        DecompressionFailed,
    };

    Code code;
    std::string assetId;
    std::string message;
    float fraction = 0;  // Of the update's bytes, from 0 to 1.
};

class AssetManager {
public:
    // The asset ids in the progress of the two files that precede the assets.
    static constexpr std::string_view kVersionId = "@version";
    static constexpr std::string_view kManifestId = "@manifest";

    // Addresses in a manifest that start with "/" count from `baseAddress`. Stored files of an update that is older
    // than the packaged manifest are removed, so that they do not hide a newer app's own.
    AssetManager(const std::string& manifestName, std::string storageFolder, std::string baseAddress);

    bool isLocalManifestLoaded() const { return local_.has_value(); }

    void update();
    // After `UpdateFailed`.
    void downloadFailedAssets();

    // Called on the main thread, never inside the two calls above. It may destroy the manager.
    std::function<void(const AssetEvent&)> onEvent;

private:
    void tell(AssetEvent event);
    void fetch(const std::string& address, const std::string& path, std::string_view id);
    void progressed(const DownloadTask& task, std::int64_t received, std::int64_t expected);
    void downloaded(const DownloadTask& task);
    void failed(const DownloadTask& task, const std::string& error);
    void compareVersion(const std::string& path);
    void compareManifest(const std::string& path);
    void downloadMissing();
    void finishWhenAnswered();
    bool install();
    std::string stagedPath(std::string_view asset) const;

    const std::string storageFolder_;
    const std::string stagingFolder_;
    const std::string baseAddress_;
    std::optional<Manifest> local_;
    std::optional<Manifest> remote_;
    std::map<std::string, std::int64_t> receivedBytes_;  // For every file that the update changes.
    std::vector<std::string> missing_;
    int unanswered_ = 0;
    std::shared_ptr<const bool> alive_ = std::make_shared<bool>();
    Downloader downloader_{{}};
};
