/*
 * Publishes resources and app packages by writing them to the store's shelves, and answers
 * requests for them from the same shelves. The addresses in a manifest and the prefixes that
 * publishedFile strips come from the same constants, so what a manifest names is what a request
 * finds. The version of the app is a setting apart from the resource version, which stands only in
 * the manifests.
 */
#include "server/operator/Updates.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/Digest.h"
#include "engine/files/Files.h"
#include "model/AppConstants.h"

namespace Server {
namespace {

const std::string kUpdatePath = "/update/";
const std::string kAppPath = "/softfile/";
constexpr char kManifest[] = "project.manifest";
constexpr char kVersionFile[] = "version.manifest";
constexpr char kFilesFolder[] = "files/";
constexpr char kAppPackage[] = "Quillmarch.apk";
constexpr char kVersionSetting[] = "appVersion";
constexpr char kSitePage[] = "site.html";

// Without `files` it is the version file.
std::string manifest(const std::string& version, const Shelf* files) {
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    const auto member = [&](const char* name, const std::string& value) {
        writer.Key(name);
        writer.String(value.c_str());
    };
    writer.StartObject();
    member("version", version);
    member("packageUrl", kUpdatePath + kFilesFolder);
    member("remoteVersionUrl", kUpdatePath + kVersionFile);
    member("remoteManifestUrl", kUpdatePath + kManifest);
    // Size and digest come from the bytes on the shelf, not from the folder that was copied, so
    // they describe what is handed out.
    if (files) {
        writer.Key("assets");
        writer.StartObject();
        for (const auto& name : files->names()) {
            const auto bytes = files->read(name).value_or("");
            writer.Key(name.c_str());
            writer.StartObject();
            member("sha256", sha256(bytes));
            writer.Key("size");
            writer.Uint64(bytes.size());
            writer.EndObject();
        }
        writer.EndObject();
    }
    writer.EndObject();
    return text.GetString();
}

}  // namespace

bool publishUpdate(Store& store, const std::string& version, const std::string& folder) {
    // This subfolder matches the packageUrl in the manifest: a request for "/update/files/a.png"
    // reads "files/a.png" from the updates shelf.
    Shelf files(store.updates.folder() + kFilesFolder);
    // The version file goes last, because it is what sets the apps downloading.
    return Files::isFolder(folder) && files.copyFrom(folder) &&
           store.updates.write(kManifest, manifest(version, &files)) &&
           store.updates.write(kVersionFile, manifest(version, nullptr));
}

// The setting changes only after the package is written, so a missing or unwritable package leaves
// the earlier version announced.
bool publishApp(Store& store, const std::string& version, const std::string& packageFile) {
    const auto path = std::filesystem::absolute(packageFile).string();
    if (!Files::exists(path) || !store.appPackages.write(kAppPackage, Files::read(path))) return false;
    store.setSetting(kVersionSetting, version);
    return true;
}

std::string newestAppVersion(Store& store) {
    // An empty setting means that no version has been published yet.
    const auto version = store.setting(kVersionSetting);
    return version.empty() ? AppConstants::kVersion : version;
}

Reply sitePage() {
    Reply page{Files::read(Files::packageFolder() + kSitePage)};
    page.contentType = "text/html; charset=utf-8";
    return page;
}

// The rest of the address after the prefix is the name on the shelf: "/update/version.manifest"
// reads "version.manifest". Nothing comes back for other addresses or for names that the shelf
// lacks.
std::optional<std::string> publishedFile(const Store& store, const std::string& path) {
    if (path.starts_with(kAppPath)) return store.appPackages.read(path.substr(kAppPath.size()));
    if (!path.starts_with(kUpdatePath)) return std::nullopt;
    const auto name = path.substr(kUpdatePath.size());
    auto bytes = store.updates.read(name);
    // Until something is published, the package's own manifest tells the app that it is up to date.
    if (!bytes && (name == kManifest || name == kVersionFile))
        return Shelf(Files::packageFolder() + "version/").read(kManifest);
    return bytes;
}

}  // namespace Server
