#pragma once

#include <string>
#include <string_view>

// The reverse of decodeUtf8.
std::string encodeUtf8(std::u32string_view characters);
