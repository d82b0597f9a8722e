// The body of an upload: text parts, then the one file that closes the form.
#pragma once

#include <string>
#include <string_view>

class MultipartForm {
public:
    struct File {
        std::string_view part;
        std::string_view name;
        std::string_view mediaType;
        std::string_view bytes;
    };

    // Draws a fresh boundary.
    MultipartForm();

    MultipartForm& add(std::string_view part, std::string_view value);

    std::string header() const;
    std::string bodyWith(const File& file) const;

private:
    std::string partHead(std::string_view part) const;

    std::string boundary_;
    std::string textParts_;
};
