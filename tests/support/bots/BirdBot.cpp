/*
 * Steers the bird with taps alone. Each call finds the bird, updates the sightings, rates a ladder
 * of heights and taps when the bird's centre is below the best one. The sightings of one call are
 * kept for the next, which compares the two to learn how things drift up or down.
 */
#include "tests/support/bots/BirdBot.h"

#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getBirdFlyPath;

// In points a frame, as a player would judge them.
constexpr float kForward = 7;
constexpr float kClimb = 3.5f;
constexpr float kSink = 8;

// What a picture adds to a height's promise; a negative worth marks a thing to avoid.
constexpr std::pair<const char*, float> kWorths[]{
    {"xin.png", 3}, {"qiqiu1.png", 1}, {"qiqiu2.png", -3}, {"wuyun.png", -30}};

}  // namespace

void BirdBot::operator()() {
    const Node* bird = nullptr;
    for (const char* pose : {"n1.png", "n2.png", "n3.png"}) bird = bird ? bird : game_.find(path(pose));
    if (!bird) return;
    look();

    const Rect box = bird->getWorldBoundingBox();
    float target = 0;
    float best = -INFINITY;
    for (float height = 160; height < windowSize().height - 240; height += 20) {
        if (const float promise = promiseOf(height, box); promise > best) {
            best = promise;
            target = height;
        }
    }
    if (box.center().y < target) game_.tap(Vec2{40, 40});
}

void BirdBot::look() {
    const auto before = std::exchange(sightings_, {});
    for (const auto& [picture, worth] : kWorths) {
        for (const Node* node : game_.findAll(path(picture))) {
            Sighting now{node->getWorldBoundingBox(), worth};
            if (now.box.x > windowSize().width) continue;
            if (const auto last = before.find(node); last != before.end() && last->second.box.x > now.box.x) {
                // Dividing by the distance travelled makes the result independent of the frames
                // between two looks: 2 points up over 14 points to the left gives 7 * 2 / 14 = 1
                // point a frame.
                now.rise = kForward * (now.box.y - last->second.box.y) / (last->second.box.x - now.box.x);
            }
            sightings_[node] = now;
        }
    }
}

float BirdBot::promiseOf(float height, Rect bird) const {
    // With nothing in sight, the best place to wait is where hearts come.
    float promise = -std::abs(height - 0.55f * windowSize().height) / 2000;
    for (const auto& [node, seen] : sightings_) {
        // Aims at the middle of what is good, and gives what is bad a wide berth.
        const bool good = seen.worth > 0;
        const Rect thing = Rect::around(seen.box.center(), seen.box.size() * (good ? 0.1f : 1.5f));
        for (float frames = 0; frames * kForward < thing.maxX() - bird.x; frames += 2) {
            // The height is approached at a limited pace: after 10 frames the bird is at most 35
            // points higher or 80 lower.
            const float climbed = std::clamp(height - bird.center().y, -kSink * frames, kClimb * frames);
            // The thing is held still and its rise is taken from the bird's movement instead.
            const Vec2 moved{kForward * frames, climbed - seen.rise * frames};
            if (!Rect::at(bird.origin() + moved, bird.size()).intersects(thing)) continue;
            // What comes sooner counts more: a worth of 3 met after 60 frames adds 1.5. A good
            // thing counts once, while a bad one counts again at each sample that touches it.
            promise += seen.worth / (1 + frames / 60);
            if (good) break;
        }
    }
    return promise;
}
