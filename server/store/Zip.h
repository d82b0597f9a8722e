// Packs files into a zip archive in memory.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Server {

// `files` maps each entry's name to its bytes. The same files always give the same archive.
std::optional<std::string> zip(const std::map<std::string, std::string>& files);

}  // namespace Server
