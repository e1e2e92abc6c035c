/*
 * Checks a staggered isometric grid from three sides: pixel to tile, tile to pixel, and the step
 * from a tile to its neighbour. Tables of single cases fix the values at edges, on odd rows and
 * off the map. Round trips and a geometry test then hold the three functions against each other,
 * so a change to the row shift in one of them alone shows up as a mismatch.
 */
#include "Town/IsometricMapUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/support/CaseName.h"

namespace {

using engine::Vec2;
using Direction = IsometricMapUtil::DIRECTION;

// Each row lies half a tile height (32) below the one before, and odd rows are shifted right by
// half a tile width (64), so the bounding rectangles of neighbouring tiles overlap.
constexpr int kW = 128;
constexpr int kH = 64;

// --- pixel to tile -----------------------------------------------------------------------------------

struct PixelCase {
    std::string name;
    Vec2 pixel;
    Vec2 tile;
};

class PixelToTile : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelToTile, FindsTheDiamondUnderThePixel) {
    const PixelCase& c = GetParam();
    EXPECT_EQ(IsometricMapUtil::pixelToTileCoords(c.pixel.x, c.pixel.y, kW, kH), c.tile);
}

// Pixel (1, 1) is inside the rectangle of tile (0, 0) but outside its diamond; it lies next to (0,
// 0), the centre of tile (-1, -1). Points on a shared edge go to the tile of the even row, and a
// tip shared by two even rows goes to the lower one. Left of or above the map the result must
// round down: x = -1 is column -1, where integer division would give 0.
INSTANTIATE_TEST_SUITE_P(
    Tiles128x64, PixelToTile,
    ::testing::Values(PixelCase{"CentreOfFirstTile", {64, 32}, {0, 0}},
                      PixelCase{"AboveUpperLeftEdge", {1, 1}, {-1, -1}},
                      PixelCase{"AboveUpperRightEdge", {127, 1}, {0, -1}},
                      PixelCase{"BelowLowerLeftEdge", {1, 63}, {-1, 1}},
                      PixelCase{"BelowLowerRightEdge", {127, 63}, {0, 1}},
                      PixelCase{"LeftTipBelongsToEvenTile", {0, 32}, {0, 0}},
                      PixelCase{"TopTipOfTileTwoRowsDown", {64, 64}, {0, 2}},
                      PixelCase{"OnUpperLeftEdgeBelongsToEvenTile", {32, 16}, {0, 0}},
                      PixelCase{"OnLowerRightEdgeBelongsToEvenTile", {96, 48}, {0, 0}},
                      PixelCase{"CentreOfOddTile", {128, 64}, {0, 1}},
                      PixelCase{"CentreOfOddTileFurtherRight", {3 * 128 + 128, 5 * 32 + 32}, {3, 5}},
                      PixelCase{"RightOfTheLastColumn", {4160, 32}, {32, 0}},
                      PixelCase{"LeftOfTheMap", {-1, 32}, {-1, 0}},
                      PixelCase{"JustAboveTheTopTip", {64, -1}, {0, -2}},
                      PixelCase{"FarOffTheMap", {-300, -200}, {-3, -7}}),
    testkit::CaseName());

// Twelve rows cover both parities. The centre is the corner plus (64, 32), all in whole numbers,
// so the tiles can be compared exactly.
TEST(PixelToTileRoundTrip, CentreOfEveryTileGivesTheTileBackOnEvenAndOddRows) {
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Vec2 corner = IsometricMapUtil::tileToPixelCoords(column, row, kW, kH);
            const Vec2 tile = IsometricMapUtil::pixelToTileCoords(corner.x + kW / 2, corner.y + kH / 2, kW, kH);
            EXPECT_EQ(tile, Vec2(column, row)) << "tile (" << column << ", " << row << ")";
        }
    }
}

