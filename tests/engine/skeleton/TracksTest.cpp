/*
 * Checks how animations are set, queued, mixed and ended on numbered tracks, and in which order
 * listeners hear of it. The fixture's listener writes each notice as a short line into notices and
 * then hands it to react, through which a test can change tracks in the middle of a notice.
 * advance() moves time and sends notices, while apply() writes the result into the pose, so angles
 * are current only after apply(). Thirty steps make half a second, the length of the point
 * animation.
 */
#include "engine/skeleton/Tracks.h"

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "tests/engine/skeleton/Puppet.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = TrackNotice::Kind;

namespace {

class SkeletonTracks : public testing::Test {
protected:
    void step(int count) {
        for (int i = 0; i < count; ++i) tracks.advance(kStepSeconds);
        tracks.apply();
    }

    // Hands over the lines and empties the list, so each expectation covers only what came since
    // the last call.
    std::vector<std::string> heard() { return std::exchange(notices, {}); }
    // Relative to the arm's setup rotation of 90, so it can be compared directly with the angles
    // of the keys.
    float armAngle() const { return pose.bones()[1].rotation - 90; }

    void record(const TrackNotice& notice) {
        // Relies on the reporting animation still being the current one, for an End notice too.
        const std::string where = std::to_string(notice.track) + ' ' + tracks.current(notice.track)->name;
        switch (notice.kind) {
            case Kind::Start: notices.push_back("start " + where); break;
            case Kind::End: notices.push_back("end " + where); break;
            case Kind::Complete: notices.push_back("lap " + std::to_string(notice.loopCount)); break;
            case Kind::Event: notices.push_back(notice.event->stringValue); break;
        }
        // Comes after the line is written, so notices caused by the reaction follow the one that
        // caused them.
        if (react) react(notice);
    }

    const SkeletonData data = puppet::read();
    const Animation& wave = puppet::animation(data, "wave");
    const Animation& point = puppet::animation(data, "point");
    const Animation& still = puppet::animation(data, "still");
    // The order of these members matters: the pose is built from data, and the tracks work on the
    // pose.
    Pose pose{data};
    Tracks tracks{pose, [this](const TrackNotice& notice) { record(notice); }};
    Tracks::Listener react;
    std::vector<std::string> notices;
};

TEST_F(SkeletonTracks, SetEndsThenStartsInsideTheCallAndDropsTheQueue) {
    tracks.set(0, wave, true);
    tracks.add(0, still, true, 0);
    tracks.set(0, point, false);
    // The queued still animation never starts, because set() discards the queue.
    EXPECT_THAT(heard(), ElementsAre("start 0 wave", "end 0 wave", "start 0 point"));

    step(29);
    EXPECT_THAT(heard(), IsEmpty());
    step(1);
    EXPECT_THAT(heard(), ElementsAre("lap 1", "end 0 point"));
    EXPECT_EQ(tracks.current(0), nullptr);
    EXPECT_EQ(armAngle(), -60) << "the last pose stays";

    tracks.clear(0);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(SkeletonTracks, EveryLapReportsItsEventsOnceHoweverLongTheStep) {
    tracks.set(0, wave, true);
    tracks.set(1, still, true);
    heard();
    // Advancing by nothing still reports the event at time 0, but the second call must not repeat
    // it.
    tracks.advance(0);
    tracks.advance(0);
    EXPECT_THAT(heard(), ElementsAre("left"));
    // This covers two laps and a quarter. The looping animation of no length on track 1 reports no
    // laps, and the angle ends at 40 * 0.25 = 10.
    tracks.advance(2.25f);
    EXPECT_THAT(heard(), ElementsAre("right", "lap 1", "left", "right", "lap 2", "left"));
    tracks.apply();
    EXPECT_FLOAT_EQ(armAngle(), 10);
}

TEST_F(SkeletonTracks, QueuedAnimationsStartAfterTheirDelayOrAtTheEndLessTheMix) {
    tracks.setMix(point, wave, 0.25f);
    tracks.add(0, still, true, 0);
    // The delay counts from the start of the animation before it, so this one begins after 120
    // steps.
    tracks.add(0, point, false, 2, [&] { notices.push_back("its own listener"); });
    tracks.add(0, wave, true, 0);
    step(119);
    EXPECT_THAT(heard(), ElementsAre("start 0 still"));
    step(1);
    EXPECT_THAT(heard(), ElementsAre("end 0 still", "its own listener", "start 0 point"));

    // With no delay given, the wave starts 0.25 before the end of point, which lasts 0.5. The
    // remaining 0.125 is half of the mix, and the wave's own angle is then 40 * 0.125 = 5.
    tracks.advance(0.25f + 0.125f);
    tracks.apply();
    EXPECT_THAT(heard(), ElementsAre("end 0 point", "start 0 wave", "left"));
    EXPECT_NEAR(armAngle(), (-60 + 5) / 2.0, 0.01) << "half way through the mix";

    tracks.advance(1.25f);
    // The wave is at 1.375 and no mix is set for this pair, so the change comes at 2, the end of
    // its second lap: 1.975 is too early, 2.025 is past it.
    tracks.add(0, point, false, 0);
    tracks.advance(0.6f);
    EXPECT_EQ(tracks.current(0), &wave) << "a loop is left at its end";
    tracks.advance(0.05f);
    EXPECT_EQ(tracks.current(0), &point);
}

TEST_F(SkeletonTracks, AHigherTrackOverridesOnlyWhatItKeys) {
    // The higher track is set first, which shows that the track number decides and not the order
    // of the calls.
    tracks.set(2, point, true);
    tracks.set(0, wave, true);
    step(15);
    EXPECT_EQ(armAngle(), -60);
    EXPECT_NEAR(pose.bones()[0].position.x, 25, 0.01);
}

TEST_F(SkeletonTracks, AListenerMayChangeOtherTracks) {
    tracks.set(0, wave, true);
    tracks.set(1, still, true);
    heard();
    react = [&](const TrackNotice& notice) {
        // Ignores the notices that the reaction itself causes on tracks 1 and 2.
        if (notice.track != 0) return;
        if (notice.kind == Kind::End) tracks.set(2, still, true);
        if (notice.kind == Kind::Start) tracks.clear(1);
    };
    tracks.set(0, point, true);
    EXPECT_THAT(heard(), ElementsAre("end 0 wave", "start 2 still", "start 0 point", "end 1 still"));
}

TEST_F(SkeletonTracks, AListenerThatSetsTheReportingTrackWins) {
    for (const Kind kind : {Kind::Start, Kind::Event, Kind::Complete, Kind::End}) {
        react = [&](const TrackNotice& notice) {
            if (notice.kind == kind && tracks.current(0) == &wave) tracks.set(0, still, true);
        };
        tracks.set(0, wave, false);
        // When the reaction came at the start, the still animation is already current and nothing
        // is queued behind it.
        if (tracks.current(0) == &wave) tracks.add(0, point, true, 0);
        step(90);
        EXPECT_EQ(tracks.current(0), &still);
        const auto all = heard();
        EXPECT_EQ(std::ranges::count(all, "end 0 wave"), 1);
        // The set() inside the listener also discards the queued animation, so it must not start
        // afterwards.
        EXPECT_EQ(std::ranges::count(all, "start 0 point"), 0);
    }
}

}  // namespace
