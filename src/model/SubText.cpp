/*
 * Measures the whole text and, if it is too wide, grows a prefix character by character while it
 * still fits with the dots.
 */
#include "model/SubText.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "model/AppConstants.h"
#include "model/Strings.h"

std::string Global::getSubText(const std::string& text, float fontSize, float maxWidth, bool* isCut) {
    constexpr char kEllipsis[] = "...";
    const auto fits = [&](const std::string& line) {
        return Font::get(AppConstants::kFont).measure(line, fontSize) <= maxWidth;
    };

    const bool isWhole = fits(text);
    if (isCut) *isCut = !isWhole;
    if (isWhole) return text;

    std::size_t kept = 0;
    while (kept < text.size()) {
        // At least one byte is taken, so a stray byte cannot stall the loop.
        const auto next = kept + std::max<std::size_t>(utf8CharacterSize(text[kept]), 1);
        if (!fits(text.substr(0, next) + kEllipsis)) break;
        kept = next;
    }
    return text.substr(0, kept) + kEllipsis;
}
