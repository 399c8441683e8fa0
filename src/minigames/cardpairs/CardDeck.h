#pragma once

#include <array>

/// One card of a deal.
struct CarTpye {
    static constexpr int kNoPicture = 255;

    int cardPic = kNoPicture;
    bool isTaken = false;
};

/// The cards of one play: pairs of eight of the nine kinds. Kind k has the two pictures 2k and 2k + 1, and a
/// pair shows one of them twice.
class CardDeck {
public:
    static constexpr int kPairs = 8;
    static constexpr int kCards = 2 * kPairs;

    /// Deals anew.
    void resetCardTypeInfo();
    /// Takes one of the cards that are left, at random, and returns its picture. One must be left.
    int takePicture();

    bool bTypeSelected(int kind) const;
    /// Whether one of the first `count` cards, in the order of dealing, shows the picture.
    bool bPicSelected(int picture, int count) const;

private:
    static constexpr int kNoKind = -1;

    std::array<int, kPairs> cardMemoryPicTypeArry_{};
    std::array<CarTpye, kCards> cardTypes_;
};
