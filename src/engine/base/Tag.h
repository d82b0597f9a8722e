#pragma once

#include <type_traits>

// A tag or a z-order, given as an int or as a value of any enum.
struct Tag {
    int value = -1;

    constexpr Tag() = default;
    constexpr Tag(int number) : value(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr Tag(Enum name) : value(static_cast<int>(name)) {}

    constexpr bool operator==(const Tag&) const = default;
};

using ZOrder = Tag;
