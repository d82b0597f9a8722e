#include "assets/drawing/Icons.h"

#include <rapidjson/document.h>

#include "assets/Mistake.h"

namespace assets {

Icons::Icons(const Path& file) {
    std::string text = readFile(file);
    rapidjson::Document set;
    if (!set.ParseInsitu(text.data()).IsObject() || !set.HasMember("icons")) throw Mistake(file, "is no icon set");
    for (const auto& icon : set["icons"].GetObject()) bodies_[icon.name.GetString()] = icon.value["body"].GetString();
}

const std::string& Icons::body(const std::string& name, const Clause& place) const {
    if (const auto found = bodies_.find(name); found != bodies_.end()) return found->second;

    constexpr size_t kLongestHint = 200;
    std::string similar;
    for (const auto& [other, body] : bodies_)
        if (similar.size() < kLongestHint && other.find(split(name, "-")[0]) != other.npos) similar += " " + other;
    place.fail("there is no icon \"" + name + "\"" + (similar.empty() ? "" : "; try" + similar));
}

}  // namespace assets
