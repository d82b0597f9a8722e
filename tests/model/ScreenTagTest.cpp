// A part's tag never equals a screen's, so that a lookup on the wrong parent never takes a part for a screen, or a
// screen for a part. The compiler proves it.
#include <string_view>
#include <utility>

#include "model/Enums.h"
#include "model/ScreenTag.h"

namespace {

// Whether the value is one of its enum's names: the compiler writes a named value by its name, and any other as a cast
// of the number, "(ScreenTag)1001".
template <auto value>
constexpr bool isNamed() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr auto start = signature.find("value = ");
    static_assert(start != std::string_view::npos);
    return signature[start + std::string_view("value = ").size()] != '(';
}

static_assert(isNamed<ScreenTag::Ranklist>() && !isNamed<static_cast<ScreenTag>(2)>());

// Every number from the first part's tag up to `End` names a part, so none was given a value of its own elsewhere,
// and none names a screen.
template <int... offsets>
constexpr bool arePartsApart(std::integer_sequence<int, offsets...>) {
    constexpr int first = toInt(ChildTag::Game);
    return (
        (isNamed<static_cast<ChildTag>(first + offsets)>() && !isNamed<static_cast<ScreenTag>(first + offsets)>()) &&
        ...);
}

static_assert(toInt(ChildTag::End) > toInt(ChildTag::Game));
static_assert(arePartsApart(std::make_integer_sequence<int, toInt(ChildTag::End) - toInt(ChildTag::Game)>{}));

}  // namespace
