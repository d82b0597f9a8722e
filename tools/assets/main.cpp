// story_assets: turns the sources in assets/ into the package. See docs/assets.md.
#include <fmt/format.h>

#include "assets/Art.h"
#include "assets/ContactSheet.h"
#include "assets/steps/Steps.h"

namespace {

using namespace assets;

constexpr void (*kSteps[])(const Sources&, Builder&) = {
    addSounds,        // First, because its jobs are the longest.
    addPictures,      //
    addSkeletons,     //
    addParticles,     //
    addCopies,        //
    addCatalogue,     //
    addUserDatabase,  //
    addEmoji,         //
};

// STORY_ROOT is a string literal set by the build, joined to the path at compile time.
constexpr const char* kSourceFolder = STORY_ROOT "/assets";
constexpr const char* kIconFile = STORY_ROOT "/build/icons/node_modules/@iconify-json/fluent-emoji-flat/icons.json";
constexpr int kDefaultCell = 210;
constexpr const char* kUsage = R"(usage: story_assets build PACKAGE
       story_assets show OUT.png [--cell=PIXELS] [--motion] PATTERN ...
)";

int build(const Art& art, const Path& package) {
    Builder builder(package);
    // The sources are made afresh for each step and end with its call, so a job that runs later
    // must not keep a reference to them.
    for (const auto step : kSteps) step({kSourceFolder, art}, builder);
    // Nothing is printed when no job had to run.
    if (const int count = builder.run()) fmt::print("Ran {} asset jobs.\n", count);
    return 0;
}

int show(const Art& art, const Path& file, std::span<const std::string> arguments) {
    constexpr std::string_view kCellOption = "--cell=";
    int cell = kDefaultCell;
    bool showsMotion = false;
    std::vector<std::string> patterns;
    for (const std::string& argument : arguments) {
        // An argument that is neither option becomes a pattern. A cell size that is not a number
        // reads as 0 and is raised to 1; if the option is repeated, the last one counts.
        if (argument.starts_with(kCellOption))
            cell = std::max(1, std::atoi(&argument[kCellOption.size()]));
        else if (argument == "--motion")
            showsMotion = true;
        else
            patterns.push_back(argument);
    }
    const int count = writeContactSheet(art, patterns, cell, showsMotion, file);
    fmt::print("{} shows {} pictures.\n", file.string(), count);
    // Gives exit code 1 when no picture was shown, so that a script notices.
    return count == 0;
}

}  // namespace

int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    const bool builds = arguments.size() == 2 && arguments[0] == "build";
    // The length is tested before the first argument is read. `show` needs a file and at least one
    // more argument.
    if (!builds && (arguments.size() < 3 || arguments[0] != "show")) {
        fmt::print(stderr, kUsage);
        return 2;
    }
    try {
        // Made inside the try block, so that a failure to load the art is also printed and ends
        // with 1. Wrong usage ends with 2.
        const Art art(Path(kSourceFolder) / "art", kIconFile);
        return builds ? build(art, arguments[1]) : show(art, arguments[1], std::span(arguments).subspan(2));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
