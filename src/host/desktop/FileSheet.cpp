/*
 * Shows one folder at a time as pages of tiles. `enterFolder` reads and sorts the entries, then
 * `showPage` rebuilds everything under `content_` from them. Pressing a tile either enters a
 * folder or hands the file's path to `onChosen`, and the buttons from `addNavigation` lead back
 * into the same two methods. `folder_` has to end with "/" throughout, since names are simply
 * appended to it.
 */
#include "host/desktop/FileSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/files/Files.h"
#include "engine/graphics/Texture.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"

namespace {

namespace fs = std::filesystem;

// Tall enough to cover the ribbon of the screen that asks, rather than leave a slice of its name showing above it.
constexpr Size kPanel{1560, 1000};
constexpr int kColumns = 4;
constexpr int kTilesPerPage = 2 * kColumns;
constexpr Size kTile{336, 254};
// From one tile's place to the next, which leaves gaps of 20. The columns lie at -534, -178, 178
// and 534, evenly about the middle, and the negative height puts the second row below the first,
// at -142.
constexpr Vec2 kPitch{356, -274};
constexpr Vec2 kFirstTile{-534, 132};
constexpr Size kPreview{300, 170};
constexpr Vec2 kPreviewCenter{kTile.width / 2, 153};
constexpr float kPlaceY = 312;
constexpr float kButtonWidth = 260;

// Like the other symbols, it is drawn around its own origin, so that `makeTile` can put each of
// them at `kPreviewCenter`.
Node* makeFolderSymbol() {
    auto* symbol = DrawNode::create();
    symbol->drawRoundedRect({{-80, 0}, {76, 64}}, 14, Sheet::kHoney);
    symbol->drawRoundedRect({{-80, -60}, {160, 106}}, 14, Sheet::kHoney);
    symbol->drawRoundedRect({{-80, -60}, {160, 88}}, 14, {0xFF, 0xD2, 0x6E});
    return symbol;
}

Node* makeSoundSymbol() {
    auto* symbol = DrawNode::create();
    for (const float x : {-14, 50}) {
        symbol->drawDot({x - 17, -38}, 23, Sheet::kBlue);
        symbol->drawSegment({x, -38}, {x, 48}, 6, Sheet::kBlue);
    }
    symbol->drawRoundedRect({{-20, 30}, {76, 28}}, 6, Sheet::kBlue);
    return symbol;
}

Node* makeFilmSymbol() {
    auto* symbol = DrawNode::create();
    symbol->drawRoundedRect({{-84, -60}, {168, 120}}, 14, Sheet::kCoral);
    symbol->drawRoundedRect({{-68, -28}, {136, 56}}, 8, kWhite);
    // Gives five holes in each row, at -68, -38, -8, 22 and 52. The last ends at 68, level with
    // the white window.
    for (float x = -68; x < 60; x += 30)
        for (const float y : {-51, 37}) symbol->drawRoundedRect({{x, y}, {16, 14}}, 3, kWhite);
    return symbol;
}

// Only the small copy is kept, and it is made when the tile is first drawn.
Node* makePreview(const std::string& path, Size pixels) {
    // The smaller ratio makes both sides fit: 1200 x 400 gets 0.25 and becomes 300 x 100. Small
    // pictures grow, so 100 x 50 becomes 300 x 150.
    const float scale = std::min(kPreview.width / pixels.width, kPreview.height / pixels.height);
    const int width = std::max(1, int(pixels.width * scale));
    const int height = std::max(1, int(pixels.height * scale));
    // Runs later, so it holds copies of the path and the size. If the file can't be decoded, an
    // image of the promised size takes its place.
    auto* texture = Texture::create({width, height}, [=] {
        const auto picture = Image::decode(Files::read(path));
        return picture.isEmpty() ? Image(width, height) : picture.resized(width, height);
    });
    texture->decodeAhead();
    return Sprite::createWithTexture(texture);
}

Node* makeFileSymbol(const std::string& path) {
    const auto extension = Files::extension(path);
    if (extension == ".mp3") return makeSoundSymbol();
    if (extension == ".mp4") return makeFilmSymbol();
    const auto pixels = Image::measure(path);
    // A picture whose size can't be read gets an empty node, and its tile still shows the name.
    return pixels ? makePreview(path, *pixels) : Node::create();
}

}  // namespace

// The base class is constructed first, so it has read the title before the request is moved away.
FileSheet::FileSheet(Request request)
    : Sheet(request.title, kPanel), request_(std::move(request)), content_(getPanel()->add(Node::create())) {
    content_->addTouchListener({.onWheel = [this](Vec2, float notches) {
        // Turning the wheel down leads to the next page, up to the previous one. `showPage` clamps
        // the number, so neither end needs a check here.
        showPage(page_ + (notches < 0) - (notches > 0));
        return true;
    }});
    enterFolder(request_.firstFolder);
}

