/*
 * Runs a play on a field of three by three holes. Two timers drive it: one counts the seconds
 * played, the other asks the bands for a wave, which is laid out in slots, matched to free holes
 * and sent up. Taps come back through the callback of each item and change clock and score. The
 * seconds played are counted apart from the frame clock, so clocks and bombs move the end of the
 * play but not its difficulty.
 */
#include "minigames/whack/MiniGameWhackBooLayer.h"

#include "bridge/NQAD.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Menu.h"
#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getWhackBooPath;

constexpr Vec2 kHoleSpacing{200, 185};
constexpr Vec2 kPop{0, 140};

/// One of the elements that pass the test, at random; null, without a draw, when none does.
template <class Range, class Test>
auto* pickOne(Range& range, Test test) {
    std::vector<typename Range::value_type*> candidates;
    for (auto& element : range) {
        if (test(element)) candidates.push_back(&element);
    }
    // The emptiness test guards the remainder, which is undefined for a size of zero.
    return candidates.empty() ? nullptr : candidates[MiniGameWhackBooLayer::random() % candidates.size()];
}

}  // namespace

Scene* MiniGameWhackBooLayer::scene() {
    return create()->assembleScene({.background = MiniGameUtil::getUICommonPath("gamebg.png"),
                                    .scenery = path("garden.png"),
                                    .seconds = 45,
                                    .z = 4});
}

bool MiniGameWhackBooLayer::init() {
    if (!MiniGamePlayLayer::init()) return false;
    NQAD::showAD(true);
    setTouchMode(TouchMode::Share);
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    initAllCardItem();
    scheduleUpdate();
    timers().schedule("createWhack", 1.2f, [this] { createWhack(); });
    timers().schedule("updateTime", 1.0f, [this] { updateTime(); });
    return true;
}

void MiniGameWhackBooLayer::initAllCardItem() {
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            addHole(designPoint(0.5f, 0.4f) +
                    Vec2{kHoleSpacing.x * (column - 1), kHoleSpacing.y * (1 - row)});
        }
    }
}

void MiniGameWhackBooLayer::addHole(Vec2 position) {
    const std::string picture = path(kindOf(whackType::Protected).picName);
    MiniGameWhackItem* item = MiniGameWhackItem::createCardItem(picture, picture, picture, {});
    // The callback needs the item itself, so it is set after creation. It holds a bare pointer,
    // while items_ keeps the item alive.
    item->setCallback([this, item] { selectCardItemMenuCallFunc(item); });
    items_.emplace_back(item);
    item->setTag(static_cast<int>(items_.size()));

    Sprite* hole = addSprite(this, path("dong2.png"), position);
    item->setInitPosition(pointIn(hole, 0.5f, 0.25f));
    hole->addChild(Menu::create(item), 1);
    addSprite(hole, path("dong1.png"), pointIn(hole, 0.5f, 0.5f), 2);
}

void MiniGameWhackBooLayer::update(float) {
    if (isRunning()) GameTimeUpdate();
}

void MiniGameWhackBooLayer::GameTimeUpdate() {
    MiniGamePlayLayer::GameTimeUpdate();
    if (frameClock().secondsLeft() <= 0) endPlay();
}

void MiniGameWhackBooLayer::updateTime() {
    if (isRunning()) ++secondsPlayed_;
}

void MiniGameWhackBooLayer::createWhack() {
    if (isRunning()) launchWave(bands_.nextWave(secondsPlayed_));
}

void MiniGameWhackBooLayer::launchWave(const WhackWave& wave) {
    resetCardTypeInfo(wave);
    // Slots are filled in the order of the types, coins first and bombs last, so when the free
    // holes run out, the later types are dropped. A hole is busy once it has a type, so two slots
    // cannot get the same one.
    for (whackSelectState& slot : slots_) {
        if (slot.type == whackType::None) continue;
        slot.used = true;
        initWhackType(slot.type);
    }
    for (MiniGameWhackItem* item : items_) {
        if (item->isWaiting()) item->goOut(kPop, secondsPlayed_);
    }
}

void MiniGameWhackBooLayer::resetCardTypeInfo(const WhackWave& wave) {
    slots_ = {};
    std::size_t filled = 0;
    for (std::size_t type = 0; type < wave.counts.size(); ++type) {
        // Two coins and one bomb fill slots 0, 1 and 2 and leave the rest at None. With more than
        // nine pictures at() would throw.
        for (int i = 0; i < wave.counts[type]; ++i) slots_.at(filled++).type = static_cast<whackType>(type);
    }
}

void MiniGameWhackBooLayer::initWhackType(whackType type) {
    const auto isFree = [](const MiniGameWhackItem* item) { return !item->isBusy(); };
    if (const auto* item = pickOne(items_, isFree)) (*item)->initCardPicType(type);
}

void MiniGameWhackBooLayer::selectCardItemMenuCallFunc(MiniGameWhackItem* item) {
    if (!isRunning() || !item->isOut()) return;
    // The first tap on a protected coin just strips the protection. The coin stays out, its time
    // runs on, and a second tap before it sinks earns the points.
    if (item->isArmed()) {
        item->disarm();
        audio::playEffect("WhackBoo_baohu.mp3");
        return;
    }
    const WhackKind& kind = kindOf(item->type());
    audio::playEffect(kind.sound);
    frameClock().addSeconds(kind.seconds);
    addScore(kind.points);
    // From here on the item is no longer out, so another tap cannot score again. Its type has to
    // last until displayScore() has read it.
    item->bSelectedAndFadeOut();
    item->displayScore();
}

void MiniGameWhackBooLayer::restMenu() {
    resetCardTypeInfo();
    removeAllChildren();
    items_.clear();
    initAllCardItem();
}

void MiniGameWhackBooLayer::initCardInfo(MiniGameWhackItem* item) {
    whackSelectState* slot = pickOne(slots_, [](const whackSelectState& each) { return !each.used; });
    if (!slot) return;
    slot->used = true;
    if (slot->type != whackType::None) item->initCardPicType(slot->type);
}

bool MiniGameWhackBooLayer::bPicSelected(whackType type, int count) const {
    // The cap at nine keeps the index inside slots_. A count of 4 looks at slots 0 and 2.
    for (int i = 0; i < std::min(count, kSide * kSide); i += 2) {
        if (slots_[i].type == type) return true;
    }
    return false;
}
