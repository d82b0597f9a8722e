/*
 * Shows a long list with cells for just the rows in view. measureRows asks the source for each
 * row's size and fills rowStarts_; scrolling then runs showRowsInView, which recycles cells that
 * left the view and asks the source for those that entered. rowStarts_ counts from the first row's
 * outer edge, while the container's y grows upward, so getRowBox and findRowAt flip a list that is
 * filled from the top. The resting functions use the same edges to choose where a scroll stops.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <cmath>

TableView::TableView(TableViewDataSource* source, Size viewSize) : ScrollView(viewSize, nullptr), source_(source) {
    setDirection(Direction::Vertical);
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(FillOrder order) {
    if (std::exchange(fillOrder_, order) != order && !cells_.empty()) reloadData();
}

// Heights of 40, 60 and 50 give rowStarts_ {0, 40, 100, 150}: one entry more than there are rows,
// so that row i lies between entries i and i + 1.
void TableView::measureRows() {
    rowStarts_ = {0};
    const int count = source_->numberOfCellsInTableView(this);
    for (int index = 0; index < count; ++index) {
        const Size size = source_->tableCellSizeForIndex(this, index);
        rowStarts_.push_back(rowStarts_.back() + (isHorizontal() ? size.width : size.height));
    }
    const float length = rowStarts_.back();
    getContainer()->setContentSize(isHorizontal() ? Size{length, getHeight()} : Size{getWidth(), length});
}

void TableView::reloadData() {
    touchedRow_ = -1;
    // Every cell goes back first, so that none stays under an index that may now mean other data.
    recycleAllCells();
    measureRows();
    scrollToTop();
}

void TableView::reloadKeepingPlace() {
    const float oldHeight = getContainer()->getHeight();
    const int oldCount = getRowCount();
    recycleAllCells();
    measureRows();
    if (getRowCount() != oldCount) touchedRow_ = -1;
    if (oldCount == 0) return scrollToTop();
    // Offsets count from the container's bottom. If rows added at the end make it grow from 500 to
    // 600, the offset drops by 100 and the rows in view stay put.
    setContentOffset(getContentOffset() + Vec2{0, startsAtTop() ? oldHeight - getContainer()->getHeight() : 0});
}

void TableView::updateCellAtIndex(int index) {
    if (!cells_.contains(index)) return;
    recycleCell(index);
    showRow(index);
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

TableViewCell* TableView::dequeueCell() {
    if (spareCells_.empty()) return nullptr;
    TableViewCell* cell = spareCells_.front();
    spareCells_.erase(spareCells_.begin());
    return cell;
}

void TableView::scrollToRow(int index, bool animated) {
    if (index < 0 || index >= getRowCount()) return;
    const Rect row = getRowBox(index);
    const Vec2 offset = getContentOffset();
    // Each limit moves the offset just far enough to bring in one edge of the row. If the row is
    // larger than the view, the outer call wins: its left edge shows in x, its top in y.
    setContentOffset({std::max(std::min(offset.x, getWidth() - row.maxX()), -row.minX()),
                      std::min(std::max(offset.y, -row.minY()), getHeight() - row.maxY())},
                     animated);
}

// The row must exist, as entry index + 1 is read. With edges {0, 40, 100, 150} and filling from
// the top, row 0 has its origin at y = 110 and is 40 high.
Rect TableView::getRowBox(int index) const {
    const float start = rowStarts_[index];
    const float end = rowStarts_[index + 1];
    if (isHorizontal()) return {{start, 0}, {end - start, getHeight()}};
    return {{0, startsAtTop() ? rowStarts_.back() - end : start}, {getWidth(), end - start}};
}

int TableView::findRowAt(Vec2 point) const {
    const float distance = isHorizontal() ? point.x : startsAtTop() ? rowStarts_.back() - point.y : point.y;
    // Searching the inner edges alone keeps the answer within the rows: with {0, 40, 100, 150}, a
    // distance of 40 gives row 1 and 500 gives row 2. An empty list would make the search range
    // run backwards, so callers check the count first.
    const auto next = std::upper_bound(rowStarts_.begin() + 1, rowStarts_.end() - 1, distance);
    return static_cast<int>(next - rowStarts_.begin()) - 1;
}

void TableView::recycleCell(int index) {
    // The index must be in cells_, since an empty node handle has no mapped value to read.
    const auto cell = cells_.extract(index).mapped();
    cell->index_ = -1;
    cell->detach();
    // A source that builds every cell anew never takes these back.
    constexpr size_t kMaxSpareCells = 32;
    if (spareCells_.size() < kMaxSpareCells) spareCells_.push_back(cell);
}

void TableView::recycleAllCells() {
    while (!cells_.empty()) recycleCell(cells_.begin()->first);
}

void TableView::showRow(int index) {
    // The source's list may have shrunk ahead of the reload.
    if (index >= source_->numberOfCellsInTableView(this)) return;
    TableViewCell* cell = source_->tableCellAtIndex(this, index);
    // Should the source reload the table while it makes the cell, the index may lie past the new
    // rowStarts_, which getRowBox would then overrun.
    if (!cell || index >= getRowCount()) return;
    cell->index_ = index;
    cells_[index] = getContainer()->add(cell, getRowBox(index).origin);
}

void TableView::showRowsInView() {
    if (getRowCount() == 0) return;
    // A row that only touches the view's edge is not in view.
    constexpr Vec2 kInset{0.5f, 0.5f};
    // The offset is the container's place in the view, so its negative is the view's lower left
    // corner in the container.
    const Vec2 corner = -getContentOffset();
    // When filled from the top, the lower corner has the higher index; minmax puts the two in
    // order.
    const auto [first, last] =
        std::minmax({findRowAt(corner + kInset), findRowAt(corner + Vec2{getWidth(), getHeight()} - kInset)});
    while (!cells_.empty() && cells_.begin()->first < first) recycleCell(cells_.begin()->first);
    while (!cells_.empty() && cells_.rbegin()->first > last) recycleCell(cells_.rbegin()->first);
    for (int index = first; index <= last; ++index)
        if (!cells_.contains(index)) showRow(index);
    hideRowsCut();
}

void TableView::setShowsWholeRowsAtRest(bool shows) {
    showsWholeRowsAtRest_ = shows;
    hideRowsCut();
}

// Sets the visibility of every cell in use, both ways, so that hidden rows return once the list
// moves or the setting is turned off. The half unit of slack absorbs rounding at the edges.
void TableView::hideRowsCut() {
    const bool isAtRest = startsAtTop() && !isMoving();
    const float foot = -getContentOffset().y;
    const float top = foot + getHeight();
    const auto isWholeOrTall = [&](const Rect& row) {
        return (row.minY() >= foot - 0.5f && row.maxY() <= top + 0.5f) || row.size.height > getHeight();
    };
    for (const auto& [index, cell] : cells_)
        cell->setVisible(!showsWholeRowsAtRest_ || !isAtRest || isWholeOrTall(getRowBox(index)));
}

Vec2 TableView::restingOffset(Vec2 offset) const {
    const Vec2 within = withinLimits(offset);
    if (!startsAtTop() || getRowCount() == 0) return within;
    // How far the view's top lies below the first row's top, and how far it can.
    const float top = minContainerOffset().y;
    const float scrolled = within.y - top;
    const float foot = maxContainerOffset().y - top;
    // A row taller than the view, such as a form in one cell, stays where the finger left it.
    const int cut = findRowAt({0, rowStarts_.back() - scrolled});
    if (rowStarts_[cut + 1] - rowStarts_[cut] > getHeight()) return within;
    // The foot is the first candidate, and a row's edge must be strictly nearer to replace it. If
    // the list can scroll 70 and has edges at 0, 40 and 100, a place of 30 rests at 40, and 60
    // rests at 70.
    float rest = foot;
    for (const float start : rowStarts_) {
        if (start > foot) break;
        if (std::abs(start - scrolled) < std::abs(rest - scrolled)) rest = start;
    }
    return {within.x, top + rest};
}

Vec2 TableView::wheelRestingOffset(Vec2 from, Vec2 wanted) const {
    const Vec2 rest = restingOffset(wanted);
    // A notch of 20 on rows 100 high would round back to where it began. Only in that case does
    // the code below pick the next edge in the wheel's direction.
    if (!startsAtTop() || getRowCount() == 0 || std::abs(rest.y - from.y) > 0.5f || std::abs(wanted.y - from.y) < 0.5f)
        return rest;
    const float top = minContainerOffset().y;
    const float scrolled = from.y - top;
    const float foot = maxContainerOffset().y - top;
    if (wanted.y > from.y) {
        // The half unit keeps the edge where the list already rests from being found again.
        const auto next = std::ranges::find_if(rowStarts_, [&](float start) { return start > scrolled + 0.5f; });
        return {rest.x, top + (next == rowStarts_.end() ? foot : std::min(*next, foot))};
    }
    const auto before =
        std::find_if(rowStarts_.rbegin(), rowStarts_.rend(), [&](float start) { return start < scrolled - 0.5f; });
    return {rest.x, top + (before == rowStarts_.rend() ? 0 : std::min(*before, foot))};
}

void TableView::onRested() {
    hideRowsCut();
}

void TableView::onScrolled() {
    showRowsInView();
    ScrollView::onScrolled();
}

// The finger may lift anywhere over the table, not just over the cell; onTouchEnded has already
// ruled out drags.
bool TableView::isTapOnCell(const TableViewCell*, Vec2 location) const {
    return containsWorldPoint(location);
}

bool TableView::onTouchBegan(const Touch& touch) {
    // A touch that stops a fling chooses nothing.
    const bool mayChoose = !isFlinging() && getRowCount() > 0;
    if (!ScrollView::onTouchBegan(touch)) return false;
    const Vec2 point = getContainer()->convertToNodeSpace(touch.location);
    // findRowAt names the nearest row even for a point beyond the list, so the row's box has to
    // confirm the hit.
    touchedRow_ = mayChoose && getRowBox(findRowAt(point)).contains(point) ? findRowAt(point) : -1;
    // A row left out at rest is not there to be chosen.
    if (const TableViewCell* cell = cellAtIndex(touchedRow_); cell && !cell->isVisible()) touchedRow_ = -1;
    return true;
}

void TableView::onTouchEnded(const Touch& touch) {
    // A touched row of -1, or one that has since left the view, gives null and so no call to the
    // delegate.
    TableViewCell* cell = isDragging() ? nullptr : cellAtIndex(touchedRow_);
    ScrollView::onTouchEnded(touch);
    if (cell && delegate_ && isTapOnCell(cell, touch.location)) delegate_->tableCellTouched(this, cell);
}
