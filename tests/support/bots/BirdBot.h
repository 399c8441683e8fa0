#pragma once

#include <map>

#include "tools/playtest/Playtest.h"

/// Plays Little Bird by what the window shows. Call it, step a frame, and so on: each time it picks the
/// height that promises the most seconds, and taps when the bird is below that.
class BirdBot {
public:
    explicit BirdBot(Playtest& game) : game_(game) {}
    void operator()();

private:
    struct Sighting {
        engine::Rect box;
        float worth = 0;
        /// In points a frame.
        float rise = 0;
    };

    void look();
    float promiseOf(float height, engine::Rect bird) const;

    Playtest& game_;
    std::map<const engine::Node*, Sighting> sightings_;
};
