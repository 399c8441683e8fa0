/*
 * Checks how a scrolling list tells a drag from a tap and where its content may stop. The fixture
 * is the delegate that supplies the cells and counts their presses, while Column lays them out as
 * buttons and guards them. A test shows a fresh list, moves one finger over it and compares the
 * presses or the offset.
 */
#include "kit/CellList.h"

#include "engine/widgets/Menu.h"
#include "tests/support/EmptyStage.h"

using namespace engine;

namespace {

/// A column of buttons, each as large as its cell.
struct Column : CellList<Column, MenuItem> {
    using CellList::DragOrigin, CellList::Ends, CellList::startOpeningScroll;

    Column(DragOrigin origin, Ends ends, Delegate* delegate) : CellList(windowSize(), nullptr, origin, ends) {
        // The delegate must be set first, because the grid is made from the number and size of
        // cells it reports.
        setWZDelegate(delegate);
        const CellGrid grid = resetToGrid();
        Menu* menu = getContainer()->addChild(Menu::create());
        for (int i = 0; i < grid.count; ++i) {
            MenuItem* cell = menu->addChild(makeCell(i));
            cell->setContentSize(grid.cell);
            // The y axis points up, so rows are counted down from the top: cell 0 is centred 71
            // below it, cell 1 at 213.
            cell->setPosition(grid.cell.width / 2, grid.height() - (i + 0.5f) * grid.cell.height);
            guardButton(cell);
        }
    }
};

class CellLists : public EmptyStage, public Column::Delegate {
protected:
    int numberOfCellInScrollView(Column*) override { return cells; }
    int numberOfCellInARow(Column*) override { return 1; }
    Size sizeOfCellInScrollView(Column*) override { return {320, 142}; }
    MenuItem* itemInScrollViewAtIndex(Column*, int) override {
        return make<MenuItem>([this] { ++presses; });
    }
    void scrollViewOnEnterActionEnd() override { opened = true; }

    Column* show(Column::DragOrigin origin, Column::Ends ends = Column::Ends::Bounce) {
        stage->removeAllChildren();
        presses = 0;
        return stage->addChild(make<Column>(origin, ends, this));
    }

    static constexpr Vec2 kFinger{320, 700};
    int cells = 10;
    int presses = 0;
    bool opened = false;
};

// The limit lies between 4.9 and 6. Measured from the start of the touch, 40 in ten moves is a
// drag; measured from the previous move, each step is only 4 and the press still counts.
TEST_F(CellLists, ADragIsNoTapAndTheNextTapWorks) {
    using enum Column::DragOrigin;
    const struct {
        Column::DragOrigin origin;
        float distance;
        int moves;
        int presses;
    } cases[] = {
        {TouchStart, 4.9f, 1, 1}, {TouchStart, 6, 1, 0},     {TouchStart, 40, 10, 0},
        {PreviousMove, 6, 1, 0},  {PreviousMove, 40, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        show(c.origin);
        drag(kFinger, kFinger + Vec2{0, c.distance}, c.moves);
        EXPECT_EQ(presses, c.presses);
        tap(kFinger);
        EXPECT_EQ(presses, c.presses + 1);
    }
}

// A list that cannot scroll must not swallow the press, even after the finger has moved by 50.
TEST_F(CellLists, ContentThatJustFitsDoesNotMove) {
    cells = 3;
    Column* list = show(Column::DragOrigin::TouchStart);
    drag(kFinger, kFinger + Vec2{0, 50});
    EXPECT_EQ(list->getContentOffset().y, 0);
    EXPECT_EQ(presses, 1);
}

TEST_F(CellLists, CannotBeDraggedWhileOpeningNorPastAHardEnd) {
    Column* list = show(Column::DragOrigin::TouchStart, Column::Ends::Stop);
    list->startOpeningScroll(1, -100);
    drag(kFinger, kFinger + Vec2{0, 300});
    EXPECT_FALSE(opened);
    stepSeconds(1);
    EXPECT_TRUE(opened);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, -100);

    // From -100 the finger would carry the content to 200, but a hard end holds it at 0 without a
    // bounce.
    drag(kFinger, kFinger + Vec2{0, 300});
    EXPECT_EQ(list->getContentOffset().y, 0);
}

}  // namespace
