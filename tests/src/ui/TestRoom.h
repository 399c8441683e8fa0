/*
 * Supplies the scene that the dialog and status bar tests share. Taps that get through to the
 * floor and reports from the bar end up in calls, so a test can tell a blocked tap from one that
 * arrived, and in which order things happened. Seed the player before openRoom().
 */
#pragma once

#include <string>
#include <vector>

#include "core/GameDataService.h"
#include "engine/widgets/Menu.h"
#include "tests/support/PlayTest.h"
#include "ui/KVT_CommonTopBarLayer.h"

/// A bare room under a status bar, which writes down what it is told.
class TestRoom : public PlayTest, public KVT_CommonTopBarDelegate {
protected:
    static constexpr engine::Vec2 kBesideAnyPanel{630, 20};

    void openRoom(GameDataService::tabType tab = GameDataService::tabTypeLookAfter) {
        open([&] {
            room = engine::Scene::create();
            auto* floor = engine::make<engine::MenuItem>([this] { calls.push_back("floor"); });
            // Twice the window in each direction covers all of it, wherever in the window the item
            // is centred.
            floor->setContentSize(engine::windowSize() * 2);
            room->addChild(engine::Menu::create(floor));
            // Set before the bar is created, which is not told the tab.
            data.setCurrentTab(tab);
            room->addChild(KVT_CommonTopBarLayer::create(this, true), 4);
            return room.get();
        });
    }

    bool hasLeftTheRoom() const { return engine::director().getRunningScene() != room; }
    // Empties the list as well, so the next check sees only what came later.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    void onTopBarClickAddKaiXinDu() override { calls.push_back("care room"); }
    void onTopBarClickAddFanLiang() override { calls.push_back("dining room"); }
    void onTopBarClickAddTiLi() override { calls.push_back("bedroom"); }
    void levelUpSucceeded() override { calls.push_back("level " + std::to_string(data.getCurrentLevel())); }
    // Counted apart from calls, so that refreshes do not disturb the exact lists there.
    void afterDataRefresh() override { ++refreshes; }

    GameDataService& data = gameData();
    engine::Ref<engine::Scene> room;
    std::vector<std::string> calls;
    int refreshes = 0;
};

inline constexpr std::string_view kHappinessButton = "ui_tb_3.png";
inline constexpr std::string_view kFoodButton = "ui_tb_4.png";
inline constexpr std::string_view kEnergyButton = "ui_tb_5.png";
inline constexpr std::string_view kAddCoinsButton = "ui_goldj.png";
inline constexpr std::string_view kPauseButton = "ui_cdan_1.png";
