// Names one entry of a text table, and stands for its wording wherever a string is wanted.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

class TextId {
public:
    constexpr TextId(std::string_view table, int number) : table_(table), number_(number) {}

    constexpr std::string_view table() const { return table_; }
    constexpr int number() const { return number_; }
    // For entries that follow each other in their table, such as the pages and the weekdays.
    constexpr TextId after(int steps) const { return {table_, number_ + steps}; }

    // The wording stays valid for the rest of the run.
    const std::string& str() const;
    operator std::string() const { return str(); }
    operator std::string_view() const { return str(); }

    friend bool operator==(const TextId&, const TextId&) = default;
    friend bool operator==(const TextId& left, std::string_view right) { return left.str() == right; }
    friend std::string operator+(const TextId& left, const TextId& right) { return left.str() + right.str(); }
    friend std::string operator+(const TextId& left, std::string_view right) { return left.str() + std::string(right); }
    friend std::string operator+(std::string_view left, const TextId& right) { return std::string(left) + right.str(); }

private:
    std::string_view table_;
    int number_;
};

template <>
struct fmt::formatter<TextId> : fmt::formatter<fmt::string_view> {
    auto format(const TextId& text, fmt::format_context& context) const {
        return formatter<fmt::string_view>::format(text.str(), context);
    }
};
