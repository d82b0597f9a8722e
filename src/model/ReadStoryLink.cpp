/*
 * Writes a book link as one line of tab-separated fields and reads it back, refusing a text that
 * does not fit.
 */
#include "model/ReadStoryLink.h"

#include <charconv>

#include <fmt/format.h>

#include "model/Strings.h"

namespace {

constexpr std::size_t kFieldCount = 4;

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" is refused, as is a number too large for an int.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string ReadStoryLink::str() const {
    return fmt::format("{}\t{}\t{}\t{}", readId, title, fileId, toInt(type));
}

std::optional<ReadStoryLink> ReadStoryLink::parse(std::string_view text) {
    const auto fields = Global::strSeparateToVector(text, "\t");
    // A tab inside the title would make a fifth field, and such a link is not read back.
    if (fields.size() != kFieldCount) return std::nullopt;
    const auto readId = wholeNumber(fields[0]);
    const auto type = wholeNumber(fields[3]);
    if (!readId || !type) return std::nullopt;
    // A type number without a name in the enum is kept as it is.
    return ReadStoryLink{*readId, fields[1], fields[2], static_cast<ReadStoryType>(*type)};
}
