// A scrolling list that holds cells only for the rows in view, and reuses those that leave it.
#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

class TableView;

// Keeps its children when it is reused.
class TableViewCell : public Node {
public:
    static TableViewCell* create() { return new TableViewCell; }

    // The row; -1 while the cell is not in use.
    int getIdx() const { return index_; }

protected:
    TableViewCell() = default;

private:
    friend class TableView;

    int index_ = -1;
};

class TableViewDataSource {
public:
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    // A cell from `dequeueCell`, or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;

protected:
    ~TableViewDataSource() = default;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}

protected:
    ~TableViewDelegate() = default;
};

class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    // Vertical and filled from the top. It shows nothing before `reloadData`.
    static TableView* create(TableViewDataSource* source, Size viewSize) { return new TableView(source, viewSize); }

    void setDelegate(TableViewDelegate* delegate);
    void setVerticalFillOrder(FillOrder order);
    FillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Builds the rows in view at once, and shows the top (or the left end).
    void reloadData();
    // The same, but the rows in view stay where they are, also when rows were added or removed at the end.
    void reloadKeepingPlace();
    void updateCellAtIndex(int index);
    // Null for a row out of view.
    TableViewCell* cellAtIndex(int index) const;
    // A cell that has left the view, or null.
    TableViewCell* dequeueCell();
    // Scrolls no further than it takes to show the whole row.
    void scrollToRow(int index, bool animated = false);
    // At rest, a list that is filled from the top leaves out the rows that its edges cut, so that it shows whole rows
    // rather than the tops of a row's words; they show while the list moves. A row taller than the view stays.
    void setShowsWholeRowsAtRest(bool shows);

protected:
    TableView(TableViewDataSource* source, Size viewSize);

    // Whether a tap that began on `cell` and ends at `location` counts.
    virtual bool isTapOnCell(const TableViewCell* cell, Vec2 location) const;
    void onScrolled() override;
    // A list filled from the top comes to rest with a row's top edge at the view's top, or with its foot in view.
    Vec2 restingOffset(Vec2 offset) const override;
    // The wheel too comes to rest on a row: the nearest, or the next one where a notch is shorter than the row.
    Vec2 wheelRestingOffset(Vec2 from, Vec2 wanted) const override;
    void onRested() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void measureRows();

private:
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    bool startsAtTop() const { return !isHorizontal() && fillOrder_ == FillOrder::TopDown; }
    int getRowCount() const { return static_cast<int>(rowStarts_.size()) - 1; }
    Rect getRowBox(int index) const;
    // The nearest row to a point of the container.
    int findRowAt(Vec2 point) const;
    void recycleCell(int index);
    void recycleAllCells();
    void showRow(int index);
    void showRowsInView();
    void hideRowsCut();

    TableViewDataSource* source_;
    TableViewDelegate* delegate_ = nullptr;
    FillOrder fillOrder_ = FillOrder::TopDown;
    // How far from the first row's outer edge each row starts; the last entry is the length of all.
    std::vector<float> rowStarts_{0};
    std::map<int, Strong<TableViewCell>> cells_;
    std::vector<Strong<TableViewCell>> spareCells_;
    int touchedRow_ = -1;
    bool showsWholeRowsAtRest_ = false;
};
