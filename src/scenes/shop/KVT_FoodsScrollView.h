#pragma once

#include "kit/CellList.h"

/// The shop's list: cells in centred rows below the top bar. A cell's button is the child with the cell's
/// own tag in its menu, which has the tag `kMenuTag`.
class KVT_FoodsScrollView : public CellList<KVT_FoodsScrollView, engine::Node> {
public:
    static constexpr int kMenuTag = 100;

    /// A new layer that holds a loaded list. Hides the banner advertisement.
    static engine::Layer* showPopupScrollViewWithDelegate(Delegate* delegate);

    KVT_FoodsScrollView(engine::Size viewSize, engine::Node* container)
        : CellList(viewSize, container, DragOrigin::PreviousMove, Ends::Bounce) {}

    void reloadData();
};

using KVT_FoodsScrollViewDelegate = KVT_FoodsScrollView::Delegate;
