/*
 * Decides which parts of a grapheme cluster are drawn as colour pictures, and loads those
 * pictures. partsOf asks pictureOf for the cluster as a whole, and only when that fails splits it
 * at its joiners. The file name found there is later handed to picture, which decodes it at one
 * pixel size. Both lookups keep their answers for the life of the process; only the one in picture
 * is locked.
 */
#include "engine/text/EmojiSet.h"

#include <fmt/format.h>
#include <unicode/uchar.h>

#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/files/Files.h"
#include "engine/graphics/Image.h"

namespace {

constexpr std::string_view kFolder = "emoji/";
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;

bool isSelector(char32_t character) {
    return character == kTextSelector || character == kEmojiSelector;
}

// The picture of a whole sequence, or empty. A lone character that is text by default, such as a digit or "©", stays
// text unless the selector asks for its emoji.
std::string pictureOf(std::u32string_view characters) {
    // A file that is not found is remembered too, as an empty string, so the package is searched
    // once per sequence. There is no lock, which is why partsOf must stay on the main thread.
    static auto& known = *new std::unordered_map<std::u32string, std::string>;
    const auto [entry, isNew] = known.try_emplace(std::u32string(characters));
    if (!isNew) return entry->second;

    std::string name;
    int codePoints = 0;
    bool asksForEmoji = false;
    bool asksForText = false;
    for (const char32_t character : characters) {
        asksForEmoji |= character == kEmojiSelector;
        asksForText |= character == kTextSelector;
        if (isSelector(character)) continue;
        // Selectors are left out of the name: U+2764 U+FE0F gives "emoji/2764.png", and a flag of
        // two code points gives the two joined by "-".
        name += fmt::format("{}{:x}", codePoints++ == 0 ? "" : "-", static_cast<std::uint32_t>(character));
    }
    // More than one code point need not be an emoji, as with a letter and its accent; then the
    // missing file decides.
    const bool isEmoji = codePoints > 1 || asksForEmoji ||
                         (!asksForText && codePoints == 1 &&
                          u_hasBinaryProperty(static_cast<UChar32>(characters.front()), UCHAR_EMOJI_PRESENTATION));
    const std::string file = fmt::format("{}{}.png", kFolder, name);
    if (isEmoji && Files::exists(file)) entry->second = file;
    return entry->second;
}

}  // namespace

std::vector<EmojiSet::Part> EmojiSet::partsOf(std::u32string_view cluster) {
    // Ordinary letters leave here, before any string is built or looked up.
    if (cluster.size() == 1 && cluster.front() < 0x2000) return {{cluster, {}}};
    if (std::string whole = pictureOf(cluster); !whole.empty()) return {{cluster, std::move(whole)}};
    if (cluster.find(kJoiner) == cluster.npos) return {{cluster, {}}};
    std::vector<Part> parts;
    // At the last piece `end` is the size, so `start` passes it and the loop ends. Joiners go into
    // no part, and the parts are views into the caller's text.
    for (std::size_t start = 0; start <= cluster.size();) {
        const std::size_t end = std::min(cluster.find(kJoiner, start), cluster.size());
        const auto piece = cluster.substr(start, end - start);
        if (!piece.empty()) parts.push_back({piece, pictureOf(piece)});
        start = end + 1;
    }
    return parts;
}

std::shared_ptr<const Image> EmojiSet::picture(const std::string& file, int side) {
    static std::mutex guard;
    static auto& pictures = *new std::map<std::pair<std::string, int>, std::shared_ptr<const Image>>;
    // Held through decoding, so a second thread that asks for the same picture waits for it
    // instead of decoding it again.
    const std::scoped_lock lock(guard);
    auto& picture = pictures[{file, side}];
    if (!picture) {
        const Image whole = Image::load(file);
        // A failed load is stored as an empty image, so the pointer is set and the file is not
        // tried again.
        picture = std::make_shared<const Image>(
            whole.isEmpty() || whole.getWidth() == side ? whole : whole.resized(side, side));
    }
    return picture;
}
