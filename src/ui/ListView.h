// A table that needs no data source: it asks lambdas, and builds each row afresh when it comes into view.
#pragma once

#include "ui/MyTableView.h"

class ListView : private TableViewDataSource, private TableViewDelegate, public MyTableView {
public:
    // `row` is empty and has the row's size. Its first child is the area that can be tapped.
    using BuildRow = std::function<void(Node* row, int index)>;

    // Loaded at once, vertical, from the top down and bouncing.
    static ListView* create(Size viewSize, float rowHeight, std::function<int()> countRows, BuildRow buildRow);
    // For rows of different heights.
    static ListView* create(Size viewSize, std::function<float(int index)> rowHeight, std::function<int()> countRows,
                            BuildRow buildRow);
    // One row for each element of `list`, which must live as long as the view does. Reload after changing it.
    template <class Element>
    static ListView* create(Size viewSize, float rowHeight, const std::vector<Element>* list, BuildRow buildRow) {
        return create(
            viewSize, rowHeight, [list] { return static_cast<int>(list->size()); }, std::move(buildRow));
    }

    std::function<void(int index)> onRowTapped;
    std::function<void()> onScroll;

    // While the list has no rows, a picture and a line stand in its middle (ui/EmptyNote.h). A list whose rows are
    // still to come shows it from its next reload; one whose rows are all there says so with `isLoaded`.
    void setEmptyNote(std::string_view picture, std::string_view line, bool isLoaded = false);

private:
    explicit ListView(Size viewSize) : MyTableView(this, viewSize) {}

    int numberOfCellsInTableView(TableView*) override;
    Size tableCellSizeForIndex(TableView*, int index) override;
    TableViewCell* tableCellAtIndex(TableView*, int index) override;
    void tableCellTouched(TableView*, TableViewCell* cell) override;
    void scrollViewDidScroll(ScrollView*) override;

    std::function<float(int)> rowHeight_;
    std::function<int()> countRows_;
    BuildRow buildRow_;
    Node* emptyNote_ = nullptr;
};
