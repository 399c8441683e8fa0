/*
 * Deals eight pairs and hands their pictures out in random order. The two cards of a pair lie side
 * by side in the array, so the shuffling happens only in `takePicture()`.
 */
#include "minigames/cardpairs/CardDeck.h"

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"

using namespace engine;

namespace {

constexpr int kKinds = 9;

}  // namespace

void CardDeck::resetCardTypeInfo() {
    // Clears the last deal's kinds, and the initial zeros, which would pass for kind 0.
    cardMemoryPicTypeArry_.fill(kNoKind);
    for (int pair = 0; pair < kPairs; ++pair) {
        int kind = randomInt() % kKinds;
        while (bTypeSelected(kind)) kind = randomInt() % kKinds;
        cardMemoryPicTypeArry_[pair] = kind;

        const int picture = 2 * kind + (randomInt() % 100 <= 50 ? 1 : 0);
        // Kind 4, for example, puts picture 8 or 9 on both cards. Assigning whole cards also
        // resets `isTaken`.
        cardTypes_[2 * pair] = cardTypes_[2 * pair + 1] = {.cardPic = picture};
    }
}

int CardDeck::takePicture() {
    std::vector<CarTpye*> left;
    for (CarTpye& card : cardTypes_) {
        if (!card.isTaken) left.push_back(&card);
    }
    // With no card left, this would be a remainder by zero.
    CarTpye* card = left[randomInt() % left.size()];
    card->isTaken = true;
    return card->cardPic;
}

bool CardDeck::bTypeSelected(int kind) const {
    return std::ranges::count(cardMemoryPicTypeArry_, kind) > 0;
}

bool CardDeck::bPicSelected(int picture, int count) const {
    return std::any_of(cardTypes_.begin(), cardTypes_.begin() + std::clamp(count, 0, kCards),
                       [picture](const CarTpye& card) { return card.cardPic == picture; });
}
