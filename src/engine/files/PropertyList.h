// A value of an XML property list: a dictionary, an array, or a string, number or flag.
// Asking for what is not there gives an empty value, so lookups chain: list["frames"]["a.png"]["x"].asInt().
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

class PropertyList {
public:
    enum class Type { Empty, Dictionary, Array, String, Integer, Real, Bool };

    // The root value of a file on the search path. A missing or damaged file is logged and gives an empty value.
    static PropertyList load(std::string_view file);
    // `source` names the text in the log.
    static PropertyList parse(std::string_view xml, std::string_view source);

    Type type() const { return type_; }
    bool isEmpty() const { return type_ == Type::Empty; }

    // The elements of an array or the values of a dictionary, in file order.
    const std::vector<PropertyList>& children() const { return children_; }
    // The key that this value stands under in its dictionary.
    const std::string& key() const { return key_; }
    const PropertyList& operator[](std::string_view key) const;

    const std::string& asString() const { return text_; }
    // These give `fallback` for a value that does not read as the type.
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    bool asBool(bool fallback = false) const;

private:
    bool read(const pugi::xml_node& element, int depth);

    Type type_ = Type::Empty;
    std::string key_;
    std::string text_;
    std::vector<PropertyList> children_;
};
