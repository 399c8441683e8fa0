/*
 * Decides by weighted draws how many pictures a wave has and of which types. nextWave() first
 * brings band and quota up to date, then lets the composer of the band draw a wave, and last books
 * that wave as placed; the composers themselves change nothing. Quotas do not bind all the draws:
 * the later bands also hand out doubles without one. A roll may be tested several times for one
 * wave, so a later table may see just the upper part of its range.
 */
#include "minigames/whack/WhackBands.h"

#include <algorithm>
#include <initializer_list>

#include "engine/base/Random.h"

using enum whackType;

namespace {

constexpr WhackWave kCoin = WhackWave::one(Coin);
constexpr WhackWave kDouble = WhackWave::one(Double);
constexpr WhackWave kProtected = WhackWave::one(Protected);
constexpr WhackWave kTime = WhackWave::one(Time);
constexpr WhackWave kBomb = WhackWave::one(Bomb);
constexpr WhackWave kBoth = kDouble + kProtected;
constexpr WhackWave kPlain;

constexpr int kLastBand = 6;
constexpr int kLastBandsEnd = 55;

/// 1 to 5, 6 to 15, 16 to 25 and so on. The last band also serves before the first second and after its end.
int bandAt(int seconds) {
    // Second 5 gives 9 / 10 + 1 = 1, second 6 gives 10 / 10 + 1 = 2, and second 46 reaches band 6.
    return seconds < 1 ? kLastBand : std::min((seconds + 4) / 10 + 1, kLastBand);
}

int rollBelow(int limit) {
    return engine::randomInt() % limit;
}

int rollPercent() {
    return rollBelow(100);
}

struct Odds {
    // The highest percentage that still takes this row. Rows of 32, 65 and 99 thus have chances of
    // 33, 33 and 34 in a hundred.
    int upTo;
    WhackWave wave;
};

/// The first row that reaches `percent`; the caller sees to it that there is one.
WhackWave pick(int percent, std::initializer_list<Odds> rows) {
    // Without a match the end iterator would be dereferenced, so the last row must reach 99, the
    // highest roll.
    return std::ranges::find_if(rows, [=](const Odds& row) { return percent <= row.upTo; })->wave;
}

/// Coins make up the rest.
WhackWave fillUp(int size, const WhackWave& specials) {
    // Three pictures with a double and a bomb leave 3 - 1 - 1 = 1 coin. The specials must not
    // outnumber the size, or the count of coins turns negative.
    for (int count : specials.counts) size -= count;
    return size * kCoin + specials;
}

struct Quota {
    int band;
    WhackWave picture;
    int least;
    int most;
};

// clang-format off
/// In the order of drawing.
constexpr Quota kQuotas[]{
    {1, kDouble, 3, 5},
    {2, kDouble, 3, 5}, {2, kProtected, 1, 3},
    {3, kDouble, 3, 5}, {3, kProtected, 1, 3}, {3, kTime, 1, 1},
    {4, kBomb, 1, 3},
    {5, kBomb, 2, 4},   {5, kProtected, 0, 3}, {5, kTime, 1, 1},
    {6, kBomb, 3, 4},
};
// clang-format on

WhackWave drawQuota(int band) {
    WhackWave quota;
    for (const Quota& row : kQuotas) {
        if (row.band != band) continue;
        const int extra = row.most > row.least ? rollBelow(row.most - row.least + 1) : 0;
        quota = quota + (row.least + extra) * row.picture;
    }
    return quota;
}

// What the later bands put beside plain coins in a wave without a bomb or a clock.

WhackWave fourthBandSpecials(int size, int percent) {
    // While a bomb is left, the caller has already used up the lower part of the percentage: a
    // size of 2 then gets here with 80 to 99 and takes the double.
    switch (size) {
        case 4:
            return pick(percent, {{39, kBoth}, {59, kProtected}, {79, kDouble}, {99, kBoth + 2 * kDouble}});
        case 3: return pick(percent, {{29, kBoth}, {49, kProtected}, {69, kDouble}, {99, kBoth + kDouble}});
        case 2: return pick(percent, {{32, kBoth}, {65, kProtected}, {99, kDouble}});
        default: return pick(percent, {{32, kPlain}, {65, kProtected}, {99, kDouble}});
    }
}

WhackWave fifthBandSpecials(int size, int percent, int protectedLeft) {
    if (protectedLeft > 0) {
        // With two protected coins left, a size of 4 and a percentage of 70 give both of them and
        // two plain coins.
        const WhackWave allLeft = protectedLeft * kProtected;
        switch (size) {
            case 4: return pick(percent, {{39, kBoth}, {79, allLeft}, {99, kProtected}});
            case 3: return pick(percent, {{59, kBoth}, {79, allLeft}, {99, kProtected}});
            case 2: return pick(percent, {{59, kProtected}, {99, kBoth}});
            default: return pick(percent, {{69, kProtected}, {99, kPlain}});
        }
    }
    switch (size) {
        case 4: return pick(percent, {{39, kDouble}, {79, 2 * kDouble}, {89, 3 * kDouble}, {99, kPlain}});
        case 3: return pick(percent, {{39, kDouble}, {89, 2 * kDouble}, {99, kPlain}});
        case 2: return pick(percent, {{39, kDouble}, {99, 2 * kDouble}});
        default: return pick(percent, {{59, kDouble}, {79, kPlain}, {99, kDouble}});
    }
}

WhackWave sixthBandSpecials(int size, int percent) {
    constexpr WhackWave kMoreDoubles = kBoth + kDouble;
    constexpr WhackWave kMoreProtected = kBoth + kProtected;
    switch (size) {
        case 4: return pick(percent, {{49, kMoreDoubles}, {79, kBoth}, {89, kMoreProtected}, {99, kPlain}});
        case 3: return pick(percent, {{39, kMoreDoubles}, {69, kBoth}, {89, kMoreProtected}, {99, kPlain}});
        case 2: return pick(percent, {{42, kProtected}, {65, kBoth}, {99, kDouble}});
        default: return pick(percent, {{42, kPlain}, {65, kDouble}, {99, kProtected}});
    }
}

}  // namespace

