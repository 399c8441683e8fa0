#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/widgets/Menu.h"

/// Where dialogs lie in the running scene.
inline constexpr int kDialogZ = 110;
inline constexpr int kUnlockFoodDialogZ = 130;
inline constexpr int kFrontDialogZ = 140;
inline constexpr int kPauseMenuZ = 150;

/// Adds the dialog to the running scene.
void openDialog(engine::Node* dialog, int z);
/// Plays the button sound and removes the dialog.
void closeDialog(engine::Node* dialog);

/// Makes the dialog modal and lets the scene behind it grow dark. Returns the dimmer, whose parent is the
/// pop-up layer.
engine::Node* addDimmedBackdrop(engine::Node* dialog, float fadeSeconds = 0.3f);

/// Builds what all dialogs share, a dimmed backdrop and a panel that pops in, and helps to fill the panel. It
/// is needed only while the dialog is built. Points count from the panel's bottom left corner.
class DialogFrame {
public:
    DialogFrame(engine::Node* dialog, std::string_view panelPicture, float fadeSeconds = 0.3f);

    engine::Sprite* panel() const { return panel_; }
    /// The point at that height on the panel's middle line.
    engine::Vec2 middle(float y) const { return {panel_->getWidth() / 2, y}; }

    engine::Sprite* addPicture(std::string_view picture, float y) const;
    engine::Menu* addMenu(std::initializer_list<engine::MenuItem*> buttons) const;

    /// A button for `addMenu`.
    static engine::MenuItem* button(std::string_view normal, std::string_view pressed, engine::Vec2 position,
                                    engine::MenuItem::Callback callback);

private:
    engine::Sprite* panel_;
};
