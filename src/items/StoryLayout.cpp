#include "items/StoryLayout.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/TextBreaks.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/EditBox.h"
#include "model/AppConstants.h"
#include "model/Strings.h"

namespace {

constexpr int kFirstCaptionId = 10001;
// The number of fields alone tells what a record is.
constexpr std::size_t kCaptionFields = 4;
constexpr std::size_t kItemFields = 5;
constexpr std::size_t kAnimatedItemFields = 6;
// Far beyond any real story, and small enough to be summed and to be held exactly by a float.
constexpr int kLargestNumber = 10'000'000;
// Each bound is several times what a child makes: the benchmark's crowded story has 600 items in 15 KB, and a story
// has a caption box for each of its few pages. Past them a layout can only come from someone who means harm, and would
// cost seconds and gigabytes to build.
constexpr std::size_t kLongestLayout = 64 << 10;
constexpr std::size_t kMostItems = 2'000;
constexpr std::size_t kMostCaptions = 100;
constexpr std::string_view kCut = "...";

// Empty unless each of the fields is a number, and nothing else.
std::optional<std::vector<int>> parseNumbers(std::span<const std::string> fields) {
    std::vector<int> numbers;
    for (const auto& field : fields) {
        int number = 0;
        const char* last = field.data() + field.size();
        const auto [end, error] = std::from_chars(field.data(), last, number);
        if (error != std::errc{} || end != last || number < -kLargestNumber || number > kLargestNumber) return {};
        numbers.push_back(number);
    }
    return numbers;
}

std::string formatPoint(Vec2 point) {
    return fmt::format("{},{}", static_cast<int>(point.x), static_cast<int>(point.y));
}

std::string formatItem(const Item& item) {
    // As a float, a loaded 0.29 lies a hair below 29 percent, and would lose one with every save.
    const int trimPercent = static_cast<int>(item.getItemTrim() * 100 + 0.001f);
    auto record = fmt::format("{},{},{},{}", item.getItemId(), formatPoint(item.getLandPos()), item.getLocalZOrder(),
                              trimPercent);
    // A stand-in has no animations, but must not lose the one that was chosen.
    const bool hasAnimation = item.isNeedChooseAnimation() || item.getChooseAnimationName() != Item::kDefaultAnimation;
    return hasAnimation ? record + "," + item.getChooseAnimationName() : record;
}

// Both separators are swapped for look-alikes.
std::string captionOf(const Node& box) {
    const auto* field = box.getChildByTag<EditBox>(StoryLayout::kCaptionFieldTag);
    if (!box.isVisible() || !field) return {};
    return Global::replaceAll(Global::replaceAll(Global::simplified(field->getText()), ",", "."), "/", "／");
}

// The player draws a caption as one line, as long as it is. The limit counts as a caption box does, and a cut keeps
// emoji sequences whole.
std::string boundedCaption(const std::string& text) {
    constexpr int kColumns = 2 * StoryLayout::kCaptionMaxLength;
    const auto characters = decodeUtf8(text);
    if (columnsOf(characters) <= kColumns) return text;
    const std::size_t kept = lengthWithin(characters, kColumns - static_cast<int>(kCut.size()));
    return encodeUtf8(std::u32string_view(characters).substr(0, kept)) + std::string(kCut);
}

}  // namespace

StoryLayout StoryLayout::parse(std::string_view text) {
    StoryLayout layout;
    if (text.size() > kLongestLayout) {
        Log::error("a layout of {} bytes is not read", text.size());
        return layout;
    }
    for (const auto& record : Global::strSeparateToVector(text, "/")) {
        const auto fields = Global::strSeparateToVector(record, ",");
        if (fields.size() < kCaptionFields || fields.size() > kAnimatedItemFields) continue;
        const bool isCaption = fields.size() == kCaptionFields;
        const auto parsed = parseNumbers(std::span(fields).first(isCaption ? kCaptionFields - 1 : kItemFields));
        if (!parsed) continue;
        const auto& numbers = *parsed;
        const Vec2 position{numbers[1], numbers[2]};
        if (isCaption && layout.captions.size() < kMostCaptions) {
            layout.captions.push_back({numbers[0] - kFirstCaptionId, position, boundedCaption(fields.back())});
        } else if (!isCaption && layout.items.size() < kMostItems) {
            layout.items.push_back({numbers[0], position, numbers[3], numbers[4],
                                    fields.size() == kAnimatedItemFields ? fields.back() : ""});
        }
    }
    return layout;
}

std::string Global::getStoryInfo(const ItemList& items, const std::vector<Strong<Node>>& captionBoxes) {
    std::vector<std::string> records;
    for (const Item* item : items) records.push_back(formatItem(*item));
    int captionId = kFirstCaptionId;
    for (const Node* box : captionBoxes) {
        if (const auto caption = captionOf(*box); !caption.empty())
            records.push_back(fmt::format("{},{},{}", captionId, formatPoint(box->getPosition()), caption));
        ++captionId;
    }
    return fmt::format("{}", fmt::join(records, "/"));
}

int Global::getStoryDesignResolution() {
    return kWinSize.width == AppConstants::kStoryResolutions[1].width ? 1 : 0;
}

Vec2 Global::getItemPosByDesignResolution(Vec2 position, int designResolution) {
    using AppConstants::kStoryResolutions;
    const int current = getStoryDesignResolution();
    if (designResolution == current || designResolution < 0 || designResolution >= std::ssize(kStoryResolutions))
        return position;
    const Size from = kStoryResolutions[designResolution];
    const Size to = kStoryResolutions[current];
    return {position.x * to.width / from.width, position.y * to.height / from.height};
}
