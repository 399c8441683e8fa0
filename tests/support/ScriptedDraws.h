#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "engine/base/Random.h"

/// The source of randomness for as long as it lives. The test fails unless exactly these are drawn.
/// `createRandomInt` hands back a draw that lies within its range as it is.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::deque<std::uint32_t> draws) : draws_(std::move(draws)) {
        engine::setRandomSource([this] {
            if (draws_.empty()) throw std::runtime_error("one random draw too many");
            const std::uint32_t draw = draws_.front();
            draws_.pop_front();
            return draw;
        });
    }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ~ScriptedDraws() {
        engine::setRandomSource({});
        EXPECT_EQ(draws_.size(), 0u) << "random draws are left over";
    }

private:
    std::deque<std::uint32_t> draws_;
};
