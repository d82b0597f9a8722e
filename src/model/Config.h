// What differs between a development build and a release. A value comes from `set`, else from its environment
// variable, else from "config.ini" in the package. An update cannot replace that file.
#pragma once

#include <string>

namespace Config {

enum class Key { ServerAddress, UpdateHost, DatabaseKey, UserRecordKey, ScrambleKey };

std::string get(Key key);
void set(Key key, const std::string& value);
// Forgets what `set` was given.
void reset();

}  // namespace Config
