/*
 * Picks one action a turn from what is on screen: steer away from the ball once patience has run
 * out, fire a rocket with a tap, or drag the paddle under a pickup or the ball. Patience is
 * counted by comparing the window's texts from turn to turn.
 */
#include "tests/support/bots/BreakOutBot.h"

#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getBreakOutPath;

/// A turn takes four frames, so this is a brisk but human 900 points a second.
constexpr float kLongestDrag = 60;
constexpr int kPatienceInTurns = 450;

}  // namespace

void BreakOutBot::operator()() {
    const std::optional<Vec2> ball = lowest({"qiu.png"});
    if (!ball) return;
    // Heads for the side away from the ball: a ball in the left half sends the paddle right.
    if (hasGivenUp()) return dragPaddleTowards(ball->x < windowSize().width / 2 ? windowSize().width : 0);

    const bool ballIsFar = ball->y > 300;
    const std::optional<Vec2> rocket = lowest({"daoju2.png"});
    if (ballIsFar && rocket && rocket->y < 80) return game_.tap(windowSize().center());

    const std::optional<Vec2> pickup = lowest({"daoju1.png", "daoju3.png"});
    dragPaddleTowards(ballIsFar && pickup ? pickup->x : ball->x);
}

bool BreakOutBot::hasGivenUp() {
    const std::vector<std::string> texts = game_.texts();
    // The exchange stores the new texts and returns the old ones. A change in any text resets the
    // count; 450 unchanged turns of four frames are 1800 frames.
    turnsWithoutHit_ = std::exchange(lastTexts_, texts) == texts ? turnsWithoutHit_ + 1 : 0;
    return turnsWithoutHit_ > kPatienceInTurns;
}

std::optional<Vec2> BreakOutBot::lowest(std::initializer_list<const char*> pictures) const {
    std::optional<Vec2> lowest;
    for (const char* picture : pictures) {
        for (const Node* node : game_.findAll(path(picture))) {
            const Vec2 center = Playtest::centerOf(node);
            if (center.y > 0 && (!lowest || center.y < lowest->y)) lowest = center;
        }
    }
    return lowest;
}

void BreakOutBot::dragPaddleTowards(float x) {
    const Vec2 paddle = Playtest::centerOf(game_.find(path("hengtiao.png")));
    // A target 150 points away takes three turns, of 60, 60 and 30.
    game_.drag(paddle, paddle + Vec2{std::clamp(x - paddle.x, -kLongestDrag, kLongestDrag), 0}, 1);
}
