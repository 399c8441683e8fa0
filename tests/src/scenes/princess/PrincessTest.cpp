/*
 * Sends conditions to the princess and checks the states she passes through, the animation on each
 * track and the timing of her blinks. The fixture puts her into an empty running scene and logs
 * each state she starts or ends; heard() hands over that log and empties it, so a check covers
 * only what happened since the last one. Her mood comes from global game data and takes effect
 * when the next condition arrives. The first tests use the game's own state table for every age,
 * the last ones a small table written for cases that one does not contain.
 */
#include "core/GameDataService.h"
#include "core/GameSharedService.h"
#include "engine/base/Log.h"
#include "prototypes/TestConditionNames.h"
#include "scenes/princess/KVT_Princess.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Princess : public PlayTest {
protected:
    void SetUp() override {
        open([] { return Scene::create(); });
        playAt(1);
        setHappiness(1);
    }

    // Both levels are set alike because her face follows happiness only when the played level is
    // the newest.
    static void playAt(int level) {
        gameData().setCurrentLevel(level);
        gameShared().setCurrentPlayLevel(level);
    }

    static void setHappiness(float value) { gameData().setCurrentKaiXinDu(value); }

    void show(KVT_Princess* shown) {
        // Only one princess is kept at a time, so reports cannot come from an earlier one.
        if (princess) princess->removeFromParent();
        princess = director().getRunningScene()->addChild(shown);
        // A start is logged as "+state" and an end as "-state", in the order they occur.
        princess->setStateStartListener([this](const std::string& state) { reports.push_back('+' + state); });
        princess->setStateEndListener([this](const std::string& state) { reports.push_back('-' + state); });
        // She begins in "none" and this condition brings her to rest. The check after it also
        // needs an empty log, so tests that show several ages must clear it before the next.
        send("cond_start_animation");
        ASSERT_THAT(heard(), ElementsAre("-none", "+normal"));
    }

    void showAge(int age) {
        playAt(age);
        show(KVT_Princess::createForAge(age));
    }

    void send(const std::string& condition) { princess->changeStateWithCondition(condition); }
    std::vector<std::string> heard() { return std::exchange(reports, {}); }
    std::string state() const { return princess->getCurrentState(); }
    // Empty when nothing plays on the track.
    std::string showing(int track) const { return std::string(princess->currentAnimation(track)); }

    /// Lets time pass as in a room, whose status bar sends a condition every second.
    void pass(int seconds, const std::string& refresh) {
        for (int i = 0; i < seconds; ++i) {
            stepSeconds(1);
            send(refresh);
        }
    }

    Ref<KVT_Princess> princess;
    std::vector<std::string> reports;
};

