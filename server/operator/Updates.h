// Newer resources and newer versions of the app: publishing them, and handing them out.
#pragma once

#include "server/http/Call.h"
#include "server/store/Store.h"

namespace Server {

// Adds the files below `folder` to those published before, and lists them all in a manifest of that version.
[[nodiscard]] bool publishUpdate(Store& store, const std::string& version, const std::string& folder);

[[nodiscard]] bool publishApp(Store& store, const std::string& version, const std::string& packageFile);
// The app's own version until another is published.
std::string newestAppVersion(Store& store);

// The maker's web page, at the site's root, which the app's "Visit us" opens where the server is its update host.
Reply sitePage();

// The file at an address below "/update/" or "/softfile/". It reads only the shelves, which needs no lock.
std::optional<std::string> publishedFile(const Store& store, const std::string& path);

}  // namespace Server
