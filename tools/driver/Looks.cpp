#include "driver/Looks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <map>
#include <optional>

#include "driver/Finder.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/GlContext.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/ClipBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "ui/GuideLayer.h"
#include "ui/RollingLabel.h"
#include "ui/ScreenRegistry.h"

namespace Looks {
namespace {

// A pixel belongs to what is hidden when hiding it changes a channel by more than this: faint text counts too.
constexpr int kChanged = 4;
// And it is plainly seen there from this change on.
constexpr int kSeen = 24;
// A label drawn alone in white over black shows where a channel is above this.
constexpr int kInked = 40;
// Fewer pixels than this of a cut, an overlap or a text are too few to see.
constexpr int kFewestPixels = 12;
// A cut of this share of a label or less is an edge's anti-aliasing; of more than 1 less this, the label is scrolled
// or slid away as a whole.
constexpr double kSliver = 0.03;
// The share of a text's pixels that may be fainter than the limit: the edges of a few letters over a busier picture.
constexpr double kFaintShare = 0.25;
// An outline counts as a second tone of the letters from this share of their pixels on.
constexpr double kSecondToneShare = 0.15;
constexpr float kLargeTextPixels = 36;
// Letters smaller than this are a picture's detail, such as the title on a story's cover in small.
constexpr float kSmallestReadPixels = 12;
// So many letters a line make a column, though an icon's one or two letters may stand so.
constexpr int kStackedLetters = 3;

const int kWidth = static_cast<int>(kWinSize.width);
const int kHeight = static_cast<int>(kWinSize.height);

// Whole pixels, counted from the window's top left, rows downwards as in an image.
struct Pixels {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Pixels&) const = default;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(int column, int row) const { return column >= x && column < right() && row >= y && row < bottom(); }
    Pixels within(const Pixels& other) const {
        const int left = std::max(x, other.x), top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }
    Pixels grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    // Window coordinates, y upwards.
    Rect toRect() const { return {{static_cast<float>(x), static_cast<float>(kHeight - bottom())}, {width, height}}; }
};

const Pixels kWindow{0, 0, kWidth, kHeight};

Pixels pixelsOf(const Rect& box) {
    const int left = static_cast<int>(std::floor(box.minX()));
    const int top = static_cast<int>(std::floor(kHeight - box.maxY()));
    return {left, top, static_cast<int>(std::ceil(box.maxX())) - left,
            static_cast<int>(std::ceil(kHeight - box.minY())) - top};
}

// For each pixel of an area, how strongly it belongs to a node: 0 not at all.
struct Mask {
    Pixels area;
    std::vector<std::uint8_t> strength;
    int count = 0;

    std::uint8_t at(int column, int row) const {
        if (!area.contains(column, row)) return 0;
        return strength[static_cast<std::size_t>((row - area.y) * area.width + column - area.x)];
    }
    // The smallest box of the pixels of at least `least` strength; empty for none.
    Pixels bounds(int least = 1) const {
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (int row = 0; row < area.height; ++row)
            for (int column = 0; column < area.width; ++column)
                if (strength[static_cast<std::size_t>(row * area.width + column)] >= least) {
                    left = std::min(left, column), right = std::max(right, column);
                    top = std::min(top, row), bottom = std::max(bottom, row);
                }
        if (left > right) return {};
        return {area.x + left, area.y + top, right - left + 1, bottom - top + 1};
    }
};

int channelChange(const std::uint8_t* one, const std::uint8_t* other) {
    int change = 0;
    for (int channel = 0; channel < 3; ++channel) change = std::max(change, std::abs(one[channel] - other[channel]));
    return change;
}

double luminance(const std::uint8_t* pixel) {
    const auto linear = [](std::uint8_t value) {
        const double share = value / 255.0;
        return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel[0]) + 0.7152 * linear(pixel[1]) + 0.0722 * linear(pixel[2]);
}

// The frame as drawn, and what each label and button adds to it.
class Frame {
public:
    bool isEmpty() const { return !GlContext::ensure(); }

