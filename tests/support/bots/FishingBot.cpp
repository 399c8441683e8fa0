/*
 * Watches fish and shells from call to call and taps once a simulated cast would hit one. The
 * movement since the last call serves as speed per frame, so calls must come one frame apart.
 */
#include "tests/support/bots/FishingBot.h"

#include <algorithm>

#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getFishingPath;

/// In points a frame, as a player would judge it.
constexpr float kCastSpeed = 6;

bool isWorthCatching(const Node* node) {
    // These are beginnings of picture paths, so one entry covers a family of pictures.
    static const std::string kWorthy[]{path("y"), path("beike2"), path("beike3")};
    const std::string picture = Playtest::pictureOf(node);
    return std::ranges::any_of(kWorthy, [&](const std::string& name) { return picture.starts_with(name); });
}

bool wouldMeet(const Node* hook, Vec2 target, Vec2 velocity) {
    // Two points of the hook's own space give its downward direction in the window at its present
    // angle.
    const Vec2 down = hook->convertToWorldSpace({0, -1}) - hook->convertToWorldSpace({0, 0});
    const Rect window = Rect::at({}, windowSize());
    for (Vec2 tip = Playtest::centerOf(hook); window.contains(tip); tip += down * kCastSpeed) {
        if ((tip - target).length() < 25) return true;
        target += velocity;
    }
    return false;
}

}  // namespace

void FishingBot::operator()() {
    const Node* hook = game_.find(path("gou.png"));
    const auto before = std::exchange(lastSeen_, {});
    for (const Node* node : game_.shownNodes()) {
        if (!isWorthCatching(node)) continue;
        const Vec2 now = lastSeen_[node] = Playtest::centerOf(node);
        const auto last = before.find(node);
        // A node seen for the first time has no speed yet, and one whose height changed is passed
        // over.
        if (last == before.end() || last->second.y != now.y || !wouldMeet(hook, now, now - last->second)) {
            continue;
        }
        // After a cast, speeds are measured afresh from two new looks.
        lastSeen_.clear();
        return game_.tap(windowSize().center());
    }
}
