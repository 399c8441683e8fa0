/*
 * Lists the screens to measure, pairing a function that builds each scene with one that picks the
 * finger's next stroke on it. Some strokes go to random points in the play area, some repeat a
 * fixed gesture, and others look up nodes in the running scene, so they need that scene to be
 * showing.
 */
#include "tools/bench/Screens.h"

#include <random>

#include "kit/RVTouchableSprite.h"
#include "kit/Screens.h"
#include "minigames/framework/MiniGameLaunch.h"
#include "minigames/framework/MiniGameRules.h"
#include "scenes/princess/KVT_Princess.h"

using namespace engine;

namespace {

/// Clear of the bars and buttons along the window's top.
constexpr Rect kPlayArea{40, 120, 560, 760};

/// Not the game's random source, which playing must not disturb.
float between(float low, float high) {
    // Seeded by default, so a process that has not drawn from it yet starts on the same sequence
    // in every run.
    static std::minstd_rand source;
    return std::uniform_real_distribution(low, high)(source);
}

Vec2 somewhereIn(const Rect& area) {
    return {between(area.x, area.maxX()), between(area.y, area.maxY())};
}

Stroke tapAbout(const Playtest&) {
    const Vec2 point = somewhereIn(kPlayArea);
    return {point, point, 2, 10};
}

Stroke swipeAbout(const Playtest&) {
    return {somewhereIn(kPlayArea), somewhereIn(kPlayArea), 20, 5};
}

Stroke tapCorner(const Playtest&) {
    return {{1, 1}, {1, 1}, 2, 60};
}

Stroke flickList(const Playtest&) {
    Stroke stroke{{320, 250}, {320, 700}, 20, 60};
    // Goes the other way about half the time, so that the list does not just stay at one end.
    if (between(0, 1) < 0.5f) std::swap(stroke.from, stroke.to);
    return stroke;
}

Stroke carryToPrincess(const Playtest& game) {
    const Node* thing = game.find<RVTouchableSprite>();
    // With nothing to carry at the moment, a tap in the corner fills the time until the next look.
    if (!thing) return tapCorner(game);
    const auto* princess = game.find<KVT_Princess>();
    const Vec2 head = princess->convertToWorldSpace(princess->findBone("head")->worldPosition());
    // Lets go 100 points below the head bone, then rests for 240 frames, four seconds at 60 a
    // second.
    return {Playtest::centerOf(thing), head - Vec2{0, 100}, 30, 240};
}

Stroke switchLight(const Playtest& game) {
    const Vec2 button = Playtest::centerOf(game.find("kvt_ui_icon_3.png"));
    return {button, button, 2, 400};
}

auto miniGame(int id) {
    // Holds the id by value, since the function is called long after this one has returned.
    return [id] { return createMiniGameScene(id); };
}

}  // namespace

std::span<const Screen> allScreens() {
    // Static, so the span and references to its screens stay valid. The title must stay first,
    // because the scene-change measurement starts from the front entry, and names must differ,
    // because screens are picked by name.
    static const Screen screens[]{
        {"title", createTitleScene, tapCorner},
        {"map", createMapScene, flickList},
        {"care", createCareRoomScene, carryToPrincess},
        {"dining", createDiningRoomScene, carryToPrincess},
        {"bedroom", createBedroomScene, switchLight},
        {"shop", createFoodShopScene, flickList},
        {"hub", createMiniGameHubScene, flickList},
        {"ladder", miniGame(kLadderGameId), tapAbout},
        {"bird", miniGame(kBirdGameId), tapAbout},
        {"jumper", miniGame(kJumperGameId), tapAbout},
        {"breakout", miniGame(kBreakOutGameId), swipeAbout},
        {"fishing", miniGame(kFishingGameId), tapAbout},
        {"oddpicture", miniGame(kOddPictureGameId), tapAbout},
        {"cardpairs", miniGame(kCardPairsGameId), tapAbout},
        {"sorting", miniGame(kSortingGameId), swipeAbout},
        {"whack", miniGame(kWhackGameId), tapAbout},
    };
    return screens;
}
