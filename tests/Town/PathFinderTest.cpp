// Walking routes over the staggered tiles: the tiles listed, blocked ground, the grid's bounds, the
// reuse of the list marks, and the terrain a home load leaves.
#include "Town/PathFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "Town/IsometricMapUtil.h"
#include "Town/MapObjectLoader.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "engine/platform/FileUtils.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/GameTest.h"

namespace {

using Tile = std::pair<int, int>;
using Tiles = std::vector<Tile>;

// The tile one step away through an edge of the diamond, as the staggered rows lie.
Tile southEast(Tile t) { return {t.second % 2 ? t.first + 1 : t.first, t.second + 1}; }
Tile southWest(Tile t) { return {t.second % 2 ? t.first : t.first - 1, t.second + 1}; }

class PathFinderTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        finder = PathFinder::instance();
    }

    PathFinder* finder = nullptr;

    // The map layer's terrain from rows of text: '.' open ground, '#' blocked ground.
    void terrain(const std::vector<std::string>& rows) {
        const int width = static_cast<int>(rows.front().size());
        const int height = static_cast<int>(rows.size());
        finder->initialize(width, height);
        for (int column = 0; column < width; ++column) {
            for (int row = 0; row < height; ++row) {
                finder->setTerrain(column, row, rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '.');
            }
        }
    }

    void openGround(int width, int height) {
        terrain(std::vector<std::string>(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.')));
    }

    static Tile centre(Tile t) {
        int x = 0;
        int y = 0;
        PathFinder::convertFromTilePos(t.first, t.second, x, y);
        return {x + 2, y + 2};
    }

    // Breadth-first over cells with the walker's moves: eight neighbours, no corner cutting.
    bool reachable(Tile from, Tile to, const std::vector<std::vector<bool>>& blocked) const {
        const int width = finder->getWidthCells();
        const int height = finder->getHeightCells();
        if (blocked[static_cast<std::size_t>(to.first)][static_cast<std::size_t>(to.second)]) return false;
        std::vector<std::vector<bool>> seen(static_cast<std::size_t>(width), std::vector<bool>(static_cast<std::size_t>(height)));
        std::deque<Tile> queue{from};
        seen[static_cast<std::size_t>(from.first)][static_cast<std::size_t>(from.second)] = true;
        auto isBlocked = [&](int x, int y) { return blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; };
        while (!queue.empty()) {
            const Tile p = queue.front();
            queue.pop_front();
            if (p == to) return true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = p.first + dx;
                    const int y = p.second + dy;
                    if (x < 0 || y < 0 || x >= width || y >= height || isBlocked(x, y)) continue;
                    if (dx != 0 && dy != 0 && (isBlocked(x, p.second) || isBlocked(p.first, y))) continue;
                    if (seen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) continue;
                    seen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
                    queue.push_back({x, y});
                }
            }
        }
        return false;
    }

    // The last route's cells walk from next to `from` to `to` by single steps over walkable cells,
    // never cutting a corner.
    void expectWalkableRoute(Tile from, Tile to, const std::vector<std::vector<bool>>& blocked) const {
        const std::vector<int>& cells = finder->getPathCells();
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(2 * finder->getPathLength()));
        ASSERT_FALSE(cells.empty());
        auto isBlocked = [&](int x, int y) { return blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; };
        Tile at = from;
        for (std::size_t i = 0; i < cells.size(); i += 2) {
            const Tile next{cells[i], cells[i + 1]};
            ASSERT_LE(std::abs(next.first - at.first), 1);
            ASSERT_LE(std::abs(next.second - at.second), 1);
            ASSERT_NE(next, at);
            ASSERT_FALSE(isBlocked(next.first, next.second));
            if (next.first != at.first && next.second != at.second) {
                ASSERT_FALSE(isBlocked(next.first, at.second));
                ASSERT_FALSE(isBlocked(at.first, next.second));
            }
            at = next;
        }
        EXPECT_EQ(at, to);
    }
};

