#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"
#include "kit/WZIAPScene.h"

/// The title screen: the play button, the music switch and the portal's buttons. Opening it wakes the
/// princess and ends the level being played.
class KVT_StartScene : public WZIAPScene {
public:
    static engine::Scene* scene();
    static KVT_StartScene* create() { return engine::makeAndInit<KVT_StartScene>(); }
    bool init() override;

    virtual void hideAddShortcutMenu();

private:
    void addTitle();
    void addPlayButton();
    void addMusicSwitch();
    void addMoreGamesButton();
    engine::Node* addHiddenMiniGameButton();
    engine::Node* addPortalButton(float y);
    void addShortcutButton(engine::Vec2 position);
    void showMusicState();

    void toStart();
    void toMusic();
    void toMore();
    void open3190mClick();
    void openAddShortcutDiglog();

    engine::Size winSize_;
    engine::Ref<engine::Layer> titleLayer_, musicLayer_, hiddenLayer_, promotionLayer_, moreGamesLayer_;
    engine::Ref<engine::ImageMenuItem> musicSwitch_, shortcutButton_;
};
