/*
 * Plays the whole game through its screens, as a child would, and keeps a diary of it. A visit
 * alternates between getting back to the room, which answers prompts and records the level, and
 * one activity chosen from the meters: a nap, a meal or shopping, a toy, or a few mini-games.
 * Activities may leave early when an unexpected screen comes up, because the next return to the
 * room deals with it. Time is counted in steps taken, not by the clock.
 */
#include "tests/whole/Child.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "kit/RVTouchableSprite.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameUtil.h"
#include "tests/support/Require.h"
#include "tests/support/bots/BirdBot.h"
#include "tests/support/bots/BreakOutBot.h"
#include "tests/support/bots/CardPairsBot.h"
#include "tests/support/bots/FishingBot.h"
#include "tests/support/bots/HubSteps.h"
#include "tests/support/bots/JumperBot.h"
#include "tests/support/bots/LadderBot.h"
#include "tests/support/bots/OddPictureBot.h"
#include "tests/support/bots/SortingBot.h"
#include "tests/support/bots/WhackBot.h"

using namespace engine;

namespace {

// The pace, in seconds.
constexpr double kGlance = 1;
constexpr double kReading = 4;
constexpr double kLongestEffort = 75;
constexpr double kNap = 100 * 60;
constexpr int kMovesInADrag = 45;

constexpr int kContentPercent = 90;
constexpr int kNeedyPercent = 70;
constexpr int kTiredPercent = 2;
constexpr int kPocketMoney = 150;
constexpr int kPortionsBought = 3;
constexpr int kPlaysInARow = 3;

constexpr auto common = MiniGameUtil::getUICommonPath;

struct Pastime {
    // A plain function pointer lets the table be constexpr. Each call makes a new bot, so nothing
    // remembered from one play reaches the next.
    std::function<void()> (*makeBot)(Playtest&);
    /// The frames between two turns, on top of those that the bot takes.
    int thinking;
};

template <class Bot>
constexpr Pastime pastime(int thinking) {
    return {[](Playtest& game) -> std::function<void()> { return Bot(game); }, thinking};
}

/// By game id - 1.
constexpr std::array<Pastime, kMiniGameCount> kPastimes{
    pastime<LadderBot>(30),    pastime<BirdBot>(6),     pastime<JumperBot>(1),
    pastime<BreakOutBot>(3),   pastime<FishingBot>(1),  pastime<OddPictureBot>(60),
    pastime<CardPairsBot>(30), pastime<SortingBot>(10), pastime<WhackBot>(12)};

}  // namespace

// Starting the mark at the present keeps earlier minutes out of the diary.
Child::Child(Playtest& game, Diary& diary) : game_(game), diary_(diary), minutesInDiary_(activeMinutes()) {}

void Child::visit(double minutes, int goalLevel) {
    const double end = activeMinutes() + minutes;
    // The limits are checked between activities, so the last one may run past the end of the
    // visit.
    for (reachRoom(); diary_.level < goalLevel && activeMinutes() < end; reachRoom()) doWhatSheNeeds();
}

void Child::letHerNap() {
    goTo(Meter::Energy);
    press("kvt_ui_icon_3.png");
    game_.stepSeconds(kReading);
    game_.background();
    // The clock moves while the game is in the background, so the nap passes without steps and
    // adds nothing to the active minutes.
    game_.shiftClock(kNap);
    game_.foreground();
    reachRoom();
    require(percent(Meter::Energy) >= 99, "the nap did not rest her");
    press("kvt_ui_icon_3.png");
    ++diary_.naps;
}

void Child::reachRoom() {
    int prompts = 0;
    do {
        // The thirtieth look in a row throws, so a prompt that keeps coming back cannot hang the
        // run.
        require(++prompts < 30, "there is no way on from this screen");
        game_.stepSeconds(kGlance);
    } while (answerPrompt());
    readLevel();
}

bool Child::answerPrompt() {
    constexpr const char* kWaysOn[]{
        "shortcut/ui_gb.png",  // no shortcut, thank you
        "ui_tcba_5.png",       // a new level
        "kvt_ui_gbbtn_1.png",  // no tablet or potion
        "kvt_ui_done_1.png",   // a tutorial bubble
        "kvt_ui_start_1.png",  // the title, and the last bubble
        "map_any_1.png",       // the map, which after a new level moves on by itself
    };
    // The order is the priority when several are shown; one is answered per call.
    for (const char* picture : kWaysOn) {
        if (!game_.shows(picture)) continue;
        game_.stepSeconds(kReading);
        // The picture may have gone by itself during the reading time, so it is looked for again
        // before the tap.
        if (game_.shows(picture)) game_.tap(picture);
        return true;
    }

    // The tutorial's finger points at the one meter that works.
    if (*Playtest::factsOf(button(Meter::Happiness)).enabled) return false;
    // With happiness disabled, food is tried first and energy is what remains.
    goTo(*Playtest::factsOf(button(Meter::Food)).enabled ? Meter::Food : Meter::Energy);
    return true;
}

