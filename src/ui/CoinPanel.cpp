/*
 * Draws the coin balance on a plaque, once when built and again on each coin notification, and
 * shrinks the number when it would outgrow its room.
 */
#include "ui/CoinPanel.h"

#include <algorithm>
#include <string>

#include "core/GameDataService.h"
#include "core/Notifications.h"
#include "engine/render/TextureCache.h"
#include "kit/Stagecraft.h"

using namespace engine;

namespace {

/// The share of the plaque's width between the coin and the button.
constexpr float kRoomForDigits = 0.4486f;

}  // namespace

CoinPanel::CoinPanel(MenuItem::Callback onAddCoins)
    : Sprite("ui_goldd.png"), digitWidth_(textureCache().sizeOf("ui_gold_0.png").width) {
    const float middle = getHeight() / 2;
    addSprite(this, "ui_gold.png", {30, middle});

    coinsLabel_ = addLabel(this, "", "bmfonts/ui_gold.fnt", {0.48f * getWidth(), middle});

    addCoinsItem_ = addButton(this, "ui_goldj.png", "ui_goldj_1.png", {}, std::move(onAddCoins));
    addCoinsItem_->setPosition(getWidth() - 0.55f * addCoinsItem_->getWidth(), middle);

    coinsChanged();
    observers().observe(notification::kCoinsChanged, [this] { coinsChanged(); });
}

void CoinPanel::coinsChanged() {
    const int coins = gameData().getCurrentCoins();
    const std::string text = std::to_string(coins);
    // The minus sign is not counted, so -50 has two digits. A zero balance still counts as one
    // digit.
    const auto digits = static_cast<float>(text.size() - (coins < 0 ? 1 : 0));
    coinsLabel_->setText(text);
    // If six digits just fill the room, eight are drawn at 6 / 8 = 0.75 of their size, while
    // shorter numbers keep full size.
    coinsLabel_->setScale(std::min(1.0f, getWidth() * kRoomForDigits / (digitWidth_ * digits)));
}