    // The frame's pixels that change when the node is hidden, and the frame with and without it, in its box on the
    // window. Both are drawn for that box alone, since a part of the window is not always drawn to the same pixels as
    // the whole.
    struct Shown {
        Mask mask;
        Image with;
        Image without;
    };
    const Shown& shown(Node& node) {
        const auto known = shown_.find(&node);
        if (known != shown_.end()) return known->second;
        Shown result;
        const Pixels area = pixelsOf(node.getWorldBox()).grown(margin(node)).within(kWindow);
        result.mask.area = area;
        if (!area.isEmpty()) {
            result.with = Capture::screen(1, area.toRect());
            node.setVisible(false);
            result.without = Capture::screen(1, area.toRect());
            node.setVisible(true);
        }
        if (!result.with.isEmpty() && !result.without.isEmpty()) {
            result.mask.strength.resize(static_cast<std::size_t>(area.width) * area.height);
            for (int row = 0; row < area.height; ++row)
                for (int column = 0; column < area.width; ++column) {
                    const int change = channelChange(result.with.row(row) + column * Image::kBytesPerPixel,
                                                     result.without.row(row) + column * Image::kBytesPerPixel);
                    if (change <= kChanged) continue;
                    result.mask.strength[static_cast<std::size_t>(row * area.width + column)] =
                        static_cast<std::uint8_t>(change);
                    ++result.mask.count;
                }
        }
        return shown_.emplace(&node, std::move(result)).first->second;
    }

    // What the node changes in the frame while the nodes drawn after it are hidden: its letters as they would show
    // with nothing laid over them.
    Mask uncovered(Node& node, const std::vector<Node*>& later) {
        Mask mask;
        mask.area = pixelsOf(node.getWorldBox()).grown(margin(node)).within(kWindow);
        if (mask.area.isEmpty()) return mask;
        std::vector<Node*> hidden;
        for (Node* over : later)
            if (over->isVisible()) over->setVisible(false), hidden.push_back(over);
        const Image with = Capture::screen(1, mask.area.toRect());
        node.setVisible(false);
        const Image without = Capture::screen(1, mask.area.toRect());
        node.setVisible(true);
        for (Node* over : hidden) over->setVisible(true);
        if (with.isEmpty() || without.isEmpty()) return mask;
        mask.strength.resize(static_cast<std::size_t>(mask.area.width) * mask.area.height);
        for (int row = 0; row < mask.area.height; ++row)
            for (int column = 0; column < mask.area.width; ++column) {
                const int change = channelChange(with.row(row) + column * Image::kBytesPerPixel,
                                                 without.row(row) + column * Image::kBytesPerPixel);
                if (change <= kChanged) continue;
                mask.strength[static_cast<std::size_t>(row * mask.area.width + column)] =
                    static_cast<std::uint8_t>(change);
                ++mask.count;
            }
        return mask;
    }

