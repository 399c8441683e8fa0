// The game from a new save to the last level, and the pace that the two catalogues give it.
#include <sys/mman.h>

#include <cstdio>
#include <memory>

#include "core/SaveKeys.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TempFolder.h"
#include "tests/whole/Child.h"

using namespace engine;
using namespace testing;

namespace {

// In-game minutes for one visit; a day has two, so a day offers about 40 active minutes at the
// most.
constexpr double kVisitMinutes = 20;
constexpr int kMostDays = 25;
constexpr int kSecondsPerDay = 24 * 60 * 60;

/// One diary for this process and for all that it forks.
std::shared_ptr<Diary> makeSharedDiary() {
    // The mapping is shared, so what a forked day writes into the diary is still there for the
    // parent when that process has ended. Memory from the heap would be copied at the fork and the
    // day's entries lost. The deleter unmaps the block, because it never came from `new`.
    void* memory = mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return {std::construct_at(static_cast<Diary*>(memory)),
            [](Diary* diary) { munmap(diary, sizeof(Diary)); }};
}

/// Starts the game, visits her before and after a nap, and quits. Returns the status for the process.
int spendDay(int day, const TempFolder& save, Diary& diary) {
    PlaytestOptions options{.saveDir = save.path()};
    // Each day shifts both the seed and the clock, so no two days play alike and the save sees
    // whole days pass between launches. Day 3 starts 259,200 seconds after day 0.
    options.seed += day;
    options.time += day * kSecondsPerDay;
    Playtest game(options);
    game.launch();

    Child child(game, diary);
    child.visit(kVisitMinutes);
    child.letHerNap();
    child.visit(kVisitMinutes);

    for (const std::string& name : game.missing()) std::fprintf(stderr, "missing: %s\n", name.c_str());
    // The exit status is all that `ASSERT_EXIT` judges, so one missing name fails the day.
    return game.missing().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void print(const Diary& diary) {
    std::printf("level  minutes  meals  toys  plays  coins at its end\n");
    // The level reached last is left out, since it has not ended. The names below bind by position
    // and depend on the order of the fields in `Diary`.
    for (int level = 1; level < diary.level; ++level) {
        const auto& [minutes, meals, toys, plays, coins] = diary.levels.at(level - 1);
        std::printf("%5d %8.1f %6d %5d %6d %6d\n", level, minutes, meals, toys, plays, coins);
    }
    std::printf(" game    plays  minutes and coins a play\n");
    for (int gameId = 0; const auto& [minutes, plays, coins] : diary.miniGames) {
        // `1.0 *` keeps the fraction in the coins. A game without plays prints a value that is not
        // a number, as the division is in floating point.
        std::printf("%5d %8d %8.1f %6.0f\n", ++gameId, plays, minutes / plays, 1.0 * coins / plays);
    }
}

TEST(Journey, AChildTakesANewSaveToTheLastLevelAtAnEvenPace) {
    const TempFolder save;
    const auto diary = makeSharedDiary();
    int days = 0;
    for (; diary->level < kLastLevel && days < kMostDays; ++days) {
        // Each day is a process of its own, which has only the save to go by.
        ASSERT_EXIT(std::exit(spendDay(days, save, *diary)), ExitedWithCode(EXIT_SUCCESS), "")
            << "day " << days << ", level " << diary->level;
    }
    print(*diary);
    ASSERT_EQ(diary->level, kLastLevel);

    const auto minutesOf = [&](int level) { return diary->levels.at(level - 1).activeMinutes; };
    double hours = minutesOf(1) / 60;
    EXPECT_LE(minutesOf(1), 5);
    for (int level = 2; level < kLastLevel; ++level) {
        // Each level may take at most twice the time of the one before: 4 minutes on level 1 allow
        // 8 on level 2 and 16 on level 3. The last level has no end and is neither checked nor
        // added to the hours.
        EXPECT_LE(minutesOf(level), 2 * minutesOf(level - 1)) << "level " << level;
        hours += minutesOf(level) / 60;
    }
    std::printf("%.1f active hours in %d days, %d naps, %d shopping trips\n", hours, days, diary->naps,
                diary->shoppingTrips);
    EXPECT_THAT(hours, AllOf(Ge(4), Le(10)));
    EXPECT_THAT(diary->miniGames, Each(Field(&Diary::MiniGame::coins, Gt(0))));
}

class Penniless : public PlayTest, public WithParamInterface<int> {};

TEST_P(Penniless, WithNoFoodAndNoEnergyASleepIsAllThatIsNeededToGoOn) {
    const int level = GetParam();
    seedPlayer(level, 0);
    // With no coins and all three meters empty, neither shopping nor play can start the visit.
    for (const char* meter : {savekey::kFanLiang, savekey::kKaiXinDu, savekey::kTiLi}) {
        store().setFloat(meter, 0);
    }
    launch();

    Diary diary{.level = level};
    Child(*this, diary).visit(30, level + 1);
    EXPECT_EQ(diary.level, level + 1);
}

// The lowest level and the highest one that still has a next level to reach.
INSTANTIATE_TEST_SUITE_P(Journey, Penniless, Values(1, kLastLevel - 1));

}  // namespace