WhackWave WhackBands::nextWave(int seconds) {
    static constexpr std::array kComposers{&WhackBands::init10To20Info, &WhackBands::init20To30Info,
                                           &WhackBands::init30To40Info, &WhackBands::init40To50Info,
                                           &WhackBands::init50To60Info, &WhackBands::init60To70Info};
    updateCurrentStep(seconds);
    const WhackWave wave = (this->*kComposers.at(bandAt(seconds) - 1))(rollBelow(1000));
    placed_ = placed_ + wave;
    return wave;
}

void WhackBands::updateCurrentStep(int seconds) {
    if (seconds < 1 || seconds > kLastBandsEnd) return;
    if (band_ != bandAt(seconds)) {
        // resetStepNum() draws the quota for band_, so band_ has to change first. Specials that
        // the old band had left over lapse.
        band_ = bandAt(seconds);
        resetStepNum();
    }
    ++wavesInBand_;
}

void WhackBands::resetStepNum() {
    wavesInBand_ = 0;
    placed_ = {};
    quota_ = drawQuota(band_);
}

WhackWave WhackBands::init10To20Info(int roll) const {
    const int size = roll < 650 ? 1 : 2;
    // While two or more are left, a wave of two has one double in 50 cases out of 100 and two
    // doubles in 15, since the second test sees just the other half.
    if (isLeft(Double) && rollPercent() <= 49) return fillUp(size, kDouble);
    if (size == 2 && left(Double) >= 2 && rollPercent() <= 29) return 2 * kDouble;
    return size * kCoin;
}

WhackWave WhackBands::init20To30Info(int roll) const {
    if (roll >= 684) return single(rollPercent());
    if (roll >= 351) return pair();
    // The share shrinks as the band goes on: with 5 left, the first wave gets 5 * 5 / 10 = 2 and
    // the fifth 1 * 5 / 10 = 0. From the seventh wave on the factor is negative, which crowd()
    // treats like no share.
    const auto share = [this](whackType type) { return (6 - wavesInBand_) * left(type) / 10; };
    return crowd(3, share(Double), share(Protected));
}

