/*
 * Creates a list below the top bar and fills it from its delegate, laying out each cell by its
 * place in the grid and passing the button found by tag to `guardButton`.
 */
#include "scenes/shop/KVT_FoodsScrollView.h"

#include "bridge/NQAD.h"
#include "core/DesignSize.h"

using namespace engine;

namespace {

constexpr float kTopBarHeight = 117;
constexpr int kListTag = 100;

MenuItem* buttonOf(const Node& cell) {
    const Node* menu = cell.getChildByTag(KVT_FoodsScrollView::kMenuTag);
    return menu ? dynamic_cast<MenuItem*>(menu->getChildByTag(cell.getTag())) : nullptr;
}

}  // namespace

Layer* KVT_FoodsScrollView::showPopupScrollViewWithDelegate(Delegate* delegate) {
    NQAD::showAD(false);
    auto* layer = Layer::create();
    auto* list = layer->addChild(createWithSize({kSizeDevice.width, windowSize().height - kTopBarHeight}), 0,
                                 kListTag);
    // Has to be set before `reloadData`, which gets the cells through it.
    list->setWZDelegate(delegate);
    list->reloadData();
    return layer;
}

void KVT_FoodsScrollView::reloadData() {
    const CellGrid grid = resetToGrid();
    for (int index = 0; index < grid.count; ++index) {
        const int row = grid.rowOf(index);
        // Each row is centred by its own number of cells. One cell of width 304 in a window 640
        // wide gets a margin of 168, so its middle is at 168 + 152 = 320.
        const float margin = (windowSize().width - grid.cellsInRow(row) * grid.cell.width) * 0.5f;

        Node* cell = getContainer()->addChild(makeCell(index), grid.rows());
        cell->setAnchorPoint({0.5f, 0});
        cell->setPosition(grid.columnOf(index) * grid.cell.width + margin + grid.cell.width / 2,
                          (grid.rows() - row) * grid.cell.height);
        guardButton(buttonOf(*cell));
    }
}
