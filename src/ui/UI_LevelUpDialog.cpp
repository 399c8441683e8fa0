/*
 * Builds the level-up dialog for the current level. `init` collects the icons of the new foods and
 * of the tools that are still locked, and shows a plain panel when both lists are empty or one
 * with icons otherwise. Collecting the tools also stores them as unlocked, so a second dialog at
 * the same level no longer lists them. An interstitial ad is asked for 0.3 s later, and the OK
 * button tells the delegate and removes the dialog.
 */
#include "ui/UI_LevelUpDialog.h"

#include <algorithm>
#include <array>

#include "bridge/NQAD.h"
#include "core/GameDataService.h"
#include "kit/Stagecraft.h"
#include "ui/DialogFrame.h"
#include "ui/ToolLockTable.h"

using namespace engine;

namespace {

constexpr float kDimSeconds = 0.2f;

struct IconPlace {
    /// From the panel's middle line, in widths of the icon.
    float offset;
    float y;
    float scale = 1;
};

/// Where the icons of so many foods and tools stand, foods first. Other numbers show no icons.
struct Showcase {
    std::size_t foods;
    std::size_t tools;
    // Only the first `foods + tools` places are read; a row may leave out the rest.
    std::array<IconPlace, 4> places;
};

constexpr Showcase kShowcases[] = {
    {1, 0, {{{0, 280}}}},
    {0, 1, {{{0, 280}}}},
    {1, 1, {{{-0.4f, 270}, {0.5f, 270}}}},
    {2, 0, {{{-0.4f, 270}, {0.4f, 270}}}},
    {0, 2, {{{-0.5f, 270}, {0.5f, 270}}}},
    {1, 2, {{{0, 312, 0.8f}, {-0.5f, 226, 0.8f}, {0.5f, 226, 0.8f}}}},
    {2, 1, {{{-0.4f, 312}, {0.4f, 312}, {0, 236, 0.8f}}}},
    {2, 2, {{{-0.45f, 312, 0.8f}, {0.45f, 312, 0.8f}, {-0.5f, 226, 0.8f}, {0.5f, 226, 0.8f}}}},
};

void addIcons(const DialogFrame& frame, const std::vector<std::string>& foods,
              const std::vector<std::string>& tools) {
    const auto* showcase = std::ranges::find_if(kShowcases, [&](const Showcase& row) {
        return row.foods == foods.size() && row.tools == tools.size();
    });
    // Three foods at once, for example, match no row. The panel then has its title and button but
    // no icons, and the tools are unlocked all the same.
    if (showcase == std::end(kShowcases)) return;

    for (std::size_t i = 0; i < foods.size() + tools.size(); ++i) {
        // The index runs through the foods and then the tools: with 2 foods and 1 tool, `i` = 2
        // takes `tools[0]` and the third place.
        const IconPlace& place = showcase->places[i];
        Sprite* icon = frame.addPicture(i < foods.size() ? foods[i] : tools[i - foods.size()], place.y);
        // An icon 100 wide with an offset of -0.4 goes 40 to the left of where `addPicture` put
        // it.
        icon->setPositionX(icon->getPositionX() + place.offset * icon->getWidth());
        icon->setScale(place.scale);
    }
}

void addLevelStar(Node* title, int level, Vec2 position) {
    addSprite(title, "ui_xsts_gk_11.png", position)->setScale(0.8f);
    // The number is a child of the title, not of the star, so the star's scale does not shrink it
    // further.
    auto* number = title->addChild(UI_LevelUpDialog::font_gk_number(RVImageLabelSpriteFileType::File,
                                                                    RVImageLabelSpriteTextAlignment::Center));
    number->setAnchorPoint({0, 0.5f});
    number->setText(std::to_string(level));
    number->setPosition(position);
    number->setScale(0.55f);
}

std::vector<std::string> newFoodIcons(int level) {
    std::vector<std::string> icons;
    for (const KVT_foodInfo& food : gameData().getNewUnlockFoodsArrayByLevel(level)) {
        icons.push_back(food.getToolIconImgName());
    }
    return icons;
}

}  // namespace

bool UI_LevelUpDialog::init() {
    timers().scheduleOnce("loadCB", 0.3f, loadCB);

    const int level = gameData().getCurrentLevel();
    const std::vector<std::string> foods = newFoodIcons(level);
    // Call this once per dialog and keep the result: the call unlocks what it lists, so a second
    // one would come back empty.
    const std::vector<std::string> tools = getLockToolsVt();
    if (foods.empty() && tools.empty()) {
        showNothingNew(level);
    } else {
        showNewItems(level, foods, tools);
    }
    return true;
}

std::vector<std::string> UI_LevelUpDialog::getLockToolsVt() {
    const int level = gameData().getCurrentLevel();
    std::vector<std::string> icons;
    for (const ToolLock& tool : toolLockTable) {
        // Tools that the player has already paid for are not announced again. Level 2 has the tags
        // 101 and 103; if 101 was bought before, only the icon of 103 is returned. The level must
        // match exactly, so a locked tool of level 4 is passed over at level 5.
        if (tool.unlockLevel != level || tool.isUnlocked()) continue;
        icons.emplace_back(tool.icon);
        tool.unlock();
    }
    return icons;
}

RVImageLabelSpriteFormated* UI_LevelUpDialog::font_gk_number(RVImageLabelSpriteFileType fileType,
                                                             RVImageLabelSpriteTextAlignment alignment,
                                                             unsigned maxLength, unsigned remainder) {
    return RVImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder)
        ->withDigits("ui_xsts_gk_", 1);
}

void UI_LevelUpDialog::showNothingNew(int level) {
    const DialogFrame frame(this, "kvt_ui_tckt_1.png", kDimSeconds);
    addLevelStar(frame.addPicture("ui_wz_5.png", 340), level, {66, 28});
    addOkButton(frame, 96);
}

void UI_LevelUpDialog::showNewItems(int level, const std::vector<std::string>& foods,
                                    const std::vector<std::string>& tools) {
    const DialogFrame frame(this, "kvt_ui_zhkt.png", kDimSeconds);
    addLevelStar(frame.addPicture("kvt_ui_wz_2.png", 458), level, {66, 110});
    addIcons(frame, foods, tools);
    addOkButton(frame, 85);
}

// The only button of the dialog, and so the only way in which the delegate hears that it is over.
void UI_LevelUpDialog::addOkButton(const DialogFrame& frame, float y) {
    addButton(frame.panel(), "ui_tcba_5.png", "ui_tcba_6.png", frame.middle(y), [this] { removeAlert(); });
}

void UI_LevelUpDialog::loadCB() {
    NQAD::showInterstritial();
}

void UI_LevelUpDialog::removeAlert() {
    // The delegate is called while the dialog is still in its parent; `UI_SimpleLevelUpDialog`
    // does it in the opposite order.
    if (delegate_) delegate_->upLevelSuccess();
    removeFromParent();
}
