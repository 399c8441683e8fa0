/*
 * Checks when reminders are scheduled for given meter levels and that all of them can be
 * withdrawn. The spy records the Java calls, and calls() sorts them by id: the hundreds tell the
 * kind of reminder, the last digit the day from 0 to 6.
 */
#include "bridge/NQSpread.h"

#include <gmock/gmock.h>

#include "tests/support/GameState.h"
#include "tests/support/JournalSpy.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Reminders : public GameState {
protected:
    /// The arguments of every call of one Java method, by notification id.
    std::map<int, std::vector<journal::Value>> calls(std::string_view method) const {
        std::map<int, std::vector<journal::Value>> byId;
        for (const auto& event : spy.events) {
            // A later call with the same id replaces the earlier one, so the size of the map
            // counts different ids, not calls.
            if (event.name == method) byId[std::get<int>(event.args.at(0))] = event.args;
        }
        return byId;
    }

    JournalSpy spy;
};

auto isReminder(int id, const std::string& message, int seconds) {
    return testing::Eq(std::vector<journal::Value>{id, std::string(), message, seconds});
}

TEST_F(Reminders, NoneBeforeTheMeterClocksRun) {
    NQSpread::schedulePrincessNotification();
    EXPECT_THAT(spy.names(journal::Kind::Java), ElementsAre());
}

// After the 60 seconds food stands at 50, mood at 20 and energy at 50. Food and mood lose a point
// a minute, giving 3000 and 1200 seconds; energy loses one in five minutes, giving 15000. Each
// further day adds 86400.
TEST_F(Reminders, ComeWhenTheMetersRunOutAndOnSixMoreDays) {
    startMeters(51, 21, 50.2f);
    now += 60;
    NQSpread::schedulePrincessNotification();

    auto set = calls("setLocalNotification");
    EXPECT_EQ(set.size(), 21u);
    EXPECT_THAT(set[100], isReminder(100, "I’m so hungry! Please give me some food!", 3000));
    EXPECT_THAT(set[201], isReminder(201, "I’m upset. Could you please play with me?", 1200 + 86400));
    EXPECT_THAT(set[306], isReminder(306, "I'm so tired! Please let me have a sleep!", 15000 + 6 * 86400));
}

// From 40 to 100 energy at a point a minute takes 3600 seconds. Energy does not run out in sleep,
// so 300 must be absent.
TEST_F(Reminders, ASleeperCallsWhenSheIsRested) {
    startMeters(0, 0, 40);
    data.setIfSleepState(true);
    NQSpread::schedulePrincessNotification();

    auto set = calls("setLocalNotification");
    EXPECT_FALSE(set.contains(300));
    EXPECT_THAT(set[400], isReminder(400, "I’m full of energy now! Please stay with me!", 3600));
}

TEST_F(Reminders, CancellingCoversAllThatCanBeScheduled) {
    startMeters(50, 50, 50);
    // Being asleep changes which ids are scheduled, so both states are needed to compare with the
    // 28 withdrawn.
    for (const bool asleep : {false, true}) {
        data.setIfSleepState(asleep);
        NQSpread::schedulePrincessNotification();
    }
    NQSpread::cancelPrincessNotification();

    const auto pending = calls("cancelLocalNotification");
    EXPECT_EQ(pending.size(), 28u);
    EXPECT_EQ(calls("cancelIssuedNotification"), pending);
    for (const auto& [id, arguments] : calls("setLocalNotification")) EXPECT_TRUE(pending.contains(id)) << id;
}

}  // namespace
