/*
 * Checks that the key-value store keeps values with their types, survives kills, damage and a full
 * disk, and locks its folder. Most tests write through save, open the same folder again and
 * compare what comes back. A child process stands in for a game that is killed, and a limit on
 * file size stands in for a full disk. Both affect more than the store object, so the child must
 * be reaped and the limit lifted before a test goes on.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <cmath>
#include <csignal>

#include "engine/storage/Files.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using OpenResult = KeyValueStore::OpenResult;

namespace {

class KeyValueStoreTest : public testing::Test {
protected:
    OpenResult open() { return save.open(folder.path()); }
    std::string bytesOf(const std::string& name) {
        return files::read((folder.path() / name).string()).value();
    }

    /// Has another process open the save and play; kills it the given time after `play` calls `ready`.
    template <class Play>
    void playAndKill(int microseconds, Play play) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            if (open() == OpenResult::Opened) play([&] { ::close(channel[1]); });
            // Leaves without running destructors or the rest of the test program in the child.
            _exit(1);
        }
        ::close(channel[1]);
        char nothing;
        // Works only because the parent has closed its own writing end; otherwise the end of file
        // would never come.
        EXPECT_EQ(read(channel[0], &nothing, 1), 0);
        ::close(channel[0]);
        usleep(microseconds);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it no longer holds the save when the
        // parent opens it.
        waitpid(child, nullptr, 0);
    }

    static void limitFileSize(rlim_t bytes) {
        // By default this signal would end the process. When it is ignored, the write fails with
        // an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit changes, and never above the hard one, so a later call can raise it
        // again.
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    TempFolder folder;
    KeyValueStore save;
};

}  // namespace

TEST_F(KeyValueStoreTest, ValuesComeBackWithTheirTypesAndBits) {
    const float floats[] = {0.1f, -0.0f, 3.0f, 1e-45f, 3.4e38f, -INFINITY, NAN};
    ASSERT_EQ(open(), OpenResult::Opened);
    // Iterating by reference makes the address difference the index, which serves as the key.
    for (const float& value : floats) save.setFloat(std::to_string(&value - floats), value);
    save.setInt("it's; --", INT_MIN);
    save.setBool("no", false);

    ASSERT_EQ(open(), OpenResult::Opened);
    for (const float& value : floats) {
        const float back = std::get<float>(save.get(std::to_string(&value - floats)).value());
        // Compares bits, because NaN is unequal to itself and -0.0 equals 0.0.
        EXPECT_EQ(std::bit_cast<int>(back), std::bit_cast<int>(value)) << value;
    }
    EXPECT_EQ(save.get("it's; --"), KeyValueStore::Value(INT_MIN));
    EXPECT_FALSE(save.getBool("no", true));
    EXPECT_FALSE(save.takeWriteFailure());
}

TEST_F(KeyValueStoreTest, NumbersConvertAndOtherMismatchesGiveTheFallback) {
    // Fractions are cut towards zero, values out of range stop at the nearest int, and NaN becomes
    // 0.
    for (const auto& [written, read] :
         {std::pair{-2.9f, -2}, {1e20f, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}}) {
        save.setFloat("key", written);
        EXPECT_EQ(save.getInt("key", 7), read);
    }
    save.setInt("key", 5);
    EXPECT_EQ(save.getFloat("key"), 5.0f);
    // A number does not count as a bool, nor a bool as a number, so the fallback is returned.
    EXPECT_FALSE(save.getBool("key"));
    save.setBool("key", true);
    EXPECT_EQ(save.getInt("key", 7), 7);
    EXPECT_EQ(save.getFloat("absent", 1.5f), 1.5f);
}

TEST_F(KeyValueStoreTest, AKilledGameLeavesWholeStepsOnly) {
    int boughtBefore = 0;
    for (int round = 0; round < 12; ++round) {
        // The kill comes 0 to 7700 microseconds after the signal, to hit different points of a
        // step.
        playAndKill(round * 700, [&](auto ready) {
            for (int step = 0;; ++step) {
                save.setInt("coins", save.getInt("coins") - 3);
                save.flush();
                // By now step 0 is committed and step 1 is half done, so each round must add at
                // least one apple.
                if (step == 1) ready();
                save.setInt("apples", save.getInt("apples") + 1);
                save.flush();
                save.commit();
            }
        });
        ASSERT_EQ(open(), OpenResult::Opened);
        EXPECT_GT(save.getInt("apples"), boughtBefore);
        boughtBefore = save.getInt("apples");
        // Coins and apples are flushed separately but committed together. A kill between the two
        // flushes must not leave coins spent without an apple.
        EXPECT_EQ(save.getInt("coins"), -3 * boughtBefore);
        // Frees the save for the child of the next round.
        save.close();
    }
}

TEST_F(KeyValueStoreTest, ASecondCopyIsTurnedAwayUntilTheFirstEnds) {
    ASSERT_EQ(open(), OpenResult::Opened);
    save.setInt("coins", 5);
    KeyValueStore second;
    EXPECT_EQ(second.open(folder.path()), OpenResult::InUseElsewhere);
    save.close();
    EXPECT_EQ(second.open(folder.path()), OpenResult::Opened);
    EXPECT_EQ(second.getInt("coins"), 5);
}

TEST_F(KeyValueStoreTest, ADamagedSaveIsKeptAsItWasAndANewOneStarts) {
    ASSERT_EQ(open(), OpenResult::Opened);
    save.setInt("coins", 5);
    save.close();
    const std::string sound = bytesOf("save.db");
    // Three kinds of damage: no valid content at all, a file cut short, and a sound beginning
    // followed by rubbish.
    const std::string damages[] = {std::string(5000, 'x'), sound.substr(0, 4096),
                                   sound.substr(0, 4096) + std::string(4096, '\xff')};

    for (const std::string& damaged : damages) {
        folder.write("save.db", damaged);
        ASSERT_EQ(open(), OpenResult::DamagedMoved);
        EXPECT_FALSE(save.get("coins"));
        save.setInt("coins", 9);
        ASSERT_EQ(open(), OpenResult::Opened);
        EXPECT_EQ(save.getInt("coins"), 9);
        save.close();
    }
    for (int i = 0; i < 3; ++i) {
        // The numbers count up, so an earlier damaged save is not overwritten. Comparing inside
        // EXPECT_TRUE keeps the binary contents out of a failure message.
        EXPECT_TRUE(bytesOf("damaged-" + std::to_string(i + 1) + ".db") == damages[i]);
    }
}

TEST_F(KeyValueStoreTest, AFullDiskIsReportedOnceAndCaughtUpWithLater) {
    ASSERT_EQ(open(), OpenResult::Opened);
    limitFileSize(0);
    int reports = 0;
    for (const char* key : {"a", "b"}) {
        save.setInt(key, 1);
        save.flush();
        save.commit();
        // Adds 1 for each failure reported; the second failed write must stay silent.
        reports += save.takeWriteFailure();
    }
    limitFileSize(RLIM_INFINITY);
    EXPECT_EQ(reports, 1);

    ASSERT_EQ(open(), OpenResult::Opened);
    // Both values were set while nothing could be written, and still arrive once there is room.
    EXPECT_EQ(save.getInt("a") + save.getInt("b"), 2);
}

TEST_F(KeyValueStoreTest, ASaveThatCannotBeWrittenFromTheStartIsStillRead) {
    // The characters %, ? and # have a meaning in URIs and must be taken literally in a path.
    const auto oddFolder = folder.path() / "100%25?#";
    ASSERT_EQ(save.open(oddFolder), OpenResult::Opened);
    save.setInt("coins", 5);
    save.close();

    limitFileSize(0);
    const OpenResult result = save.open(oddFolder);
    // Lifted before the checks, since the limit holds for the whole process.
    limitFileSize(RLIM_INFINITY);
    EXPECT_EQ(result, OpenResult::Opened);
    EXPECT_EQ(save.getInt("coins"), 5);
    EXPECT_TRUE(save.takeWriteFailure());
}

TEST_F(KeyValueStoreTest, ChangingTheWritablePathLeavesTheSaveWhereItIs) {
    ASSERT_EQ(open(), OpenResult::Opened);
    const TempFolder elsewhere;
    // The store is already open, so this must not redirect its later writes.
    files::setWritablePath(elsewhere.path());
    save.setInt("coins", 5);
    save.flush();
    save.commit();
    save.close();

    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
    ASSERT_EQ(open(), OpenResult::Opened);
    EXPECT_EQ(save.getInt("coins"), 5);
}
