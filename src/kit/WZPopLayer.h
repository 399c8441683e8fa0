#pragma once

#include <initializer_list>
#include <string_view>

#include "core/DesignSize.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// Lets a child close the pop-up layer that it stands on.
class PopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* sender) = 0;

protected:
    ~PopLayerCloseDelegate() = default;
};

namespace WZUI {

/// Makes a dialog modal: a transparent layer that, while it is shown, swallows every touch which nothing
/// drawn above it has taken. Such a touch also removes it, until `setIsSelfDismiss(false)`.
class WZPopLayer : public engine::ColorLayer, public PopLayerCloseDelegate {
public:
    using Selector = void (engine::Object::*)(engine::Node* layer);

    static WZPopLayer* create() { return engine::makeAndInit<WZPopLayer>(); }
    /// One that stays when it is touched, as the dialogs want it.
    static WZPopLayer* createModal();
    /// One that holds these children.
    static WZPopLayer* create(std::initializer_list<engine::Node*> children);
    /// One with a title bar, which has an icon in the middle and a button at each end that goes back. The
    /// background picture is added to `scene`, and leaves with the layer.
    static WZPopLayer* create(std::string_view background, engine::Node* scene, std::string_view titleBar,
                              std::string_view leftButton, std::string_view rightButton,
                              std::string_view icon);
    WZPopLayer() { setTouchMode(engine::TouchMode::Swallow); }

    bool getIsSelfDismiss() const { return selfDismiss_; }
    void setIsSelfDismiss(bool dismiss) { selfDismiss_ = dismiss; }
    /// True once it has swallowed a touch.
    bool wasTouched() const { return touched_; }

    /// A sprite elsewhere in the scene that is removed together with the layer.
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite_; }
    void setBackgroundSprite(engine::Sprite* sprite) { backgroundSprite_ = sprite; }

    /// The target, which is not owned, has its selectors called after the layer enters and leaves the stage.
    engine::Object* getTarget() const { return target_; }
    void setTarget(engine::Object* target) { target_ = target; }
    Selector getOnEnterSelector() const { return enterSelector_; }
    void setOnEnterSelector(Selector selector) { enterSelector_ = selector; }
    Selector getOnExitSelector() const { return exitSelector_; }
    void setOnExitSelector(Selector selector) { exitSelector_ = selector; }

    /// Kept for the caller; touches are swallowed wherever they land.
    engine::Rect getTouchFrame() const { return touchFrame_; }
    void setTouchFrame(engine::Rect frame) { touchFrame_ = frame; }
    engine::Rect getUnTouchFrame() const { return unTouchFrame_; }
    void setUnTouchFrame(engine::Rect frame) { unTouchFrame_ = frame; }

    void removeFromParent() override;
    void closeView(engine::Node*) override { removeFromParent(); }
    void goBackCallBack(engine::Node*) { removeFromParent(); }

    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    void onEnter() override { tellTarget(enterSelector_); }
    void onExit() override { tellTarget(exitSelector_); }

private:
    void tellTarget(Selector selector);

    engine::Ref<engine::Sprite> backgroundSprite_;
    engine::Rect touchFrame_ = engine::Rect::at({0, kSizeDevice.height}, kSizeDevice);
    engine::Rect unTouchFrame_{-kSizeDevice.width, -kSizeDevice.height, 0, 0};
    engine::Object* target_ = nullptr;
    Selector enterSelector_ = nullptr;
    Selector exitSelector_ = nullptr;
    bool selfDismiss_ = true;
    bool touched_ = false;
};

}  // namespace WZUI
