#include "minigames/jumper/JumpPatterns.h"

#include <array>
#include <string_view>

#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

struct Pattern {
    /// The gaps between blocks.
    float matrixDisX;
    float matrixDisY;
    /// How far each row lies to the right of the one below, in block widths.
    float matrixDisOffX;
    /// The range of the random shift.
    int matrixRandomMax;
    /// The rows, lowest first, with a space between them; X is a block.
    std::string_view cells;

    /// The matrix lies on its side: its height is the length of a row, and its width the number of rows.
    constexpr int matrixHeight() const { return static_cast<int>(std::min(cells.find(' '), cells.size())); }
    constexpr int matrixWidth() const { return static_cast<int>(cells.size() + 1) / (matrixHeight() + 1); }
};

// clang-format off
constexpr std::array<Pattern, kJumpPatternCount> kPatterns{{
    /*  0 */ { 10,  10,     0,  90, "XXXXXXXX .XXXXXXX ..XXXXXX ...XXXXX ....XXXX .....XXX ......XX "
                                    ".......X X....... XX...... XXX..... XXXX.... XXXXX... XXXXXX.."},
    /*  1 */ { 20,  25,     0, 340, "XXXX XXXX XXXX XXXX XXXX XXXX XXXX XXXX XXXX XXXX "
                                    "XXXX XXXX XXXX XXXX XXXX XXXX XXXX XXXX XXXX XXXX"},
    /*  2 */ {  5, 200,     0,   4, "XXXXXXXXXX .XXXXXXXX. ..XXXXXX.. ...XXXX... ....XX...."},
    /*  3 */ { 50,  50,     0, 360, "X.X .X. X.X"},
    /*  4 */ {  5,  50,     0, 320, "XX... .XX.. ..XX. ...XX ..XX. .XX.. XX... "
                                    ".XX.. ..XX. ...XX ..XX. .XX.. XX..."},
    /*  5 */ {  5,  50,     0, 320, "...XX ..XX. .XX.. XX... .XX.. ..XX. ...XX "
                                    "..XX. .XX.. XX... .XX.. ..XX. ...XX"},
    /*  6 */ {  5,   5,     0, 190, "...X... ..XXX.. .XXXXX. XXXXXXX .XXXXX. ..XXX.. ...X..."},
    /*  7 */ {  0,  40,  0.5f,  10, "X X X X X X X X X X X X X X X X X X X X"},
    /*  8 */ {  0,  40, -0.5f,  10, "X X X X X X X X X X X X X X X X X X X X"},
    /*  9 */ {200, 160,     0,  60, "X.. X.. X.. X.. X.. .X. .X. .X. .X. .X. ..X ..X ..X ..X ..X"},
    /* 10 */ {200, 160,     0,  60, "..X ..X ..X ..X ..X .X. .X. .X. .X. .X. X.. X.. X.. X.. X.."},
    /* 11 */ {300, 200,     0, 220, "X. .X X. .X X. .X X. .X"},
    /* 12 */ {  0,   0,     0, 580, "X"},
    /* 13 */ {120,   0,     0,  40, "X..X"},
    /* 14 */ { 20, 200,     0, 100, "...X... ..X.X.. .X...X. X.....X"},
    /* 15 */ { 35, 200,     0,  10, ".XX.... ....XX. ..XX... .....XX XX....."},
    /* 16 */ {350,   0,     0, 170, "XX"},
    /* 17 */ {230, 200,     0,   0, "..X .X. X.. X.. X.. X.. .X. ..X .X. X.. X.. X.. X.."},
    /* 18 */ { 40, 200,     0,  30, ".X.... .....X X..... ....X."},
    /* 19 */ {225,   0,     0,  10, ".X. .X. .X. .X. .X. .X. ... ... ... X.X X.X X.X "
                                    "X.X X.X X.X ... ... ... ..X ..X ..X ..X ..X ..X"},
    /* 20 */ {225,   0,     0,  10, ".X. .X. .X. .X. .X. .X. ... ... ... X.X X.X X.X "
                                    "X.X X.X X.X ... ... ... X.. X.. X.. X.. X.. X.."},
}};
// clang-format on

constexpr float kMiddleBand = 3840;
constexpr float kTopBand = 8640;

/// One of the patterns after `easierLast`, up to `last`; as often as any of those, one of the easier ones.
int drawPatternAfter(int easierFirst, int easierLast, int last) {
    const int easier = createRandomInt(easierFirst, easierLast);
    const int harder = createRandomInt(easierLast, last);
    return harder == easierLast ? easier : harder;
}

/// The x of the lowest row's first cell. A pattern that leans to the left begins at the right edge.
float drawStartX(const Pattern& pattern, float blockWidth, float windowWidth) {
    if (pattern.matrixDisOffX >= 0) return createRandomInt(0, pattern.matrixRandomMax) + blockWidth / 2;
    const auto right = static_cast<int>(windowWidth);
    return createRandomInt(right - pattern.matrixRandomMax, right) - blockWidth / 2;
}

}  // namespace

int drawEasyPattern() {
    return createRandomInt(0, 5);
}

int drawPattern(float height) {
    if (height < kMiddleBand) return drawEasyPattern();
    return height < kTopBand ? drawPatternAfter(0, 5, 11) : drawPatternAfter(6, 11, 20);
}

int drawPatternGap(float height) {
    if (height < kMiddleBand) return createRandomInt(0, 10) > 4 ? 160 : 80;
    if (height < kTopBand) return createRandomInt(0, 10) > 4 ? 160 : 200;
    const int draw = createRandomInt(0, 11);
    if (draw < 4) return 220;
    return draw > 7 ? 240 : 200;
}

bool getMatrixInfo(int pattern, int row, int column) {
    const Pattern& shape = kPatterns.at(pattern);
    return shape.cells.at(row * (shape.matrixHeight() + 1) + column) == 'X';
}

std::vector<Vec2> layOutPattern(int pattern, Size block, float base, float windowWidth) {
    const Pattern& shape = kPatterns.at(pattern);
    const float startX = drawStartX(shape, block.width, windowWidth);

    std::vector<Vec2> centers;
    for (int row = 0; row < shape.matrixWidth(); ++row) {
        for (int column = 0; column < shape.matrixHeight(); ++column) {
            if (!getMatrixInfo(pattern, row, column)) continue;
            centers.push_back(
                {startX + column * (block.width + shape.matrixDisX) + row * shape.matrixDisOffX * block.width,
                 base + row * (block.height + shape.matrixDisY)});
        }
    }
    return centers;
}
