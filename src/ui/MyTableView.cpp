/*
 * Builds a table with its rows measured, and narrows what counts as a tap.
 */
#include "ui/MyTableView.h"

MyTableView* MyTableView::create(TableViewDataSource* source, Size viewSize, Tag tag) {
    auto* table = new MyTableView(source, viewSize);
    table->setTag(tag);
    table->measureRows();
    return table;
}

bool MyTableView::isTapOnCell(const TableViewCell* cell, Vec2 location) const {
    // An empty cell is never tapped.
    return !cell->getChildren().empty() && cell->getChildren().front()->getWorldBox().contains(location);
}
