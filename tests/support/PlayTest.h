#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "tools/playtest/Playtest.h"

/// The fixture of tests that play the game. Any test fails in which the game asked for something that is
/// not there.
class PlayTest : public testing::Test, public Playtest {
protected:
    /// Launches if need be, then shows the scene that `create` makes in place of the running one.
    void open(const std::function<engine::Scene*()>& create);

    void TearDown() override { EXPECT_THAT(missing(), testing::IsEmpty()); }
};
