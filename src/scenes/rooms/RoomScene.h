#pragma once

#include <string>
#include <string_view>

#include "core/GameDataService.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "kit/RVTouchableSprite.h"
#include "kit/WZIAPScene.h"
#include "scenes/princess/KVT_Princess.h"
#include "ui/Delegates.h"
#include "ui/KVT_CommonTopBarLayer.h"

/// What the care room, the dining room and the bedroom share: the banner, the princess at the age of the
/// level being played, and the status bar, whose meter buttons lead from one room to another.
///
/// A room builds its layers in `init`, and its `createScene` stacks them beside the room in one scene.
class RoomScene : public WZIAPScene, public RVTouchableSpriteDelegate, public KVT_CommonTopBarDelegate {
public:
    bool init() override;

    /// The box of what one of her slots shows now; empty when it shows nothing. Its origin is in the space of
    /// `parent`, but its size is not scaled with her.
    engine::Rect getSlotBoxRectByParentNode(std::string_view slot, const engine::Node* parent) const;

    void didStartMovingSprite(RVTouchableSprite*) override {}
    void didMoveSprite(RVTouchableSprite*) override {}
    void didEndMovingSprite(RVTouchableSprite*) override {}

    void onTopBarClickAddKaiXinDu() override;
    void onTopBarClickAddFanLiang() override;
    void onTopBarClickAddTiLi() override;
    void afterDataRefresh() override;

    /// The status bar has no such buttons.
    virtual void onTopBarClickAddTiLiYaoPian() {}
    virtual void onTopBarClickLight() {}

protected:
    static constexpr int kFingerZ = 20000;

    explicit RoomScene(GameDataService::tabType tab) : tab_(tab) {}

    void onEnter() override;

    /// What lies behind the banner advertisement, along the top edge.
    void addBannerStrip(engine::Node* layer) const;
    /// Creates `princess_` at `y` in the middle of the window, listens to her and starts her first animation.
    void addPrincess(engine::Node* layer, int z, float y, float scale = 1);
    /// Makes this room the current tab and creates `topBar_`.
    void addTopBar(engine::Scene* scene, int z);

    /// Her listeners, each called after its log line.
    virtual void toolActionStart(const std::string& /*state*/) {}
    virtual void toolActionEnd(const std::string& /*state*/) {}
    virtual void onPrincessEvent(const std::string& /*name*/) {}

    /// Called before a meter button's room is built.
    virtual void willChangeRoom() {}

    engine::Size winSize_;
    int displayAge_ = 1;
    engine::Ref<KVT_Princess> princess_;
    engine::Ref<KVT_CommonTopBarLayer> topBar_;

private:
    void princessStateStartListener(const std::string& state);
    void princessStateEndListener(const std::string& state);
    void princessSpineEventListener(int track, const engine::SkeletonEvent& event);
    void changeRoom(GameDataService::tabType tab, engine::Scene* (*createRoom)());

    const GameDataService::tabType tab_;
};
