/*
 * Kills the game with SIGKILL at random moments while it buys food, and checks that the save still
 * opens and that coins and goods add up. The test process closes the store and forks; the child
 * opens the same save, taps through the shop and sends a byte through a pipe after each purchase.
 * The parent waits for a few bytes, kills the child, reaps it and opens the save itself. Only one
 * of the two may have the store open at a time, which fixes the order of the steps.
 */
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/GameDataService.h"
#include "core/SaveKeys.h"
#include "engine/base/Random.h"
#include "kit/Screens.h"
#include "tests/support/PlayTest.h"

using namespace engine;

namespace {

constexpr int kKills = 200;
constexpr int kKillsPerSave = 10;
constexpr int kFortune = 100'000'000;

/// The game runs in child processes; this one only writes and reads the save.
class KilledWhileShopping : public PlayTest {
protected:
    void startNewSave() {
        // The store is closed before its files go and opened on the emptied folder, so nothing of
        // the last save carries over.
        store().close();
        for (const auto& file : std::filesystem::directory_iterator(saveDir())) remove(file.path());
        ASSERT_EQ(store().open(saveDir()), KeyValueStore::OpenResult::Opened);
        seedPlayer(1, kFortune);
        // Or its offer would cover the shop at every fifth launch.
        store().setBool("UDK_HAS_3190M_SHORTCUT", true);
    }

    /// Buys and unlocks whatever is in view, and writes a byte to `receipts` after each purchase.
    [[noreturn]] void shopForever(int receipts) noexcept {
        // The loop below has no end, so the child must die with its parent. `noexcept` stops an
        // exception from unwinding into the child's copy of the test runner.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (store().open(saveDir()) != KeyValueStore::OpenResult::Opened) std::abort();
        open(createFoodShopScene);
        tap(format("ui_dl_%d.png", 1 + 2 * (randomInt() % 5)));
        for (;;) {
            std::vector<Node*> buttons = findAll("ui_buy_bg_1.png");
            std::ranges::copy(findAll("ui_wps_button_1.png"), std::back_inserter(buttons));
            // A button whose centre lies under the window's lower edge cannot be tapped.
            std::erase_if(buttons, [](const Node* button) { return centerOf(button).y < 0; });
            tap(centerOf(buttons.at(randomInt() % buttons.size())));
            if (shows("ui_gmdj_1.png")) {
                stepSeconds(0.5);
                tap("ui_gmdj_1.png");
            }
            // The byte goes out last, so the parent may count on every purchase that it has read
            // about.
            if (write(receipts, "$", 1) != 1) std::abort();
        }
    }

    void shopAndGetKilled() {
        store().close();
        int receipts[2];
        ASSERT_EQ(pipe(receipts), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) shopForever(receipts[1]);
        // While the parent held its own copy of the write end, `read` would wait forever if the
        // child died early. Now it returns 0 and the wait ends.
        close(receipts[1]);

        char receipt;
        // One to four receipts, then up to 3 ms more, so that the kill falls at varying points of
        // the next purchase.
        for (int left = 1 + randomInt() % 4; left > 0 && read(receipts[0], &receipt, 1) == 1;) --left;
        usleep(randomInt() % 3000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(receipts[0]);
        // An abort or a crash in the child gives another signal and fails here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    }

    int worthOfGoods() const {
        int worth = 0;
        for (const KVT_foodInfo& food : foods_) {
            worth += store().getInt(savekey::foodCount(food.getFoodId())) * food.getNeedCoins();
            if (store().getBool(savekey::foodUnlocked(food.getFoodId()))) {
                worth += food.getUnLockNowNeedCoins();
            }
        }
        return worth;
    }

    const std::vector<KVT_foodInfo> foods_ = KVT_foodInfo::getFoodInfoArry();
};

TEST_F(KilledWhileShopping, TheSaveOpensAndCoinsAndGoodsAgree) {
    for (int kills = 0; kills < kKills; ++kills) {
        SCOPED_TRACE(kills);
        if (kills % kKillsPerSave == 0) startNewSave();
        const int worthBefore = worthOfGoods();

        ASSERT_NO_FATAL_FAILURE(shopAndGetKilled());

        ASSERT_EQ(store().open(saveDir()), KeyValueStore::OpenResult::Opened);
        // Every coin is either in the purse or in goods at their price. After one purchase for 30,
        // the save must hold 99,999,970 coins and goods worth 30; a purchase saved by half breaks
        // the sum.
        ASSERT_EQ(store().getInt(savekey::kCoins) + worthOfGoods(), kFortune);
        // At least one receipt was read before the kill, so the goods must have grown.
        ASSERT_GT(worthOfGoods(), worthBefore) << "a finished purchase was lost";
    }
}

}  // namespace