TEST_F(PathFinderTest, ListsTheTilesOnTheWayWithoutTheStartAndTheTargetLast) {
    struct Case {
        const char* label;
        Tile from;
        Tile to;
        Tiles route;
    };
    const Case cases[] = {
        {"the same tile", {2, 4}, {2, 4}, {{2, 4}}},
        {"the north-east neighbour of an even row", {2, 4}, {2, 3}, {{2, 3}}},
        {"the north-east neighbour of an odd row", {2, 5}, {3, 4}, {{3, 4}}},
        {"the south-west neighbour", {2, 4}, {1, 5}, {{1, 5}}},
        {"down one diagonal", {2, 4}, {4, 8}, {{2, 5}, {3, 6}, {3, 7}, {4, 8}}},
        {"up the other diagonal", {2, 8}, {0, 4}, {{1, 7}, {1, 6}, {0, 5}, {0, 4}}},
    };
    openGround(6, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Tiles route{{9, 9}};
        EXPECT_TRUE(finder->findPath(c.from.first, c.from.second, c.to.first, c.to.second, route));
        Tiles expected{{9, 9}};
        expected.insert(expected.end(), c.route.begin(), c.route.end());
        EXPECT_EQ(route, expected);
    }
}

TEST_F(PathFinderTest, TerrainBlocksTheCornersOfOpenGroundAndTheWholeDiamondOfBlockedGround) {
    terrain({"...",
             ".#.",
             "..."});
    EXPECT_EQ(finder->getWidthCells(), 15);
    EXPECT_EQ(finder->getHeightCells(), 13);
    // Tile (1, 1) has its base cell at (6, 2); tile (0, 0) at (0, 0).
    const std::vector<Tile> blockedCells = {{2, 0}, {0, 2}, {4, 2}, {2, 4}, {8, 2}, {7, 3}, {6, 4}, {8, 4}, {10, 4}, {9, 5}, {8, 6}};
    const std::vector<Tile> openCells = {{2, 2}, {1, 1}, {3, 3}, {2, 1}, {5, 3}, {11, 2}, {5, 6}};
    // Beside the staggered edges, below the last row and off the grid there is no ground.
    const std::vector<Tile> noGround = {{0, 0}, {1, 0}, {0, 1}, {0, 4}, {14, 2}, {14, 12}, {7, 10}, {-1, 3}, {15, 3}, {3, 13}};
    for (const Tile& cell : blockedCells) {
        SCOPED_TRACE(testing::Message() << "blocked " << cell.first << "," << cell.second);
        EXPECT_TRUE(finder->isBlocked(cell.first, cell.second));
    }
    for (const Tile& cell : openCells) {
        SCOPED_TRACE(testing::Message() << "open " << cell.first << "," << cell.second);
        EXPECT_FALSE(finder->isBlocked(cell.first, cell.second));
    }
    for (const Tile& cell : noGround) {
        SCOPED_TRACE(testing::Message() << "no ground " << cell.first << "," << cell.second);
        EXPECT_TRUE(finder->isBlocked(cell.first, cell.second));
    }
}

// A zigzag of open tiles through blocked ground has one way through: every tile on its straight runs is
// listed in order; a turning tile may be passed beside its centre.
TEST_F(PathFinderTest, FollowsASerpentineCorridorToItsEnd) {
    std::vector<std::string> rows(15, std::string(7, '#'));
    Tiles corridor{{2, 1}};
    for (int run = 0; run < 4; ++run) {
        for (int step = 0; step < 3; ++step) corridor.push_back(run % 2 ? southWest(corridor.back()) : southEast(corridor.back()));
    }
    for (const Tile& t : corridor) rows[static_cast<std::size_t>(t.second)][static_cast<std::size_t>(t.first)] = '.';
    terrain(rows);

    Tiles route;
    ASSERT_TRUE(finder->findPath(2, 1, corridor.back().first, corridor.back().second, route));
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), corridor.back());
    auto next = corridor.begin() + 1;
    for (const Tile& t : route) {
        next = std::find(next, corridor.end(), t);
        ASSERT_NE(next, corridor.end()) << t.first << "," << t.second << " is off the corridor or out of order";
        ++next;
    }
    for (std::size_t i = 1; i + 1 < corridor.size(); ++i) {
        if (i % 3 == 0) continue;  // a turning tile
        EXPECT_NE(std::find(route.begin(), route.end(), corridor[i]), route.end()) << corridor[i].first << "," << corridor[i].second;
    }
    // The same corridor walked back.
    Tiles back;
    ASSERT_TRUE(finder->findPath(corridor.back().first, corridor.back().second, 2, 1, back));
    EXPECT_EQ(back.back(), Tile(2, 1));
}

