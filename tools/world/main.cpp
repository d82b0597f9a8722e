// story_world_builder: turns assets/world/ into the folder "<package>-world", which a new server starts with, and
// "<package>-samples", the files that the journeys put on a device.
#include <fmt/format.h>

#include "assets/steps/Steps.h"
#include "world/World.h"

namespace {

using namespace world;

// Fixed at compile time, so the program reads the source tree it was built from.
constexpr const char* kSourceFolder = STORY_ROOT "/assets";
constexpr const char* kIconFile = STORY_ROOT "/build/icons/node_modules/@iconify-json/fluent-emoji-flat/icons.json";

// Outputs are named by adding to the package path: out/app gives out/app-world-parts,
// out/app-samples and out/app-world beside it, so the path must not end in a slash. The parts run
// before the other two builders are filled, as those steps count on the first round being done.
void build(const std::string& package) {
    const Path sources = kSourceFolder;
    auto recipes = filesBelow(sources / "world", ".art");
    recipes.insert(recipes.begin(), {sources / "art/style.art", sources / "art/rigs.art"});
    const Art art(sources / "art", kIconFile, recipes,
                  {"user", "story", "book", "thing", "comment", "reward", "tag", "tip", "prize", "good", "project"});
    const Catalogue catalogue(Path(package) / "res.sqlite");
    // World keeps references, so art and catalogue must outlive it.
    const World world{sources, package + "-world-parts", art, catalogue};

    Builder parts(world.parts);
    addPictures({sources, art}, parts);
    addSkeletons({sources, art}, parts);
    addSpeech(world, parts);
    addBookContents(world, parts);
    int count = parts.run();

    Builder samples(package + "-samples");
    addSamples(world, samples);
    count += samples.run();

    Builder whole(package + "-world");
    // As an argument, addStories runs before addRecords, which needs its result.
    addRecords(world, addStories(world, whole), whole);
    addBooks(world, whole);
    count += whole.run();
    if (count > 0) fmt::print("Ran {} world jobs.\n", count);
}

}  // namespace

// Exit code 2 means a wrong number of arguments, 1 a build that threw.
int main(int count, char** values) {
    if (count != 2) {
        fmt::print(stderr, "usage: story_world_builder PACKAGE\n");
        return 2;
    }
    try {
        build(values[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
