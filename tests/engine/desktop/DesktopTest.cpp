/*
 * Runs the desktop shell for real, with an offscreen window and no sound device, and checks the
 * pacing of steps and the tilt by keys on their own. The DesktopTest fixture is itself the
 * Application that runDesktop() drives: its scene and life cycle calls write to the diary, and
 * run() feeds in scripted SDL events and then closes the window. The save tests go through the
 * global store() and look at the files or the messages that result.
 */
#include "engine/desktop/Desktop.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/desktop/KeyTilt.h"
#include "engine/desktop/StepPacer.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/engine/StageTest.h"
#include "tests/support/JournalSpy.h"

using namespace engine;

TEST(StepPacer, GivesSixtyEvenStepsASecondOnAnyDisplay) {
    for (const auto& [hertz, most] : {std::pair{30, 3}, {60, 1}, {144, 1}}) {
        StepPacer pacer;
        int total = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) {
            // Frames are 1 ms early and late in turn, and ten seconds must still give 600 steps.
            // At 30 Hz a frame is worth two steps, so jitter may make it three.
            const int steps = pacer.advance(1.0 / hertz + (frame % 2 ? 0.001 : -0.001));
            EXPECT_LE(steps, most) << hertz;
            total += steps;
        }
        EXPECT_NEAR(total, 600, 1) << hertz;
    }
}

TEST(StepPacer, CatchesUpByFourStepsAtMostAndSleepsWhenAhead) {
    StepPacer pacer;
    // Three seconds are worth 180 steps; those beyond the fourth are dropped, not owed, so the
    // next short frame gives none.
    EXPECT_EQ(pacer.advance(3.0), 4);
    EXPECT_EQ(pacer.advance(0.002), 0);
    EXPECT_NEAR(pacer.secondsToNextFrame(1.0 / 60), 1.0 / 60 - 0.002, 1e-6);
}

TEST(KeyTilt, LeansToFullTiltWhileAnArrowIsHeldAndLevelsFasterWhenLetGo) {
    // Each row goes on from the tilt the last one left. Leaning adds 0.03 a step up to 0.6;
    // letting go or pressing the other way takes off 0.1 a step until level, so 0.6 falls to 0.3
    // in three steps.
    const struct {
        int direction, steps;
        double tilt;
    } presses[] = {
        {1, 10, 0.3}, {1, 10, 0.6}, {1, 30, 0.6}, {0, 3, 0.3}, {-1, 3, 0}, {-1, 40, -0.6}, {1, 6, 0},
    };
    KeyTilt keys;
    double tilt = 0;
    for (const auto& [direction, steps, expected] : presses) {
        for (int i = 0; i < steps; ++i) tilt = keys.step(direction);
        EXPECT_NEAR(tilt, expected, 1e-9) << direction << " for " << steps;
    }
}

class DesktopTest : public testing::Test, public Application {
protected:
    DesktopTest() {
        // SDL's offscreen driver gives an OpenGL window without a display.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("SDL_AUDIODRIVER", "none-at-all", true);
    }

    bool didFinishLaunching() override {
        Probe* scene = make<Probe>("scene", diary);
        scene->setTouchMode(TouchMode::Swallow);
        scene->setKeypadEnabled(true);
        director().runWithScene(scene);
        return true;
    }
    void didEnterBackground() override { diary.push_back("background"); }
    void willEnterForeground() override { diary.push_back("foreground"); }

    /// Sends one event before each step but the first, then closes the window.
    int run(std::vector<SDL_Event> events = {}) {
        // The filler takes the turn before the first step, so the first real event comes when the
        // scene has already entered.
        events.insert(events.begin(), SDL_Event{.type = SDL_USEREVENT});
        events.push_back(windowEvent(SDL_WINDOWEVENT_CLOSE));
        // The position is kept inside the callback, so each run starts its own list from the
        // beginning.
        options.poll = [events, next = std::size_t{0}]() mutable {
            if (next < events.size()) SDL_PushEvent(&events[next++]);
        };
        return runDesktop(*this, options);
    }

    static SDL_Event windowEvent(SDL_WindowEventID id) {
        return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
    }
    static SDL_Event click(SDL_EventType type) {
        return {.button = {.type = type, .button = SDL_BUTTON_LEFT}};
    }
    static SDL_Event escape() { return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}; }

    TempFolder folder;
    // Built from the folder's path, so it must stay declared after the folder.
    DesktopOptions options{.title = "Game", .contentDir = folder.path(), .saveDir = folder.path() / "save"};
    std::vector<std::string> diary;
};