void Child::readLevel() {
    // The exchange moves the mark to now and returns the old one, so no minute is booked twice.
    thisLevel().activeMinutes += activeMinutes() - std::exchange(minutesInDiary_, activeMinutes());
    thisLevel().coinsAtEnd = coins();
    const int level = Playtest::numbersIn(game_.find("ui_xsts_gk_11.png")).at(0);
    // The level may rise by one at most between two looks, which is why it is read after each
    // activity.
    require(level == diary_.level || level == diary_.level + 1, "a level was lost or skipped");
    diary_.level = level;
}

void Child::doWhatSheNeeds() {
    // Once begun, a meal or a playtime goes on until the meter is nearly full.
    const auto wants = [this](Meter meter, const char* signOfItsRoom) {
        // At 80 percent she goes on with what she is doing in that room, but does not go there
        // from elsewhere.
        return percent(meter) < (game_.shows(signOfItsRoom) ? kContentPercent : kNeedyPercent);
    };
    // The food can be seen from its own room alone. From elsewhere this is false, and the pocket
    // money decides whether to go.
    const bool hasFood = !game_.shows("cf_tool_gwc_1.png") && game_.shows("cf_zz.png");

    if (percent(Meter::Energy) < kTiredPercent) return letHerNap();
    if (wants(Meter::Food, "cf_zz.png") && (hasFood || coins() >= kPocketMoney)) return feed();
    if (wants(Meter::Happiness, "kvt_ui_minigame.png")) return playWithToy();
    playMiniGames();
}

void Child::feed() {
    if (!goTo(Meter::Food)) return;
    const Node* food = game_.find<RVTouchableSprite>();
    // Shopping takes this turn, and the meal follows when she next wants food.
    if (!food) return shop();

    const int before = percent(Meter::Food);
    const Vec2 plate = Playtest::centerOf(food);
    game_.drag(plate, {plate.x, 600}, kMovesInADrag);
    game_.stepSeconds(3.5);
    // The meal may bring a new level, whose screen is accepted in place of a higher meter.
    require(percent(Meter::Food) > before || game_.shows("ui_tcba_5.png"), "she did not eat");
    ++thisLevel().meals;
}

// A different shelf each time, and from it the newest food.
void Child::shop() {
    press("cf_tool_gwc_1.png");
    // Successive trips give 1, 3, 5, 7 and 9, then 1 again.
    press("ui_dl_" + std::to_string(diary_.shoppingTrips++ % 5 * 2 + 1) + ".png");
    game_.stepSeconds(kReading);

    const Node* buy = std::ranges::min(game_.findAll("ui_buy_bg_1.png"), {},
                                       [](const Node* button) { return Playtest::centerOf(button).y; });
    const int price = Playtest::numbersIn(buy).at(0);
    for (int bought = 0; bought < kPortionsBought && coins() >= price; ++bought) {
        const int before = coins();
        scrollToAndTap(game_, buy);
        game_.stepSeconds(kGlance / 2);
        // Checking the coins after each tap also proves that the tap reached the button.
        require(coins() == before - price, "the shop did not take the price");
    }
    // Two screens were opened on the way in, so two presses lead back.
    press("ui_left_1.png");
    press("ui_left_1.png");
}

void Child::playWithToy() {
    if (!goTo(Meter::Happiness)) return;
    const std::vector<Node*> locks = game_.findAll("kvt_ui_djstar.png");
    std::vector<Node*> toys = game_.shownNodes();
    // Keeps the touchable sprites, less those within 20 points sideways of the parent of a lock.
    std::erase_if(toys, [&](const Node* node) {
        return !dynamic_cast<const RVTouchableSprite*>(node) ||
               std::ranges::any_of(locks, [&](const Node* lock) {
                   return std::abs(Playtest::centerOf(lock->getParent()).x - Playtest::centerOf(node).x) < 20;
               });
    });
    const Node* toy = toys.at(thisLevel().toys++ % toys.size());

    const Vec2 grabbed = Playtest::centerOf(toy);
    game_.down(grabbed);
    // Looked up after the touch, since a missing arrow is taken to mean that the toy was not
    // picked up.
    const Node* arrow = game_.find("ui_jt_2.png");
    require(arrow, "the toy cannot be picked up");
    // Adding the difference between arrow and toy to the grabbed point keeps the finger's offset,
    // so the toy's own position ends at the arrow.
    game_.dragOn(grabbed, grabbed + arrow->convertToWorldSpace({0, 0}) - toy->getPosition(), kMovesInADrag);
    require(!toy->isVisible(), "she did not take the toy");
    // The toy has to vanish and then show again before the next activity, or the run stops.
    require(game_.stepUntil([toy] { return toy->isVisible(); }), "she kept the toy");
}

