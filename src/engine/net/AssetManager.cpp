/*
 * Runs an update as a chain of downloads, each answered by a callback that starts the next stage:
 * the version file, the manifest, then the assets that differ. remote_ marks the stage: while it
 * is empty, an answer belongs to one of the first two files, and afterwards to an asset. Assets
 * gather in the staging folder, and once none is unanswered or missing, install moves them over.
 * receivedBytes_ serves both as the progress and as the list of files to move.
 */
#include "engine/net/AssetManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "engine/base/Digest.h"
#include "engine/base/MainThread.h"
#include "engine/files/Files.h"

namespace {

using Code = AssetEvent::Code;

constexpr const char* kManifestFile = "project.manifest";
constexpr const char* kVersionFile = "version.manifest";

// Ignores case, since the hex digits of a manifest may be written in either.
bool matches(const std::string& path, const Manifest::Asset& asset) {
    return strcasecmp(sha256(Files::read(path)).c_str(), asset.sha256.c_str()) == 0;
}

// Escapes byte by byte and leaves slashes, so folders survive: "a b/é.png" in UTF-8 becomes
// "a%20b/%C3%A9.png". The letter is unsigned because isalnum must not be given a negative value.
std::string escapePath(std::string_view path) {
    std::string escaped;
    for (const unsigned char letter : path) {
        const bool plain = std::isalnum(letter) || std::string_view("/.-_").find(letter) != std::string_view::npos;
        escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

std::string withoutEndSlash(std::string path) {
    if (path.ends_with('/')) path.pop_back();
    return path;
}

}  // namespace

// The staging folder lies beside the storage folder, not in it: "data/" gives "data/" and
// "data.staging/". Clearing the storage folder therefore leaves staged files alone.
AssetManager::AssetManager(const std::string& manifestName, std::string storageFolder, std::string baseAddress)
    : storageFolder_(withoutEndSlash(storageFolder) + "/"),
      stagingFolder_(withoutEndSlash(storageFolder) + ".staging/"),
      baseAddress_(withoutEndSlash(std::move(baseAddress))),
      local_(Manifest::parse(Files::read(manifestName))) {
    if (auto stored = Manifest::parse(Files::read(storageFolder_ + kManifestFile))) {
        // The stored manifest wins when it is as new as the packaged one, or when there is no
        // packaged one.
        if (local_ && local_->isNewerThan(*stored))
            Files::remove(storageFolder_);
        else
            local_ = std::move(stored);
    }
    Files::createFolder(storageFolder_);

    // The callbacks may use this freely, because downloader_ is the last member and so is
    // destroyed first, which ends its tasks.
    downloader_.onTaskProgress = [this](const DownloadTask& task, auto, auto received, auto expected) {
        progressed(task, received, expected);
    };
    downloader_.onFileTaskSuccess = [this](const DownloadTask& task) { downloaded(task); };
    downloader_.onTaskError = [this](const DownloadTask& task, int, int, const std::string& error) {
        failed(task, error);
    };
}

// A manifest without an address for updates counts as up to date. One without a version address
// goes straight to the full manifest.
void AssetManager::update() {
    if (!local_) return tell({Code::NoLocalManifest});
    if (local_->remoteManifestUrl.empty()) return tell({Code::AlreadyUpToDate});
    if (local_->remoteVersionUrl.empty())
        fetch(local_->remoteManifestUrl, stagingFolder_ + kManifestFile, kManifestId);
    else
        fetch(local_->remoteVersionUrl, stagingFolder_ + kVersionFile, kVersionId);
}

// Does nothing while answers are still due, which would upset their count, or when no file is
// missing.
void AssetManager::downloadFailedAssets() {
    if (unanswered_ == 0 && !missing_.empty()) downloadMissing();
}

// The event is posted, so the listener runs after the method that caused it has returned. By then
// the manager may be gone, which alive_ tells. The listener is copied because it may destroy the
// manager, and onEvent with it.
void AssetManager::tell(AssetEvent event) {
    MainThread::post([this, alive = std::weak_ptr(alive_), event = std::move(event)] {
        if (alive.expired()) return;
        if (const auto listener = onEvent) listener(event);
    });
}

void AssetManager::fetch(const std::string& address, const std::string& path, std::string_view id) {
    downloader_.createDownloadFileTask(address.starts_with('/') ? baseAddress_ + address : address, path,
                                       std::string(id));
}

// For assets, the sum over the whole update replaces the numbers of the single file. With a staged
// file of 300 bytes and 350 of 700 received for another, the fraction is 650 / 1000 = 0.65.
void AssetManager::progressed(const DownloadTask& task, std::int64_t received, std::int64_t expected) {
    if (remote_) {
        receivedBytes_[task.identifier] = received;
        received = expected = 0;
        for (const auto& [asset, bytes] : receivedBytes_) {
            received += bytes;
            expected += remote_->assets[asset].size;
        }
    }
    // No event while the size is unknown. The limit of 1 covers a server that sends more than the
    // manifest says.
    if (expected > 0) tell({Code::Progress, task.identifier, "", std::min(1.0f, float(received) / float(expected))});
}

// Every asset that was asked for must lower unanswered_ exactly once, here or in failed. A wrong
// digest therefore returns through failed and skips the count below.
void AssetManager::downloaded(const DownloadTask& task) {
    if (!remote_) return task.identifier == kVersionId ? compareVersion(task.path) : compareManifest(task.path);
    if (!matches(task.path, remote_->assets[task.identifier])) {
        Files::remove(task.path);
        return failed(task, "the file does not match its SHA-256");
    }
    tell({Code::AssetUpdated, task.identifier});
    --unanswered_;
    finishWhenAnswered();
}

void AssetManager::failed(const DownloadTask& task, const std::string& error) {
    if (!remote_) {
        // The version file is only a shortcut.
        if (task.identifier == kVersionId) return compareVersion(task.path);
        return tell({Code::ManifestDownloadFailed, task.identifier, error});
    }
    tell({Code::AssetFailed, task.identifier, error});
    // The bytes of the failed attempt no longer count, but the entry stays, since install needs it
    // after a retry.
    receivedBytes_[task.identifier] = 0;
    missing_.push_back(task.identifier);
    --unanswered_;
    finishWhenAnswered();
}

void AssetManager::compareVersion(const std::string& path) {
    const auto offered = Manifest::parse(Files::read(path));
    Files::remove(path);
    // Only a readable version that is not newer ends the update here. An unreadable one leads to
    // the manifest, just as a newer one does.
    if (offered && !offered->isNewerThan(*local_)) return tell({Code::AlreadyUpToDate});
    fetch(local_->remoteManifestUrl, stagingFolder_ + kManifestFile, kManifestId);
}

void AssetManager::compareManifest(const std::string& path) {
    auto offered = Manifest::parse(Files::read(path));
    // An asset with the manifest's own name would be written where install puts the manifest, so
    // such an update is refused.
    if (!offered || offered->assets.contains(kManifestFile)) return tell({Code::ManifestUnreadable});
    if (!offered->isNewerThan(*local_)) return tell({Code::AlreadyUpToDate});

    remote_ = std::move(offered);
    tell({Code::NewVersionFound, "", remote_->version});
    for (const auto& [name, asset] : remote_->assets) {
        const auto known = local_->assets.find(name);
        if (known != local_->assets.end() && known->second == asset) continue;
        // An interrupted update goes on where it stopped.
        const bool staged = Files::exists(stagedPath(name)) && matches(stagedPath(name), asset);
        // A staged file counts as received in full and is not fetched again, but is still listed
        // for install.
        receivedBytes_[name] = staged ? asset.size : 0;
        if (!staged) missing_.push_back(name);
    }
    downloadMissing();
}

void AssetManager::downloadMissing() {
    // The count is set before the first request. missing_ is emptied as it is read, so that it can
    // collect the failures of this round.
    unanswered_ = static_cast<int>(missing_.size());
    for (const auto& name : std::exchange(missing_, {}))
        fetch(withoutEndSlash(remote_->packageUrl) + "/" + escapePath(name), stagedPath(name), name);
    // Needed when nothing had to be fetched, for instance when every file was already staged: no
    // answer would come to finish the update.
    finishWhenAnswered();
}

void AssetManager::finishWhenAnswered() {
    if (unanswered_ > 0) return;
    // remote_ and missing_ are kept, so downloadFailedAssets can ask for just these files again.
    if (!missing_.empty()) return tell({Code::UpdateFailed, "", fmt::format("{} file(s) missing", missing_.size())});
    if (!install()) return tell({Code::DecompressionFailed, "", "cannot write to " + storageFolder_});
    // Emptying remote_ also brings the stage back to the start, so that a later update can read
    // its version file and manifest.
    local_ = std::exchange(remote_, std::nullopt);
    receivedBytes_.clear();
    tell({Code::UpdateFinished, "", local_->version, 1});
}

bool AssetManager::install() {
    for (const auto& [name, bytes] : receivedBytes_) {
        const std::filesystem::path target = storageFolder_ + name;
        if (!Files::createFolder(target.parent_path()) || !Files::rename(stagedPath(name), target)) return false;
    }
    // Clears files that the previous manifest lists and the new one no longer does. local_ must
    // still be the previous manifest here.
    for (const auto& [name, asset] : local_->assets)
        if (!remote_->assets.contains(name)) Files::remove(storageFolder_ + name);
    // The manifest comes last: until it is there, the next start repeats the update.
    if (!Files::rename(stagingFolder_ + kManifestFile, storageFolder_ + kManifestFile)) return false;
    Files::remove(stagingFolder_);
    return true;
}

// The extra folder keeps an asset called "version.manifest" apart from the downloaded version
// file.
std::string AssetManager::stagedPath(std::string_view asset) const {
    return fmt::format("{}files/{}", stagingFolder_, asset);
}
