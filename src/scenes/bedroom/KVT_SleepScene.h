#pragma once

#include "engine/widgets/MenuItem.h"
#include "scenes/rooms/RoomScene.h"

/// The bedroom. While its light is off the princess sleeps and her energy comes back; a tablet fills it at
/// once. The room always opens with the light on, and a level gained here does not lead to the map.
class KVT_SleepScene : public RoomScene,
                       public RVSimpleLevelUpDialogDelegate,
                       public UI_PurchaseTabletDelegate {
public:
    static engine::Scene* createScene();
    static KVT_SleepScene* create() { return engine::makeAndInit<KVT_SleepScene>(); }
    KVT_SleepScene() : RoomScene(GameDataService::tabTypeSleep) {}
    bool init() override;

    /// Toggles the light for the eye only: the meters, the finger and the advertisement take no part.
    void onTopBarClickLight() override;
    void levelUpSucceeded() override;
    void afterDataRefresh() override;
    void upSimpleLevelSuccess() override {}
    void onPurchaseTabletSucceeded() override;

    void soundSleep() {}

private:
    void createLayers();
    void putHerToBed();
    void addLightSwitch();
    void addBottomButtons();
    void showLight(bool on);
    void pointAtSwitchIfTired();
    void hideFinger();
    bool hasBaby() const;

    void menuLightItemCallback();
    void menuTabletItemCallback();
    void loadADInterstitial();

    engine::Ref<engine::Layer> backgroundLayer_, uiLayer_, darkLayer_, tableLayer_, bedLayer_;
    engine::Ref<engine::ColorLayer> darkness_;
    engine::Ref<engine::ImageMenuItem> lightSwitch_;
    engine::Ref<engine::Sprite> finger_;
    bool lightOn_ = true;
};
