#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"

/// The vocabulary of motion. Times are in seconds. A "to" action starts from the value that the node has
/// when its turn comes, and ends exactly on its target.
///
///     node->runAction(sequence(moveBy(0.4f, {0, 80}), spawn(fadeOut(0.2f), scaleTo(0.2f, 2)),
///                              removeSelf()));
namespace engine {

/// Moves and jumps add up: with each other, and with positions set meanwhile.
Ref<Action> moveTo(float seconds, Vec2 position);
Ref<Action> moveBy(float seconds, Vec2 offset);
/// With no hops, a straight move.
Ref<Action> jumpTo(float seconds, Vec2 position, float height, int hops);
Ref<Action> jumpBy(float seconds, Vec2 offset, float height, int hops);

Ref<Action> scaleTo(float seconds, float scale);
Ref<Action> scaleTo(float seconds, float x, float y);
/// Turns the shorter way.
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> rotateBy(float seconds, float degrees);

Ref<Action> fadeTo(float seconds, std::uint8_t opacity);
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
Ref<Action> tintTo(float seconds, Color color);
/// Ends with the visibility that it found.
Ref<Action> blink(float seconds, int times);

/// For a `Sprite`: shows each frame for `secondsEach` and stays on the last.
Ref<Action> animate(std::vector<SpriteFrame> frames, float secondsEach);

Ref<Action> wait(float seconds);

/// These take no time: in a sequence they run in order within one step. A sequence that one of them stops
/// still plays out the rest of that step.
Ref<Action> call(std::function<void()> callback);
Ref<Action> removeSelf();

Ref<Action> sequence(std::vector<Ref<Action>> actions);
Ref<Action> spawn(std::vector<Ref<Action>> actions);
Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> forever(Ref<Action> action);

/// One after the other.
template <class... More>
Ref<Action> sequence(Ref<Action> first, More... more) {
    return sequence(std::vector<Ref<Action>>{first, more...});
}

/// All together, for as long as the longest.
template <class... More>
Ref<Action> spawn(Ref<Action> first, More... more) {
    return spawn(std::vector<Ref<Action>>{first, more...});
}

/// Starts slowly.
Ref<Action> easeSineIn(Ref<Action> action);

/// The same action, for `stopActionByTag`.
Ref<Action> tagged(int tag, Ref<Action> action);

}  // namespace engine
