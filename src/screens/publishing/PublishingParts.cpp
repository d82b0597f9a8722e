/*
 * Builds the pieces that the publishing screens are put together from: frame, list well, story
 * rows, file rows and symbol buttons. The functions keep no state: they add nodes to the parent
 * they are given. The rows are laid out from their own width and height, so a row must have its
 * size before it is filled. Measuring and drawing a file's row share one way of making the name,
 * so that the height fits what is drawn.
 */
#include "screens/publishing/PublishingParts.h"

#include "items/StoryCover.h"
#include "model/Prices.h"
#include "model/SubText.h"
#include "model/UserInfo.h"
#include "screens/playback/MediaControls.h"
#include "screens/publishing/MediaUpload.h"
#include "storage/OwnStories.h"
#include "ui/Kit.h"
#include "ui/StoryStatusText.h"

namespace {

constexpr Size kRibbonSize{620, 120};
constexpr float kWellMargin = 14;
constexpr Size kCoverSize{190, 107};
constexpr float kTextLeft = 240;
constexpr float kControlWidth = 130;
constexpr float kPriceWidth = 110;

}  // namespace

void addTitledFrame(Node* panel, Rect box, std::string_view title, std::function<void()> onClose) {
    const auto [width, height] = box.size;
    panel->add(makeNineSlice("publishpanel.png", box.size), box.origin + Vec2{width / 2, height / 2});
    panel->add(makeSprite("publishsprig.png"), box.origin + Vec2{40, height - 36});

    // The ribbon's middle lies 14 below the frame's top edge, so with its height of 120 it stands
    // out 46 above `box`. A screen has to leave that room.
    Node* ribbon = panel->add(makeNineSlice("titlebox.png", kRibbonSize), box.origin + Vec2{width / 2, height - 14});
    ribbon->add(makeLabel(title, kRibbonStyle.fit(430)), ribbon->getCenter() + Vec2{0, 10});
    addCloseButton(panel, box, std::move(onClose));
}

Rect addListWell(Node* parent, Rect box) {
    const auto [width, height] = box.size;
    parent->add(makeNineSlice("publishwell.png", box.size), box.origin + Vec2{width / 2, height / 2});
    // The margin is taken off on all four sides: a well of 740 by 760 gives a list of 712 by 732.
    return {box.origin + Vec2{kWellMargin, kWellMargin}, {width - 2 * kWellMargin, height - 2 * kWellMargin}};
}

void buildStoryRow(Node* row, const Record::StoryInfo& story, bool isChosen) {
    const float middle = row->getCenter().y;
    // In a row 712 wide this leaves 342 for the text, from 240 to 582, and 130 behind it for the
    // control.
    const float textWidth = row->getWidth() - kTextLeft - kControlWidth;
    row->add(makeNineSlice(isChosen ? "publishchosen.png" : "setcellbg.png", {row->getWidth(), kStoryRowHeight - 8}),
             row->getCenter());
    row->add(StoryCover::create(story, kCoverSize), {24 + kCoverSize.width / 2, middle});
    row->add(makeLabel(story.storyName, kBodyStyle.left().fit(textWidth)), {kTextLeft, middle + 26});
    // The status shares its line with the price, so it gives up 110 of the width, even in a row
    // that shows no price: 342 becomes 232.
    row->add(makeLabel(statusText(story), TextStyle{32, statusColor(story)}.left().fit(textWidth - kPriceWidth)),
             {kTextLeft, middle - 30});
    if (!story.isCharge) return;
    row->add(makeLabel(Global::yuanText(story.price), TextStyle{38, Palette::kBrown}.right()),
             {kTextLeft + textWidth, middle - 30});
}

// A name that needs two lines takes them where the row is tall enough; in a lower one it is cut with dots.
namespace {

constexpr TextStyle kFileNameStyle = kBodyStyle.sized(40).left();
constexpr float kFileTextLeft = 120;
constexpr float kFileNameLine = 42;

float fileNameWidth(float rowWidth) {
    return rowWidth - kFileTextLeft - 30;
}

Label* makeFileName(const std::string& name, float rowWidth, bool mayTakeTwoLines) {
    const float width = fileNameWidth(rowWidth);
    if (!mayTakeTwoLines) return makeLabel(Global::getSubText(name, kFileNameStyle.size, width), kFileNameStyle);
    return makeLabel(name, kFileNameStyle.wrap(width).lineHeight(kFileNameLine).fit(width, 2 * kFileNameLine));
}

}  // namespace

float fileRowHeight(const Record::FileInfo& file, float rowWidth) {
    // A trial label that may take two lines tells whether the name needs them. The taller height
    // is also the limit that buildFileRow tests, so both must go on using the same constant.
    return makeFileName(file.name, rowWidth, true)->getLineCount() > 1 ? kTwoLineFileRowHeight : kFileRowHeight;
}

void buildFileRow(Node* row, const Record::FileInfo& file, bool isVideo) {
    const float middle = row->getCenter().y;
    row->add(makeNineSlice("setcellbg.png", {row->getWidth(), row->getHeight() - 8}), row->getCenter());
    row->add(makeSprite(isVideo ? "publishvideo.png" : "publishsound.png"), {64, middle});
    Label* name = makeFileName(file.name, row->getWidth(), row->getHeight() >= kTwoLineFileRowHeight);
    // Under a name of two lines the facts move down by half a line, from 26 to 47 below the
    // middle.
    const float lift = name->getLineCount() > 1 ? kFileNameLine / 2 : 0;
    row->add(name, {kFileTextLeft, middle + 22});

    // The lower bound keeps a tiny file from reading 0.0, and the cast before the division keeps
    // the fraction.
    const double megabytes = std::max(0.1, static_cast<double>(file.size) / kBytesPerMegabyte);
    auto facts = fmt::format("{:.1f}{}", megabytes, Text::megabytesTail);
    // A file that lasts less than a whole second, or whose length its container does not say, shows no length
    // rather than a "0:00" that reads as empty.
    if (file.seconds > 0) facts = fmt::format("{}  ·  {}", minutesAndSeconds(file.seconds), facts);
    row->add(makeLabel(facts, TextStyle{30, Palette::kQuietBrown}.left()), {kFileTextLeft, middle - 26 - lift});
}

Node* addSymbolButton(Node* parent, std::string_view caption, std::string_view picture, std::string_view symbol,
                      Vec2 position, std::function<void()> onTap) {
    auto* button = addButton(parent, caption, picture, position, std::move(onTap));
    button->addSymbol(symbol);
    return button;
}

std::string usedPlacesText() {
    return fmt::format("{} / {}{}", countUsedUploadPlaces(), UserInfo::getInstance()->getMaxUploadStoryNum(),
                       Text::placesUsedTail);
}
