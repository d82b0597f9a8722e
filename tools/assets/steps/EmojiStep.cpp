// The colour emoji that labels draw in place of a font's outline: each emoji of the icon set as a picture of its own,
// "emoji/1f431.png", named by its code points as the engine looks them up.
#include "assets/Art.h"
#include "assets/drawing/Raster.h"
#include "assets/steps/Steps.h"

#include <fmt/format.h>

namespace assets {

namespace {

// Large enough for the biggest text of the app at its usual size; a label scales it down for smaller text.
constexpr double kSide = 72;
// Another whenever the pictures are drawn otherwise.
constexpr std::string_view kRevision = "emoji 1";

}  // namespace

void addEmoji(const Sources& sources, Builder& builder) {
    const Icons& icons = sources.art.icons();
    const Clause place;
    for (const auto& [codePoints, name] : icons.emoji()) {
        const std::string body = fmt::format(R"svg(<g transform="translate({0:g} {0:g}) scale({1:g})">{2}</g>)svg",
                                             -kSide / 2, kSide / Icons::kSide, icons.body(name, place));
        Picture picture{"emoji/" + codePoints + ".png", "icon " + name, {kSide, kSide}, 1, body};
        const std::string input = picture.svg() + std::string(kRevision) + std::string(Raster::kPngVersion);
        builder.add({picture.origin, {picture.name}, input, [picture](const auto& outputs) {
                         Raster(picture).writePng(outputs[0]);
                     }});
    }
}

}  // namespace assets
