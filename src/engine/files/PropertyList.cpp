/*
 * Turns XML property lists into a tree of values that own their children, and reads numbers and
 * flags out of it on demand. `load` fetches the text, `parse` has pugixml build a document, and
 * the recursive `read` copies that into PropertyList nodes, so nothing points into the document
 * afterwards. Scalars stay text until an `as...` call converts them, and that call's fallback
 * covers a failed conversion.
 */
#include "engine/files/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace {

using Type = PropertyList::Type;

// Updated files come from the network; this keeps a bad one from exhausting the stack.
constexpr int kMaxDepth = 32;

constexpr std::pair<std::string_view, Type> kElements[] = {
    {"dict", Type::Dictionary}, {"array", Type::Array}, {"string", Type::String}, {"integer", Type::Integer},
    {"real", Type::Real},       {"true", Type::Bool},   {"false", Type::Bool},
};

std::optional<double> toNumber(std::string_view text) {
    // Blank text has no first character to find, and npos would be out of range here. The minimum
    // empties the view instead, and from_chars then fails.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    double number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec != std::errc() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Number>
Number toNumber(std::string_view text, Number fallback) {
    using Limits = std::numeric_limits<Number>;
    // The range is checked in double, which holds every int exactly, before the cast: 2.9 gives
    // the int 2, while 3000000000 gives the fallback.
    const auto number = toNumber(text);
    return number && *number >= Limits::lowest() && *number <= Limits::max() ? static_cast<Number>(*number) : fallback;
}

}  // namespace

PropertyList PropertyList::load(std::string_view file) {
    if (Files::exists(file)) return parse(Files::read(file), file);
    Log::missingAsset("file", file);
    return {};
}

PropertyList PropertyList::parse(std::string_view xml, std::string_view source) {
    pugi::xml_document document;
    // Whitespace that is an element's only content is kept, so a string of one space stays a
    // space, while indentation between elements is dropped.
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    PropertyList root;
    if (parsed && root.read(document.child("plist").first_child(), 0)) return root;
    Log::error("damaged property list: {}", source);
    return {};
}

bool PropertyList::read(const pugi::xml_node& element, int depth) {
    // A missing node has no name to match the table, so an empty plist or a last key without a
    // value fails here.
    const auto* known = std::ranges::find(kElements, element.name(), [](const auto& row) { return row.first; });
    if (known == std::end(kElements) || depth > kMaxDepth) return false;
    type_ = known->second;
    if (type_ != Type::Dictionary && type_ != Type::Array) {
        text_ = type_ == Type::Bool ? element.name() : element.child_value();
        return true;
    }
    for (auto child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        auto& value = children_.emplace_back();
        if (type_ == Type::Dictionary) {
            if (child.name() != std::string_view("key")) return false;
            value.key_ = child.child_value();
            child = child.next_sibling();
        }
        if (!value.read(child, depth + 1)) return false;
    }
    return true;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    static const PropertyList kNothing;
    // The first of duplicate keys wins. Anything but a dictionary gives the shared empty value,
    // which can be indexed again.
    const auto found = std::ranges::find(children_, key, &PropertyList::key_);
    return type_ == Type::Dictionary && found != children_.end() ? *found : kNothing;
}

int PropertyList::asInt(int fallback) const {
    return toNumber(text_, fallback);
}

float PropertyList::asFloat(float fallback) const {
    return toNumber(text_, fallback);
}

bool PropertyList::asBool(bool fallback) const {
    return type_ == Type::Bool ? text_ == "true" : fallback;
}