TEST_F(PathFinderTest, FindsNothingFromBlockedGroundToBlockedGroundOrAcrossAWall) {
    struct Case {
        const char* label;
        Tile from;
        Tile to;
    };
    const Case cases[] = {
        {"from blocked ground", {1, 2}, {3, 2}},
        {"to blocked ground", {3, 2}, {1, 2}},
        {"across the wall", {0, 6}, {4, 6}},
        {"across the wall, back", {4, 1}, {0, 1}},
    };
    // Row after row, a wall down column 2; tile (1, 2) stands alone in open ground.
    terrain({"..#..",
             "..#..",
             ".##..",
             "..#..",
             "..#..",
             "..#..",
             "..#..",
             "..#.."});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Tiles route{{7, 7}};
        EXPECT_FALSE(finder->findPath(c.from.first, c.from.second, c.to.first, c.to.second, route));
        EXPECT_EQ(route, Tiles({{7, 7}}));
    }
    // Either side of the wall is walked.
    Tiles route;
    EXPECT_TRUE(finder->findPath(0, 6, 0, 1, route));
    EXPECT_TRUE(finder->findPath(4, 1, 4, 6, route));
}

TEST_F(PathFinderTest, TheSameTileIsARouteOfItselfOnAnyGround) {
    terrain({"#.", ".."});
    for (const Tile& t : {Tile{0, 0}, Tile{1, 1}, Tile{5, -1}}) {
        SCOPED_TRACE(testing::Message() << t.first << "," << t.second);
        Tiles route;
        EXPECT_TRUE(finder->findPath(t.first, t.second, t.first, t.second, route));
        EXPECT_EQ(route, Tiles({t}));
    }
    // Nor is the cell-level search run between one cell and itself.
    EXPECT_EQ(finder->findPath(3, 3, 3, 3), PathFinder::kNonexistent);
}

TEST_F(PathFinderTest, TilesOffTheMapHaveNoRouteAndMarkNothing) {
    openGround(3, 4);
    const std::vector<Tile> offTheMap = {{-1, 1}, {3, 0}, {3, 1}, {0, 4}, {1, -1}, {-1, -1}, {100, 2}};
    for (const Tile& off : offTheMap) {
        SCOPED_TRACE(testing::Message() << off.first << "," << off.second);
        Tiles route;
        // Refused before the grid is walked: the closed mark of a walk does not rise.
        const int mark = finder->getClosedMark();
        EXPECT_FALSE(finder->findPath(off.first, off.second, 1, 1, route));
        EXPECT_FALSE(finder->findPath(1, 1, off.first, off.second, route));
        EXPECT_EQ(finder->getClosedMark(), mark);
        EXPECT_TRUE(route.empty());
        EXPECT_TRUE(engineLogContains("PathFinder::findPath : tile"));
    }
    // Cells off the grid are refused too.
    EXPECT_EQ(finder->findPath(2, 2, -1, 2), PathFinder::kNonexistent);
    EXPECT_EQ(finder->findPath(2, 2, finder->getWidthCells(), 2), PathFinder::kNonexistent);
    EXPECT_EQ(finder->findPath(2, finder->getHeightCells(), 2, 2), PathFinder::kNonexistent);

    // Marking tiles off the map changes no route: a tile one column past the right edge would have
    // reached into the next row of cells.
    auto allRoutes = [this] {
        std::vector<Tiles> routes;
        for (int from = 0; from < 12; ++from) {
            for (int to = 0; to < 12; ++to) {
                Tiles route;
                if (!finder->findPath(from % 3, from / 3, to % 3, to / 3, route)) route = {{-9, -9}};
                routes.push_back(route);
            }
        }
        return routes;
    };
    const std::vector<std::vector<Tiles>::value_type> before = allRoutes();
    for (const Tile& off : offTheMap) finder->setTerrain(off.first, off.second, false);
    EXPECT_EQ(allRoutes(), before);

    // Before any grid, and after one is let go, only the same tile is a route.
    finder->uninitialize();
    Tiles route;
    EXPECT_FALSE(finder->findPath(0, 0, 1, 0, route));
    finder->setTerrain(0, 0, false);
    EXPECT_TRUE(route.empty());
}