    // The label's own letters where they would stand, with no clipping, cover or window's edge.
    const Mask& inked(Label& label) {
        const auto known = inked_.find(&label);
        if (known != inked_.end()) return known->second;
        Mask mask;
        mask.area = pixelsOf(label.getWorldBox()).grown(margin(label));
        // Drawn alone over black, in white, so that dark letters show as well as light ones.
        const Color color = label.getTextColor();
        label.setTextColor(kWhite);
        const Image own = Capture::node(label, 1, mask.area.toRect());
        label.setTextColor(color);
        if (!own.isEmpty()) {
            mask.strength.resize(static_cast<std::size_t>(mask.area.width) * mask.area.height);
            for (int row = 0; row < mask.area.height; ++row)
                for (int column = 0; column < mask.area.width; ++column) {
                    const std::uint8_t* pixel = own.row(row) + column * Image::kBytesPerPixel;
                    const int light = std::max({pixel[0], pixel[1], pixel[2]});
                    if (light <= kInked) continue;
                    mask.strength[static_cast<std::size_t>(row * mask.area.width + column)] =
                        static_cast<std::uint8_t>(light);
                    ++mask.count;
                }
        }
        return inked_.emplace(&label, std::move(mask)).first->second;
    }

private:
    // Letters reach beyond the box of their lines, and an outline further.
    static int margin(Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        return label ? static_cast<int>(std::ceil(label->getFontSize() * scaleOf(node) / 2)) + 2 : 2;
    }

public:
    static float scaleOf(const Node& node) {
        const Transform toWorld = node.getNodeToWorld();
        return std::max(toWorld.xAxis.length(), toWorld.yAxis.length());
    }

private:
    std::map<Node*, Shown> shown_;
    std::map<Label*, Mask> inked_;
};

bool isStill(const Node& node) {
    for (const Node* above = &node; above; above = above->getParent()) {
        if (above->hasActions()) return false;
        if (const auto* list = dynamic_cast<const ScrollView*>(above); list && list->isDragging()) return false;
    }
    return true;
}

bool isBelow(const Node& node, const Node& ancestor) {
    for (const Node* above = node.getParent(); above; above = above->getParent())
        if (above == &ancestor) return true;
    return false;
}

// What the app lays over the screen by design.
bool isCover(const Node& node) {
    return node.hasTag(ScreenTag::Toast) || dynamic_cast<const GuideLayer*>(&node);
}

bool isShade(const Node& node) {
    const Rect box = node.getWorldBox();
    return node.describe() == "s0004.png" && box.size.width >= kWidth && box.size.height >= kHeight;
}

const Node* coverAround(const Node& node) {
    for (const Node* above = &node; above; above = above->getParent())
        if (isCover(*above)) return above;
    return nullptr;
}

bool isWordCharacter(char32_t character) {
    if (character < 0x80) return std::isalnum(static_cast<int>(character)) || character == U'\'';
    // Latin letters with marks, and the typographic apostrophe.
    return (character >= 0xC0 && character <= 0x24F && character != 0xD7 && character != 0xF7) || character == 0x2019;
}

bool isClosingPunctuation(char32_t character) {
    return std::u32string_view(U".,;:!?)]}\u201D").find(character) != std::u32string_view::npos;
}

bool isStrokeMark(std::string_view text) {
    return text == "\\" || text == "/" || text == "|";
}

// The clip of a list whose content is larger than its view cuts its edge rows as they scroll in and out.
bool isScrollingListClip(const Node& clip) {
    const auto* list = dynamic_cast<const ScrollView*>(clip.getParent());
    if (!list) return false;
    const Size content = list->getContainer()->getContentSize();
    const Size view = list->getViewSize();
    return content.height > view.height + 1 || content.width > view.width + 1;
}

// A finger, a fling and the wheel leave a list with a row's top at its top, or at its foot. A row cut at the top of a
// list that rests anywhere else shows the feet of its words where the app left the list between rows.
bool restsAcrossARow(const Node& node, const Node& clip) {
    const auto* list = dynamic_cast<const TableView*>(clip.getParent());
    if (!list || list->getDirection() == ScrollView::Direction::Horizontal ||
        list->getVerticalFillOrder() != TableView::FillOrder::TopDown)
        return false;
    if (std::abs(list->getContentOffset().y - list->maxContainerOffset().y) < 1) return false;
    const Node* cell = &node;
    while (cell && !dynamic_cast<const TableViewCell*>(cell)) cell = cell->getParent();
    if (!cell || cell->getHeight() <= 0) return false;
    const Rect row = cell->getWorldBox();
    const Rect view = clip.getWorldBox();
    // A row taller than the view, such as a form in one cell, is cut wherever it stands.
    return row.size.height <= view.size.height + 0.5f && row.maxY() > view.maxY() + 0.5f &&
           row.minY() < view.maxY() - 0.5f;
}

// The boxes in window coordinates that clip the node, each with the node that clips.
std::vector<std::pair<const Node*, Rect>> clipsAround(const Node& node) {
    std::vector<std::pair<const Node*, Rect>> clips;
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const ClipBox*>(above)) clips.emplace_back(above, above->getWorldBox());
        if (const auto* clipping = dynamic_cast<const ClippingNode*>(above);
            clipping && clipping->getStencil() && !clipping->isInverted()) {
            const Node& stencil = *clipping->getStencil();
            const Transform toWorld = clipping->getNodeToWorld() * stencil.getNodeToParent();
            clips.emplace_back(above, toWorld.apply(Rect{{}, stencil.getContentSize()}));
        }
    }
    return clips;
}

