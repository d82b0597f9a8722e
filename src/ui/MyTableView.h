// A table in which only a cell's first child counts as the cell, so a tap between two rows chooses neither.
#pragma once

#include "engine/widgets/TableView.h"

class MyTableView : public TableView {
public:
    // It shows nothing before `reloadData`.
    static MyTableView* create(TableViewDataSource* source, Size viewSize, Tag tag = {});

protected:
    using TableView::TableView;

private:
    bool isTapOnCell(const TableViewCell* cell, Vec2 location) const override;
};