// Random blocked ground: a route exists exactly when breadth-first search over the same cells reaches the
// target, and the route found walks there step by step.
TEST_F(PathFinderTest, FindsARouteExactlyWhenTheTargetCanBeReached) {
    std::mt19937 random(20261228);
    constexpr int kWidth = 5;
    constexpr int kHeight = 9;
    for (int grid = 0; grid < 6; ++grid) {
        SCOPED_TRACE(testing::Message() << "grid " << grid);
        std::vector<std::string> rows(kHeight, std::string(kWidth, '.'));
        for (std::string& row : rows) {
            for (char& tile : row) tile = random() % 100 < 30 ? '#' : '.';
        }
        terrain(rows);
        std::vector<std::vector<bool>> blocked(static_cast<std::size_t>(finder->getWidthCells()),
                                               std::vector<bool>(static_cast<std::size_t>(finder->getHeightCells())));
        for (int x = 0; x < finder->getWidthCells(); ++x) {
            for (int y = 0; y < finder->getHeightCells(); ++y) blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = finder->isBlocked(x, y);
        }
        int found = 0;
        int missing = 0;
        for (int from = 0; from < kWidth * kHeight; ++from) {
            for (int to = 0; to < kWidth * kHeight; ++to) {
                if (from == to) continue;
                const Tile a{from % kWidth, from / kWidth};
                const Tile b{to % kWidth, to / kWidth};
                SCOPED_TRACE(testing::Message() << a.first << "," << a.second << " to " << b.first << "," << b.second);
                Tiles route;
                const bool answer = finder->findPath(a.first, a.second, b.first, b.second, route);
                ASSERT_EQ(answer, reachable(centre(a), centre(b), blocked));
                if (!answer) {
                    ASSERT_TRUE(route.empty());
                    ++missing;
                    continue;
                }
                ++found;
                ASSERT_EQ(route.back(), b);
                expectWalkableRoute(centre(a), centre(b), blocked);
            }
        }
        // Each grid tries both answers.
        EXPECT_GT(found, 0);
        EXPECT_GT(missing, 0);
    }
}

TEST_F(PathFinderTest, ListMarksStartAgainFromACleanListPastAMillion) {
    openGround(3, 3);
    EXPECT_EQ(finder->getClosedMark(), 10);
    // Refused before the search: the marks stay.
    EXPECT_EQ(finder->findPath(2, 2, 2, 2), PathFinder::kNonexistent);
    EXPECT_EQ(finder->findPath(2, 2, 0, 2), PathFinder::kNonexistent);
    EXPECT_EQ(finder->getClosedMark(), 10);
    for (int search = 0; search < 499996; ++search) {
        if (finder->findPath(2 + search % 2, 2, 3 - search % 2, 2) != PathFinder::kFound) {
            FAIL() << "search " << search;
        }
    }
    EXPECT_EQ(finder->getClosedMark(), 1000002);
    Tiles route;
    EXPECT_TRUE(finder->findPath(0, 0, 2, 2, route));
    EXPECT_EQ(finder->getClosedMark(), 12);
    EXPECT_EQ(route.back(), Tile(2, 2));
    // Walls still hold after the wrap.
    finder->setTerrain(1, 1, false);
    finder->setTerrain(0, 1, false);
    finder->setTerrain(1, 0, false);
    route.clear();
    EXPECT_FALSE(finder->findPath(0, 0, 2, 2, route));
    EXPECT_TRUE(route.empty());
    EXPECT_EQ(finder->getClosedMark(), 14);
}

void noWait(std::chrono::milliseconds) {}

