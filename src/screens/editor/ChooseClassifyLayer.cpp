#include "screens/editor/ChooseClassifyLayer.h"

#include <fmt/format.h>

#include "engine/text/Font.h"
#include "model/AppConstants.h"
#include "model/SubText.h"
#include "protocol/NetworkUtil.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr int kMaxTags = 5;
constexpr int kColumns = 3;
constexpr Size kFrameSize{1160, 720};
constexpr Size kSlotSize{350, 116};
constexpr Size kListSize{kColumns * kSlotSize.width, 430};
// A tag's words stand between the right of its tick (x -88 from its middle) and its inner end (x 148).
constexpr float kTagTextSize = 32;
constexpr float kTagTextWidth = 204;
constexpr float kTagTextX = 30;

bool holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

const Record::StoryTagInfo* findTag(const ChooseClassifyLayer::TagList& tags, int id) {
    const auto tag = std::ranges::find(tags, id, &Record::StoryTagInfo::id);
    return tag == tags.end() ? nullptr : &*tag;
}

}  // namespace

REGISTER_SCREEN(ChooseClassifyLayer,
                {.open = [] { showLayer(ChooseClassifyLayer::create({22}, [](const auto&, const auto&) {})); }});

std::string ChooseClassifyLayer::getClassifyStr(const std::vector<int>& tagIds, const TagList& tags, float width) {
    std::vector<std::string_view> names;
    for (const int id : tagIds)
        if (const auto* tag = findTag(tags, id)) names.push_back(tag->name);
    const std::string all = fmt::format("{}", fmt::join(names, ", "));
    constexpr std::string_view kEllipsis = "...";
    const auto fits = [width](const std::string& line) {
        return Font::get(AppConstants::kFont).measure(line, kBodyStyle.size) <= width;
    };
    if (fits(all)) return all;
    // Whole names only, and the dots after the last that fits.
    for (std::size_t kept = names.size() - 1; kept > 0; --kept) {
        const std::string line = fmt::format("{}{}", fmt::join(names.begin(), names.begin() + kept, ", "), kEllipsis);
        if (fits(line)) return line;
    }
    // The first name alone with the dots is too long: it is cut, and so is nothing else.
    return Global::getSubText(all, kBodyStyle.size, width);
}

ChooseClassifyLayer::ChooseClassifyLayer(std::vector<int> chosenTagIds, OnChosen onChosen)
    : PanelLayer(Backdrop::Shade), chosenTagIds_(std::move(chosenTagIds)), onChosen_(std::move(onChosen)) {
    auto* frame = panel_->add(makeNineSlice("universalbg.png", kFrameSize), kWinCenter);
    const float middle = kFrameSize.width / 2;
    auto* ribbon = frame->add(makeSprite("titlebox.png"), {middle, kFrameSize.height - 20});
    ribbon->add(makeLabel(Text::chooseTagsTitle, kRibbonStyle.sized(52).fit(330)), ribbon->getCenter() + Vec2{0, 12});

    const auto countRows = [this] { return static_cast<int>(tags_.size() + kColumns - 1) / kColumns; };
    list_ =
        ListView::create(kListSize, kSlotSize.height, countRows, std::bind_front(&ChooseClassifyLayer::buildRow, this));
    frame->add(list_, {middle - kListSize.width / 2, 175});
    statusLabel_ = frame->add(makeLabel(Text::tagsLoading, kBodyStyle.colored(Palette::kSoftBrown)), {middle, 390});
    countLabel_ = frame->add(makeLabel("", kBodyStyle.right()), {kFrameSize.width - 80, 105});
    showCount();

    addButton(frame, Text::ok, "surebtn01.png", {middle, 100}, [this] { confirm(); });
    addCloseButton(frame, [this] { close(); });
    NetworkUtil::getInstance()->getClassifyList();
}

void ChooseClassifyLayer::getClassifyListSuccess(TagList tags) {
    tags_ = std::move(tags);
    statusLabel_->setString(tags_.empty() ? Text::nothingFound.str() : "");
    // A tag that is no longer offered could not be unticked, and would use up one of the five.
    if (!tags_.empty()) std::erase_if(chosenTagIds_, [this](int id) { return !findTag(tags_, id); });
    list_->reloadData();
    showCount();
}

void ChooseClassifyLayer::getClassifyListFail() {
    if (tags_.empty()) statusLabel_->setString(Text::loadFailed);
}

void ChooseClassifyLayer::buildRow(Node* row, int index) {
    Menu* menu = row->add(MyMenu::create());
    for (int column = 0; column < kColumns && index * kColumns + column < std::ssize(tags_); ++column) {
        const auto& tag = tags_[index * kColumns + column];
        const bool isChosen = holds(chosenTagIds_, tag.id);
        auto* label = makeSprite(isChosen ? "tagchosen.png" : "tagfree.png");
        // One size for every tag, at which the longest of ours fits whole between the tick and the tag's end, with
        // as much room before it as after it.
        label->add(makeLabel(tag.name, kBodyStyle.sized(kTagTextSize).fit(kTagTextWidth)),
                   label->getCenter() + Vec2{kTagTextX, 2});
        addButton(menu, MyButton::createWithNode(label), {(column + 0.5f) * kSlotSize.width, kSlotSize.height / 2},
                  [this, id = tag.id] { toggleTag(id); });
    }
}

void ChooseClassifyLayer::toggleTag(int tagId) {
    if (std::erase(chosenTagIds_, tagId) == 0) {
        if (std::ssize(chosenTagIds_) >= kMaxTags) return Global::showInfo(Text::tooManyTags);
        chosenTagIds_.push_back(tagId);
    }
    list_->reloadKeepingPlace();
    showCount();
}

void ChooseClassifyLayer::showCount() {
    countLabel_->setString(
        fmt::format("{}{}{}{}", chosenTagIds_.size(), Text::tagsPickedOfTail, kMaxTags, Text::tagsPickedTail));
}

void ChooseClassifyLayer::confirm() {
    close();
    onChosen_(chosenTagIds_, tags_);
}