TEST_F(DesktopTest, TurnsWindowEventsIntoInputAndLifeCycleCalls) {
    // Minimizing cancels the touch before the background call, so the later release of the button
    // writes no "ended".
    EXPECT_EQ(run({escape(), click(SDL_MOUSEBUTTONDOWN), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                   windowEvent(SDL_WINDOWEVENT_RESTORED), click(SDL_MOUSEBUTTONUP)}),
              0);
    EXPECT_THAT(diary, testing::ElementsAre("scene enter", "scene key", "scene began", "scene cancelled",
                                            "background", "foreground", "scene exit"));
}

TEST_F(DesktopTest, GoingToTheBackgroundAndQuittingLeaveTheWholeSaveInItsOneFile) {
    // What is in the save's own file alone, without the journal that the database writes beside it.
    const auto savedInTheFile = [&](const char* key) {
        const TempFolder copy;
        // Changes that were still only in the journal would be missing from this copy.
        std::filesystem::copy_file(options.saveDir / "save.db", copy.path() / "save.db");
        KeyValueStore alone;
        EXPECT_EQ(alone.open(copy.path()), KeyValueStore::OpenResult::Opened);
        return alone.getInt(key);
    };
    ASSERT_EQ(store().open(options.saveDir), KeyValueStore::OpenResult::Opened);
    store().setInt("coins", 5);
    store().flush();
    store().commit();
    enterBackground();
    EXPECT_EQ(savedInTheFile("coins"), 5);
    // The run below opens the same save itself and would refuse to start while this store holds
    // it.
    store().close();

    // No background call comes before the window closes, so here quitting alone has to complete
    // the file.
    options.afterLaunch = [] {
        store().setInt("apples", 3);
        store().flush();
        store().commit();
    };
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(savedInTheFile("apples"), 3);
}

TEST_F(DesktopTest, TellsOfADamagedSaveInAMessageThatTakesTheInputUntilDismissed) {
    folder.write("save/save.db", std::string(5000, 'x'));
    const JournalSpy journal;
    // The click in the corner and the first Escape go to the message, and that Escape dismisses
    // it. Only the second reaches the scene, hence a single "scene key".
    EXPECT_EQ(run({click(SDL_MOUSEBUTTONDOWN), click(SDL_MOUSEBUTTONUP), escape(), escape()}), 0);
    EXPECT_EQ(journal.names(journal::Kind::Message).size(), 1u);
    EXPECT_THAT(diary, testing::ElementsAre("scene enter", "scene key", "scene exit"));
}

TEST_F(DesktopTest, TellsOnceThatTheSaveCannotBeWrittenAndPlaysOn) {
    const auto limitFileSize = [](rlim_t bytes) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // A soft limit above the hard one would be refused.
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    Timers writer;
    options.afterLaunch = [&] {
        // The limit comes only after the launch, so the save can still be opened and set up.
        limitFileSize(0);
        // An interval of 0 tries to write in every step, and still only one message may appear.
        writer.schedule("write", 0, [] {
            store().setInt("coins", store().getInt("coins") + 1);
            store().flush();
        });
    };
    const JournalSpy journal;
    EXPECT_EQ(run({click(SDL_MOUSEBUTTONDOWN), click(SDL_MOUSEBUTTONUP), escape(), escape()}), 0);
    // The limit holds for the whole process and would spoil the writes of later tests.
    limitFileSize(RLIM_INFINITY);
    EXPECT_EQ(journal.names(journal::Kind::Message).size(), 1u);
    EXPECT_THAT(diary, testing::ElementsAre("scene enter", "scene key", "scene exit"));
}

TEST_F(DesktopTest, RefusesToStartInOneSentence) {
    const auto expectRefusal = [&](const char* words) {
        testing::internal::CaptureStderr();
        EXPECT_NE(run(), 0);
        // The pattern allows one line only, beginning with the title and ending with a full stop.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex(std::string("Game [^\n]*") + words + "[^\n]*\\.\n"));
    };
    // The dummy driver cannot give an OpenGL window. It stays set below, as does the open save
    // later on, so each new refusal also shows that its cause is checked before the earlier ones.
    setenv("SDL_VIDEODRIVER", "dummy", true);
    expectRefusal("OpenGL");

    KeyValueStore otherCopy;
    ASSERT_EQ(otherCopy.open(options.saveDir), KeyValueStore::OpenResult::Opened);
    expectRefusal("already running");

    options.contentDir /= "gone";
    expectRefusal("cannot find");
    EXPECT_TRUE(diary.empty());
}
