/*
 * Plays the card game by bot and by fixed taps, and checks the deck and the coin table on their
 * own. The fixture deals from a counting random source and then collects the cards while all show
 * their backs, so a test can name a card by index however it is turned later. Waiting times matter
 * in these tests, because a mismatch is settled in stages.
 */
#include "engine/base/Random.h"
#include "minigames/cardpairs/CardDeck.h"
#include "minigames/cardpairs/CardPairsRules.h"
#include "tests/support/MiniGameTest.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/bots/CardPairsBot.h"

using namespace engine;
using namespace testing;

namespace {

class CardPairsTest : public MiniGameTest {
protected:
    /// With draws that count up, the first two cards are no pair.
    void startWithAKnownDeal() {
        openHub();
        setRandomSource([next = 0u]() mutable { return next++; });
        startGame(kCardPairsGameId);
        setRandomSource({});
        passStartOverlay();
        cards = findAll(CardPairsBot::kBack);
    }

    void tapCard(int index) { tap(centerOf(cards.at(index))); }
    // Counts every collected card that no longer shows its back, so a card taken off the stage
    // would count as well.
    std::size_t facesShown() const { return cards.size() - findAll(CardPairsBot::kBack).size(); }

    std::vector<Node*> cards;
};

TEST_F(CardPairsTest, ABotThatRemembersTheFacesEarnsTheCoins) {
    const Result result = play(kCardPairsGameId, CardPairsBot(*this));
    EXPECT_FALSE(shows(CardPairsBot::kBack));
    EXPECT_GE(result.coins, 25);
    EXPECT_EQ(result.coins, coinsForCardScore(result.score));
    EXPECT_EQ(savedInt("GAME_TWO_HIGHSCORE"), result.score);
}

TEST_F(CardPairsTest, TheGameWaitsForAPlayerWhoDoesNothing) {
    startWithAKnownDeal();
    stepSeconds(60);
    EXPECT_FALSE(isGameOver());
    EXPECT_EQ(shownScore(), 60);
}

TEST_F(CardPairsTest, AMismatchCostsAPointAndNoOtherCardTurnsUntilItIsBack) {
    startWithAKnownDeal();
    tapCard(0);
    // The second tap on the same card must not count as its partner.
    tapCard(0);
    tapCard(1);
    tapCard(2);
    stepSeconds(1);
    EXPECT_EQ(facesShown(), 2u);
    EXPECT_EQ(shownScore(), 60);

    // The mismatch is settled in two stages: the point is gone one and a half seconds after the
    // taps, but both faces stay, and block card 2, until about two seconds.
    stepSeconds(0.5);
    EXPECT_EQ(shownScore(), 59);
    tapCard(2);
    stepSeconds(0.5);
    EXPECT_EQ(facesShown(), 0u);

    tapCard(1);
    stepSeconds(2);
    EXPECT_EQ(facesShown(), 1u) << "a first card waits for its second, whatever it was turned with before";
}

TEST_F(CardPairsTest, SixtyMismatchesEndThePlayAndTheNextOneStartsAfresh) {
    startWithAKnownDeal();
    int mismatches = 0;
    playUntilOver(
        [&] {
            tapCard(0);
            tapCard(1);
            stepSeconds(1.8);
            ++mismatches;
        },
        70);
    EXPECT_EQ(mismatches, 60);
    EXPECT_THAT(showResult(), FieldsAre(0, 0, 0, 0));

    // The collected cards belong to the scene that is being replaced, so only the score is read
    // from here on.
    press("re1.png");
    passStartOverlay();
    step();
    EXPECT_EQ(shownScore(), 60);
}

TEST(CardPairsRules, ADealDrawsAKindAndItsPictureForEachPairAndThenHandsTheCardsOut) {
    CardDeck deck;
    {
        // The second kind is drawn again, because 17 gives the 8 that is already dealt.
        ScriptedDraws draws({8, 50, 17, 0, 51, 1, 0, 2, 99, 3, 150, 4, 151, 5, 0, 6, 0});
        deck.resetCardTypeInfo();
    }
    // Each draw is an index into the cards that remain. The pairs lie in the order dealt, starting
    // 17, 17, 0, 0: index 2 takes a 0, index 14 of the remaining fifteen takes a 13, and the zeros
    // then take the front card each time.
    ScriptedDraws draws({2, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::array<int, CardDeck::kCards> pictures{};
    for (int& picture : pictures) picture = deck.takePicture();
    EXPECT_THAT(pictures, ElementsAre(0, 13, 17, 17, 0, 3, 3, 4, 4, 7, 7, 8, 8, 11, 11, 13));
}

TEST(CardPairsRules, OnlyScoresAboveFortyPay) {
    const std::pair<int, int> cases[] = {{0, 0},   {40, 0},  {41, 3},  {47, 21},
                                         {48, 25}, {55, 46}, {56, 50}, {60, 50}};
    for (const auto& [score, coins] : cases) EXPECT_EQ(coinsForCardScore(score), coins) << score;
}

}  // namespace