TEST(PixelToTileBadSize, TileSizeThatIsNotPositiveIsLoggedAndGivesZero) {
    for (const Vec2 size : {Vec2(0, 64), Vec2(128, 0), Vec2(-128, 64)}) {
        // Cleared for each size, so that each one has to log its own message.
        engine::engineLog().clear();
        const Vec2 tile = IsometricMapUtil::pixelToTileCoords(300, 300, static_cast<int>(size.x), static_cast<int>(size.y));
        EXPECT_EQ(tile, Vec2::ZERO);
        EXPECT_TRUE(engine::engineLog().contains("is not positive"));
    }
}

// --- tile to pixel -----------------------------------------------------------------------------------

struct CornerCase {
    std::string name;
    Vec2 tile;
    Vec2 corner;
};

class TileToPixel : public ::testing::TestWithParam<CornerCase> {};

TEST_P(TileToPixel, GivesTheTopLeftCornerOfTheBoundingRectangle) {
    const CornerCase& c = GetParam();
    EXPECT_EQ(IsometricMapUtil::tileToPixelCoords(c.tile.x, c.tile.y, kW, kH), c.corner);
}

// For tile (3, 5), x is 3 * 128 + 64 = 448 and y is 5 * 32 = 160. (2.7, 1.9) is cut to (2, 1)
// before the row's parity is taken, giving 2 * 128 + 64 = 320 and 32. Row -1 counts as odd
// although -1 % 2 is -1 in C++, so a test for a remainder of 1 would miss it.
INSTANTIATE_TEST_SUITE_P(Tiles128x64, TileToPixel,
                         ::testing::Values(CornerCase{"Origin", {0, 0}, {0, 0}},
                                           CornerCase{"OddRowShiftedByHalfATile", {3, 5}, {448, 160}},
                                           CornerCase{"EvenRow", {3, 4}, {384, 128}},
                                           CornerCase{"FractionsAreTruncated", {2.7f, 1.9f}, {320, 32}},
                                           CornerCase{"RowMinusOneIsShiftedLikeAnOddRow", {0, -1}, {64, -32}}),
                         testkit::CaseName());

TEST(TileToPixelOddSize, HalvesAreIntegerDivisions) {
    // 101 / 2 is 50 and 51 / 2 is 25, so the corner is (151, 75); halves kept as fractions would
    // give (151.5, 76.5).
    EXPECT_EQ(IsometricMapUtil::tileToPixelCoords(1, 3, 101, 51), Vec2(101 + 50, 3 * 25));
}

// --- neighbours --------------------------------------------------------------------------------------

struct NeighbourCase {
    std::string name;
    Vec2 tile;
    // Numbered clockwise from 0, up left, to 7, left. It is an int rather than the enum so that
    // the table can also hold 8 and -1, which must leave the tile unchanged.
    int direction;
    Vec2 next;
};

class NextTilePos : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(NextTilePos, StepsToTheNeighbour) {
    const NeighbourCase& c = GetParam();
    EXPECT_EQ(IsometricMapUtil::getNextTilePos(c.tile, static_cast<Direction>(c.direction)), c.next);
}

// On the diagonals the column depends on the row's parity, because odd rows sit half a tile to the
// right: up left from (10, 20) goes to column 9, but from (10, 21) it stays in column 10. Straight
// up and down skip a row, as the row between is the shifted one.
INSTANTIATE_TEST_SUITE_P(
    Directions, NextTilePos,
    ::testing::Values(NeighbourCase{"UpLeftFromEvenRow", {10, 20}, 0, {9, 19}},
                      NeighbourCase{"UpLeftFromOddRow", {10, 21}, 0, {10, 20}},
                      NeighbourCase{"UpFromOddRow", {10, 21}, 1, {10, 19}},
                      NeighbourCase{"UpRightFromEvenRow", {10, 20}, 2, {10, 19}},
                      NeighbourCase{"UpRightFromOddRow", {10, 21}, 2, {11, 20}},
                      NeighbourCase{"RightFromEvenRow", {10, 20}, 3, {11, 20}},
                      NeighbourCase{"DownRightFromEvenRow", {10, 20}, 4, {10, 21}},
                      NeighbourCase{"DownRightFromOddRow", {10, 21}, 4, {11, 22}},
                      NeighbourCase{"DownFromEvenRow", {10, 20}, 5, {10, 22}},
                      NeighbourCase{"DownLeftFromEvenRow", {10, 20}, 6, {9, 21}},
                      NeighbourCase{"DownLeftFromOddRow", {10, 21}, 6, {10, 22}},
                      NeighbourCase{"LeftFromOddRow", {10, 21}, 7, {9, 21}},
                      NeighbourCase{"UpLeftOffTheTopCorner", {0, 0}, 0, {-1, -1}},
                      NeighbourCase{"DirectionEightKeepsTheTile", {10, 21}, 8, {10, 21}},
                      NeighbourCase{"NegativeDirectionKeepsTheTile", {10, 20}, -1, {10, 20}}),
    testkit::CaseName());