TEST_F(Princess, EveryAgeGoesThroughEachOfHerConditionsAndBackToRest) {
    // The states whose ends the care room waits for, in the order of the tools.
    const std::map<int, std::vector<std::string>> toolStates{
        {1, {"one_nipple", "one_powder", "one_bell", "one_balloom"}},
        {3, {"three_fireworks", "three_ball", "three_car", "three_doll"}},
        {6, {"six_clowntoy", "six_gameboy", "six_music", "six_bear"}},
        {12, {"twelve_book", "twelve_drawing", "twelve_guitar", "twelve_cube"}},
        {18, {"eighteen_sing", "eighteen_write", "eighteen_drops", "eighteen_walkman"}},
        {22, {"twentytwo_perfume", "twentytwo_flowers", "twentytwo_puff", "twentytwo_computer"}},
        {26, {"twentysix_photograph", "twentysix_blower", "twentysix_lipstick", "twentysix_eyebrow"}},
        {29, {"twentynine_education", "twentynine_fan", "twentynine_oliveoil", "twentynine_towel"}},
        {30, {"thirty_toyb", "thirty_windmill", "thirty_diaper", "thirty_nippleb"}},
    };
    /// The states that a condition takes her through; the condition that brings her back to rest if she does
    /// not come back by herself; what the room sends every second meanwhile. At rest the light going on and
    /// rest itself change nothing.
    struct Trip {
        std::vector<std::string> states;
        std::string back;
        std::string refresh = "cond_to_normal";
    };
    // Each age's list has four general conditions before its four tools. At age 1, index 5 is
    // therefore the second tool and leads to "one_powder".
    constexpr std::size_t kFirstTool = 4;
    for (const auto& [age, conditions] : testConditionNames()) {
        // Built anew for each age, since the tool conditions are added below. The lookup by at()
        // throws for a condition without an entry, so a new one must be given its trip here.
        std::map<std::string, Trip> trips{
            {"cond_get_food", {{"eat"}, ""}},
            {"cond_get_drink", {{"drink"}, ""}},
            {"cond_light_off", {{"fall_asleep", "sleep", "wake_up"}, "cond_light_on"}},
            {"cond_light_on", {{}, ""}},
            {"cond_to_sleep", {{"thirty_sleep"}, "cond_to_normal", "cond_to_sleep"}},
            {"cond_to_normal", {{}, ""}},
        };
        for (std::size_t tool = 0; tool < 4; ++tool) {
            trips[conditions[kFirstTool + tool]] = {{toolStates.at(age)[tool]}, ""};
        }

        showAge(age);
        for (const std::string& condition : conditions) {
            SCOPED_TRACE(format("%s at %d", condition.c_str(), age));
            const Trip& trip = trips.at(condition);
            send(condition);
            // The refresh arrives one second into the state, as it does in a room, and must leave
            // a running state alone.
            pass(1, trip.refresh);
            if (!trip.states.empty()) {
                EXPECT_EQ(state(), trip.states[0]) << "the refresh must not cut it short";
            }
            pass(5, trip.refresh);
            // Sleep does not end by itself. Six more seconds leave time for waking up after the
            // light goes on.
            if (!trip.back.empty()) {
                send(trip.back);
                pass(6, "cond_to_normal");
            }

            // Builds the expected log. For "cond_light_off" it is -normal, +fall_asleep,
            // -fall_asleep, +sleep, -sleep, +wake_up, -wake_up, +normal; for a condition that
            // changes nothing at rest it stays empty.
            std::vector<std::string> reports;
            if (!trip.states.empty()) reports = {"-normal"};
            for (const std::string& visited : trip.states)
                reports.insert(reports.end(), {'+' + visited, '-' + visited});
            if (!trip.states.empty()) reports.push_back("+normal");
            EXPECT_EQ(heard(), reports);
            EXPECT_EQ(state(), "normal");
            EXPECT_EQ(showing(0), "animation_normal");
        }
    }
}

TEST_F(Princess, EveryAgeFollowsTheLightHoweverQuicklyItIsSwitched) {
    for (const auto& [age, conditions] : testConditionNames()) {
        for (const float happiness : {1.0f, 0.0f}) {
            SCOPED_TRACE(format("age %d, happiness %g", age, happiness));
            // At age 30 the room refreshes with a sleeping pose, or with a crying one when
            // happiness is zero; the younger ages get the normal condition.
            const char* refresh = age < 30        ? "cond_to_normal"
                                  : happiness > 0 ? "cond_to_sleep"
                                                  : "cond_to_sleepcry";
            showAge(age);
            setHappiness(happiness);
            if (age == 30) send("cond_to_sleep");
            pass(1, refresh);
            // The two states are learned from one slow round rather than written down, as they
            // differ by age and mood.
            const std::string awake = state();
            send("cond_light_off");
            pass(6, refresh);
            const std::string asleep = state();
            ASSERT_NE(asleep, awake);

            // At 60 frames a second these gaps run from none at all to more than six seconds, so
            // the second switch falls before, during and after the change. Each turn of the loop
            // begins asleep.
            for (const int frames : {0, 20, 70, 400}) {
                // On and quickly off again: she must end up asleep, wherever the waking was
                // interrupted.
                send("cond_light_on");
                step(frames);
                send("cond_light_off");
                pass(6, refresh);
                EXPECT_EQ(state(), asleep) << frames;

                // The reverse: after she has fully woken, off and quickly on again must leave her
                // awake.
                send("cond_light_on");
                pass(6, refresh);
                send("cond_light_off");
                step(frames);
                send("cond_light_on");
                pass(6, refresh);
                EXPECT_EQ(state(), awake) << frames;
                // Puts her back to sleep, which the next turn relies on.
                send("cond_light_off");
                pass(6, refresh);
            }
            send("cond_light_on");
            pass(6, "cond_to_normal");
            EXPECT_EQ(state(), "normal");
            // Clears the log for the next showAge(), which expects only her first two reports.
            heard();
        }
    }
}

