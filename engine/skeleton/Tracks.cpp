/*
 * Keeps a clock for each track's animation, starts queued successors on time and blends the result
 * into the pose. `advance` spends time, lets `reportProgress` raise the notices that fall into it,
 * and hands over through `replace`, which `set`, `add` and `clear` use too. Listeners run in the
 * middle of these calls and may change the track, so each change raises `changes`, and callers
 * stop when `raise` returns false. `apply` writes the present state and leaves the clocks alone.
 */
#include "engine/skeleton/Tracks.h"

#include <algorithm>
#include <cmath>

namespace engine {

using Kind = TrackNotice::Kind;

// A looping clock runs on across laps: with a duration of 2, time 5 shows the moment 1.
void Tracks::Playback::apply(Pose& pose, float weight) const {
    animation->apply(pose, static_cast<float>(wraps() ? std::fmod(time, animation->duration) : time), weight);
}

void Tracks::setMix(const Animation& from, const Animation& to, float seconds) {
    mixTimes_[{&from, &to}] = seconds;
}

float Tracks::mixTime(const Animation& from, const Animation& to) const {
    const auto mix = mixTimes_.find({&from, &to});
    return mix == mixTimes_.end() ? 0 : mix->second;
}

// The queue is emptied before End is raised, so whatever the listener adds during End stays queued
// behind the new animation.
void Tracks::set(int track, const Animation& animation, bool loop) {
    at(track).queue.clear();
    replace(track, Queued{{&animation, loop}, 0, {}});
}

void Tracks::add(int track, const Animation& animation, bool loop, float delay,
                 std::function<void()> onStart) {
    Track& state = at(track);
    Queued entry{{&animation, loop}, delay, std::move(onStart)};
    if (!state.current) return replace(track, std::move(entry));

    if (delay <= 0) {
        const Playback& before = state.queue.empty() ? *state.current : state.queue.back().playback;
        // The start falls at the end of the lap that is running. With a looping 2 s animation, one
        // lap reported, a mix of 0.5 and no delay, that is 2 * 2 - 0.5 = 3.5 on its clock.
        const double laps = before.wraps() ? before.laps + 1 : 1;
        entry.startsAt += laps * before.animation->duration - mixTime(*before.animation, animation);
    }
    state.queue.push_back(std::move(entry));
}

void Tracks::clear(int track) {
    at(track).queue.clear();
    replace(track, std::nullopt);
}

const Animation* Tracks::current(int track) const {
    const auto& playback = tracks_.at(static_cast<std::size_t>(track)).current;
    return playback ? playback->animation : nullptr;
}

void Tracks::advance(float seconds) {
    for (int track = 0; track < kCount; ++track) advance(track, std::max(seconds, 0.0f));
}

void Tracks::advance(int track, double seconds) {
    Track& state = at(track);
    while (state.current) {
        // Time is spent only up to a hand-over; the successor gets the rest.
        const double toHandOver = state.queue.empty()
                                      ? HUGE_VAL
                                      : std::max(state.queue.front().startsAt - state.current->time, 0.0);
        // At time 1 with a successor due at 1.5, a step of 0.8 spends 0.5 here and leaves 0.3 for
        // the successor.
        const double spent = std::min(seconds, toHandOver);
        state.current->time += spent;
        if (state.fading) state.fading->time += spent;
        if (!reportProgress(track)) return;

        const bool handsOver = toHandOver <= seconds;
        // The queue is looked at again because a listener may have added a successor during the
        // notices.
        const bool runsOut = state.current->finished() && state.queue.empty();
        if (handsOver || runsOut) {
            state.current->apply(pose_, 1);  // Its last keys count even if no frame shows them.
            replace(track, takeQueued(state));
        }
        if (!handsOver) return;
        seconds -= spent;
    }
}

// Catches up on all laps that the clock has passed, in order. With duration 1, time 2.3 and no
// laps reported, it raises the events of two laps, each followed by its Complete, then the third
// lap's events up to 0.3.
bool Tracks::reportProgress(int track) {
    Playback& playback = *at(track).current;
    const Animation& animation = *playback.animation;
    while (!playback.finished()) {
        const double lapStart = static_cast<double>(playback.laps) * animation.duration;
        while (playback.nextEvent < animation.events.size() &&
               lapStart + animation.events[playback.nextEvent].time <= playback.time) {
            // `nextEvent` moves on before the listener runs, since afterwards `playback` may
            // already hold another animation.
            if (!raise({track, Kind::Event, &animation.events[playback.nextEvent++].value})) return false;
        }
        // A loop without length would complete endlessly at the same moment, so it reports its
        // events and no Complete.
        const bool stillPicture = playback.loop && !playback.wraps();
        if (stillPicture || playback.time < lapStart + animation.duration) break;
        playback.nextEvent = 0;
        if (!raise({track, Kind::Complete, nullptr, ++playback.laps})) return false;
    }
    return true;
}

bool Tracks::raise(const TrackNotice& notice) {
    // `replace` raises this count, so a difference means that the listener set or cleared the
    // track. Merely queueing behind a current animation leaves it alone.
    const unsigned changes = at(notice.track).changes;
    listener_(notice);
    return at(notice.track).changes == changes;
}

std::optional<Tracks::Queued> Tracks::takeQueued(Track& track) {
    if (track.queue.empty()) return std::nullopt;
    Queued next = std::move(track.queue.front());
    track.queue.pop_front();
    return next;
}

void Tracks::replace(int track, std::optional<Queued> next) {
    Track& state = at(track);
    // If the End listener sets or clears this track, the inner `replace` finds `ending` set, skips
    // a second End and finishes the change. The outer call then gives way.
    if (state.current && !std::exchange(state.ending, true) && !raise({track, Kind::End})) return;
    if (!next) next = takeQueued(state);  // The listener may have queued one.

    const unsigned changes = ++state.changes;
    state.ending = false;
    state.fading = std::exchange(state.current, std::nullopt);
    if (!next) return state.fading.reset();

    state.current = next->playback;
    state.fadeTime = state.fading ? mixTime(*state.fading->animation, *state.current->animation) : 0;
    // `next` is a local copy, so the callback outlives any change that it makes to the queue. If
    // it replaces the animation, the Start notice below is left out.
    if (next->onStart) next->onStart();
    if (state.changes == changes) raise({track, Kind::Start});
}

void Tracks::apply() const {
    for (const Track& track : tracks_) {
        if (!track.current) continue;
        const bool fading = track.current->time < track.fadeTime;
        // The old animation goes in at full weight and the new one over it: 0.1 s into a fade of
        // 0.4 s it weighs 0.25. A `fadeTime` of 0 skips this, so there is no division by zero.
        if (fading) track.fading->apply(pose_, 1);
        track.current->apply(pose_, fading ? static_cast<float>(track.current->time / track.fadeTime) : 1);
    }
}

}  // namespace engine
