#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "kit/RVImageLabelSpriteFormated.h"
#include "ui/Delegates.h"

class DialogFrame;

/// Congratulates on the current level and shows the foods and tools that it frees. Building the dialog
/// unlocks those tools for good.
class UI_LevelUpDialog : public engine::Layer {
public:
    static UI_LevelUpDialog* create() { return engine::makeAndInit<UI_LevelUpDialog>(); }
    bool init() override;

    void setLevelUpDialogDelegate(RVLevelUpDialogDelegate* delegate) { delegate_ = delegate; }

    /// Unlocks the tools of the current level, and returns the icons of those that were still locked.
    static std::vector<std::string> getLockToolsVt();
    /// A label of the digits that stand on the level's star.
    static RVImageLabelSpriteFormated* font_gk_number(RVImageLabelSpriteFileType fileType,
                                                      RVImageLabelSpriteTextAlignment alignment,
                                                      unsigned maxLength = 0, unsigned remainder = 0);

private:
    void showNothingNew(int level);
    void showNewItems(int level, const std::vector<std::string>& foods,
                      const std::vector<std::string>& tools);
    void addOkButton(const DialogFrame& frame, float y);
    static void loadCB();
    void removeAlert();

    RVLevelUpDialogDelegate* delegate_ = nullptr;
};
