// The device's settings store: a small key-value file in the writable folder.
#pragma once

#include <string>

namespace UserDefault {

bool getBool(const std::string& key, bool fallback);
int getInt(const std::string& key, int fallback);
float getFloat(const std::string& key, float fallback);
std::string getString(const std::string& key, const std::string& fallback);

void setBool(const std::string& key, bool value);
void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, const std::string& value);

// Writes the store to its file. It is read again whenever the writable folder has changed.
void flush();

}  // namespace UserDefault