class Inspection {
public:
    std::vector<Finding> run() {
        if (frame_.isEmpty()) return {};
        nodes_ = Finder::shownNodes();
        findFront();
        for (std::size_t index = 0; index < nodes_.size(); ++index) {
            auto* label = dynamic_cast<Label*>(nodes_[index]);
            if (!label || !isLookedAt(index)) continue;
            checkBreaks(*label);
            if (label->getDisplayedColor().a == 0 || label->getString().empty()) continue;
            const auto& shown = frame_.shown(*label);
            if (shown.mask.count < kFewestPixels) continue;
            const bool isInCover = coverAround(*label) != nullptr;
            if (!isInCover) checkCuts(*label);
            if (!isInCover) checkCover(*label, index, shown.mask);
            if (!isInCover) checkOverlaps(*label, index);
            checkContrast(*label, shown);
        }
        return std::move(findings_);
    }

private:
    // The last registered screen in drawing order, and what is drawn from it on, are in front; the screens beneath it
    // were looked at while they were in front themselves.
    void findFront() {
        for (std::size_t index = 0; index < nodes_.size(); ++index)
            if (const auto* entry = ScreenRegistry::of(*nodes_[index])) {
                front_ = index;
                frontName_ = entry->name;
            }
        if (frontName_.empty() && runningScene()) frontName_ = Finder::className(*runningScene());
        // A dialog that is no screen of its own, such as the head picker, dims all that is behind it with the shade.
        for (std::size_t index = front_; index < nodes_.size(); ++index)
            if (isShade(*nodes_[index])) front_ = index;
        for (std::size_t index = 0; index < nodes_.size(); ++index)
            if (isCover(*nodes_[index])) covers_.push_back(index);
    }

    bool isLookedAt(std::size_t index) const {
        const Node& node = *nodes_[index];
        if (index < front_ || !isStill(node)) return false;
        // Beneath the toast or the guide's cover, and not in it.
        const Rect box = node.getWorldBox();
        return std::ranges::none_of(covers_, [&](std::size_t cover) {
            const Node& over = *nodes_[cover];
            return cover > index && !isBelow(node, over) && over.getWorldBox().intersects(box);
        });
    }

    // The registered screen around the node, or else the class of the layer that holds it on the scene.
    std::string screenOf(const Node& node) const {
        const Node* layer = &node;
        for (const Node* above = &node; above; above = above->getParent()) {
            if (const auto* entry = ScreenRegistry::of(*above)) return entry->name;
            if (above->getParent() && above->getParent()->getParent()) layer = above->getParent();
        }
        return layer->getParent() ? Finder::className(*layer) : frontName_;
    }

    void add(Kind kind, const Label& label, std::string what) {
        findings_.push_back({.kind = kind,
                             .screen = screenOf(label),
                             .text = label.getString(),
                             .box = label.getWorldBox(),
                             .what = std::move(what)});
    }

