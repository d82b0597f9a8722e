/*
 * Edits a text that is kept as whole characters, with a caret index into it and the input method's
 * unfinished composition beside it. Touches, keys and inserted text change this state, and layOut
 * then derives the label, caret, underline, scroll and placeholder from it. Input holds the one
 * text focus; having it decides whether the caret shows and whether a long line is scrolled or
 * shortened. Changes made by typing or erasing are reported through textChanged, those made by
 * setText are not.
 */
#include "engine/widgets/EditBox.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/text/Font.h"
#include "engine/text/TextBreaks.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/ClipBox.h"

namespace {

constexpr float kSideMargin = 16;
constexpr float kTopMargin = 6;
constexpr float kDefaultFontSize = 40;
// Dark enough to stand at 4.5:1 on a light field, and still a grey beside the typed words.
constexpr Color kPlaceholderColor{112, 112, 112};
constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 0.5f;
// A full box shakes its text sideways, quickly enough to be read as "no more".
constexpr float kShakeSeconds = 0.05f;
constexpr float kShakeDistance = 8;
constexpr int kShakes = 2;
// Lets showFull find a shake that is still running.
constexpr int kShakeTag = 0x5AE;

}  // namespace

EditBox::EditBox(Size size, Node* background, const std::string& font) : background_(background) {
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);
    setCascadeOpacityEnabled(true);
    if (background_) {
        background_->setContentSize(size);
        // Whether or not the background ignores its anchor (a layer does), it then fills the box.
        background_->setAnchorPoint(kAnchorBottomLeft);
        add(background_);
    }
    // The margin is taken off on both sides: a box 300 wide has a window of 268. Text, caret and
    // underline are children of the window and so are clipped to it.
    window_ = add(ClipBox::create(size + Size{-2 * kSideMargin, -2 * kTopMargin}), {kSideMargin, kTopMargin});
    placeholder_ = window_->add(Label::create("", font, kDefaultFontSize));
    placeholder_->setTextColor(kPlaceholderColor);
    label_ = window_->add(Label::create("", font, kDefaultFontSize));
    label_->setAnchorPoint(kAnchorBottomLeft);
    caret_ = window_->add(LayerColor::create(kWhite));
    underline_ = window_->add(LayerColor::create(kWhite));
    // Must come after the nodes above are made, since it uses the window, both labels, the caret
    // and the underline.
    layOut();

    // Only watches for touches elsewhere, which end the editing.
    addTouchListener({.onBegan = [this](const Touch& touch) {
        if (!containsWorldPoint(touch.location)) unfocus();
        return false;
    }});
}

EditBox::~EditBox() {
    // Cleared before the focus goes, so that the end of editing cannot call an owner that is
    // itself being torn down. Giving up the focus keeps Input from holding a pointer to a dead
    // box.
    onEditingEnded = nullptr;
    unfocus();
}

std::string EditBox::getText() const {
    return encodeUtf8(text_);
}

// Neither accepts nor the length limit is applied here, and onTextChanged is not called, so a
// handler of that callback may call this without a loop.
void EditBox::setText(const std::string& text) {
    text_ = decodeUtf8(text);
    isFull_ = false;
    composition_.clear();
    caretIndex_ = text_.size();
    layOut();
}

void EditBox::setFontSize(float size) {
    label_->setFontSize(size);
    layOut();
}

void EditBox::setFontColor(Color color) {
    label_->setTextColor(color);
    caret_->setColor(color);
    underline_->setColor(color);
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_->setString(text);
    layOut();
}

void EditBox::setPlaceholderFontSize(float size) {
    placeholder_->setFontSize(size);
    layOut();
}

void EditBox::setPlaceholderFontColor(Color color) {
    placeholder_->setTextColor(color);
}

void EditBox::setInputMode(InputMode mode) {
    mode_ = mode;
    // Only Any wraps; a width of 0 means no wrapping. The caret's width is held back so that it
    // still fits behind a full line.
    const float wrapWidth = mode == InputMode::Any ? window_->getWidth() - kCaretWidth : 0;
    label_->setMaxLineWidth(wrapWidth);
    placeholder_->setMaxLineWidth(wrapWidth);
    layOut();
}

void EditBox::setPassword(bool masked) {
    isPassword_ = masked;
    layOut();
}

bool EditBox::hasFocus() const {
    return Input::getTextFocus() == this;
}

