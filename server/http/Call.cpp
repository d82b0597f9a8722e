/*
 * Looks up a call's fields; a missing one reads as empty text, which gives no number.
 */
#include "server/http/Call.h"

#include <charconv>

namespace Server {

const std::string& Call::text(std::string_view name) const {
    static const std::string kNone;
    const auto field = fields.find(name);
    return field == fields.end() ? kNone : field->second;
}

std::optional<int> Call::number(std::string_view name) const {
    return parseNumber(text(name));
}

std::string Call::method() const {
    return upload && upload->partName == "encData" ? "saveUser" : text("method");
}

std::optional<int> parseNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Parsing stops at the first character that doesn't fit, so "12a" fails here, as do "", "+5"
    // and overflow. "-5" passes.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

}  // namespace Server
