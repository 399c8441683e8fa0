#pragma once

#include "kit/CellList.h"

class KVT_MapScrollView;
/// Its cells are the level buttons, each placed at its entry of `mapLevelPositions`, and disabled if locked.
using KVT_MapScrollViewDelegate = CellListDelegate<KVT_MapScrollView, engine::MenuItem>;

/// The tall picture of the path with the level buttons on it. It opens at its top and glides down to a given
/// point; after that the player can drag it.
///
/// A "table point" is measured from the map's top left corner, with y pointing down.
class KVT_MapScrollView : public CellList<KVT_MapScrollView, engine::MenuItem> {
public:
    /// Adds a map that fills the window to `parent`. When the table point `openAt` is in the first view there
    /// is no opening scroll, and the delegate is not told of its end.
    static KVT_MapScrollView* showPopupScrollViewWithDelegate(Delegate* delegate, engine::Node* parent,
                                                              engine::Vec2 openAt);

    KVT_MapScrollView(engine::Size viewSize, engine::Node* container)
        : CellList(viewSize, container, DragOrigin::TouchStart, Ends::Stop) {}

    void reloadData();

    /// What scrolls: the backgrounds at z 0 and the buttons at z 2.
    engine::Node* getMapNode() const { return mapNode_; }
    /// A table point in the map node's space.
    engine::Vec2 toMapSpace(engine::Vec2 point) const { return {point.x, mapHeight_ - point.y}; }

    /// Glides to a point of the map node's space.
    void scrollViewAutoScrollByPoint(engine::Vec2 point);

private:
    void addBackgrounds();
    void addLevelButtons();
    void scrollToOpeningPoint();

    engine::Ref<engine::Node> mapNode_;
    engine::Vec2 openAt_;
    float mapHeight_ = 0;
};