// Every neighbour's centre lies half a tile (or a whole tile) away on the screen: the neighbour table and
// the pixel conversion must describe the same grid.
TEST(NextTilePosGeometry, NeighbourHoldsThePixelInItsScreenDirection) {
    // Listed in the order of the direction numbers, since the loop uses the direction as the
    // index. For tile (4, 6) the centre is (576, 224); direction 0 moves it to (512, 192), which
    // is the centre of tile (3, 5).
    const std::vector<Vec2> centreOffsets = {{-kW / 2, -kH / 2}, {0, -kH}, {kW / 2, -kH / 2}, {kW, 0},
                                             {kW / 2, kH / 2},   {0, kH},  {-kW / 2, kH / 2}, {-kW, 0}};
    // An even and an odd row each, once inside the map and once in column 0, where steps to the
    // left can lead to column -1.
    for (const Vec2 tile : {Vec2(4, 6), Vec2(4, 7), Vec2(0, 2), Vec2(0, 3)}) {
        const Vec2 corner = IsometricMapUtil::tileToPixelCoords(tile.x, tile.y, kW, kH);
        const Vec2 centre = corner + Vec2(kW / 2, kH / 2);
        for (int direction = 0; direction < 8; ++direction) {
            const Vec2 pixel = centre + centreOffsets[direction];
            EXPECT_EQ(IsometricMapUtil::getNextTilePos(tile, static_cast<Direction>(direction)),
                      IsometricMapUtil::pixelToTileCoords(pixel.x, pixel.y, kW, kH))
                << "tile (" << tile.x << ", " << tile.y << ") direction " << direction;
        }
    }
}

TEST(NextTilePosRoundTrip, OppositeDirectionsReturnToTheStartIncludingOffTheTopRow) {
    // Opposite directions are four apart, and the four pairs cover all eight.
    const std::vector<std::pair<int, int>> opposites = {{0, 4}, {2, 6}, {1, 5}, {3, 7}};
    // The starts in rows 0 and 1 step into negative rows. From (0, 0), up left gives (-1, -1), and
    // the way back adds a column only if row -1 is treated as odd; taken as even, it would end at
    // (-1, 0).
    for (const Vec2 start : {Vec2(10, 20), Vec2(10, 21), Vec2(0, 0), Vec2(0, 1)}) {
        for (const auto& [there, back] : opposites) {
            const Vec2 away = IsometricMapUtil::getNextTilePos(start, static_cast<Direction>(there));
            EXPECT_EQ(IsometricMapUtil::getNextTilePos(away, static_cast<Direction>(back)), start)
                << "from (" << start.x << ", " << start.y << ") by " << there << " then " << back;
            // The same pair the other way round, so that each of the eight directions is also the
            // first step.
            const Vec2 awayBack = IsometricMapUtil::getNextTilePos(start, static_cast<Direction>(back));
            EXPECT_EQ(IsometricMapUtil::getNextTilePos(awayBack, static_cast<Direction>(there)), start);
        }
    }
}

}  // namespace
