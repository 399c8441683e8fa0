#pragma once

#include "engine/scene/Layer.h"
#include "ui/Delegates.h"

/// The bedroom's level-up message: a medal that slides through the screen in 2.3 s, blocking all touches,
/// and then removes itself. It unlocks nothing.
class UI_SimpleLevelUpDialog : public engine::Layer {
public:
    static UI_SimpleLevelUpDialog* create() { return engine::makeAndInit<UI_SimpleLevelUpDialog>(); }
    bool init() override;

    void setLevelUpDialogDelegate(RVSimpleLevelUpDialogDelegate* delegate) { delegate_ = delegate; }

private:
    void removeAlert();

    RVSimpleLevelUpDialogDelegate* delegate_ = nullptr;
};
