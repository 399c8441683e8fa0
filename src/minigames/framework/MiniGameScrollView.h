#pragma once

#include "kit/CellList.h"

/// The hub's grid of games.
class MiniGameScrollView : public CellList<MiniGameScrollView, engine::MenuItem> {
public:
    /// Adds a layer with a grid as large as the window to the running scene.
    static engine::Layer* showPopupScrollViewWithDelegate(Delegate* delegate);

    MiniGameScrollView(engine::Size size, engine::Node* container)
        : CellList(size, container, DragOrigin::TouchStart, Ends::Bounce) {}

    void reloadData();
};

using MiniGameScrollViewDelegate = MiniGameScrollView::Delegate;
