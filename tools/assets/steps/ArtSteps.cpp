// The files that recipes describe: sheets, loose pictures, skeletons, particles and copies.
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "assets/Art.h"
#include "assets/drawing/Atlas.h"
#include "assets/drawing/Raster.h"
#include "assets/steps/Steps.h"
#include "engine/graphics/Image.h"

namespace assets {
namespace {

// The options that addParticles looks for in each clause. They are also the keys it writes, so a
// new name here reaches the particle file without other changes in this step.
constexpr std::string_view kParticleNumbers[] = {
    "count",    "duration",  "life",    "x",        "y",    "speed",        "angle",     "gravityX",
    "gravityY", "startSize", "endSize", "rotation", "spin", "startOpacity", "endOpacity"};

// Puts `content` in as it stands, without escaping, so callers must pass well-formed XML.
std::string propertyList(const std::string& content) {
    return fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n{}</dict></plist>\n",
                       content);
}

// What a picture file is made from. The way its pixels are written counts too, so that a change there makes it again.
std::string fingerprint(const Picture& picture) {
    return picture.svg() + std::string(Raster::kPngVersion);
}

// Names and order count besides the drawings, because the list of frames written next to the sheet
// holds them. The words flag counts for the same reason: frameList writes it.
std::string fingerprint(const std::vector<Picture>& pictures) {
    std::string text(Raster::kPngVersion);
    for (const Picture& picture : pictures) text += picture.name + picture.svg() + (picture.hasWords ? "words" : "");
    return text;
}

// Where the app's texture cache looks for a picture shown at 1/reducedBy of its size.
std::string reducedName(const Picture& picture) {
    // "scenes/tree.png" with a reducedBy of 4 becomes "scenes/tree.1of4.png", in the same folder.
    const Path name(picture.name);
    return (name.parent_path() / fmt::format("{}.1of{}.png", name.stem().string(), picture.reducedBy)).string();
}

// Resized as the app resizes the whole when it finds no such copy, so that the copy has the very same pixels.
void writeReduced(const Raster& raster, int divisor, const Path& file) {
    Image whole(raster.width(), raster.height());
    const std::vector<uint8_t> pixels = raster.straightPixels();
    // Fills the image in one go from its first row, which relies on the rows lying one after
    // another without gaps, at four bytes a pixel.
    std::copy(pixels.begin(), pixels.end(), whole.row(0));
    // The division rounds down, so a picture 3 pixels wide at a divisor of 4 would get a width of
    // 0 without the lower bound of 1.
    const Image reduced = whole.resized(std::max(raster.width() / divisor, 1), std::max(raster.height() / divisor, 1));
    writePng(file, reduced.getWidth(), reduced.getHeight(),
             std::vector<uint8_t>(reduced.row(0), reduced.row(0) + reduced.getWidth() * reduced.getHeight() * 4));
}

std::string frameList(const Atlas& atlas) {
    std::string frames;
    // The index runs along with the pictures, since place() is asked by position in that same
    // order. Skipping a picture without advancing it would give all later frames the wrong spot.
    for (size_t index = 0; const Picture& frame : atlas.pictures()) {
        const auto [x, y] = atlas.place(index++);
        frames += fmt::format(
            "<key>{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>{}</integer>"
            "<key>width</key><integer>{}</integer><key>height</key><integer>{}</integer>"
            "<key>density</key><real>{:g}</real>{}</dict>\n",
            frame.name, x, y, frame.pixelWidth(), frame.pixelHeight(), frame.density,
            frame.hasWords ? "<key>words</key><true/>" : "");
    }
    return propertyList(fmt::format("<key>frames</key><dict>\n{}</dict>\n", frames));
}

std::string regionList(const Atlas& atlas, const Path& texture) {
    // The first line is the texture's bare file name, without the folder it is written to. Each
    // further line is a region: name, x, y, width and height, parted by spaces.
    std::string text = texture.filename().string() + "\n";
    for (size_t index = 0; const Picture& region : atlas.pictures()) {
        const auto [x, y] = atlas.place(index++);
        text += fmt::format("{} {} {} {} {}\n", region.name, x, y, region.pixelWidth(), region.pixelHeight());
    }
    return text;
}

// An installed font by its family, where the system keeps it: the folders of font packages are not the same everywhere.
Path installedFont(const std::string& family, const Clause& head) {
    const auto release = [](FcPattern* pattern) {
        if (pattern) FcPatternDestroy(pattern);
    };
    const std::unique_ptr<FcPattern, decltype(release)> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())), release);
    // Fontconfig expects both substitutions, the configured rules and then the defaults, before a
    // pattern is matched.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(release)> found(FcFontMatch(nullptr, wanted.get(), &result), release);
    // A match of another family is only the system's nearest.
    FcChar8* foundFamily = nullptr;
    // Both strings belong to the `found` pattern and are not freed here. The returned Path makes
    // its own copy before the pattern is destroyed.
    FcChar8* file = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FAMILY, 0, &foundFamily) != FcResultMatch ||
        family != reinterpret_cast<const char*>(foundFamily) ||
        FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        head.fail("the font " + family + " is not installed");
    return reinterpret_cast<const char*>(file);
}

}  // namespace

