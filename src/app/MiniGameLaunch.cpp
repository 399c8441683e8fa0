/*
 * Turns the id of a mini game into a scene of that game. The nine game headers are included here,
 * so a caller needs only the framework's header and no game class.
 */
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

// An id without a case gives null, so the result must be tested before it is run. A new game needs
// its include and a case here; a duplicate id would not compile.
Scene* createMiniGameScene(int id) {
    switch (id) {
        case kLadderGameId: return MiniGameJumpLadderScene::scene();
        case kBirdGameId: return MiniGameBirdFlyScene::scene();
        case kJumperGameId: return MiniGameJumpScene::scene();
        case kBreakOutGameId: return MiniGameBreakOutScene::scene();
        case kFishingGameId: return MiniGameFishingScene::scene();
        case kOddPictureGameId: return MiniGameFindDiffScene::scene();
        case kCardPairsGameId: return MiniGameCardMemoryLayer::scene();
        case kSortingGameId: return MiniGameSortingScene::scene();
        case kWhackGameId: return MiniGameWhackBooLayer::scene();
        default: return nullptr;
    }
}
