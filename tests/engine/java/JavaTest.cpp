/*
 * Checks that calls made with no JVM return the empty value of their type and leave their method
 * names and arguments in the journal.
 */
#include "engine/java/Java.h"

#include <gmock/gmock.h>

#include "tests/support/JournalSpy.h"

using namespace engine;

// What happens inside a JVM is tested in java/test.
TEST(Java, WithoutAJvmACallIsOnlyEnteredInTheJournal) {
    JournalSpy spy;
    java::call("shop/Till", "ring", true, 3, "apples", std::string("pears"));
    EXPECT_FALSE(java::call<bool>("shop/Till", "isOpen"));
    EXPECT_EQ(java::call<std::string>("shop/Till", "name"), "");

    // The assertion also guards the access to events[0] below.
    ASSERT_THAT(spy.names(journal::Kind::Java), testing::ElementsAre("ring", "isOpen", "name"));
    EXPECT_EQ(spy.events[0].args, (std::vector<journal::Value>{true, 3, "apples", "pears"}));
}
