#pragma once

#include <algorithm>

#include "tools/playtest/Playtest.h"

/// Plays Odd One Out by what is on screen. Each call is one turn.
class OddPictureBot {
public:
    explicit OddPictureBot(Playtest& game) : game_(game) {}

    /// Taps the odd picture once the grid has faded in.
    void operator()() {
        const engine::Node* odd = picture(Kind::Odd);
        if (odd->getOpacity() == 255) game_.tap(Playtest::centerOf(odd));
    }

    std::vector<engine::Node*> grid() const { return game_.findByPrefix("MiniGames/FindDifferences/a"); }

    enum class Kind { Odd, Normal };

    /// The picture that is there just once, or one of the others.
    engine::Node* picture(Kind kind) const {
        const std::vector<engine::Node*> pictures = grid();
        for (engine::Node* candidate : pictures) {
            const bool isAlone =
                std::ranges::count(pictures, Playtest::pictureOf(candidate), Playtest::pictureOf) == 1;
            if (isAlone == (kind == Kind::Odd)) return candidate;
        }
        throw std::runtime_error("the grid has no such picture");
    }

private:
    Playtest& game_;
};
