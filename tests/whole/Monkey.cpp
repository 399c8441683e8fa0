/*
 * Drives the game with random taps, drags, key presses, tilts, clock jumps and platform calls.
 * `act` draws one habit by weight, lets it run, and then steps and draws the game. The habits take
 * their targets from `look`, which lists what a finger could reach at that moment, and fall back
 * to a random point when there is none. All chance comes from one seeded generator, so the order
 * in which numbers are drawn must stay fixed for a seed to repeat its run. `step` counts the
 * frames, notes the screens and decides how long the monkey stays on each.
 */
#include "tests/whole/Monkey.h"

#include <algorithm>
#include <array>

#include "engine/scene/NodeOrder.h"
#include "engine/widgets/MenuItem.h"
#include "kit/RVTouchableSprite.h"
#include "kit/WZBgLayer.h"
#include "kit/WZPopLayer.h"
#include "scenes/princess/KVT_Princess.h"
#include "scenes/title/KVT_StartScene.h"
#include "ui/MeterButton.h"

using namespace engine;

namespace {

// The buttons that lead towards the title, the better first.
constexpr std::array<std::string_view, 7> kExits{
    "MiniGames/UICommon/quit1.png",
    "MiniGames/UICommon/pause1.png",
    "MiniGames/UICommon/guanbi1.png",
    "ui_tk_home_1.png",
    "map_any_3.png",
    "ui_cdan_1.png",
    "ui_left_1.png",
};
constexpr int kMostTriesToLeave = 200;

// The position in `kExits`, where lower is better; a button that is no exit gets the length of the
// list, 7, and so sorts behind every exit.
std::ptrdiff_t rankAsExit(const Node* button) {
    return std::ranges::find(kExits, Playtest::pictureOf(button)) - kExits.begin();
}

bool isExit(const Node* button) {
    return rankAsExit(button) < std::ssize(kExits);
}

bool leadsAway(const Node* button) {
    const std::string picture = Playtest::pictureOf(button);
    return isExit(button) || dynamic_cast<const MeterButton*>(button) || picture == "kvt_ui_minigame.png" ||
           picture == "kvt_ui_icon_4.png" || picture == "ui_goldj.png";
}

/// Screens and dialogs are the game's own kinds of layer.
bool isScreen(const Node* node) {
    // The name from `typeid` contains the namespace, even in mangled form, which is how plain
    // engine layers are told from the game's classes.
    return dynamic_cast<const Layer*>(node) && !dynamic_cast<const WZBgLayer*>(node) &&
           !dynamic_cast<const WZUI::WZPopLayer*>(node) &&
           std::string_view(typeid(*node).name()).find("engine") == std::string_view::npos;
}

InputRouter& input() {
    return director().input();
}

}  // namespace

void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {28, &Monkey::tapButton},     {12, &Monkey::tapPicture},        {6, &Monkey::tapBlindly},
        {16, &Monkey::dragDraggable}, {8, &Monkey::tapTwiceInOneFrame}, {6, &Monkey::dragBlindly},
        {8, &Monkey::holdOrLetGo},    {2, &Monkey::pressBack},          {3, &Monkey::tilt},
        {1, &Monkey::jumpClock},      {2, &Monkey::leaveAndReturn},     {2, &Monkey::callFromJava},
        {6, &Monkey::idle},
    };
    // The weights add up to 100, so each is a percentage. A roll of 45 becomes 17, then 5, then
    // -1, and so picks the third habit, `tapBlindly`. When changing a weight, keep the sum, or
    // some rolls do nothing or the last habits become rarer.
    int roll = below(100);
    for (const Habit& habit : kHabits) {
        if ((roll -= habit.weight) >= 0) continue;
        (this->*habit.act)();
        break;
    }
    // Often this is 0 frames, so two habits can fall into the same frame.
    step(below(3) == 0 ? below(20) : below(3));
    director().draw(drawn_);
}

bool Monkey::findTheWayOut() {
    for (int tries = 0; tries < kMostTriesToLeave; ++tries) {
        if (game_.find<KVT_StartScene>()) return true;
        const std::vector<Node*> buttons = look().buttons;
        // With no exit in view this still finds some button, hence the `isExit` test below.
        const auto best = std::ranges::min_element(buttons, {}, rankAsExit);
        // Now and then something else, since a bar or a banner may lie over the exit.
        if (best != buttons.end() && isExit(*best) && below(8) != 0) {
            tap(Playtest::centerOf(*best));
        } else {
            tap(below(3) ? onOneOf(buttons) : anywhere());
        }
        // Gives the tap time to take effect before the next look.
        step(45);
    }
    return false;
}

