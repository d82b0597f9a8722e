/*
 * Loads an icon set from JSON and answers for its icons by name. Fragments are looked up directly,
 * and an unknown name fails with similar names as a hint. The visible extent of an icon is
 * measured by rasterizing its fragment once and is then remembered.
 */
#include "assets/drawing/Icons.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <filesystem>

#include "assets/Mistake.h"
#include "assets/drawing/Raster.h"

namespace assets {

Icons::Icons(const Path& file) {
    std::string text = readFile(file);
    rapidjson::Document set;
    // Parsing in place makes the document point into `text`, which must outlive it; the map takes
    // copies.
    if (!set.ParseInsitu(text.data()).IsObject() || !set.HasMember("icons")) throw Mistake(file, "is no icon set");
    for (const auto& icon : set["icons"].GetObject()) bodies_[icon.name.GetString()] = icon.value["body"].GetString();

    const Path charactersFile = file.parent_path() / "chars.json";
    if (!std::filesystem::exists(charactersFile)) return;
    std::string characters = readFile(charactersFile);
    rapidjson::Document names;
    if (!names.ParseInsitu(characters.data()).IsObject()) throw Mistake(charactersFile, "is no list of emoji");
    for (const auto& entry : names.GetObject())
        if (entry.value.IsString() && bodies_.contains(entry.value.GetString()))
            emoji_[entry.name.GetString()] = entry.value.GetString();
}

const std::string& Icons::body(const std::string& name, const Clause& place) const {
    if (const auto found = bodies_.find(name); found != bodies_.end()) return found->second;

    constexpr size_t kLongestHint = 200;
    std::string similar;
    // Matches on the part before the first dash: "cat-face" suggests names that contain "cat".
    for (const auto& [other, body] : bodies_)
        if (similar.size() < kLongestHint && other.find(split(name, "-")[0]) != other.npos) similar += " " + other;
    place.fail("there is no icon \"" + name + "\"" + (similar.empty() ? "" : "; try" + similar));
}

Icons::Ink Icons::ink(const std::string& name, const Clause& place) const {
    if (const auto known = inks_.find(name); known != inks_.end()) return known->second;

    constexpr double kDensity = 4;
    // Icons span 0 to 32, while pictures are centred on the origin.
    const std::string centred =
        fmt::format(R"svg(<g transform="translate({0:g} {0:g})">{1}</g>)svg", -kSide / 2, body(name, place));
    const auto [x, y, width, height] = Raster({name, place.origin, {kSide, kSide}, kDensity, centred}).ink();
    if (width == 0) place.fail("the icon is empty");
    // Converts pixels back to icon units: x 32 and width 64 become a size of 16 centred at 16.
    // Dividing by 2.0 keeps half pixels.
    return inks_[name] = {
               {width / kDensity, height / kDensity}, (x + width / 2.0) / kDensity, (y + height / 2.0) / kDensity};
}

}  // namespace assets
