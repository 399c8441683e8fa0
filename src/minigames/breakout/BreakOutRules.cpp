/*
 * Holds the three brick patterns as text and the odds of a pickup. Each character is one cell: a
 * dot is a gap, a digit is a colour number. Callers loop over `brickRows()` rows and
 * `kBrickColumns` columns and ask `brickColor()` for each cell; nothing here keeps state, and the
 * dice roll comes from outside.
 */
#include "minigames/breakout/BreakOutRules.h"

#include <array>
#include <span>
#include <string_view>

namespace {

// clang-format off
constexpr std::string_view color0[] = {
    "11........11",
    "122......221",
    "122333333221",
    "122344443221",
    "122345543221",
    "122..55..221",
    "122..55..221",
    "122345543221",
    "122345543221",
    "122345543221",
    "122......221",
    "122......221",
    "11........11",
};
constexpr std::string_view color1[] = {
    "112222222211",
    "..11.44.11..",
    "....5555....",
    "...455554...",
    "..34.55.43..",
    "..34555543..",
    ".2345..5432.",
    ".2345555432.",
    ".2..5555..2.",
    ".2..5555..2.",
    "123455554321",
    "1234.55.4321",
    "1...5..5...1",
    "1.3.3333.3.1",
    "1.1.1111.1.1",
};
constexpr std::string_view color2[] = {
    "11..1111..11",
    "53...11...35",
    "53..4444..35",
    "53..2.2...35",
    "53..2.2...35",
    "53.12.21..35",
    "53112.211135",
    "543431111145",
    "533313133335",
    "5.21...12..5",
    "5.21...12..5",
    "5.2.111.2..5",
    "5...222....5",
    "5...3.3....5",
    "5...3.3....5",
    "............",
};
// clang-format on

constexpr std::array<std::span<const std::string_view>, kBrickLayouts> kLayouts{color0, color1, color2};

}  // namespace

int brickRows(int layout) {
    return static_cast<int>(kLayouts.at(layout).size());
}

int brickColor(int layout, int row, int column) {
    // The span does not check `row`, so it must be below `brickRows(layout)`; `at` throws for a
    // bad layout or column.
    const char cell = kLayouts.at(layout)[row].at(column);
    return cell == '.' ? 0 : cell - '0';
}

std::optional<PropKind> choosePickup(int roll, bool ballCanFall, bool rocketCanFall) {
    // Of 100 rolls, 0 to 60 give nothing. With both kinds free, 61 to 75 give the rocket and 76 to
    // 99 the ball; with one kind free, it gets all of 61 to 99.
    if (roll <= 60) return {};
    if (rocketCanFall && (roll <= 75 || !ballCanFall)) return PropKind::RocketPickup;
    if (ballCanFall) return PropKind::BallPickup;
    return {};
}
