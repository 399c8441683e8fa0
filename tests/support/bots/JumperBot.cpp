/*
 * Reads the bunny, the sweets and the scrolling background from the shown nodes, predicts which
 * sweet comes within reach first, and tilts towards it. Speed is the change in height since the
 * last call, so skipping frames would spoil the prediction.
 */
#include "tests/support/bots/JumperBot.h"

#include <climits>
#include <optional>

using namespace engine;

namespace {

// In points and frames, as a player would judge them.
constexpr float kGravity = 0.5f;
constexpr float kFullSideways = 15;
constexpr float kReach = 60;

/// The shorter way there, which may be round the window's edge.
float wayAcross(float from, float to) {
    // The result lies within half a window either way: in a window 640 wide, going from 600 to 40
    // gives 80, not -560.
    return std::remainder(to - from, windowSize().width);
}

std::optional<int> framesToReach(Vec2 sweet, Vec2 bunny, float rise) {
    const float across = std::abs(wayAcross(bunny.x, sweet.x));
    for (int frames = 1; frames < 100; ++frames) {
        bunny.y += rise -= kGravity;
        // The sideways allowance grows with time: after 10 frames it is 60 + 15 * 10 = 210 points.
        if (std::abs(sweet.y - bunny.y) < kReach && across < kReach + kFullSideways * frames) return frames;
    }
    return std::nullopt;
}

}  // namespace

void JumperBot::operator()() {
    Vec2 bunny;
    float scrolled = 0;
    std::vector<Vec2> sweets;
    for (const Node* node : game_.shownNodes()) {
        const std::string picture = Playtest::pictureOf(node);
        const Rect box = node->getWorldBoundingBox();
        if (picture == "MiniGames/Jump/bj1.png") {
            // One point that the background sinks stands for four points of height.
            scrolled = -4 * box.y;
        } else if (picture.starts_with("MiniGames/Jump/dh")) {
            // This test must come before the one for "d", which would also match and take the
            // bunny for a sweet.
            bunny = box.center();
        } else if (picture.starts_with("MiniGames/Jump/d") && box.intersects(Rect::at({}, windowSize()))) {
            sweets.push_back(box.center());
        }
    }
    const float rise = bunny.y + scrolled - std::exchange(lastHeight_, bunny.y + scrolled);
    done_ = done_ || lastHeight_ > goal_;

    float way = 0;
    int soonest = INT_MAX;
    for (const Vec2 sweet : sweets) {
        const int frames = framesToReach(sweet, bunny, rise).value_or(INT_MAX);
        // Sweets out of reach are skipped here too, so with none in reach the tilt is 0.
        if (frames >= soonest) continue;
        soonest = frames;
        way = wayAcross(bunny.x, sweet.x);
    }
    game_.tilt(done_ ? 0 : std::clamp(way / 25, -1.0f, 1.0f));
}
