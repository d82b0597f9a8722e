// A fault in the asset sources. It ends the build with a message that says where to look.
#pragma once

#include <stdexcept>
#include <string>

namespace assets {

class Mistake : public std::runtime_error {
public:
    Mistake(const std::string& origin, const std::string& what) : std::runtime_error(origin + ": " + what) {}
};

}  // namespace assets
