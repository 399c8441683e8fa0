/*
 * Keeps the two level numbers in the key-value store and nowhere else, while sound preloading and
 * video rewards run on the service's own timers. The preload timer walks the effect table by way
 * of preloadIndex_, and a reward is paid from a one-shot timer, not inside the call that reports
 * the video.
 */
#include "core/GameSharedService.h"

#include <array>

#include "core/GameDataService.h"
#include "core/SaveKeys.h"
#include "core/Saving.h"
#include "engine/audio/Audio.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kVideoRewardCoins = 100;

constexpr std::array soundEffectFileNames{
    "guitar.mp3",    "take_photo.mp3", "baby_sleep.mp3",  "chuifeng.mp3", "firework.mp3",   "main_button.mp3",
    "music_box.mp3", "penwu.mp3",      "rubber_ball.mp3", "sing.mp3",     "sub_button.mp3", "toy_car.mp3",
};

}  // namespace

int GameSharedService::getCurrentPlayLevel() const {
    return store().getInt(savekey::kPlayLevel);
}

void GameSharedService::setCurrentPlayLevel(int level) {
    saveValue(savekey::kPlayLevel, level);
}

int GameSharedService::getLevelHeadIn() const {
    return store().getInt(savekey::kLevelHeadIn);
}

void GameSharedService::setLevelHeadIn(int level) {
    saveValue(savekey::kLevelHeadIn, level);
}

void GameSharedService::preloadSoundEffect() {
    audio::preloadMusic(kGameMusic);
    timers_.schedule("preload", 0.1f, [this] { preloadNextEffect(); });
}

void GameSharedService::preloadNextEffect() {
    // One effect a tick: the first 12 ticks load the table and the 13th removes the timer. The
    // index then stays at the end, so a repeated preloadSoundEffect loads no effect again.
    if (preloadIndex_ < soundEffectFileNames.size()) {
        audio::preloadEffect(soundEffectFileNames[preloadIndex_++]);
    } else {
        timers_.unschedule("preload");
    }
}

void GameSharedService::rewardVideoSoon(std::string_view timer) {
    timers_.scheduleOnce(timer, 0, [] {
        showMessageBox(format("You've got %d coins!", kVideoRewardCoins), "Congratulations!");
        gameData().addCoins(kVideoRewardCoins);
    });
}
