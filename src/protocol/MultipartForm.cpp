/*
 * Assembles an upload body around one boundary drawn at construction: add() collects text parts,
 * and bodyWith() puts the file part and the closing line after them. header() must go out with the
 * same object's body, since both have to name the same boundary.
 */
#include "protocol/MultipartForm.h"

#include <fmt/format.h>

#include "model/Random.h"

MultipartForm::MultipartForm() : boundary_("-----" + Ids::createVisitorUid()) {}

MultipartForm& MultipartForm::add(std::string_view part, std::string_view value) {
    textParts_ += fmt::format("{}\r\n\r\n{}\r\n", partHead(part), value);
    return *this;
}

std::string MultipartForm::header() const {
    return "Content-Type: multipart/form-data; boundary=" + boundary_;
}

std::string MultipartForm::bodyWith(const File& file) const {
    std::string body = fmt::format("{}{}; filename=\"{}\"\r\nContent-Type: {}\r\n\r\n", textParts_, partHead(file.part),
                                   file.name, file.mediaType);
    // A delimiter carries two more dashes before the boundary, and the last one two after it as
    // well.
    const std::string closing = fmt::format("\r\n--{}--", boundary_);
    // A video runs to many megabytes, so the body grows only once.
    body.reserve(body.size() + file.bytes.size() + closing.size());
    body += file.bytes;
    body += closing;
    return body;
}

std::string MultipartForm::partHead(std::string_view part) const {
    return fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary_, part);
}
