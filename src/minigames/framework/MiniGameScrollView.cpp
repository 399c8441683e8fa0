/*
 * Puts the hub's grid of games on the running scene and lays out its cells from the top row down.
 */
#include "minigames/framework/MiniGameScrollView.h"

#include "bridge/NQAD.h"
#include "engine/widgets/Menu.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(Delegate* delegate) {
    NQAD::showAD(false);
    Layer* layer = director().getRunningScene()->addChild(Layer::create(), 1);
    MiniGameUtil::scaleLayerToLeftbottom(layer, kMiniGameSizeDevice);

    const float width = kMiniGameSizeDevice.width;
    // The view has the design width and the proportions of the window: a window of 320 by 480
    // makes it 1.5 times as high as wide.
    MiniGameScrollView* view = createWithSize({width, width * windowSize().height / windowSize().width});
    view->setWZDelegate(delegate);
    view->reloadData();
    layer->addChild(view);
    return layer;
}

void MiniGameScrollView::reloadData() {
    const CellGrid grid = resetToGrid();
    Menu* menu = getContainer()->addChild(Menu::create());
    for (int index = 0; index < grid.count; ++index) {
        MenuItem* cell = menu->addChild(makeCell(index));
        // Heights count upwards, so row 0 gets the highest place: with 3 rows of height 100, its
        // upper edge is at 300 and that of row 2 at 100. The anchor below makes this point the
        // cell's top centre.
        const Vec2 topCenter{grid.columnOf(index) * grid.cell.width + grid.cell.width / 2,
                             (grid.rows() - grid.rowOf(index)) * grid.cell.height};
        cell->setAnchorPoint({0.5f, 1});
        cell->setPosition(topCenter + designPoint(0.02f, 0.2f));
        guardButton(cell);
    }
}
