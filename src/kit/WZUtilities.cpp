/*
 * Answers questions about the device and the window for choosing pictures and layouts, and wraps a
 * few shared services: the energy check, digit labels and snapshots. It keeps no state, so each
 * answer is worked out afresh from the platform, the director or the game data. The two tests for
 * high-resolution pictures measure different things on an iPhone: one the GL view's frame, the
 * other `windowSize()`.
 */
#include "kit/WZUtilities.h"

#include <algorithm>

#include "core/GameDataService.h"
#include "core/GameSharedService.h"
#include "engine/base/Device.h"
#include "engine/scene/Director.h"
#include "kit/Screens.h"

using namespace engine;

namespace {

constexpr float kSmallPhoneWidth = 320;
constexpr int kEnergyDialogZ = 140;

}  // namespace

// The larger ratio wins, so one side fits exactly and the other may overhang: a 100 by 100 picture
// in a 300 by 200 window gets 3, not 2. Neither side of `size` may be zero.
float WZUtilities::calculateFillScaleTimes(Size size) {
    return std::max(windowSize().width / size.width, windowSize().height / size.height);
}

// Only an iPhone is measured, and a frame of exactly 320 still counts as small. Of the other
// platforms, Android alone gets false.
bool WZUtilities::isShowHighRetinaImages() {
    if (targetPlatform() == Platform::IPhone) {
        return director().getGLView()->getFrameSize().width > kSmallPhoneWidth;
    }
    return targetPlatform() != Platform::Android;
}

bool WZUtilities::isIpadShow() {
    return targetPlatform() == Platform::IPad;
}

bool WZUtilities::shouldShowHighRetinaImages() {
    return isIpadShow() || (targetPlatform() == Platform::IPhone && windowSize().width > kSmallPhoneWidth);
}

// Lack of energy alone does not stop the caller: if the level being played is not the current one,
// this returns false and opens nothing.
bool WZUtilities::doWithTiLiNotEnough() {
    if (!gameData().ifTiLiNotEnough()) return false;
    if (gameShared().getCurrentPlayLevel() != gameData().getCurrentLevel()) return false;
    director().getRunningScene()->addChild(createEnergyDialog(), kEnergyDialogZ);
    return true;
}

RVImageLabelSpriteFormated* WZUtilities::font_gk_number(RVImageLabelSpriteFileType fileType,
                                                        RVImageLabelSpriteTextAlignment alignment,
                                                        unsigned maxLength, unsigned remainder) {
    return RVImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder)
        ->withDigits("ui_sz_");
}

RVImageLabelSpriteFormated* WZUtilities::font_coins_number(RVImageLabelSpriteFileType fileType,
                                                           RVImageLabelSpriteTextAlignment alignment,
                                                           unsigned maxLength, unsigned remainder) {
    return RVImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder)
        ->withDigits("ui_gold_", 1);
}

void WZUtilities::saveScreenToFile(const std::string& fileName, const std::vector<Ref<Node>>& nodes,
                                   std::function<void(const std::string&)> saved) {
    director().saveSnapshot(std::vector<Node*>(nodes.begin(), nodes.end()), fileName, std::move(saved));
}
