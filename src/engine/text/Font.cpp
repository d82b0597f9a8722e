#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/text/EmojiSet.h"
#include "engine/text/TextBreaks.h"
#include "engine/text/TextLayout.h"

namespace {

// SDL_ttf measures in whole pixels, so measures are taken at a size where that does not matter.
constexpr int kMeasuringSize = 2048;
// It also takes whole points only; at this resolution a point is an eighth of a pixel.
constexpr int kPointsPerPixel = 8;
constexpr unsigned kDotsPerInch = 72 / kPointsPerPixel;
constexpr std::size_t kGlyphBudgetBytes = 8 << 20;
constexpr char32_t kFirstWideCharacter = 0x2E80;

// They shape the characters around them, which no font here does, so they are not drawn as a box either.
bool isInvisible(char32_t character) {
    constexpr char32_t kZeroWidthJoiner = 0x200D;
    return character == kZeroWidthJoiner || (character >= 0xFE00 && character <= 0xFE0F) ||
           (character >= 0xE0100 && character <= 0xE01EF);
}

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face openFace(const std::string& path) {
    [[maybe_unused]] static const int started = TTF_Init();
    Face face(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
    if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

Font::Glyph rasterise(TTF_Font* face, char32_t character, int outlineWidth) {
    int minX = 0;
    int maxY = 0;
    TTF_SetFontOutline(face, 0);
    TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // SDL_ttf draws a whole line, and moves the pen in for whatever sticks out of it.
    const int left = std::min(minX, 0) - outlineWidth;
    const int top = -std::max(TTF_FontAscent(face), maxY) - outlineWidth;

    TTF_SetFontOutline(face, outlineWidth);
    // The palette of a shaded surface runs from the background to the text, so an index is a coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};

    Font::Glyph glyph{left, top, surface->w, surface->h};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + surface->w);
    }
    return glyph;
}

}  // namespace

struct Font::Faces {
    Face measuring;
    Face drawing;
};

Font& Font::get(std::string_view file) {
    // By full path, because an update or another package can put a different font under a name.
    static auto& fonts = *new std::map<std::string, std::unique_ptr<Font>>;
    const std::string path = Files::fullPath(file);
    auto& font = fonts[path.empty() ? std::string(file) : path];
    if (font) return *font;
    font.reset(new Font(file));
    // Without the fallback in the package, a font draws what it has by itself.
    if (file != kFallbackFile && Files::exists(kFallbackFile)) font->fallback_ = &get(kFallbackFile);
    return *font;
}

bool Font::provides(char32_t character) const {
    return faces_ && TTF_GlyphIsProvided32(faces_->measuring.get(), character);
}

Font& Font::drawerOf(char32_t character) {
    // A damaged font draws nothing, as a missing one does.
    if (!fallback_ || !faces_ || character < U' ' || provides(character) || !fallback_->provides(character))
        return *this;
    return *fallback_;
}

Font::Font(std::string_view file) {
    const std::string path = Files::fullPath(file);
    if (path.empty()) {
        Log::missingAsset("font", file);
        return;
    }
    Faces faces{openFace(path), openFace(path)};
    if (!faces.measuring || !faces.drawing) {
        Log::error("the font {} is damaged", file);
        return;
    }
    ascent_ = static_cast<float>(TTF_FontAscent(faces.measuring.get())) / kMeasuringSize;
    height_ = static_cast<float>(TTF_FontHeight(faces.measuring.get())) / kMeasuringSize;
    faces_ = std::make_unique<Faces>(std::move(faces));
}

float Font::getLineHeight(float size) const {
    return std::round(height_ * size);
}

float Font::getAdvance(char32_t character, float size) {
    if (character == U'\t') character = U' ';
    if (character < U' ' || isInvisible(character)) return 0;
    const auto [entry, isNew] = advances_.try_emplace(character, character < kFirstWideCharacter ? 0.5f : 1.0f);
    if (!isNew) return entry->second * size;
    const Faces* faces = drawerOf(character).faces_.get();
    int advance = 0;
    if (faces &&
        TTF_GlyphMetrics32(faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    return entry->second * size;
}

float Font::measure(std::string_view text, float size) {
    return measure(decodeUtf8(text), size);
}

float Font::measure(std::u32string_view characters, float size) {
    const auto bounds = clusterBounds(characters);
    float width = 0;
    for (std::size_t index = 0; index + 1 < bounds.size(); ++index)
        width += measureCluster(characters.substr(bounds[index], bounds[index + 1] - bounds[index]), size);
    return width;
}

float Font::measureCluster(std::u32string_view cluster, float size) {
    float width = 0;
    for (const auto& [characters, picture] : EmojiSet::partsOf(cluster)) {
        if (!picture.empty()) {
            width += EmojiSet::kAdvance * size;
            continue;
        }
        for (const char32_t character : characters) width += getAdvance(character, size);
    }
    return width;
}

std::shared_ptr<const Font::Glyph> Font::getGlyph(char32_t character, float pixelSize, int outlineWidth) {
    if (glyphBytes_ > kGlyphBudgetBytes) {
        glyphs_.clear();
        glyphBytes_ = 0;
    }
    const int points = static_cast<int>(std::lround(pixelSize * kPointsPerPixel));
    auto& glyph = glyphs_[{character, points, outlineWidth}];
    if (glyph) return glyph;

    const Faces* faces = drawerOf(character).faces_.get();
    const bool hasInk = faces && character > U' ' && !isInvisible(character) && pixelSize >= 1 &&
                        TTF_SetFontSizeDPI(faces->drawing.get(), points, kDotsPerInch, kDotsPerInch) == 0;
    glyph = std::make_shared<const Glyph>(hasInk ? rasterise(faces->drawing.get(), character, outlineWidth) : Glyph{});
    glyphBytes_ += glyph->coverage.size();
    return glyph;
}
