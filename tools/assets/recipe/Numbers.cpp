/*
 * Works out arithmetic in a clause's text by recursive descent. sum calls product, product calls
 * factor, and factor turns to named for functions and box sides; each takes what it has read off
 * the front of one shared view. What cannot be read becomes NAN, which survives the arithmetic up
 * to evaluate, where it turns into the clause's error.
 */
#include "assets/recipe/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <numbers>

namespace assets {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

bool take(std::string_view& rest, std::string_view start) {
    if (!rest.starts_with(start)) return false;
    rest.remove_prefix(start.size());
    return true;
}

// Looks random from 0 to 1, and is the same in every build.
double noise(double seed) {
    // Taking away the floor leaves a fraction that is not negative even below 0: -2.3 gives 0.7.
    const double wild = std::sin(seed * 12.9898 + 1) * 43758.5453;
    return wild - std::floor(wild);
}

}  // namespace

double Numbers::evaluate(std::string_view text) const {
    std::string_view rest = text;
    const double value = sum(rest);
    // Left-over text fails as well, and blanks are not skipped, so "1 + 2" is refused. "1/0" fails
    // for being infinite.
    if (!rest.empty() || !std::isfinite(value)) clause_.fail(fmt::format("\"{}\" is not a number", text));
    return value;
}

double Numbers::option(std::string_view key, double fallback) const {
    const auto text = clause_.option(key);
    return text ? evaluate(*text) : fallback;
}

std::vector<double> Numbers::list(std::string_view text) const {
    std::vector<double> values;
    for (const std::string& part : split(text, ",")) values.push_back(evaluate(part));
    return values;
}

Box Numbers::size(std::string_view text) const {
    const auto sides = split(text, "x");
    // With one part, front and back are the same, so "80" gives 80 by 80.
    const Box box{evaluate(sides.front()), evaluate(sides.back())};
    if (sides.size() > 2 || box.width <= 0 || box.height <= 0) clause_.fail(fmt::format("\"{}\" is not a size", text));
    return box;
}

double Numbers::sum(std::string_view& rest) const {
    // Adding up in a loop groups from the left: 10-4-3 is 3, not 9.
    for (double value = product(rest);;) {
        if (take(rest, "+"))
            value += product(rest);
        else if (take(rest, "-"))
            value -= product(rest);
        else
            return value;
    }
}

double Numbers::product(std::string_view& rest) const {
    for (double value = factor(rest);;) {
        if (take(rest, "*"))
            value *= factor(rest);
        else if (take(rest, "/"))
            value /= factor(rest);
        else
            return value;
    }
}

double Numbers::factor(std::string_view& rest) const {
    // The sign belongs to a factor, which also allows "2*-3".
    if (take(rest, "-")) return -factor(rest);
    if (take(rest, "(")) {
        const double value = sum(rest);
        return take(rest, ")") ? value : NAN;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(rest.begin(), rest.end(), value);
    // A failed read leaves `rest` as it was, so named sees the same text.
    if (error != std::errc{}) return named(rest);
    rest = {end, rest.end()};
    return value;
}

double Numbers::named(std::string_view& rest) const {
    // The longer names must come before "s", or "sin30" would be read as the side s with "in30"
    // left over. The argument is a single factor: "sin30*2" doubles the sine.
    if (take(rest, "sin")) return std::sin(factor(rest) * kDegree);
    if (take(rest, "cos")) return std::cos(factor(rest) * kDegree);
    if (take(rest, "abs")) return std::abs(factor(rest));
    if (take(rest, "floor")) return std::floor(factor(rest));
    if (take(rest, "noise")) return noise(factor(rest));
    if (take(rest, "w")) return box_.width;
    if (take(rest, "h")) return box_.height;
    if (take(rest, "s")) return std::min(box_.width, box_.height);
    return NAN;
}

}  // namespace assets