WhackWave WhackBands::init30To40Info(int roll) const {
    if (roll >= 631) {
        const int percent = rollPercent();
        return isLeft(Time) && percent <= 49 ? kTime : single(percent);
    }
    const int size = roll >= 263 ? 2 : roll >= 53 ? 3 : 4;
    if (isLeft(Time) && rollPercent() <= 49) return fillUp(size, kTime);
    return size == 2 ? pair() : crowd(size, left(Double) / 2, left(Protected) / 2);
}

WhackWave WhackBands::single(int percent) const {
    if (isLeft(Double) && isLeft(Protected)) {
        return pick(percent, {{32, kDouble}, {65, kProtected}, {99, kCoin}});
    }
    for (whackType type : {Double, Protected}) {
        // At most one of the two types is left here. Its first picture in the band comes whatever
        // the percentage, later ones need 49 or less.
        if (isLeft(type) && (percent <= 49 || placed_[type] == 0)) return WhackWave::one(type);
    }
    return kCoin;
}

WhackWave WhackBands::pair() const {
    if (isLeft(Double) && (!isLeft(Protected) || rollPercent() <= 49)) return kCoin + kDouble;
    return isLeft(Protected) ? kCoin + kProtected : 2 * kCoin;
}

WhackWave WhackBands::crowd(int size, int doubles, int protectedCoins) const {
    if (!isLeft(Double) && !isLeft(Protected)) return size * kCoin;
    // Shares of 2 and 1 end here with an empty wave, in which nothing pops out.
    if (doubles + protectedCoins == 3) return {};

    const auto isOneOrTwo = [](int count) { return count == 1 || count == 2; };
    const int percent = rollPercent();
    if (percent <= 39 && isOneOrTwo(doubles)) return fillUp(size, doubles * kDouble);
    if (percent <= 79 && isOneOrTwo(protectedCoins)) return fillUp(size, protectedCoins * kProtected);
    return isLeft(Double) && isLeft(Protected) ? fillUp(size, kBoth) : size * kCoin;
}

WhackWave WhackBands::init40To50Info(int roll) const {
    const int size = roll >= 632 ? 1 : roll >= 158 ? 2 : roll >= 53 ? 3 : 4;
    const int percent = rollPercent();
    if (isLeft(Bomb)) {
        // Sizes 2 and 3 draw afresh, so the percentage keeps its full range for the tests below.
        // Size 4 reuses it, which leaves 30 to 99.
        const bool onlyBomb = size == 1 ? percent <= 49 : size == 4 ? percent <= 29 : rollPercent() <= 49;
        if (onlyBomb) return fillUp(size, kBomb);
        if (size > 1 && percent <= 59) return fillUp(size, kDouble + kBomb);
        if (size > 1 && percent <= 79) return fillUp(size, (size == 2 ? kProtected : kBoth) + kBomb);
    }
    return fillUp(size, fourthBandSpecials(size, percent));
}

WhackWave WhackBands::init50To60Info(int roll) const {
    const int size = roll >= 974 ? 1 : roll >= 820 ? 2 : roll >= 436 ? 3 : 4;
    const int percent = rollPercent();
    if (percent <= 49) {
        // One picture cannot be both, so with a size of 1 the bomb goes first and the clock is
        // left for a later wave.
        if (isLeft(Bomb) && isLeft(Time) && size > 1) return fillUp(size, kTime + kBomb);
        if (isLeft(Bomb)) return fillUp(size, kBomb);
        if (isLeft(Time)) return fillUp(size, kTime);
    }
    return fillUp(size, fifthBandSpecials(size, percent, left(Protected)));
}

WhackWave WhackBands::init60To70Info(int roll) const {
    const int size = roll >= 931 ? 1 : roll >= 795 ? 2 : roll >= 568 ? 3 : 4;
    const int percent = rollPercent();
    if (isLeft(Bomb) && percent <= 49) return fillUp(size, kBomb);
    if (isLeft(Bomb) && percent <= (size >= 3 ? 79 : 69)) {
        // A double and a bomb need two holes, so a single picture is the double alone.
        return size == 1 ? kDouble : fillUp(size, kDouble + kBomb);
    }
    return fillUp(size, sixthBandSpecials(size, percent));
}
