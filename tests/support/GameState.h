/*
 * Prepares the game data for tests that need no screens. The constructor writes small level and
 * food lists into a temporary folder, makes it the content root and loads both lists into the data
 * service. Tests then set the meters and move the time themselves.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/GameDataService.h"
#include "core/GameSharedService.h"
#include "engine/base/Clock.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/TempFolder.h"

/// The game's state without its screens: a clock that stands still, a level whose meters hold 100 each, a
/// level with no maxima, and three foods.
class GameState : public testing::Test {
protected:
    GameState() {
        // Reads the member on each call, so a test lets time pass by raising now.
        engine::setWallClock([this] { return now; });
        content.write("levelInfo.plist", R"(<plist><dict><key>levels</key><array>
            <dict><key>levelUpJingYan</key><integer>500</integer><key>maxFanLiang</key><integer>100</integer>
                  <key>maxKaiXinDu</key><integer>100</integer><key>maxTiLi</key><integer>100</integer></dict>
            <dict/>
        </array></dict></plist>)");
        content.write("food.plist", R"(<plist><dict><key>foods</key><array>
            <dict><key>foodId</key><integer>11</integer><key>unlockLevel</key><integer>2</integer></dict>
            <dict><key>foodId</key><integer>21</integer><key>typeId</key><integer>2</integer>
                  <key>fanLiang</key><integer>30</integer><key>kaiXinDu</key><integer>5</integer></dict>
            <dict><key>foodId</key><integer>22</integer><key>unlockLevel</key><integer>2</integer></dict>
        </array></dict></plist>)");
        // Must follow the writing and precede the loading, which reads the lists from this root.
        engine::files::setContentRoot(content.path());
        data.setLevelsInfosArray(KVT_levelInfo::getLevelInfoArry());
        data.setFoodsArray(KVT_foodInfo::getFoodInfoArry());
    }

    void startMeters(float food, float happiness, float energy) {
        data.setCurrentFanLiang(food);
        data.setCurrentKaiXinDu(happiness);
        data.setCurrentTiLi(energy);
        // Started last, so that the time counts from the values just set.
        data.startMeterClocks();
    }

    std::int64_t now = 1'800'000'000;
    TempFolder content;
    // A reference, not a copy: changes made here are what gameData() returns elsewhere.
    GameDataService& data = gameData();
    GameSharedService& shared = gameShared();
};
