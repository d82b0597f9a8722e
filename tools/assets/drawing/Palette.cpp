/*
 * Works out colour expressions and writes the results as CSS. Channels and opacity run from 0 to
 * 1. The part before the first sign is looked up as a name, then read as hex, and the changes
 * follow from left to right. A definition stores the finished colour, so a name must be defined
 * before another builds on it.
 */
#include "assets/drawing/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "assets/recipe/Numbers.h"

namespace assets {
namespace {

std::optional<Color> parseHex(std::string_view text) {
    unsigned value = 0;
    // The length is checked first, so an empty text is never indexed. Parsing must reach the end,
    // which rejects "#12G456".
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), value, 16).ptr != text.end())
        return {};
    return Color{(value >> 16) / 255.0, (value >> 8 & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

// The weaker channels fall faster, so that a darker colour gets richer instead of muddy.
void darken(Color& color, double amount) {
    // The floor of 0.01 avoids dividing by zero for black. Darkening (1, 0.5, 0) by 0.2 gives
    // (0.8, 0.35, 0).
    const double strongest = std::max({color.red, color.green, color.blue, 0.01});
    for (double* channel : {&color.red, &color.green, &color.blue})
        *channel *= std::max(0.0, 1 - amount * (2 - *channel / strongest));
}

void lighten(Color& color, double amount) {
    for (double* channel : {&color.red, &color.green, &color.blue}) *channel += (1 - *channel) * amount;
}

}  // namespace

std::string Color::css() const {
    const auto byte = [](double channel) { return std::lround(channel * 255); };
    if (alpha < 1) return fmt::format("rgba({},{},{},{:g})", byte(red), byte(green), byte(blue), alpha);
    return fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
}

void Palette::define(const Clause& clause) {
    // The names that a palette starts with cannot be defined again either.
    if (!colors_.emplace(clause.argument(0, "name"), color(clause.argument(1, "colour"), clause)).second)
        clause.fail("is already defined");
}

Color Palette::color(std::string_view text, const Clause& place) const {
    size_t at = text.find_first_of("+-@");
    const auto named = colors_.find(text.substr(0, at));
    auto result = named != colors_.end() ? named->second : parseHex(text.substr(0, at));
    if (!result) place.fail(fmt::format("\"{}\" is not a colour", text));
    while (at != text.npos) {
        // A sign ends the amount before it: "white-20@50" darkens by 0.2, then halves the opacity.
        const size_t end = text.find_first_of("+-@", at + 1);
        const double amount = Numbers(place).evaluate(text.substr(at + 1, end - at - 1)) / 100;
        if (text[at] == '+') lighten(*result, amount);
        if (text[at] == '-') darken(*result, amount);
        if (text[at] == '@') result->alpha *= amount;
        at = end;
    }
    return *result;
}

}  // namespace assets
