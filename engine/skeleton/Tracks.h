#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "engine/skeleton/Animation.h"

namespace engine {

/// Something that happened on a track.
struct TrackNotice {
    enum class Kind {
        Start,     ///< An animation became the track's current one.
        End,       ///< It is being replaced or cleared; it is still the current one.
        Complete,  ///< It reached its last key, once for each loop.
        Event,     ///< It passed an event key.
    };

    int track = 0;
    Kind kind = Kind::Start;
    const SkeletonEvent* event = nullptr;  ///< For Event.
    int loopCount = 0;                     ///< For Complete.
};

/// Plays animations on a pose. Each track has one current animation and a queue; a higher track overrides a
/// lower one in what it keys. The pose keeps whatever an animation last left in it.
///
/// Notices are raised inside the call that causes them, and the listener may set, add and clear from there.
/// If it sets or clears the very track that is reporting, its call is the later one and wins.
class Tracks {
public:
    static constexpr int kCount = 3;
    using Listener = std::function<void(const TrackNotice&)>;

    /// The pose and every animation given later must outlive the tracks.
    Tracks(Pose& pose, Listener listener) : pose_(pose), listener_(std::move(listener)) {}

    /// Makes `to` fade in over `seconds` whenever it follows `from` on a track.
    void setMix(const Animation& from, const Animation& to, float seconds);

    /// Drops the queue, ends the current animation and starts this one.
    void set(int track, const Animation& animation, bool loop);

    /// Queues an animation, or starts it on an idle track. With a positive `delay` it starts that many
    /// seconds after the one before it started; otherwise when that one ends (or its present loop does), less
    /// the mix time, plus `delay`. `onStart` runs just before its Start notice.
    void add(int track, const Animation& animation, bool loop, float delay,
             std::function<void()> onStart = {});

    /// Drops the queue and ends the current animation.
    void clear(int track);

    /// Null on an idle track.
    const Animation* current(int track) const;

    /// Moves time on. A finished animation that does not loop and has no successor is cleared.
    void advance(float seconds);

    /// Writes every track's present moment into the pose. Raises nothing.
    void apply() const;

private:
    struct Playback {
        const Animation* animation = nullptr;
        bool loop = false;
        double time = 0;  ///< Since it started; a float would stutter after hours in one loop.
        int laps = 0;     ///< Completions reported.
        std::size_t nextEvent = 0;

        bool wraps() const { return loop && animation->duration > 0; }
        bool finished() const { return !loop && laps > 0; }
        void apply(Pose& pose, float weight) const;
    };

    struct Queued {
        Playback playback;
        double startsAt = 0;  ///< On the clock of the animation before it.
        std::function<void()> onStart;
    };

    struct Track {
        std::optional<Playback> current;
        std::optional<Playback> fading;  ///< The one before, while `current` fades in.
        float fadeTime = 0;
        std::deque<Queued> queue;
        unsigned changes = 0;  ///< Tells a caller that a listener has taken the track over.
        bool ending = false;
    };

    Track& at(int track) { return tracks_.at(static_cast<std::size_t>(track)); }
    float mixTime(const Animation& from, const Animation& to) const;
    void advance(int track, double seconds);
    // These two return false when the listener has taken the track over.
    bool raise(const TrackNotice& notice);
    bool reportProgress(int track);

    static std::optional<Queued> takeQueued(Track& track);
    void replace(int track, std::optional<Queued> next);

    Pose& pose_;
    Listener listener_;
    std::array<Track, kCount> tracks_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixTimes_;
};

}  // namespace engine