void EditBox::focus() {
    if (hasFocus()) return;
    // Comes before layOut, which asks hasFocus() whether to show the caret and the unshortened
    // text.
    Input::setTextFocus(this);
    caretIndex_ = text_.size();
    scheduleUpdate();
    layOut();
    if (onEditingBegan) onEditingBegan();
}

void EditBox::unfocus() {
    // Without the check, a box that is merely paused or removed would take the focus from another
    // one.
    if (hasFocus()) Input::setTextFocus(nullptr);
}

void EditBox::onFocusLost() {
    // An unfinished composition is dropped; it was never part of text_.
    composition_.clear();
    unscheduleUpdate();
    layOut();
    if (isRunning() && onEditingEnded) onEditingEnded();
}

void EditBox::pause() {
    unfocus();
    Widget::pause();
}

void EditBox::onExit() {
    unfocus();
}

void EditBox::update(float dt) {
    // A box that is hidden or disabled during editing gives up the focus at its next update.
    if (!isShown() || !isEnabled()) return unfocus();
    // The period is one second, with the caret shown in its first half: 0.9 s and a step of 0.2 s
    // wrap to 0.1 s, so it shows again.
    blinkSeconds_ = std::fmod(blinkSeconds_ + dt, 2 * kBlinkSeconds);
    caret_->setVisible(blinkSeconds_ < kBlinkSeconds);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    return containsWorldPoint(touch.location);
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return;
    // The first touch only starts editing, with the caret at the end. The label may still hold a
    // shortened text, whose indices are not those of text_.
    if (!hasFocus()) return focus();
    // During a composition the label also holds its characters, so an index found there would not
    // fit text_.
    if (composition_.empty()) moveCaretTo(label_->convertToNodeSpace(touch.location));
    layOut();
}

bool EditBox::accepts(char32_t character) const {
    const bool isDigit = character >= U'0' && character <= U'9';
    const bool isControl = character < U' ' || character == U'\x7f';
    switch (mode_) {
        case InputMode::SingleLine: return !isControl;
        case InputMode::Any: return !isControl || character == U'\n';
        case InputMode::Numeric: return isDigit;
        case InputMode::Decimal: return isDigit || (character == U'.' && text_.find(U'.') == text_.npos);
        case InputMode::Phone: return isDigit || character == U'+' || character == U'-';
    }
    return false;
}

bool EditBox::fitsLimit(const std::u32string& text) const {
    if (maxLength_ <= 0) return true;
    // With a limit of 6, free text may take 12 columns: six Chinese characters or twelve Latin
    // letters. Passwords and the number modes count characters instead.
    const bool countsWidth = !isPassword_ && (mode_ == InputMode::SingleLine || mode_ == InputMode::Any);
    return countsWidth ? columnsOf(text) <= 2 * maxLength_ : std::ssize(text) <= maxLength_;
}

void EditBox::showFull() {
    isFull_ = true;
    // The moves of a shake add up to zero only when it runs to its end, so one under way is
    // neither replaced nor joined by another.
    if (hasAction(kShakeTag)) return;
    // The box moves, not its text, which each change lays out anew.
    const Vec2 nudge{kShakeDistance, 0};
    // Moves by 8, -16 and 8, which ends where it began; two rounds take 0.4 seconds.
    runAction(Act::repeat(Act::sequence(Act::moveBy(kShakeSeconds, nudge), Act::moveBy(2 * kShakeSeconds, nudge * -2),
                                        Act::moveBy(kShakeSeconds, nudge)),
                          kShakes),
              kShakeTag);
}

void EditBox::insertText(const std::string& text) {
    composition_.clear();
    const size_t oldLength = text_.size();
    bool isRefused = false;
    for (char32_t character : decodeUtf8(text)) {
        // Pasted lines and columns stay apart.
        if (character == U'\t' || (character == U'\n' && mode_ != InputMode::Any)) character = U' ';
        // Checked against the text as it grows: "1.2.3" pasted into an empty Decimal box becomes
        // "1.23".
        if (!accepts(character)) continue;
        // The whole candidate is measured, since a character may join the cluster beside it and
        // add no column. The first one that does not fit ends the insertion, and what came before
        // it stays.
        auto longer = text_;
        longer.insert(caretIndex_, 1, character);
        if (!fitsLimit(longer)) {
            isRefused = true;
            break;
        }
        text_ = std::move(longer);
        ++caretIndex_;
    }
    // Cleared before showFull may set it again: a paste that fits in part both changes the text
    // and leaves the box full.
    if (text_.size() != oldLength) isFull_ = false;
    if (isRefused) showFull();
    // Even with nothing inserted the composition is gone, so the label has to be set again.
    if (text_.size() == oldLength) return layOut();
    textChanged();
}

