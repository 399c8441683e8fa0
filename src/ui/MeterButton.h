#pragma once

#include <string_view>

#include "core/GameDataService.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ProgressBar.h"

/// What tells one meter of the status bar from another.
struct MeterKind {
    std::string_view icon;
    /// The room that the button leads to.
    GameDataService::tabType tab;
    float (GameDataService::*value)() const;
    int (GameDataService::*maximum)(int level) const;
    bool (GameDataService::*isEmpty)() const;
    bool warningShrinksFirst;
};

/// A round button of the status bar that fills from the bottom with one of the princess's meters. It belongs
/// alone in a menu.
class MeterButton : public engine::ImageMenuItem {
public:
    static constexpr float kSlideSeconds = 0.3f;

    /// `kind` must outlive the button.
    MeterButton(const MeterKind& kind, Callback callback);

    /// Shows the stored meter against the maximum of that level, unless the fill is sliding.
    void showMeter(int level);
    /// Shows the selection frame if the current tab is this button's.
    void showCurrentTab();

    /// Lets the fill glide to a percentage and then calls `arrived`. A button that leaves the stage on the
    /// way arrives at once, so the call is never lost.
    void slideTo(float percent, std::function<void()> arrived);

protected:
    void onExit() override { finishSlide(); }

private:
    void addWarning();
    void finishSlide();

    const MeterKind& kind_;
    engine::Sprite* colorBg_;
    engine::ProgressBar* progress_;
    engine::Label* percentLabel_;
    engine::Sprite* selectionFrame_;
    engine::Sprite* warning_ = nullptr;
    float slideTarget_ = 0;
    std::function<void()> arrived_;
};
