#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "kit/WZIAPScene.h"
#include "scenes/map/KVT_MapScrollView.h"

/// The level map. The player can open the newest level, or go back to the first level of any age reached.
///
/// A marker with the princess's face stands where the map last saw her. When she has gained levels since, it
/// jumps to the newest one, and that level's care room opens by itself.
class KVT_MapScene : public WZIAPScene, public KVT_MapScrollViewDelegate {
public:
    static engine::Scene* createScene();
    static KVT_MapScene* create() { return engine::makeAndInit<KVT_MapScene>(); }
    bool init() override;

    int numberOfCellInScrollView(KVT_MapScrollView*) override { return grid_.count; }
    int numberOfCellInARow(KVT_MapScrollView*) override { return grid_.perRow; }
    engine::Size sizeOfCellInScrollView(KVT_MapScrollView*) override { return grid_.cell; }
    engine::MenuItem* itemInScrollViewAtIndex(KVT_MapScrollView*, int index) override;
    void scrollViewOnEnterActionEnd() override;

    /// How many foods of the catalogue are in that category.
    static int getFoodsTypeNum(int type);

private:
    void initScrollView();
    void initMapScrollView();
    void addCornerButtons();
    void addArrow(const engine::Node* button);
    engine::Vec2 markerPlace(int level) const;

    void selectCellInScrollItemMenuCallFunc(const engine::MenuItem* button);
    void clickLeftMenuScrollViewCallback();
    void clickRightMenuScrollViewCallback();
    void jumpEndCallback();
    /// Static, because it may run after the map is gone.
    static void loadCB();
    static void loadCBSoon(engine::Node* host);

    engine::Ref<engine::Layer> buttonLayer_, mapLayer_;
    engine::Ref<KVT_MapScrollView> mapView_;
    engine::Ref<engine::Sprite> marker_;
    CellGrid grid_;
    bool jumping_ = false;
};