Monkey::Targets Monkey::look() {
    Targets targets;
    const Rect window{0, 0, windowSize().width, windowSize().height};
    for (const PlacedNode& each : director().placedNodes(NodeOrder::Drawing)) {
        Node* node = each.node;
        // Nodes come in drawing order, so a modal layer covers all that was collected so far. Only
        // what is drawn after it can be touched.
        if (dynamic_cast<WZUI::WZPopLayer*>(node)) targets = {};
        // The centre is where the monkey taps, so it must lie inside the node's clip, or inside
        // the window when there is no clip.
        if (!each.clip.value_or(window).contains(Playtest::centerOf(node))) continue;
        if (const auto* button = dynamic_cast<MenuItem*>(node)) {
            // A disabled item is dropped here and does not count as a picture either.
            if (button->isEnabled()) targets.buttons.push_back(node);
        } else if (dynamic_cast<RVTouchableSprite*>(node)) {
            targets.draggables.push_back(node);
        } else if (dynamic_cast<Sprite*>(node)) {
            targets.pictures.push_back(node);
        }
    }
    return targets;
}

Vec2 Monkey::anywhere() {
    // A mouse can be dragged beyond the window.
    constexpr int kMargin = 40;
    const auto along = [this](float length) {
        // For a length of 640 this gives -40 to 679.
        return static_cast<float>(below(static_cast<int>(length) + 2 * kMargin) - kMargin);
    };
    // Braces evaluate from left to right, so x is always drawn before y.
    return {along(windowSize().width), along(windowSize().height)};
}

Vec2 Monkey::onOneOf(std::span<Node* const> nodes) {
    return nodes.empty() ? anywhere() : Playtest::centerOf(nodes[below(static_cast<int>(nodes.size()))]);
}

Vec2 Monkey::onThePrincess() {
    const auto* princess = game_.find<KVT_Princess>();
    const auto skeleton = princess ? Playtest::factsOf(princess).skeleton : std::nullopt;
    if (!skeleton || skeleton->slots.empty()) return anywhere();
    // Aims at a random slot of her skeleton, so that drops land on different parts of her.
    return skeleton->slots[below(static_cast<int>(skeleton->slots.size()))].second.center();
}

// Of two buttons it takes the one pressed less often, which gets it into the far corners of the game.
Vec2 Monkey::onAButton() {
    std::vector<Node*> buttons = look().buttons;
    // Until the stay is over, buttons that lead away are not offered. Where `quit1.png` shows they
    // remain, so that this screen can be left at any time.
    if (frames_ < staysUntil_ && !game_.shows("MiniGames/UICommon/quit1.png")) {
        std::erase_if(buttons, leadsAway);
    }
    if (buttons.empty()) return anywhere();

    const auto any = [&] { return buttons[below(static_cast<int>(buttons.size()))]; };
    // The two candidates may be the same button. Presses are counted by picture and not by node,
    // so the count outlasts the scene, and a picture not met before starts at 0.
    const Node* button = std::ranges::min(
        {any(), any()}, {}, [this](const Node* node) { return presses_[Playtest::pictureOf(node)]; });
    ++presses_[Playtest::pictureOf(button)];
    return Playtest::centerOf(button);
}

void Monkey::tapButton() {
    tap(onAButton());
}

void Monkey::tapPicture() {
    std::vector<Node*> pictures = look().pictures;
    // A sprite inside a menu item is the face of a button, which `tapButton` covers.
    std::erase_if(pictures, [](const Node* node) { return dynamic_cast<MenuItem*>(node->getParent()); });
    tap(onOneOf(pictures));
}

void Monkey::tapBlindly() {
    tap(anywhere());
}

void Monkey::tapTwiceInOneFrame() {
    const Vec2 first = onAButton();
    // Both points are chosen before the first touch. Half the time it is the same point twice,
    // otherwise a second draw from the same screen, and no frame passes in between.
    for (const Vec2 point : {first, below(2) ? first : onAButton()}) {
        input().touchDown(point);
        input().touchUp(point);
    }
}

