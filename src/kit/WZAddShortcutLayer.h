#pragma once

#include "engine/scene/Layer.h"

class WZAddShortcutLayerDelegate {
public:
    /// Either button was pressed.
    virtual void onRemoveDialog() = 0;

protected:
    ~WZAddShortcutLayerDelegate() = default;
};

/// The dialog that offers to put the portal's shortcut on the home screen.
class WZAddShortcutLayer : public engine::Layer {
public:
    /// Stored as true once the offer was accepted.
    static constexpr char kHasShortcutKey[] = "UDK_HAS_3190M_SHORTCUT";

    static WZAddShortcutLayer* create() { return engine::makeAndInit<WZAddShortcutLayer>(); }
    static engine::Scene* scene();
    bool init() override;

    /// Not owned.
    void setDelegate(WZAddShortcutLayerDelegate* delegate) { delegate_ = delegate; }
    /// Has no effect: touches go by drawing order.
    void setTouchPriority(int /*priority*/) {}

    void menuCloseCallback();
    void menuDoneCallback();

private:
    WZAddShortcutLayerDelegate* delegate_ = nullptr;
};