// The town's own map and home: the terrain rebuilt once the home has arrived.
class HomeTerrainTest : public town_test::StageFixture {
protected:
    // The stage with the home's objects on its map, before the home's arrival rebuilds the terrain.
    StageTown* stageWithHome() {
        MapObjectLoadWait::setSleeper(noWait);
        Json::Value baseInfo;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), baseInfo);
        DataMgr::instance()->setTbObject(baseInfo["tb_object"]);
        DataMgr::instance()->loadFactor(baseInfo["factor_list"]);
        Json::Value answer;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/actions/user_home_get.json"), answer);
        Json::Value objects(Json::objectValue);
        for (const char* list : {"tb_map_object_list", "tb_static_map_object_list", "tb_map_deco_object_list"}) {
            for (const Json::Value& entry : answer["user_home_list"][0][list]) objects["map_objects"].append(entry);
        }
        StageTown* stage = townStage(true);
        stage->getTownMapLayer()->deserialize(objects);
        return stage;
    }
};

TEST_F(HomeTerrainTest, AHomeLoadBlocksItsFixedGroundAndLeavesThePlayersObjectsWalkable) {
    StageTown* stage = stageWithHome();
    struct Case {
        const char* label;
        Tile tile;
        bool walkable;
    };
    const Case cases[] = {
        {"an obstacle", {12, 72}, false},  {"another obstacle", {8, 86}, false},
        {"a fixed building", {9, 62}, false}, {"a built-in object", {6, 76}, false},
        {"a locked plot", {12, 82}, false}, {"a decoration", {4, 74}, true},
        {"a road", {5, 85}, true},          {"a fence", {2, 77}, true},
        {"a showcase", {10, 76}, true},     {"a toy factory", {3, 80}, true},
    };
    // From the showcase at (5, 70), which toys leave; until the home has arrived only the map counts.
    const Tile start{5, 70};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Tiles route;
        EXPECT_TRUE(PathFinder::instance()->findPath(start.first, start.second, c.tile.first, c.tile.second, route));
    }
    stage->onGetUserHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Tiles route;
        EXPECT_EQ(PathFinder::instance()->findPath(start.first, start.second, c.tile.first, c.tile.second, route), c.walkable);
        EXPECT_EQ(route.empty(), !c.walkable);
    }
    // The map's "toy" layer is blocked ground too: its top row.
    Tiles route;
    EXPECT_FALSE(PathFinder::instance()->findPath(start.first, start.second, 5, 0, route));
    Comm::cleanQ();
}

// Toys come onto the map on one of four tiles around the toy start object; on fixed ground they could
// never take a step, since the grid blocks its tiles whole.
TEST_F(HomeTerrainTest, EveryToyStartTileOfTheHomeLeadsOffItInEveryDirection) {
    StageTown* stage = stageWithHome();
    stage->onGetUserHome();
    TownMapLayer* map = stage->getTownMapLayer();
    MapObject* start = map->getToyStartPosObject();
    ASSERT_NE(start, nullptr);
    const Tile offsets[] = {{-1, -1}, {0, 1}, {-1, -2}, {1, 2}};
    for (const Tile& offset : offsets) {
        const int column = static_cast<int>(start->getTilePos().x) + offset.first;
        const int row = static_cast<int>(start->getTilePos().y) + offset.second;
        SCOPED_TRACE(testing::Message() << "start tile (" << column << ", " << row << ")");
        MapObject* under = map->getMapObject(engine::Vec2(static_cast<float>(column), static_cast<float>(row)), true);
        for (const IsometricMapUtil::DIRECTION facing : {IsometricMapUtil::UP_LEFT, IsometricMapUtil::UP_RIGHT,
                                                           IsometricMapUtil::DOWN_RIGHT, IsometricMapUtil::DOWN_LEFT}) {
            IsometricMapUtil::DIRECTION direction = facing;
            const engine::Vec2 next = map->getNextAllowableTilePos("toy", column, row, direction, under);
            ASSERT_GE(next.x, 0.f);
            Tiles route;
            EXPECT_TRUE(map->findPath(engine::Vec2(static_cast<float>(column), static_cast<float>(row)), next, route));
            ASSERT_FALSE(route.empty());
            EXPECT_EQ(route.back(), Tile(static_cast<int>(next.x), static_cast<int>(next.y)));
        }
    }
    Comm::cleanQ();
}

}  // namespace
