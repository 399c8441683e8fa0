#include "minigames/framework/MiniGameLaunch.h"

#include "minigames/bird/MiniGameBirdFlyScene.h"
#include "minigames/breakout/MiniGameBreakOutScene.h"
#include "minigames/cardpairs/MiniGameCardMemoryLayer.h"
#include "minigames/fishing/MiniGameFishingScene.h"
#include "minigames/jumper/MiniGameJumpScene.h"
#include "minigames/ladder/MiniGameJumpLadderScene.h"
#include "minigames/oddpicture/MiniGameFindDiffScene.h"
#include "minigames/sorting/MiniGameSortingScene.h"
#include "minigames/whack/MiniGameWhackBooLayer.h"

using namespace engine;

Scene* createMiniGameScene(int id) {
    switch (id) {
        case 1: return MiniGameJumpLadderScene::scene();
        case 2: return MiniGameBirdFlyScene::scene();
        case 3: return MiniGameJumpScene::scene();
        case 4: return MiniGameBreakOutScene::scene();
        case 5: return MiniGameFishingScene::scene();
        case 6: return MiniGameFindDiffScene::scene();
        case 7: return MiniGameCardMemoryLayer::scene();
        case 8: return MiniGameSortingScene::scene();
        case 9: return MiniGameWhackBooLayer::scene();
        default: return nullptr;
    }
}
