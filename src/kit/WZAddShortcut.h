#pragma once

#include "engine/base/Immortal.h"
#include "engine/base/Timers.h"
#include "kit/Overlay.h"
#include "kit/WZAddShortcutLayer.h"

/// Decides when the player is offered the portal's shortcut.
class WZAddShortcut final : public WZAddShortcutLayerDelegate {
public:
    static WZAddShortcut* getInstance() { return &engine::immortal<WZAddShortcut>(); }

    /// Counts an offer. Every fifth, and any forced one, shows the dialog in the next step. Does nothing
    /// while the dialog is up, or once the player has the shortcut.
    void showDialog(bool force);

    bool hasShortcut() const;
    /// Ends all offers, as accepting one does.
    void turnoffShortcut();

    void onRemoveDialog() override { overlay_.remove(); }

private:
    friend WZAddShortcut& engine::immortal<WZAddShortcut>();
    WZAddShortcut() = default;

    void buildDialog();

    Overlay overlay_;
    engine::Timers timers_;
};