void Monkey::dragDraggable() {
    const Targets targets = look();
    const Vec2 from = onOneOf(targets.draggables.empty() ? targets.pictures : targets.draggables);
    // Three of four drags end on the princess. `from` has a statement of its own because the order
    // in which arguments are evaluated is not fixed.
    drag(from, below(4) ? onThePrincess() : anywhere());
}

void Monkey::dragBlindly() {
    const Vec2 from = anywhere();
    drag(from, anywhere());
}

void Monkey::holdOrLetGo() {
    // Only the first two cases put the finger down and may then wait with it held. The others
    // return at once, and can move, lift or cancel a touch that never began.
    switch (below(6)) {
        case 0: input().touchDown(onAButton()); break;
        case 1: input().touchDown(onOneOf(look().draggables)); break;
        case 2: return input().touchMove(anywhere());
        case 3: return input().touchUp(onAButton());
        case 4: return input().touchUp(anywhere());
        case 5: return input().cancelTouch();
    }
    if (below(3) == 0) idle();
}

void Monkey::pressBack() {
    input().pressKey(KeyCode::Back);
}

void Monkey::tilt() {
    // From -2.0 to 2.0 in steps of 0.1.
    game_.tilt((below(41) - 20) / 10.0);
}

void Monkey::jumpClock() {
    // 50 and 600 stand twice to come up twice as often. The clock goes back as often as forward.
    constexpr std::array kJumps{1, 50, 50, 600, 600, 3600, 86'400, 365 * 86'400};
    const int seconds = kJumps.at(below(kJumps.size()));
    game_.shiftClock(below(2) ? seconds : -seconds);
}

// Platforms repeat these calls, and deliver input and reports while the game is away.
void Monkey::leaveAndReturn() {
    // Zero to two calls to leave but one or two to return, so a return may come without a
    // departure, and the game is never left in the background.
    for (int calls = below(3); calls > 0; --calls) game_.background();
    if (below(4) == 0) jumpClock();
    if (below(4) == 0) callFromJava();
    if (below(4) == 0) tapTwiceInOneFrame();
    for (int calls = 1 + below(2); calls > 0; --calls) game_.foreground();
}

void Monkey::callFromJava() {
    constexpr std::array kMethods{
        "didPurchaseSuccess", "productPurchaseSucceeded", "didCompleteVideo", "onUnityAdsVideoCompleted",
        "showWarnVideo",      "removeWarnVideo",          "endDirector",      "pictureDidSave",
        "changeTotalMoney",
    };
    constexpr std::array kArguments{"kvtbloom.coin1", "kvtbloom.coin9", "", "-1", "%s%n"};
    // Method and argument are drawn apart, so they need not fit each other. The method has its own
    // statement to keep the order of the draws.
    const char* method = kMethods.at(below(kMethods.size()));
    game_.native(method, kArguments.at(below(kArguments.size())));
}

void Monkey::idle() {
    step(below(120));
}

void Monkey::tap(Vec2 point) {
    input().touchDown(point);
    // With 0 frames, press and release fall into the same frame.
    step(below(3));
    input().touchUp(point);
}

void Monkey::drag(Vec2 from, Vec2 to) {
    const int moves = 1 + below(12);
    input().touchDown(from);
    for (int move = 1; move <= moves; ++move) {
        step(below(2));
        // Points at even distances; with 4 moves they lie at 25, 50, 75 and 100 percent of the
        // way, so the last one is exactly `to`.
        input().touchMove(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    }
    // One drag in ten leaves the finger down for whatever comes next.
    if (below(10)) input().touchUp(to);
}

void Monkey::step(int frames) {
    if (frames == 0) return;
    game_.step(frames);
    frames_ += frames;

    std::string base;
    for (const Node* node : game_.shownNodes()) {
        if (!isScreen(node)) continue;
        const std::string name = Playtest::typeOf(node);
        screens_[name] += frames;
        // The first screen in the list is the base. A dialog listed after it is counted too, but
        // does not restart the stay.
        if (base.empty()) base = name;
    }
    // `exchange` stores the new base and hands back the old one. On a change a new stay is drawn:
    // mostly under 400 frames, in one case of three up to 3999, which leaves time to finish a
    // mini-game.
    if (std::exchange(screen_, base) != base) staysUntil_ = frames_ + (below(3) ? below(400) : below(4000));
}
