/*
 * Serves the table's data source and delegate calls from the lambdas handed to create. For each
 * row that the table asks for, a cell is reused or made, emptied, sized and then filled by the row
 * builder. Taps and scrolling go out through the optional callbacks.
 */
#include "ui/ListView.h"

#include <algorithm>

#include "ui/EmptyNote.h"

ListView* ListView::create(Size viewSize, float rowHeight, std::function<int()> countRows, BuildRow buildRow) {
    return create(
        viewSize, [rowHeight](int) { return rowHeight; }, std::move(countRows), std::move(buildRow));
}

ListView* ListView::create(Size viewSize, std::function<float(int)> rowHeight, std::function<int()> countRows,
                           BuildRow buildRow) {
    auto* list = new ListView(viewSize);
    list->rowHeight_ = std::move(rowHeight);
    list->countRows_ = std::move(countRows);
    list->buildRow_ = std::move(buildRow);
    list->setDelegate(list);
    // Comes after the lambdas are stored, because loading calls them at once.
    list->reloadData();
    return list;
}

Size ListView::tableCellSizeForIndex(TableView*, int index) {
    const float length = rowHeight_(index);
    // The row's length runs along the scrolling direction, so in a horizontal list it is the
    // width.
    return getDirection() == Direction::Horizontal ? Size{length, getHeight()} : Size{getWidth(), length};
}

TableViewCell* ListView::tableCellAtIndex(TableView*, int index) {
    TableViewCell* cell = dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // A reused cell still holds the children of the row it showed before.
    cell->removeAllChildren();
    cell->setContentSize(tableCellSizeForIndex(this, index));
    buildRow_(cell, index);
    return cell;
}

void ListView::tableCellTouched(TableView*, TableViewCell* cell) {
    if (onRowTapped) onRowTapped(cell->getIdx());
}

void ListView::scrollViewDidScroll(ScrollView*) {
    if (onScroll) onScroll();
}

// Every reload counts the rows, and so the note follows them.
int ListView::numberOfCellsInTableView(TableView*) {
    const int count = countRows_();
    if (emptyNote_) emptyNote_->setVisible(count == 0);
    return count;
}

void ListView::setEmptyNote(std::string_view picture, std::string_view line, bool isLoaded) {
    if (emptyNote_) emptyNote_->removeFromParent();
    emptyNote_ =
        add(makeEmptyNote(picture, line, std::min(kEmptyNoteWidth, getWidth() - 40)), getContentSize().center());
    // The reload in create ran before there was a note, so its visibility is settled here; unless
    // isLoaded is set, zero rows may only mean that they have not come yet.
    emptyNote_->setVisible(isLoaded && countRows_() == 0);
}
