/*
 * Turns recipe files into named pictures and skeletons. Template definitions are taken out of
 * every file first, then the templates are expanded while colours and sheet names are gathered.
 * After that, collect files each entry by its name, and drawing comes last. It goes through draw,
 * which the stock can call back when one recipe uses another's picture. What draw makes is kept,
 * so a recipe may use one that is declared later or in another file.
 */
#include "assets/Art.h"

#include <algorithm>
#include <utility>

#include "assets/recipe/Templates.h"

namespace assets {
namespace {

// Entries that are kept as they stand, for the steps to read.
constexpr std::string_view kStepWords[] = {"copy", "particles", "background", "item", "crowdfunded"};

// `folder` must not end in a slash: parent_path() would then only drop the slash, and the
// catalogue would be looked for inside the folder.
std::vector<Path> packageRecipes(const Path& folder) {
    std::vector<Path> recipes = filesBelow(folder, ".art");
    if (const Path catalogue = folder.parent_path() / "catalogue"; std::filesystem::is_directory(catalogue))
        std::ranges::copy(filesBelow(catalogue, ".art"), std::back_inserter(recipes));
    return recipes;
}

}  // namespace

Art::Art(const Path& folder, const Path& iconFile)
    : Art(folder, iconFile, packageRecipes(folder), {std::begin(kStepWords), std::end(kStepWords)}) {}

// `stepWords` holds views, so the texts behind them must live as long as this object.
Art::Art(const Path& folder, const Path& iconFile, const std::vector<Path>& recipes,
         std::set<std::string_view> stepWords)
    : stock_{folder, Icons(iconFile)}, stepWords_(std::move(stepWords)) {
    stock_.findPicture = [this](const Clause& use) { return draw(use.argument(0, "picture's name"), use); };

    // Templates, colours and sheets hold for all files, so they are gathered first.
    Templates templates;
    std::vector<std::vector<Entry>> files;
    // Origins are relative to the folder two levels up: with `folder` at root/assets/art, messages
    // name assets/art/x.art.
    for (const Path& file : recipes)
        files.push_back(templates.takeDefinitions(
            parseRecipes(readFile(file), file.lexically_relative(folder.parent_path().parent_path()))));
    for (auto& file : files) {
        std::vector<Entry> plain;
        for (const Entry& entry : file) std::ranges::move(templates.expand(entry), std::back_inserter(plain));
        for (const Entry& entry : plain) {
            if (entry[0].word == "color") stock_.palette.define(entry[0]);
            if (entry[0].word == "sheets")
                for (const std::string& name : entry[0].arguments()) sheets_.insert(name);
        }
        file = std::move(plain);
    }
    for (const auto& file : files) collect(file);

    // drawings_ is sorted by name, so order_ supplies the order of declaration. Sketches are
    // skipped here and are drawn only when something uses them.
    for (const std::string& name : order_) {
        const Drawing& drawing = drawings_.at(name);
        const Clause& head = drawing.entry[0];
        if (head.word == "skeleton")
            skeletons_.emplace_back(stock_, drawing.entry);
        else if (head.word == "picture")
            pictures_.push_back({drawing.sheet, draw(name, head)});
    }
}

void Art::collect(const std::vector<Entry>& file) {
    // Starts empty for each file, so a sheet never carries over from the file before.
    std::string sheet;
    for (const Entry& entry : file) {
        const Clause& head = entry[0];
        if (head.word == "sheet") {
            sheet = head.argument(0, "name");
            if (!sheets_.contains(sheet)) head.fail("no \"sheets\" entry lists it");
        } else if (head.word == "loose") {
            sheet.clear();
        } else if (head.word == "picture") {
            const std::string name = head.argument(0, "name");
            if (!name.ends_with(".png")) head.fail("the name must end in .png");
            // A name with a slash is a path in the package and stays loose, even below a "sheet"
            // entry.
            addDrawing(name, name.find('/') == name.npos ? sheet : "", entry);
        } else if (head.word == "skeleton" || head.word == "sketch") {
            addDrawing(head.argument(0, "name"), "", entry);
        } else if (stepWords_.contains(head.word)) {
            others_.push_back(entry);
        } else if (head.word != "color" && head.word != "sheets") {
            head.fail("there is no such entry or template");
        }
    }
}

void Art::addDrawing(const std::string& name, const std::string& sheet, const Entry& entry) {
    // Pictures, sketches and skeletons share one set of names. On a duplicate the map keeps the
    // first, whose origin the message gives.
    const auto [place, isNew] = drawings_.emplace(name, Drawing{sheet, entry});
    if (!isNew) entry[0].fail("the name is taken by " + place->second.entry[0].origin);
    order_.push_back(name);
}

Picture Art::draw(const std::string& name, const Clause& user) {
    const auto found = drawings_.find(name);
    if (found == drawings_.end()) user.fail("there is no such picture");
    Drawing& drawing = found->second;
    // Must come before the test of isStarted: a finished drawing is started too, and only one that
    // is started without a picture is in a circle.
    if (drawing.picture) return *drawing.picture;
    if (std::exchange(drawing.isStarted, true)) user.fail("the picture uses itself");
    const Entry& entry = drawing.entry;
    // A skeleton used as a picture is built here for its setup pose, so it need not be in
    // skeletons_ yet.
    drawing.picture = entry[0].word == "skeleton" ? Skeleton(stock_, entry).pose()
                                                  : Painter::paint(stock_, entry[0], std::span(entry).subspan(1));
    return *drawing.picture;
}

// Gives copies in recipe order. Only words in stepWords_ can be found, as collect keeps no other
// entries in others_.
std::vector<Entry> Art::entries(std::string_view word) const {
    std::vector<Entry> found;
    std::ranges::copy_if(others_, std::back_inserter(found), [&](const Entry& entry) { return entry[0].word == word; });
    return found;
}

}  // namespace assets
