/*
 * Taps one button beneath a modal pop layer and one on it, to check that the layer holds back
 * touches while its parent dialog is visible, and that a self-dismissing layer also swallows the
 * tap that closes it.
 */
#include "kit/WZPopLayer.h"

#include "kit/Stagecraft.h"
#include "tests/support/EmptyStage.h"

using namespace engine;

using PopLayer = EmptyStage;

TEST_F(PopLayer, ShieldsWhatIsBelowWhileItIsShown) {
    int below = 0, above = 0;
    addButton(stage, "awv/f1.png", "awv/f2.png", {100, 100}, [&] { ++below; });
    Node* dialog = stage->addChild(Node::create());
    // The Ref keeps the layer alive after it is dismissed, so its parent can still be read at the
    // end.
    const Ref<WZUI::WZPopLayer> layer = dialog->addChild(WZUI::WZPopLayer::createModal());
    addButton(layer, "awv/f1.png", "awv/f2.png", {400, 400}, [&] { ++above; });

    tap({100, 100});
    tap({400, 400});
    EXPECT_EQ(std::pair(below, above), std::pair(0, 1));

    dialog->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(below, 1);

    dialog->setVisible(true);
    layer->setIsSelfDismiss(true);
    tap({100, 100});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
}