TEST_F(Princess, HerFaceFollowsHappinessOnlyAtTheNewestLevel) {
    for (const auto& [age, conditions] : testConditionNames()) {
        SCOPED_TRACE(age);
        showAge(age);
        send("cond_to_normal");
        // With her mood unchanged, a repeated condition does not restart rest.
        EXPECT_THAT(heard(), IsEmpty());

        setHappiness(0);
        pass(2, "cond_to_normal");
        // Ages 18 to 29 look angry when unhappy, the younger ones and age 30 cry.
        EXPECT_EQ(showing(0), age >= 18 && age <= 29 ? "animation_angry" : "animation_cry");
        // The refresh came twice but rest restarted once, when the face changed.
        EXPECT_THAT(heard(), ElementsAre("-normal", "+normal"));
        // Blinks play on track 1, which has to stay empty for longer than the longest pause
        // between two of them.
        EXPECT_FALSE(stepUntil([&] { return !showing(1).empty(); }, 310)) << "no blink while she is unhappy";

        setHappiness(1);
        send("cond_to_normal");
        EXPECT_EQ(showing(0), "animation_normal");
        heard();
    }

    setHappiness(0);
    // The princess of the last round is still shown. Lowering only the play level makes this an
    // older one, where zero happiness no longer changes her face.
    gameShared().setCurrentPlayLevel(29);
    send("cond_to_normal");
    EXPECT_EQ(showing(0), "animation_normal");
    EXPECT_THAT(heard(), ElementsAre("-normal", "+normal")) << "at an older level rest starts again";
}

TEST_F(Princess, AnInterruptedPoseFadesIntoTheNext) {
    showAge(6);
    setHappiness(0);
    pass(2, "cond_to_normal");
    const Bone* hand = princess->findBone("hand_r");
    // The unhappy pose holds the hand high, so its height tells how far one pose has turned into
    // the next.
    const float atHerCheek = hand->worldPosition().y;

    setHappiness(1);
    send("cond_to_normal");
    step();
    // After one frame the hand is still near its old place; a hard cut would already have dropped
    // it by more than 100.
    EXPECT_NEAR(hand->worldPosition().y, atHerCheek, 30);
    stepSeconds(0.5);
    EXPECT_LT(hand->worldPosition().y, atHerCheek - 100);
}

TEST_F(Princess, BlinksStayTwoToFiveSecondsApartHoweverOftenRestBegins) {
    showAge(6);
    // Below the newest level each normal condition starts rest again, so the four sent next are
    // real restarts. They must not start several blink timers.
    gameShared().setCurrentPlayLevel(5);
    for (int i = 0; i < 4; ++i) send("cond_to_normal");
    heard();

    int frame = 0;
    // The leading 0 lets the first pause be measured like the others.
    std::vector<int> blinks{0};
    princess->setStartListener([&](int) { blinks.push_back(frame); });
    // 3600 frames are one minute. The accepted gaps of 120 to 301 frames are two to five seconds,
    // with one frame to spare.
    for (frame = 1; frame <= 3600; ++frame) step();

    ASSERT_GT(blinks.size(), 12u);
    for (std::size_t i = 1; i < blinks.size(); ++i) {
        EXPECT_THAT(blinks[i] - blinks[i - 1], testing::AllOf(testing::Ge(120), testing::Le(301)));
    }
    // Blinking leaves the state alone and so is not reported.
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Princess, TheBalloonFliesOffWhenItIsFullAndIsGoneWhenSheBeginsAnother) {
    showAge(1);
    send("cond_get_pump");
    ASSERT_TRUE(stepUntil([&] { return state() == "normal"; }));
    // The flying balloon has a track of its own and goes on after she is back at rest. The next
    // pump clears it.
    EXPECT_EQ(showing(2), "animation_balloom2");
    send("cond_get_pump");
    EXPECT_EQ(showing(2), "");
}

