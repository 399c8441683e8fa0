#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "scenes/care/DeskTool.h"
#include "scenes/rooms/DayRoomScene.h"

/// The care room: the player drags the four toys and tools of her age from the desk onto the princess.
///
/// A tool that reaches its target vanishes, and she is seen using it. When she is done it glides back to the
/// desk, and only then does the play count towards her happiness. One tool is off the desk at a time.
class KVT_LookAfterScene : public DayRoomScene, public UI_ToolPurchaseDelegate {
public:
    /// For the play level that is stored now.
    static engine::Scene* createScene();
    static KVT_LookAfterScene* create() { return engine::makeAndInit<KVT_LookAfterScene>(); }

    KVT_LookAfterScene() : DayRoomScene(GameDataService::tabTypeLookAfter) {}
    bool init() override;

    void didStartMovingSprite(RVTouchableSprite* sprite) override;
    void didMoveSprite(RVTouchableSprite* sprite) override;
    void didEndMovingSprite(RVTouchableSprite* sprite) override;

    /// Offers a locked tool for sale. The room gets each touch before the tools do, and leaves it to them.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onToolPurchaseSucceeded(engine::Node* tool) override { changeLockToolsStatus(tool); }
    void onToolClosePurchaseCoins() override {}

private:
    /// What differs from age to age.
    struct Age {
        int displayAge;
        const char* desk;
        float princessScale;
        float princessY;
        float princessYOnIpad;
        void (KVT_LookAfterScene::*initTools)();
        void (KVT_LookAfterScene::*playLookAfter)(RVTouchableSprite*);
    };

    // Set-up
    const Age& age() const;
    void createLayers();
    void initTools(int displayAge);
    void showGrowthOnce();
    void addTipArrow();
    void addMiniGameButtonAndFinger();
    void scheduleCheckPlayMiniGameTip();
    static bool isHappyEnough();

    // Tool play
    DeskTool& deskTool(int tag) { return tools_.at(static_cast<std::size_t>(tag % 100)); }
    void showToolTip(int tag);
    /// The hit test: starts the play when the tool is on its target. True when she has taken it.
    bool playLookAfter(RVTouchableSprite* sprite);
    void toolActionEnd(const std::string& state) override;
    void glideBack(const DeskTool& tool);
    void toolMoveBackDesk(engine::Node* sprite);
    void IncreaseStrength();

    // Locks
    void updateToolsStatus();
    static engine::Rect getMyNodeBoundingBox(const engine::Node* node);
    void showUnlockDialog(RVTouchableSprite* tool, int price);
    void changeLockToolsStatus(engine::Node* tool);

    // Sounds and effects
    void onPrincessEvent(const std::string& name) override;
    void playToolSound(std::string_view file) { toolSound_ = engine::audio::playEffect(file); }
    void soundChuifenji() { playToolSound("chuifeng.mp3"); }
    void soundToyCar() { playToolSound("toy_car.mp3"); }
    void loopToolSound(void (KVT_LookAfterScene::*play)(), float seconds);
    void stopToolSound();
    void sprayPerfume();
    void flashCamera();
    void removPhotoLightLayer();

    // Each age's share of the set-up and of the hit test
    void initTools_1() { initTools(1); }
    void initTools_3() { initTools(3); }
    void initTools_6() { initTools(6); }
    void initTools_12() { initTools(12); }
    void initTools_18() { initTools(18); }
    void initTools_22() { initTools(22); }
    void initTools_26() { initTools(26); }
    void initTools_29() { initTools(29); }
    void initTools_30() { initTools(30); }
    void playLookAfter_1(RVTouchableSprite* sprite) { playLookAfter(sprite); }
    void playLookAfter_3(RVTouchableSprite* sprite) { playLookAfter(sprite); }
    void playLookAfter_6(RVTouchableSprite* sprite) { playLookAfter(sprite); }
    void playLookAfter_12(RVTouchableSprite* sprite) { playLookAfter(sprite); }
    void playLookAfter_18(RVTouchableSprite* sprite) { playLookAfter(sprite); }
    void playLookAfter_22(RVTouchableSprite* sprite) { playLookAfter(sprite); }
    void playLookAfter_26(RVTouchableSprite* sprite);
    void playLookAfter_29(RVTouchableSprite* sprite) { playLookAfter(sprite); }
    void playLookAfter_30(RVTouchableSprite* sprite) { playLookAfter(sprite); }

    engine::Ref<engine::Layer> backgroundLayer_, bannerLayer_, effectsLayer_, deskLayer_, princessLayer_;
    engine::Ref<engine::Sprite> tipArrow_, miniGameFinger_;
    engine::Ref<engine::ColorLayer> photoFlash_;
    std::vector<DeskTool> tools_;

    /// The latest sound of the tool in use, which must not outlast the play.
    engine::audio::EffectId toolSound_ = 0;
    int perfumeSprays_ = 0;

    /// From the hit until the tool is back on the desk.
    bool toolInUse_ = false;
    /// Whether the latest drag was refused for want of energy.
    bool energyRefused_ = false;
    /// Whether the latest touch opened the unlock dialog.
    bool unlockDialogOpened_ = false;
};
