#pragma once

#include "minigames/fishing/FishingCatch.h"

/// A shell that fades in on the sea floor, opens and closes for a few seconds, and fades away. The hook
/// passes through it while it fades.
class ShellTag : public FishingCatch {
public:
    /// At a random place.
    explicit ShellTag(MiniGameFishingScene& game);

private:
    void live() override;
    void leave() override;
    void open();
    void fadeAway();

    /// In frames; the fading away comes on top.
    int lifetime_;
    int age_ = 0;
};
