// The archive of all heads, which every app fetches. It is packed once for each set of heads and kept as a file, so
// that many apps at once cost no more than one, and a reply streams it rather than holding it in memory.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "server/store/Shelf.h"

namespace Server {

class HeadArchive {
public:
    // `folder` is absolute, ends with "/" and holds nothing else.
    HeadArchive(Shelf heads, std::string folder) : heads_(std::move(heads)), folder_(std::move(folder)) {}

    // The path of the archive of the heads as they are now, packed first when they have changed. Nothing when there
    // is no head, or when it can't be packed.
    std::optional<std::string> current();

private:
    Shelf heads_;
    std::string folder_;
    std::mutex packing_;  // One call packs while the others wait for its archive.
};

}  // namespace Server
