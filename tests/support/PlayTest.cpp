#include "tests/support/PlayTest.h"

#include "core/KVT_levelInfo.h"

using namespace engine;

void PlayTest::seedPlayer(int level, int coins) {
    for (const char* key : {"CURRENT_LEVEL", "LEVEL_CURRENT_PLAY", "LEVEL_INDEX_HEAD_IN"})
        store().setInt(key, level);
    for (const char* key :
         {"CONSUME_FANLIANG_PRE_SAVE_TIME", "CONSUME_KAIXINDU_PRE_SAVE_TIME", "CONSUME_TILI_PRE_SAVE_TIME"}) {
        store().setInt(key, static_cast<int>(wallClockSeconds()));
    }
    const KVT_levelInfo info = KVT_levelInfo::getLevelInfoArry().at(level - 1);
    store().setFloat("CURRENT_FANLIANG", info.getMaxFanLiang() / 2.0f);
    store().setFloat("CURRENT_KAIXINDU", info.getMaxKaiXinDu() / 2.0f);
    store().setFloat("CURRENT_TILI", info.getMaxTiLi() / 2.0f);
    store().setInt("My_Coins", coins);
    store().setInt("GAME_TIP_FINISH_STEP", 5);
}

void PlayTest::open(const std::function<Scene*()>& create) {
    if (!director().getRunningScene()) {
        // The title scene resets the play level.
        const int playLevel = store().getInt("LEVEL_CURRENT_PLAY");
        launch();
        store().setInt("LEVEL_CURRENT_PLAY", playLevel);
    }
    director().replaceScene(create());
    step();
}