void addPictures(const Sources& sources, Builder& builder) {
    std::map<std::string, std::vector<Picture>> sheets;
    // Makes an entry for each declared sheet, so that one without pictures still gets its step and
    // files.
    for (const std::string& name : sources.art.sheets()) sheets[name];
    for (const auto& [sheet, picture] : sources.art.pictures()) {
        if (!sheet.empty()) {
            // Pictures of one sheet may be scattered among the others, so they are gathered here
            // and the steps for sheets are added after the loop.
            sheets[sheet].push_back(picture);
            continue;
        }
        if (picture.reducedBy) {
            // One step makes both files. The divisor is part of the input because changing it
            // alone must make them again.
            builder.add({picture.origin,
                         {picture.name, reducedName(picture)},
                         fmt::format("{} reduced {}", fingerprint(picture), picture.reducedBy),
                         [picture = &picture](const auto& outputs) {
                             // Drawn once and used for both files, so the small copy comes from
                             // the same pixels as the full picture. The step holds a pointer, so
                             // the pictures in `sources.art` must stay in place until it has run.
                             const Raster raster(*picture);
                             raster.writePng(outputs[0]);
                             writeReduced(raster, picture->reducedBy, outputs[1]);
                         }});
            continue;
        }
        builder.add({picture.origin, {picture.name}, fingerprint(picture), [picture = &picture](const auto& outputs) {
                         Raster(*picture).writePng(outputs[0]);
                     }});
    }
    for (const auto& [name, frames] : sheets) {
        builder.add({"sheet " + name,
                     {name + ".png", name + ".plist"},
                     fingerprint(frames),
                     [name = name, frames = frames](const auto& outputs) {
                         const Atlas atlas(frames, "sheet " + name);
                         atlas.writePng(outputs[0]);
                         writeFile(outputs[1], frameList(atlas));
                     }});
    }
}

void addSkeletons(const Sources& sources, Builder& builder) {
    for (const Skeleton& skeleton : sources.art.skeletons()) {
        // The JSON is at hand and is added as content. The texture and its region list form a step
        // of their own, whose input is the regions alone, so a change that touches only the JSON
        // does not alter it.
        builder.addFile(skeleton.origin(), skeleton.name() + ".json", skeleton.json());
        builder.add({skeleton.origin(),
                     {skeleton.name() + ".png", skeleton.name() + ".atlas"},
                     fingerprint(skeleton.regions()),
                     [&skeleton](const auto& outputs) {
                         const Atlas atlas(skeleton.regions(), skeleton.origin());
                         atlas.writePng(outputs[0]);
                         writeFile(outputs[1], regionList(atlas, outputs[0]));
                     }});
    }
}

// A number may be written as VALUE~VARIANCE.
void addParticles(const Sources& sources, Builder& builder) {
    for (const Entry& entry : sources.art.entries("particles")) {
        const Clause& head = entry[0];
        const std::string name = head.argument(0, "name");
        const std::string picture = head.argument(1, "picture");
        // The picture is named relative to the particle file's folder: "effects/snow.plist" with
        // "../flake.png" gives "flake.png". The path is worked out as text, without looking at the
        // disk, and must equal a picture's name exactly.
        const std::string picturePath = (Path(name).parent_path() / picture).lexically_normal();
        if (std::ranges::none_of(sources.art.pictures(),
                                 [&](auto& placed) { return placed.picture.name == picturePath; }))
            head.fail("there is no picture " + picturePath);

        std::string content = fmt::format("<key>picture</key><string>{}</string>\n", picture);
        for (const Clause& clause : entry) {
            for (const std::string_view key : kParticleNumbers) {
                const auto text = clause.option(key);
                if (!text) continue;
                // "speed" given as "10~2" writes speed 10 and speedVariance 2; without "~" only
                // the first key is written. Each side is evaluated on its own, so both may be
                // expressions.
                const auto values = split(*text, "~");
                for (size_t index = 0; index < values.size(); ++index)
                    content += fmt::format("<key>{}{}</key><real>{:g}</real>\n", key, index == 0 ? "" : "Variance",
                                           Numbers(clause).evaluate(values[index]));
            }
            // Has to follow the loop over the keys, since asking for an option is what reads it.
            clause.checkAllRead();
        }
        builder.addFile(head.origin, name, propertyList(content));
    }
}

void addCopies(const Sources& sources, Builder& builder) {
    // Takes only the files directly in the folder, each under its own name. Those in subfolders,
    // such as the schemas, are not picked up here.
    for (const auto& file : std::filesystem::directory_iterator(sources.folder))
        if (file.is_regular_file()) builder.addFile(file.path(), file.path().filename(), readFile(file.path()));
    for (const Entry& entry : sources.art.entries("copy")) {
        const Clause& head = entry[0];
        constexpr std::string_view kFontPrefix = "font:";
        const std::string named = head.argument(0, "source");
        // "font:" followed by a family name looks the font up in the system. Anything else is a
        // path within the source folder.
        const Path source = named.starts_with(kFontPrefix) ? installedFont(named.substr(kFontPrefix.size()), head)
                                                           : sources.folder / named;
        if (!std::filesystem::is_regular_file(source)) head.fail("there is no such file");
        const auto targets = head.arguments(1);
        if (targets.empty()) head.fail("the name in the package is missing");
        // Further names are links, so that a font under three names takes the room of one.
        builder.add({head.origin, targets, readFile(source), [source](const auto& outputs) {
                         // copy_file and create_hard_link both throw when the target exists, so
                         // none of the outputs may be there yet. The copy comes first because the
                         // links point to it.
                         std::filesystem::copy_file(source, outputs[0]);
                         for (size_t index = 1; index < outputs.size(); ++index)
                             std::filesystem::create_hard_link(outputs[0], outputs[index]);
                     }});
    }
}

}  // namespace assets