void EditBox::setComposition(const std::string& text) {
    // Kept apart from text_, so it is neither held to the limit nor reported until it arrives
    // through insertText.
    composition_ = decodeUtf8(text);
    layOut();
}

void EditBox::erase(size_t from, size_t to) {
    // Backspace at the start and Delete at the end come here with from == to, and so change and
    // report nothing.
    if (from >= to || to > text_.size()) return;
    text_.erase(from, to - from);
    caretIndex_ = from;
    isFull_ = false;
    textChanged();
}

size_t EditBox::clusterBefore(size_t index) const {
    const auto bounds = clusterBounds(text_);
    // With boundaries 0, 1, 3 an index of 3 goes to 1, and so does 2, which lies inside the last
    // cluster. An index of 0 stays.
    const auto before = std::ranges::lower_bound(bounds, index);
    return before == bounds.begin() ? index : *(before - 1);
}

size_t EditBox::clusterAfter(size_t index) const {
    const auto bounds = clusterBounds(text_);
    // With boundaries 0, 1, 3 an index of 1 goes to 3, and 3, the end, stays.
    const auto after = std::ranges::upper_bound(bounds, index);
    return after == bounds.end() ? index : *after;
}

void EditBox::textChanged() {
    // Laid out before the callback, so a handler that calls setText has the last word on what is
    // shown.
    layOut();
    if (onTextChanged) onTextChanged(getText());
}

void EditBox::moveCaretTo(Vec2 pointInLabel) {
    // The caret must not pass the end of text_, because layOut inserts the composition there and
    // std::u32string throws beyond its size.
    caretIndex_ = std::min(label_->getCaretIndexAt(pointInLabel), text_.size());
}

void EditBox::handleKey(Key key) {
    // While an input method composes, the keys are its own.
    if (!composition_.empty()) return;
    const Vec2 line{0, label_->getLineHeight()};
    const Vec2 caretMiddle = label_->getCaretPosition(caretIndex_) + line / 2;
    switch (key) {
        // An emoji sequence, or a letter with its marks, goes as one.
        case Key::Backspace: return erase(clusterBefore(caretIndex_), caretIndex_);
        case Key::Delete: return erase(caretIndex_, clusterAfter(caretIndex_));
        case Key::Enter:
            if (mode_ == InputMode::Any) return insertText("\n");
            // The focus is released first, so onReturn may give it to another box without losing
            // it again.
            unfocus();
            return onReturn ? onReturn() : void();
        case Key::Back: return unfocus();
        case Key::Left: caretIndex_ = clusterBefore(caretIndex_); break;
        case Key::Right: caretIndex_ = clusterAfter(caretIndex_); break;
        case Key::Up: moveCaretTo(caretMiddle + line); break;
        case Key::Down: moveCaretTo(caretMiddle - line); break;
        case Key::Home: caretIndex_ = 0; break;
        case Key::End: caretIndex_ = text_.size(); break;
    }
    layOut();
}

