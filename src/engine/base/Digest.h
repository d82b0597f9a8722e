// Fingerprints of bytes.
#pragma once

#include <string>
#include <string_view>

// In lower-case hexadecimal.
std::string sha256(std::string_view bytes);