    void checkCuts(Label& label) {
        const int lines = label.getLineCount();
        const auto fitting =
            static_cast<int>(std::max(label.getContentSize().height / label.getLineHeight() + 0.01f, 1.0f));
        if (lines > fitting) add(Kind::Cut, label, fmt::format("its box shows {} of its {} lines", fitting, lines));

        const Mask& ink = frame_.inked(label);
        if (ink.count < kFewestPixels) return;
        // From the innermost clip out, each is judged by the letters that those inside it leave.
        Pixels kept = ink.area;
        const auto cutShare = [&ink, &kept](const Pixels& keep) {
            int inside = 0, outside = 0;
            for (int row = kept.y; row < kept.bottom(); ++row)
                for (int column = kept.x; column < kept.right(); ++column)
                    if (ink.at(column, row)) ++(keep.contains(column, row) ? inside : outside);
            return outside < kFewestPixels ? 0.0 : static_cast<double>(outside) / (inside + outside);
        };
        const auto isPartlyCut = [](double share) { return share > kSliver && share < 1 - kSliver; };
        const auto* rolling = label.getAncestor<RollingLabel>();
        for (const auto& [clip, box] : clipsAround(label)) {
            const Pixels keep = pixelsOf(box);
            const bool isAcrossARow = restsAcrossARow(label, *clip);
            const bool isDesigned =
                (rolling && isBelow(*clip, *rolling)) ||
                (isScrollingListClip(*clip) && showsWholeLabel(*clip) && !isAtRestUnhinted(*clip) && !isAcrossARow);
            if (const double share = cutShare(keep); !isDesigned && isPartlyCut(share))
                add(Kind::Cut, label,
                    fmt::format("{:.0f}% of it is cut by the {} around it{}", 100 * share, Finder::className(*clip),
                                isAcrossARow ? ", which rests between rows" : ""));
            kept = kept.within(keep);
            if (kept.isEmpty()) return;
        }
        if (const double share = cutShare(kWindow); isPartlyCut(share))
            add(Kind::Cut, label, fmt::format("{:.0f}% of it runs off the screen", 100 * share));
    }

    // A list at its start, before a finger has moved it, shows whole rows, or else a hint that it scrolls.
    static bool isAtRestUnhinted(const Node& clip) {
        const auto* list = dynamic_cast<const ScrollView*>(clip.getParent());
        const Vec2 offset = list->getContentOffset();
        const bool isAtStart = std::abs(offset.y - list->minContainerOffset().y) < 1 &&
                               std::abs(offset.x - list->maxContainerOffset().x) < 1;
        if (!isAtStart || !list->getParent()) return false;
        return std::ranges::none_of(list->getParent()->getChildren(), [](const Strong<Node>& sibling) {
            return sibling->isVisible() && Finder::className(*sibling) == "ScrollHint";
        });
    }

    // A list may cut its edge rows while it shows others whole; one that shows no line whole is too small for them.
    bool showsWholeLabel(const Node& clip) {
        const auto known = wholeInClip_.find(&clip);
        if (known != wholeInClip_.end()) return known->second;
        const Pixels box = pixelsOf(clip.getWorldBox());
        bool isShown = false;
        for (Node* node : nodes_) {
            auto* label = dynamic_cast<Label*>(node);
            if (!label || !isBelow(*label, clip) || label->getString().empty()) continue;
            const Mask& ink = frame_.inked(*label);
            const Pixels bounds = ink.bounds();
            if (ink.count >= kFewestPixels && bounds.within(box) == bounds) {
                isShown = true;
                break;
            }
        }
        return wholeInClip_[&clip] = isShown;
    }

    // A label's shadow of the same text, or the stroke that strikes a price out.
    static bool isOwnMark(const Label& label, const Node& other) {
        const auto* otherLabel = dynamic_cast<const Label*>(&other);
        return otherLabel && (otherLabel->getString() == label.getString() || isStrokeMark(otherLabel->getString()) ||
                              isStrokeMark(label.getString()));
    }