void EditBox::layOut() {
    // A box of several lines shows the whole lines that fit, none cut in half: from the first out of editing, and
    // around the caret's line while it is typed in, scrolled a line at a time.
    const float lineHeight = label_->getLineHeight();
    const float roomHeight = getHeight() - 2 * kTopMargin;
    const bool showsWholeLines = mode_ == InputMode::Any && roomHeight > lineHeight;
    // With room for 100 and lines of 46, two lines fit and the window is 92 high. The 0.001 keeps
    // a quotient that rounding left just under a whole number from losing a line.
    const float windowHeight = showsWholeLines ? std::floor(roomHeight / lineHeight + 0.001f) * lineHeight : roomHeight;
    window_->setContentSize({window_->getWidth(), windowHeight});
    // The window hangs from the top margin, so the height left over lies beneath it.
    window_->setPosition({kSideMargin, kTopMargin + roomHeight - windowHeight});

    // Works on a copy: the composition is shown at the caret without entering text_.
    auto shown = std::u32string(text_).insert(caretIndex_, composition_);
    if (isPassword_) shown.assign(shown.size(), U'*');
    // Set in full first, because shortenToWindow reads the label's width to see whether it must
    // cut.
    label_->setString(encodeUtf8(shown));
    if (mode_ != InputMode::Any && !hasFocus()) shortenToWindow(shown);
    placeholder_->setVisible(shown.empty());
    layOutPlaceholder();

    const Size window = window_->getContentSize();
    const float textHeight = std::max(label_->getHeight(), lineHeight);
    const auto caretFoot = [&](size_t index) { return shown.empty() ? Vec2{} : label_->getCaretPosition(index); };
    // While composing, the caret is drawn behind the composition, although caretIndex_ stays in
    // front of it.
    const Vec2 foot = caretFoot(caretIndex_ + composition_.size());
    // Measured down from the top of the text to the foot of the caret's line.
    const float footDepth = textHeight - foot.y;

    // Scrolls no further than the caret needs. In a window 200 wide, a caret at 250 at the end of
    // the text moves the scroll from 0 to 53, which leaves room for its width of 3. Back at 20,
    // the scroll becomes 20. The last limit closes the gap that erasing would leave behind the
    // text.
    scroll_.x = std::min({scroll_.x, foot.x, std::max(0.f, label_->getWidth() + kCaretWidth - window.width)});
    scroll_.x = std::max(scroll_.x, foot.x + kCaretWidth - window.width);
    // The same by lines, for a caret on the third of three lines of 40 in a window of 80: its
    // depth is 120, so the scroll becomes 40.
    scroll_.y = std::min({scroll_.y, footDepth - lineHeight, std::max(0.f, textHeight - window.height)});
    scroll_.y = std::max(scroll_.y, footDepth - window.height);
    if (!hasFocus()) scroll_ = {};

    // Wrapped text hangs from the window's top and rises as it scrolls; a single line is centred
    // and ignores scroll_.y.
    const float bottom =
        mode_ == InputMode::Any ? window.height - textHeight + scroll_.y : (window.height - textHeight) / 2;
    const Vec2 origin{-scroll_.x, bottom};
    label_->setPosition(origin);

    // Starts the blink anew, so the caret stays visible while the user types or moves it.
    blinkSeconds_ = 0;
    caret_->setVisible(hasFocus());
    caret_->setContentSize({kCaretWidth, label_->getFontSize()});
    caret_->setPosition(origin + foot + Vec2{0, (lineHeight - label_->getFontSize()) / 2});

    const Vec2 compositionStart = caretFoot(caretIndex_);
    // A composition that began on a higher line is underlined only on the caret's line, from its
    // left edge.
    const float underlineStart = compositionStart.y == foot.y ? compositionStart.x : 0;
    underline_->setVisible(!composition_.empty());
    underline_->setContentSize({foot.x - underlineStart, kCaretWidth});
    underline_->setPosition(origin + Vec2{underlineStart, foot.y + kCaretWidth});
}

// Out of editing, a line too long for the box ends with the last whole cluster that fits and an ellipsis, rather than
// in the middle of a letter at the box's edge. The text itself stays whole.
void EditBox::shortenToWindow(const std::u32string& shown) {
    constexpr std::u32string_view kEllipsis = U"\u2026";
    const float room = window_->getWidth() - kCaretWidth;
    if (label_->getWidth() <= room) return;
    const auto bounds = clusterBounds(shown);
    std::size_t kept = 0;
    // The first boundary is 0, so the ellipsis is tried alone; if even that is too wide, it still
    // becomes the whole label.
    for (const std::size_t end : bounds) {
        if (label_->getFont().measure(shown.substr(0, end) + std::u32string(kEllipsis), label_->getFontSize()) > room)
            break;
        kept = end;
    }
    while (kept > 0 && shown[kept - 1] == U' ') --kept;
    // From here the label's indices no longer match text_, until a layOut with the focus sets the
    // full text again.
    label_->setString(encodeUtf8(shown.substr(0, kept) + std::u32string(kEllipsis)));
}

void EditBox::layOutPlaceholder() {
    const Size window = window_->getContentSize();
    const Size text = placeholder_->getContentSize();
    const Vec2 anchor = mode_ == InputMode::Any ? kAnchorTopLeft : kAnchorLeft;
    placeholder_->setAnchorPoint(anchor);
    // The same anchor is used in the window and in the text, so scaling keeps the placeholder at
    // that edge.
    placeholder_->setPosition({kCaretWidth, window.height * anchor.y});
    // Only shrinks: a text 400 wide with 200 available is drawn at 0.5, a short one at 1. An empty
    // text is skipped, as its width would be a divisor of zero.
    if (text.width > 0)
        placeholder_->setScale(std::min({1.f, (window.width - kCaretWidth) / text.width, window.height / text.height}));
}
