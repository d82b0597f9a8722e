// Database files made from SQL text.
#pragma once

#include "assets/FileIo.h"

namespace assets {

// Makes the file and runs the statements in it. An empty key leaves it unencrypted. Failures name `origin`.
void writeDatabase(const Path& file, const std::string& statements, const std::string& key, const std::string& origin);

}  // namespace assets