    // A bar, a panel or a picture drawn after the label over a part of its letters, found as the letters that show
    // once what comes after the label is hidden and not before. A label hidden whole lies under a panel by design; one
    // whose letters are seen only in part is sliced by what lies over it.
    void checkCover(Label& label, std::size_t index, const Mask& shown) {
        // The words of a story's cover in small are a part of its picture, which a play button may lie on.
        if (label.getFontSize() * Frame::scaleOf(label) < kSmallestReadPixels) return;
        std::vector<Node*> later;
        for (std::size_t other = index + 1; other < nodes_.size(); ++other) {
            Node& node = *nodes_[other];
            // What still moves over it, such as a dialog growing in, is judged once it is at rest.
            if (!isStill(node) && node.getWorldBox().intersects(label.getWorldBox())) return;
            if (!isBelow(node, label) && !coverAround(node) && !isOwnMark(label, node)) later.push_back(&node);
        }
        if (later.empty()) return;
        Pixels clipped = kWindow;
        for (const auto& [clip, box] : clipsAround(label)) clipped = clipped.within(pixelsOf(box));
        // Nothing to do unless some of the label's own letters within its clips are missing from the frame.
        const Mask& ink = frame_.inked(label);
        int missing = 0;
        for (int row = ink.area.y; row < ink.area.bottom(); ++row)
            for (int column = ink.area.x; column < ink.area.right(); ++column)
                if (ink.at(column, row) >= kSeen && clipped.contains(column, row) && !shown.at(column, row)) ++missing;
        if (missing < kFewestPixels) return;
        const Mask open = frame_.uncovered(label, later);
        int seen = 0, covered = 0;
        double sumX = 0, sumY = 0;
        for (int row = open.area.y; row < open.area.bottom(); ++row)
            for (int column = open.area.x; column < open.area.right(); ++column) {
                if (open.at(column, row) < kSeen || !clipped.contains(column, row)) continue;
                ++seen;
                if (shown.at(column, row)) continue;
                ++covered;
                sumX += column, sumY += row;
            }
        if (covered < kFewestPixels || seen == 0) return;
        const double share = static_cast<double>(covered) / seen;
        if (share <= kSliver || share >= 1 - kSliver) return;
        // The smallest thing drawn after it that lies over the middle of what is covered, rather than a layer that
        // holds it.
        const Vec2 middle{static_cast<float>(sumX / covered), static_cast<float>(kHeight - sumY / covered)};
        const Node* over = nullptr;
        const auto area = [](const Node& node) {
            return node.getWorldBox().size.width * node.getWorldBox().size.height;
        };
        for (Node* node : later)
            if (node->getWorldBox().contains(middle) && !isBelow(label, *node) && (!over || area(*node) <= area(*over)))
                over = node;
        std::string what = "what";
        if (over) what = fmt::format("the {}", Finder::className(*over));
        if (over && !over->describe().empty()) what += fmt::format(" {:?}", over->describe());
        add(Kind::Cut, label, fmt::format("{:.0f}% of it is covered by {} drawn over it", 100 * share, what));
    }

    // Another label or a button drawn where the label's letters are seen.
    void checkOverlaps(Label& label, std::size_t index) {
        const auto& mine = frame_.shown(label).mask;
        const Pixels near = mine.bounds(kSeen).grown(1);
        if (near.isEmpty()) return;
        for (std::size_t otherIndex = 0; otherIndex < nodes_.size(); ++otherIndex) {
            Node& other = *nodes_[otherIndex];
            auto* otherLabel = dynamic_cast<Label*>(&other);
            const bool isButton = dynamic_cast<MenuItem*>(&other) != nullptr;
            if (otherIndex == index || (!otherLabel && !isButton)) continue;
            // A pair of labels that are both looked at is told once.
            if (otherLabel && otherIndex < index && isLookedAt(otherIndex)) continue;
            if (!pixelsOf(other.getWorldBox()).within(near).width || isBelow(label, other) || isBelow(other, label) ||
                !isStill(other) || coverAround(other))
                continue;
            // A label and its shadow, or a price and the stroke that strikes it out.
            if (otherLabel && (otherLabel->getString() == label.getString() || isStrokeMark(otherLabel->getString()) ||
                               isStrokeMark(label.getString())))
                continue;
            const auto& theirs = frame_.shown(other).mask;
            const Pixels theirBounds = theirs.bounds(kSeen);
            // A caption laid on a button, wholly inside it.
            if (isButton && theirBounds.within(near) == near) continue;
            int shared = 0;
            const Pixels both = near.within(theirBounds);
            for (int row = both.y; row < both.bottom(); ++row)
                for (int column = both.x; column < both.right(); ++column)
                    if (theirs.at(column, row) >= kSeen && isNearSeen(mine, column, row)) ++shared;
            if (shared < kFewestPixels) continue;
            const auto otherText = other.describe();
            add(Kind::Overlap, label,
                fmt::format("it meets the {} {:?} at {}", otherLabel ? "label" : "button", otherText,
                            boxText(other.getWorldBox())));
        }
    }

