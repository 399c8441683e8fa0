#pragma once

#include "engine/scene/Layer.h"
#include "ui/Delegates.h"

/// The rooms' pause menu: home to the map, share a picture of the room, close. The picture holds the
/// `screenshotLayers` of `GameSharedService`.
class UI_PauseMenuLayer : public engine::Layer {
public:
    static UI_PauseMenuLayer* create(UI_PauseMenuDelegate* delegate) {
        return engine::makeAndInit<UI_PauseMenuLayer>(delegate);
    }
    explicit UI_PauseMenuLayer(UI_PauseMenuDelegate* delegate) : delegate_(delegate) {}
    bool init() override;

private:
    static void clickHomeCallback();
    static void clickShareCallback();
    void goBack();

    /// Has nothing to hear while the share sheet does not tell how it ended.
    [[maybe_unused]] UI_PauseMenuDelegate* delegate_;
};