void Child::playMiniGames() {
    if (!goTo(Meter::Happiness)) return;
    press("kvt_ui_minigame.png");
    for (int plays = 0; plays < kPlaysInARow; ++plays) {
        // Counts of 0, 1 and 2 give games 1, 2 and 3; after the last game comes 1 again. The count
        // lives in the diary, so the next round goes on where this one stopped.
        playMiniGame(diary_.plays++ % kMiniGameCount + 1);
        const bool isBackInHub = game_.shows(common("guanbi1.png"));
        // Some other screen came up after the game, and the next return to the room answers it.
        if (!isBackInHub) return;
    }
    press(common("guanbi1.png"));
}

void Child::playMiniGame(int gameId) {
    const double start = activeMinutes();
    pickMiniGame(game_, gameId);
    game_.stepSeconds(kReading);
    press(common("start.png"));
    beginPlay(game_);

    // Some games would go on for as long as a bot cares to play them.
    const Pastime& pastime = kPastimes.at(gameId - 1);
    const auto isOver = [this] { return game_.find<MiniGameGameOver>() != nullptr; };
    const auto bot = pastime.makeBot(game_);
    // The 75 seconds are 1.25 minutes, measured from before the instructions were read.
    while (!isOver() && activeMinutes() < start + kLongestEffort / 60) {
        bot();
        game_.step(pastime.thinking);
    }
    // The last tilt would otherwise stay in force after the bot stops.
    game_.tilt(0);
    for (int seconds = 0; !isOver(); ++seconds) {
        // Left alone, the game has ten minutes to end.
        require(seconds < 600, "game " + std::to_string(gameId) + " does not end");
        // A ball can bounce for ever on a paddle that is left alone.
        if (seconds % 60 == 59) bot();
        game_.stepSeconds(1);
    }

    game_.stepSeconds(kGlance);
    press(common("ok1.png"));
    Diary::MiniGame& record = diary_.miniGames.at(gameId - 1);
    // The third number on the panel is the coins won.
    record.coins += Playtest::numbersIn(game_.find<MiniGameResult>()).at(2);
    game_.stepSeconds(kGlance);
    press(common("quit1.png"));
    game_.stepSeconds(2);  // the winnings are counted

    // The time includes the instructions, the count-down and the result panel.
    record.activeMinutes += activeMinutes() - start;
    ++record.plays;
    ++thisLevel().plays;
}

bool Child::goTo(Meter meter) {
    const auto isThere = [&] {
        // The selection frame is a child of the chosen meter's button, so its parent tells which
        // room is open.
        return std::ranges::any_of(game_.findAll("ui_xztb_1.png"),
                                   [&](const Node* frame) { return frame->getParent() == button(meter); });
    };
    if (isThere()) return true;
    game_.tap(Playtest::centerOf(button(meter)));
    game_.stepSeconds(kGlance);
    // False means that the tap did not open the room, for instance because a prompt covers it.
    return isThere();
}

Node* Child::button(Meter meter) const {
    // The icon's number is the meter's value plus 3. Its parent is the button, which also holds
    // the percentage.
    const Node* icon = game_.find("ui_tb_" + std::to_string(3 + static_cast<int>(meter)) + ".png");
    require(icon, "no meters are shown");
    return icon->getParent();
}

int Child::percent(Meter meter) const {
    return Playtest::numbersIn(button(meter)).at(0);
}

int Child::coins() const {
    return Playtest::numbersIn(game_.find("ui_goldd.png")).at(0);
}

void Child::press(std::string_view picture) {
    game_.tap(picture);
    game_.stepSeconds(kGlance);
}

double Child::activeMinutes() const {
    // At 60 steps a second, 3600 steps make one minute.
    return game_.stepsTaken() / (60.0 * kStepsPerSecond);
}
