/*
 * Checks which pictures each wave of the whack game brings as the play goes on. Each list of waves
 * runs through a single WhackBands, because quotas used up by one wave limit the later ones, so
 * the order within a list matters. The random numbers are scripted anew for each wave, and the
 * counts are turned into letters to compare them at a glance.
 */
#include "minigames/whack/WhackBands.h"

#include <gtest/gtest.h>

#include "tests/support/ScriptedDraws.h"

namespace {

struct Wave {
    // The time given to nextWave(), which picks the band: the lists below start new ones at 0, 6,
    // 16, 26, 36 and 46.
    int seconds;
    /// All that the wave may draw: a band's quotas at its first wave, then the size, then the percentages.
    std::deque<std::uint32_t> draws;
    /// Coin, Double, Protected, Time, Bomb.
    std::string_view letters;
};

void expectWaves(std::initializer_list<Wave> waves) {
    WhackBands bands;
    for (const Wave& expected : waves) {
        const ScriptedDraws draws(expected.draws);
        const WhackWave wave = bands.nextWave(expected.seconds);
        std::string letters;
        for (std::size_t type = 0; type < wave.counts.size(); ++type) {
            letters.append(wave.counts[type], "CDPTB"[type]);
        }
        EXPECT_EQ(letters, expected.letters) << "wave " << &expected - waves.begin();
    }
}

TEST(WhackBands, TheFirstBandStopsOfferingDoublesWhenTheyAreUsedUp) {
    // Five doubles have gone out before the last wave, which therefore draws only its size and no
    // percentage.
    expectWaves({{0, {0, 49}, "CDDP"},
                 {1, {0, 649, 50}, "C"},
                 {2, {650, 50, 29}, "DD"},
                 {3, {650, 50}, "CC"},
                 {4, {999, 49}, "CD"},
                 {5, {0}, "C"}});
}

TEST(WhackBands, TheSecondBandSpendsItsQuotaEarly) {
    // After the empty first wave, a size draw of 350 gives three pictures and 351 two, while 683
    // gives two and 684 one.
    expectWaves({{6, {2, 1, 350}, ""},
                 {7, {350, 39}, "CDD"},
                 {8, {0, 40}, "CDP"},
                 {9, {351, 49}, "CD"},
                 {10, {684, 32}, "D"},
                 {13, {999, 50}, "C"},
                 {14, {683}, "CP"},
                 {15, {0}, "CCC"}});
    // A new WhackBands starts with fresh quotas. The same draws of 684 and 99 give a double first
    // and then, with none left, a coin.
    expectWaves({{6, {0, 0, 351, 50}, "CP"}, {7, {684, 99}, "D"}, {8, {684, 99}, "C"}});
}

TEST(WhackBands, TheThirdBandHasOneClock) {
    expectWaves({{16, {1, 1, 52, 50}, ""},
                 {17, {631, 50}, "P"},
                 {18, {630, 50, 49}, "CD"},
                 {19, {53, 49}, "CCT"},
                 {20, {52, 39}, "CCCD"},
                 {25, {262, 80}, "CDP"}});
}

TEST(WhackBands, TheFourthBandBringsTheBombs) {
    expectWaves({{26, {2, 632, 50}, "P"},
                 {27, {631, 79, 50}, "PB"},
                 {28, {157, 80, 50}, "DDP"},
                 {29, {52, 60}, "CDPB"},
                 {30, {53, 99, 49}, "CCB"},
                 {31, {158, 32}, "DP"},
                 {35, {0, 80}, "DDDP"}});
}

TEST(WhackBands, TheFifthBandPairsABombWithItsClock) {
    // The percentage of 49 is the same in the first two waves: with room for one picture the bomb
    // comes alone, with room for two its clock comes too.
    expectWaves({{36, {0, 3, 974, 49}, "B"},
                 {37, {973, 49}, "TB"},
                 {38, {435, 39}, "CCDP"},
                 {39, {436, 79}, "CPP"},
                 {40, {0, 80}, "CDDD"},
                 {45, {820, 40}, "DD"}});
}

TEST(WhackBands, TheLastBandsLoneDoubleUsesNoBombAndItsQuotaLastsToTheEnd) {
    // Seconds 57 and 58 have the same draws but give a bomb and then a double, as three bombs have
    // gone out by then.
    expectWaves({{46, {0, 931, 69}, "D"},
                 {47, {930, 69}, "DB"},
                 {55, {794, 80}, "DPP"},
                 {56, {567, 79}, "CCDB"},
                 {57, {999, 49}, "B"},
                 {58, {999, 49}, "D"}});
}

}  // namespace