void FileSheet::enterFolder(const std::string& folder) {
    folder_ = folder;
    entries_.clear();
    std::error_code error, ignored;
    // The error codes keep the file system from throwing. A folder that can't be read gives no
    // entries, or those found before the error.
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry); entry.increment(error)) {
        const std::string name = entry->path().filename();
        const bool isWanted =
            entry->is_regular_file(ignored) && std::ranges::count(request_.extensions, Files::extension(name)) > 0;
        // Only folders and wanted files get this far, so what is not wanted is a folder. That
        // holds for a folder called "a.png" too, because it is no regular file.
        if (!name.starts_with('.') && (isWanted || entry->is_directory(ignored))) entries_.push_back({name, !isWanted});
    }
    // Folders come first, and then case does not count: "apple" stands before "Banana".
    std::ranges::sort(entries_, [](const Entry& first, const Entry& second) {
        if (first.isFolder != second.isFolder) return first.isFolder;
        return strcasecmp(first.name.c_str(), second.name.c_str()) < 0;
    });
    showPage(0);
}

void FileSheet::showPage(int page) {
    page_ = std::clamp(page, 0, getPageCount() - 1);
    content_->removeAllChildren();
    // Below the top folder the path is shortened: with "/home/u/" on top, "/home/u/Music/" reads
    // "Home/Music/".
    const auto place =
        folder_.starts_with(request_.topFolder) ? "Home/" + folder_.substr(request_.topFolder.size()) : folder_;
    content_->add(makeLine(place, 34, kBrown, kPanel.width * 0.8f), {0, kPlaceY});
    if (entries_.empty())
        content_->add(makeLine("There is nothing to choose in this folder.", 44, kBrown, kPanel.width));

    auto* menu = addMenu(content_);
    // The last page may be partly filled: of 11 entries, page 1 shows those with the indexes 8 to
    // 10.
    for (int slot = 0; slot < kTilesPerPage && page_ * kTilesPerPage + slot < std::ssize(entries_); ++slot) {
        const Entry& entry = entries_[page_ * kTilesPerPage + slot];
        // Copies what it needs, because `enterFolder` clears the entries that `entry` refers to.
        const auto open = [this, isFolder = entry.isFolder, path = folder_ + entry.name] {
            isFolder ? enterFolder(path + "/") : answer([&] { request_.onChosen(path); });
        };
        // Slot 5 is in column 1 of row 1, so it lies at -178, -142.
        menu->add(MenuItem::create(makeTile(entry), open),
                  kFirstTile + Vec2{slot % kColumns * kPitch.x, slot / kColumns * kPitch.y});
    }
    addNavigation(menu);
}

Node* FileSheet::makeTile(const Entry& entry) const {
    auto* tile = DrawNode::create();
    tile->setContentSize(kTile);
    tile->drawRoundedRect({{}, kTile}, 28, kWhite);
    tile->drawRoundedBorder({{}, kTile}, 28, 3, kHoney);
    tile->add(entry.isFolder ? makeFolderSymbol() : makeFileSymbol(folder_ + entry.name), kPreviewCenter);
    tile->add(makeLine(entry.name, 32, kBrown, kPreview.width), {kTile.width / 2, 38});
    return tile;
}

void FileSheet::addNavigation(Menu* menu) {
    const auto place = [&](float x, const Choice& choice) { addButton(menu, choice, {x, getFootY()}, kButtonWidth); };
    // The first `parent_path` only takes off the closing slash, the second goes up, and the empty
    // part puts the slash back: "/home/u/Music/" becomes "/home/u/".
    const auto goUp = [this] { enterFolder(fs::path(folder_).parent_path().parent_path() / ""); };
    // The check for "/" ends the way up when the first folder was not inside the top folder.
    if (folder_ != request_.topFolder && folder_ != "/") place(-572, {"Folder up", kOther, goUp});
    if (page_ > 0) place(-220, {"Previous", kOther, [this] { showPage(page_ - 1); }});
    if (page_ + 1 < getPageCount()) place(220, {"Next", kOther, [this] { showPage(page_ + 1); }});
    place(572, {"Cancel", kCancel, [this] { answer(onCancel); }});
    if (getPageCount() > 1)
        content_->add(makeLine(fmt::format("{} / {}", page_ + 1, getPageCount()), 36, kBrown, 170), {0, getFootY()});
}

int FileSheet::getPageCount() const {
    // Rounds up, so 8 entries need one page and 9 need two. An empty folder still has one, which
    // `showPage` relies on when it clamps.
    return std::max(1, (static_cast<int>(entries_.size()) + kTilesPerPage - 1) / kTilesPerPage);
}
