#pragma once

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "kit/ButtonScrollView.h"

/// Cells in rows, counted from the top left.
struct CellGrid {
    engine::Size cell;
    int count = 0;
    int perRow = 1;

    int rows() const { return (count + perRow - 1) / perRow; }
    int rowOf(int index) const { return index / perRow; }
    int columnOf(int index) const { return index % perRow; }
    int cellsInRow(int row) const { return std::min(perRow, count - row * perRow); }
    /// One row more than the cells need.
    float height() const { return (rows() + 1) * cell.height; }
};

/// Where a `CellList` gets its cells.
template <class List, class Cell>
class CellListDelegate {
public:
    virtual ~CellListDelegate() = default;

    virtual int numberOfCellInScrollView(List* list) = 0;
    virtual int numberOfCellInARow(List* list) = 0;
    /// For a window 320 points wide.
    virtual engine::Size sizeOfCellInScrollView(List* list) = 0;
    /// A new cell; the index counts from 0.
    virtual Cell* itemInScrollViewAtIndex(List* list, int index) = 0;
    /// The opening scroll is over.
    virtual void scrollViewOnEnterActionEnd() {}
};

/// What the food list, the map and the mini-game grid have in common. `List` is the class that derives from
/// this one; it says where the cells go:
///
///     class Shelf : public CellList<Shelf, engine::MenuItem> {
///     public:
///         Shelf(Size size, Node* container)
///             : CellList(size, container, DragOrigin::TouchStart, Ends::Bounce) {}
///
///         void reloadData() {
///             const CellGrid grid = resetToGrid();
///             Menu* menu = getContainer()->addChild(Menu::create());
///             for (int i = 0; i < grid.count; ++i) {
///                 MenuItem* cell = menu->addChild(makeCell(i));
///                 cell->setPosition(...);
///                 guardButton(cell);
///             }
///         }
///     };
template <class List, class Cell>
class CellList : public ButtonScrollView {
public:
    using Delegate = CellListDelegate<List, Cell>;

    static List* createWithSize(engine::Size viewSize, engine::Node* container = nullptr) {
        return engine::make<List>(viewSize, container);
    }

    /// Makes it a list that has no delegate and has not been loaded.
    void initScrollView() {
        ButtonScrollView::initScrollView();
        delegate_ = nullptr;
        grid_ = {};
        targetIndex_ = 0;
        opening_ = false;
    }

    /// Not owned; needed from `reloadData` on.
    void setWZDelegate(Delegate* delegate) { delegate_ = delegate; }

    /// Ends the opening scroll.
    void scrollEndCallback() {
        opening_ = false;
        setMoveEnable(true);
        if (delegate_) delegate_->scrollViewOnEnterActionEnd();
    }

    /// Glides to the row of a cell of the grid, once the opening scroll is over.
    void scrollViewAutoScrollByIntemIndex(int index) {
        targetIndex_ = index;
        scrollScheduleCallback();
    }

protected:
    CellList(engine::Size viewSize, engine::Node* container, DragOrigin dragOrigin, Ends ends)
        : ButtonScrollView(viewSize, container, dragOrigin, ends) {
        initScrollView();
    }

    int cellCount() { return delegate_->numberOfCellInScrollView(self()); }
    Cell* makeCell(int index) { return delegate_->itemInScrollViewAtIndex(self(), index); }

    /// Asks the delegate for its grid, scaled to the window, and empties the content to that height.
    CellGrid resetToGrid() {
        const engine::Size cell = delegate_->sizeOfCellInScrollView(self());
        const float width = engine::windowSize().width;
        grid_ = {.cell = {cell.width * width / 320, cell.height * width / 320},
                 .count = cellCount(),
                 .perRow = std::max(1, delegate_->numberOfCellInARow(self()))};
        resetContent(grid_.height());
        return grid_;
    }

    /// Moves the content to an offset. Until it is there the player cannot drag it.
    void startOpeningScroll(float seconds, float offset) {
        opening_ = true;
        setMoveEnable(false);
        getContainer()->runAction(engine::sequence(engine::moveTo(seconds, {0, offset}),
                                                   engine::call([this] { scrollEndCallback(); })));
    }

private:
    List* self() { return static_cast<List*>(this); }

    void scrollScheduleCallback() {
        if (opening_) return timers().scheduleOnce("autoScroll", 0.1f, [this] { scrollScheduleCallback(); });
        const int row = grid_.rowOf(targetIndex_);
        const int rowsUp = row == 0 ? grid_.rows() + 1 : grid_.rows() - row + 2;
        setContentOffset({0, getViewSize().height - rowsUp * grid_.cell.height}, true);
    }

    Delegate* delegate_ = nullptr;
    CellGrid grid_;
    int targetIndex_ = 0;
    bool opening_ = false;
};