/// With a table of the kinds of state that the game's own does not use.
class PrincessWithOddTable : public Princess {
protected:
    void SetUp() override {
        // The base class opens the scene that show() adds her to, so it has to run first.
        Princess::SetUp();
        // Writes one state as a property-list entry: its animation, its track and the state each
        // condition leads to.
        const auto entry = [](const char* name, const char* animation, int track,
                              std::map<std::string, std::string> targets) {
            std::string xml = format(
                "<key>%s</key><dict><key>animation_name</key><string>animation_%s</string>"
                "<key>track</key><integer>%d</integer>",
                name, animation, track);
            // Compared as a string, since two const char pointers would compare addresses.
            if (name == std::string("normal")) xml += "<key>loop</key><true/>";
            // Every state accepts these six conditions, each leading to the state of the same
            // name. "nowhere" has no entry of its own, so it is a target that does not exist.
            for (const char* any : {"normal", "wink", "nod", "ping", "aside", "nowhere"}) targets[any] = any;
            for (const auto& [key, to] : targets) xml += "<key>" + key + "</key><string>" + to + "</string>";
            return xml + "</dict>";
        };
        // Ping leads to pong, pong to pang and pang back to pong, a circle that would run forever
        // if followed.
        const std::string xml =
            "<plist><dict>" + entry("none", "", 0, {{"cond_start_animation", "normal"}}) +
            entry("normal", "normal", 0, {}) + entry("wink", "long", 1, {}) + entry("nod", "long", 1, {}) +
            entry("aside", "long", 2, {}) + entry("ping", "short", 0, {{"cond_end_animation", "pong"}}) +
            entry("pong", "short", 0, {{"cond_end_animation", "pang"}}) +
            entry("pang", "short", 0, {{"cond_end_animation", "pong"}}) + "</dict></plist>";
        // An animation lasts until its last key, so the draw-order keys make "short" half a second
        // and "long" two seconds. The empty ones are there because she plays them by name.
        folder.write("odd.json", R"({"bones": [{"name": "root"}], "animations": {
            "animation_normal": {}, "animation_cry": {}, "animation_blink": {},
            "animation_short": {"drawOrder": [{"time": 0.5}]}, "animation_long": {"drawOrder": [{"time": 2}]}}})");
        show(make<KVT_Princess>((folder.path() / "odd.json").string(), "princess_1_years.atlas", 1.0f,
                                StateTable(PropertyList::parse(xml, "odd"))));
    }

    // A member, so the skeleton file exists for the whole test.
    TempFolder folder;
};

TEST_F(PrincessWithOddTable, AChainOfSuccessorsStopsAtTheFirstStateItRepeats) {
    // Only the first of these four has an effect: she is already in ping, "nowhere" names no
    // state, and the last condition is unknown to the table.
    send("ping");
    send("ping");
    send("nowhere");
    send("unheard of");
    // Pang is reached after one second. Its successor pong has already been visited in this chain,
    // so she stays in pang for the rest of the time.
    stepSeconds(5);
    EXPECT_THAT(heard(), ElementsAre("-normal", "+ping", "-ping", "+pong", "-pong", "+pang"));
}

TEST_F(PrincessWithOddTable, OverlaysFallBackToRestWhenTheyEnd) {
    send("wink");
    // One overlay does not replace another directly: she passes through rest in between, without
    // any time going by.
    send("nod");
    EXPECT_THAT(heard(), ElementsAre("-normal", "+wink", "-wink", "+normal", "-normal", "+nod"));
    stepSeconds(2);
    EXPECT_THAT(heard(), ElementsAre("-nod", "+normal"));

    // A state on track 2 plays beside the current one, which neither ends nor reports anything.
    send("aside");
    EXPECT_EQ(showing(2), "animation_long");
    EXPECT_THAT(heard(), IsEmpty());

    setHappiness(0);
    send("normal");
    send("wink");
    EXPECT_EQ(showing(0), "") << "an overlay takes the unhappy face away";

    heard();
    // No frame is stepped here. Starting ping clears the wink, and the end of that overlay sends
    // her on to rest at once.
    send("ping");
    EXPECT_THAT(heard(), ElementsAre("-wink", "+ping", "-ping", "+normal"));
}

TEST_F(PrincessWithOddTable, ASuccessorWhoseNameWasDroppedKeepsTheState) {
    send("ping");
    send("wink");
    heard();
    // Ping's half second is over after 30 frames, so 31 just cover it. The wink would have lasted
    // two seconds.
    step(31);
    EXPECT_THAT(heard(), ElementsAre("-wink", "+normal"))
        << "only the overlay's end, as the successor clears it";
}

}  // namespace
