#pragma once

#include <map>

#include "tools/playtest/Playtest.h"

/// Plays Card Pairs, remembering every face that it has been shown. Each call turns two cards and waits
/// until they are at rest. It serves for one play.
class CardPairsBot {
public:
    static constexpr char kBack[] = "MiniGames/CardMemory/p19.png";

    explicit CardPairsBot(Playtest& game) : game_(game) {}

    void operator()() {
        const engine::Node* first = firstChoice();
        turn(first);
        const engine::Node* partner = knownPartnerOf(first);
        turn(partner ? partner : unseenCard());
        game_.stepSeconds(1.5);
    }

    /// Taps a card, and returns its face as soon as that shows.
    std::string turn(const engine::Node* card) {
        const auto picture = [card] { return Playtest::pictureOf(card); };
        game_.tap(Playtest::centerOf(card));
        if (!game_.stepUntil([&] { return picture() != kBack; })) throw std::runtime_error("it did not turn");
        return seen_[card] = picture();
    }

private:
    const engine::Node* firstChoice() const {
        for (const engine::Node* card : game_.findAll(kBack)) {
            if (knownPartnerOf(card)) return card;
        }
        return unseenCard();
    }

    const engine::Node* unseenCard() const {
        for (const engine::Node* card : game_.findAll(kBack)) {
            if (!seen_.contains(card)) return card;
        }
        throw std::runtime_error("the cards that are left make no pair");
    }

    const engine::Node* knownPartnerOf(const engine::Node* card) const {
        if (!seen_.contains(card)) return nullptr;
        for (const auto& [other, face] : seen_) {
            if (other != card && face == seen_.at(card)) return other;
        }
        return nullptr;
    }

    Playtest& game_;
    std::map<const engine::Node*, std::string> seen_;
};
