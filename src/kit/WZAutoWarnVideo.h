#pragma once

#include "engine/base/Immortal.h"
#include "engine/base/Timers.h"
#include "engine/scene/Sprite.h"
#include "kit/Overlay.h"

/// The bar at the window's right edge that invites the player to watch a video for coins.
class WZAutoWarnVideo {
public:
    static WZAutoWarnVideo* getInstance() { return &engine::immortal<WZAutoWarnVideo>(); }

    /// Slides the bar in from the next step on, unless one is there, if only on its way out.
    void showWarnVideo();
    /// Slides it out from the next step on, if it is there now.
    void removeWarn();

    void menuPlayVideoCallback();
    void menuCloseCallback();

    /// While true, no bar is built.
    bool getManuallyCloseWarn() const { return manuallyClosed_; }
    void setManuallyCloseWarn(bool closed) { manuallyClosed_ = closed; }

private:
    friend WZAutoWarnVideo& engine::immortal<WZAutoWarnVideo>();
    WZAutoWarnVideo() = default;

    void buildBar();
    void slideOut();
    void removeBar();

    Overlay overlay_;
    engine::Ref<engine::Sprite> bar_;
    bool manuallyClosed_ = false;
    engine::Timers timers_;
};