    static bool isNearSeen(const Mask& mask, int column, int row) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (mask.at(column + dx, row + dy) >= kSeen) return true;
        return false;
    }

    // The letters as drawn against the same pixels drawn without them.
    void checkContrast(Label& label, const Frame::Shown& shown) {
        // A caption on a story's first page in small is drawn, not read; blended into its picture it reads no fainter.
        if (label.getFontSize() * Frame::scaleOf(label) < kSmallestReadPixels) return;
        const Mask& mask = shown.mask;
        struct Sample {
            int change;
            double drawn;
            double behind;
        };
        std::vector<Sample> samples;
        for (int row = 0; row < mask.area.height; ++row)
            for (int column = 0; column < mask.area.width; ++column) {
                const int change = mask.strength[static_cast<std::size_t>(row * mask.area.width + column)];
                if (!change) continue;
                samples.push_back({change, luminance(shown.with.row(row) + column * Image::kBytesPerPixel),
                                   luminance(shown.without.row(row) + column * Image::kBytesPerPixel)});
            }
        if (samples.size() < static_cast<std::size_t>(kFewestPixels)) return;
        // The letters' own tone is where they change the picture most: their cores, past the blended edges. An outlined
        // text has two, one lighter and one darker than what is behind it, and reads by the one that stands out, or
        // by the two against each other.
        std::ranges::sort(samples, std::greater{}, &Sample::change);
        const auto toneOf = [&samples](bool isLighter) -> std::optional<double> {
            double sum = 0;
            std::size_t count = 0, cores = 0;
            for (const auto& sample : samples) count += (sample.drawn > sample.behind) == isLighter;
            if (count < kFewestPixels || count < samples.size() * kSecondToneShare) return std::nullopt;
            for (const auto& sample : samples) {
                if ((sample.drawn > sample.behind) != isLighter) continue;
                sum += sample.drawn;
                if (++cores >= std::max<std::size_t>(count / 10, 1)) break;
            }
            return sum / static_cast<double>(cores);
        };
        double ratio = 1;
        const auto lighter = toneOf(true), darker = toneOf(false);
        for (const auto& tone : {lighter, darker}) {
            if (!tone) continue;
            std::vector<double> ratios;
            for (const auto& sample : samples) ratios.push_back(contrastRatio(*tone, sample.behind));
            std::ranges::sort(ratios);
            ratio = std::max(ratio, ratios[static_cast<std::size_t>(kFaintShare * static_cast<double>(ratios.size()))]);
        }
        if (lighter && darker) ratio = std::max(ratio, contrastRatio(*lighter, *darker));
        const float pixelSize = label.getFontSize() * Frame::scaleOf(label);
        if (const double needed = contrastNeeded(pixelSize); ratio < needed)
            add(Kind::Contrast, label,
                fmt::format("its contrast with what is behind it is {:.2f}:1, under {}:1 for {:.0f} px", ratio, needed,
                            pixelSize));
    }

    void checkBreaks(Label& label) {
        const auto& lines = label.getLines();
        // A page of a book that begins with the full stop of the page before.
        if (const auto& first = lines.empty() ? std::u32string() : lines.front().characters;
            first.size() > 1 && isClosingPunctuation(first.front()) && std::ranges::any_of(first, isWordCharacter))
            add(Kind::LineBreak, label, fmt::format("it starts with {:?}", encodeUtf8(first.substr(0, 1))));
        if (lines.size() < 2) return;
        const auto joins = [&lines](std::size_t index) {
            const TextLine& line = lines[index];
            const TextLine& next = lines[index + 1];
            return !line.characters.empty() && !next.characters.empty() &&
                   next.start == line.start + line.characters.size() && isWordCharacter(line.characters.back()) &&
                   isWordCharacter(next.characters.front());
        };
        // A column of single letters, laid out so by a width too narrow for any word or by a line feed after each.
        if (std::ranges::all_of(lines, [](const TextLine& line) { return line.characters.size() <= 1; })) {
            std::u32string letters;
            for (const auto& line : lines) letters += line.characters;
            if (std::ranges::count_if(letters, isWordCharacter) >= kStackedLetters)
                add(Kind::LineBreak, label, fmt::format("it stacks {:?} a letter to a line", encodeUtf8(letters)));
            return;
        }
        for (std::size_t index = 1; index < lines.size(); ++index)
            if (const auto& line = lines[index].characters; !line.empty() && isClosingPunctuation(line.front()))
                add(Kind::LineBreak, label,
                    fmt::format("line {} starts with {:?}", index + 1, encodeUtf8(line.substr(0, 1))));
        const float wrap = label.getWrapWidth();
        if (wrap <= 0) return;
        Font& font = label.getFont();
        const float size = label.getFontSize();
        for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
            const TextLine& next = lines[index + 1];
            if (!joins(index)) continue;
            const auto& before = lines[index].characters;
            std::size_t start = before.size();
            while (start > 0 && isWordCharacter(before[start - 1])) --start;
            std::size_t end = 0;
            while (end < next.characters.size() && isWordCharacter(next.characters[end])) ++end;
            // A word that fills the next line and goes on is longer than a line.
            if (end == next.characters.size() && index + 2 < lines.size() && joins(index + 1)) continue;
            const std::u32string word = before.substr(start) + next.characters.substr(0, end);
            float width = 0;
            for (const char32_t character : word) width += font.getAdvance(character, size);
            if (width <= wrap)
                add(Kind::LineBreak, label,
                    fmt::format("it breaks {:?} after {:?}, though the word fits a line", encodeUtf8(word),
                                encodeUtf8(before.substr(start))));
        }
    }

public:
    static std::string boxText(const Rect& box) {
        return fmt::format("{:.0f},{:.0f} size {:.0f}x{:.0f}", box.center().x, box.center().y, box.size.width,
                           box.size.height);
    }

private:
    Frame frame_;
    std::vector<Node*> nodes_;
    std::size_t front_ = 0;
    std::string frontName_;
    std::vector<std::size_t> covers_;
    std::map<const Node*, bool> wholeInClip_;
    std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> inspect() {
    return Inspection().run();
}

std::string_view nameOf(Kind kind) {
    switch (kind) {
        case Kind::Cut: return "cut";
        case Kind::Overlap: return "overlap";
        case Kind::Contrast: return "contrast";
        case Kind::LineBreak: return "line break";
    }
    return "";
}

std::string describe(const Finding& finding) {
    return fmt::format("{}: {} {:?} at {}: {}", finding.screen, nameOf(finding.kind), finding.text,
                       Inspection::boxText(finding.box), finding.what);
}

double contrastNeeded(float pixelSize) {
    return pixelSize >= kLargeTextPixels ? 3 : 4.5;
}

double contrastRatio(double luminance, double otherLuminance) {
    const auto [darker, lighter] = std::minmax(luminance, otherLuminance);
    return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace Looks
