/*
 * Checks what a map layer reports once its map is loaded: the GID and flags of a cell, its
 * description, cell positions and the list of quads. Each test gets a layer from one of two
 * fixture methods and then only reads from it. One loads the shared town map out of the file
 * overlay, the other builds a one-layer map from a draft, so that a test can choose orientation,
 * size and GIDs. Positions are worked out in file pixels and halved into points, since the tests
 * run at content scale 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tests/engine/TMXMapFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::TMXLayer;
using engine::TMXTiledMap;
using engine::Vec2;
using namespace tmxfixtures;

// Flag bits to be or-ed onto a GID in the case tables: 2 | H | V is tile 2 mirrored both ways.
constexpr uint32_t H = engine::TMX_TILE_HORIZONTAL_FLAG;
constexpr uint32_t V = engine::TMX_TILE_VERTICAL_FLAG;
constexpr uint32_t D = engine::TMX_TILE_DIAGONAL_FLAG;

// Both helpers give null when the map fails to load, so every test asserts the layer before using
// it.
class TMXLayerTest : public testkit::EngineTest {
protected:
    TMXLayer* townLayer(const char* name) {
        // The overlay must hold the map and its images before create reads them. Each call writes
        // them again and loads a new map.
        addTownMap();
        TMXTiledMap* map = TMXTiledMap::create(kTownMap);
        return map ? map->getLayer(name) : nullptr;
    }
    // One layer of the given GIDs over a 64x32 sheet of 32x16 tiles.
    TMXLayer* smallLayer(const std::string& orientation, int columns, int rows, const Gids& gids) {
        MapDraft draft;
        draft.orientation = orientation;
        draft.columns = columns;
        draft.rows = rows;
        draft.tileWidth = 32;
        draft.tileHeight = 16;
        draft.tilesets = {{"sheet", 1, 32, 16, "sheet.png", 64, 32, ""}};
        // 0.2 x 255 = 51, the quad opacity that the flag test expects.
        draft.layers = {{"ground", gids, "csv", "", "opacity=\"0.2\"", ""}};
        // The image goes under "small/" because the map is created with that directory and its
        // tileset names plain "sheet.png".
        spritefixtures::addPngFile("small/sheet.png", 64, 32);
        TMXTiledMap* map = TMXTiledMap::createWithXML(mapXml(draft), "small");
        return map ? map->getLayer("ground") : nullptr;
    }
};

TEST_F(TMXLayerTest, GivesTheGIDAtATileWithItsFlags) {
    TMXLayer* ground = townLayer("Tile Layer 1");
    ASSERT_NE(ground, nullptr);
    struct Case {
        Vec2 cell;
        uint32_t gid;
        uint32_t flags;
    };
    // Ground GIDs follow 1 + (column + 2 x row) % 4: cell (7, 15) has 37 % 4 = 1, so GID 2. Cells
    // outside the 8x16 grid give GID 0 and flags 0; column -0.5 counts as outside and is not cut
    // to column 0.
    const Case cases[] = {
        {Vec2(0, 0), 1, 0},          {Vec2(1, 0), 2, 0},     {Vec2(0, 1), 3, 0},
        {Vec2(7, 15), 2, 0},         {Vec2(3, 2), 2, H | V}, {Vec2(4, 2), 3, D | H},
        {Vec2(8, 0), 0, 0},          {Vec2(0, 16), 0, 0},    {Vec2(-1, 3), 0, 0},
        {Vec2(-0.5f, 0), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << ", " << c.cell.y);
        // A value that no case expects, so the check fails if the call leaves the flags unwritten,
        // even for a cell outside the layer.
        uint32_t flags = 77;
        EXPECT_EQ(ground->getTileGIDAt(c.cell, &flags), c.gid);
        EXPECT_EQ(flags, c.flags);
    }
    EXPECT_TRUE(engineLogContains("TMXLayer \"Tile Layer 1\": no cell (8, 0)"));
    EXPECT_EQ(ground->getTileGIDAt(Vec2(4, 2)), 3u);
}

TEST_F(TMXLayerTest, DescribesItselfFromTheMapFile) {
    TMXLayer* toy = townLayer("toy");
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->getLayerName(), "toy");
    EXPECT_EQ(toy->getName(), "toy");
    EXPECT_EQ(toy->getLayerSize(), Size(8, 16));
    EXPECT_EQ(toy->getMapTileSize(), Size(128, 64));
    EXPECT_EQ(toy->getLayerOrientation(), engine::TMX_ORIENTATION_STAGGERED);
    // 0.5 x 255 = 127.5, rounded up.
    EXPECT_EQ(toy->getLayerOpacity(), 128);
    ASSERT_NE(toy->getTileSet(), nullptr);
    // The layer's only tile has GID 5, which belongs to the tileset that starts at 5.
    EXPECT_EQ(toy->getTileSet()->getName(), "meta");
    // Compares pointers: they are equal only if the layer took its texture from the cache under
    // this same path.
    EXPECT_EQ(toy->getTexture(), engine::Director::getInstance()->getTextureCache()->addImage("map/meta.png"));
    EXPECT_FALSE(toy->getTexture()->isAntiAlias());
}

// The engine's staggered rows: odd rows half a tile right, row r at (R - r - 1) x H / 2 (file pixels),
// halved into points at content scale 2.
TEST_F(TMXLayerTest, PlacesStaggeredRowsHalfATileApart) {
    TMXLayer* ground = townLayer("Tile Layer 1");
    ASSERT_NE(ground, nullptr);
    struct Case {
        Vec2 cell;
        Vec2 points;
    };
    // Cell (2, 1): x is 2 x 128 + 64 = 320 pixels, 160 points; y is (16 - 1 - 1) x 32 = 448
    // pixels, 224 points. Row -1 lies above the map and still gets a position, 16 x 32 = 512
    // pixels or 256 points up, but without the shift of the odd rows.
    const Case cases[] = {
        {Vec2(0, 0), Vec2(0, 240)},   {Vec2(0, 1), Vec2(32, 224)},  {Vec2(2, 1), Vec2(160, 224)},
        {Vec2(3, 15), Vec2(224, 0)},  {Vec2(0, 14), Vec2(0, 16)},   {Vec2(1, -1), Vec2(64, 256)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << ", " << c.cell.y);
        EXPECT_EQ(ground->getPositionAt(c.cell), c.points);
    }
}

TEST_F(TMXLayerTest, PlacesTheOtherOrientations) {
    struct Case {
        const char* orientation;
        Vec2 cell;
        Vec2 pixels;  // tiles of 32x16 on a layer of 4 columns and 3 rows
    };
    // The isometric values fit x = 16 x (2 + column - row) and y = 8 x (5 - column - row), which
    // puts the leftmost cell (0, 2) at x 0 and the lowest cell (3, 2) at y 0. Hexagonal columns
    // stand 3/4 of a tile apart, 24 pixels, and odd ones sit half a tile lower: 32 - 8 = 24.
    const Case cases[] = {
        {"orthogonal", Vec2(0, 0), Vec2(0, 32)}, {"orthogonal", Vec2(3, 2), Vec2(96, 0)},
        {"isometric", Vec2(0, 0), Vec2(32, 40)}, {"isometric", Vec2(0, 2), Vec2(0, 24)},
        {"isometric", Vec2(3, 2), Vec2(48, 0)},  {"hexagonal", Vec2(0, 0), Vec2(0, 32)},
        {"hexagonal", Vec2(1, 0), Vec2(24, 24)}, {"hexagonal", Vec2(2, 2), Vec2(48, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orientation << " " << c.cell.x << ", " << c.cell.y);
        TMXLayer* layer = smallLayer(c.orientation, 4, 3, Gids(12, 1));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getPositionAt(c.cell), c.pixels / 2.f);
    }
}

// Without the diagonal flag the flags mirror; with it they combine into a quarter turn about the centre.
TEST_F(TMXLayerTest, TurnsAndMirrorsTilesByTheirFlags) {
    struct Case {
        uint32_t gid;
        float rotation;
        bool flippedX, flippedY;
    };
    // The diagonal flag alone becomes a mirror in x and then 270 degrees clockwise: texels "a b"
    // over "c d" mirror to "b a" over "d c" and turn to "a c" over "b d", which is the swap of x
    // and y.
    const Case cases[] = {
        {1, 0, false, false},         {2 | H, 0, true, false},      {3 | V, 0, false, true},
        {4 | H | V, 0, true, true},   {1 | D, 270, true, false},    {2 | D | H, 90, false, false},
        {3 | D | V, 270, false, false}, {4 | D | H | V, 90, true, false},
    };
    Gids gids;
    for (const Case& c : cases) gids.push_back(c.gid);
    TMXLayer* layer = smallLayer("orthogonal", 8, 1, gids);
    ASSERT_NE(layer, nullptr);
    // Stops the test on a mismatch, as the loop indexes the quads by case. No cell is empty, so
    // quad i belongs to cell i.
    ASSERT_EQ(layer->getQuads().size(), std::size(cases));
    // The sheet's four tiles in points, half of 32x16 pixels each, in GID order from 1.
    const Rect sheetRects[] = {Rect(0, 0, 16, 8), Rect(16, 0, 16, 8), Rect(0, 8, 16, 8), Rect(16, 8, 16, 8)};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "cell " << i);
        const TMXLayer::TileQuad& quad = layer->getQuads()[i];
        const bool diagonal = (c.gid & D) != 0;
        const Vec2 corner(16.f * i, 0.f);
        EXPECT_EQ(quad.rect, sheetRects[(c.gid & engine::TMX_TILE_GID_MASK) - 1]);
        EXPECT_EQ(quad.flags, c.gid & engine::TMX_TILE_FLAGS_MASK);
        EXPECT_EQ(quad.rotation, c.rotation);
        EXPECT_EQ(quad.flippedX, c.flippedX);
        EXPECT_EQ(quad.flippedY, c.flippedY);
        // Turned tiles centre on the corner plus half their height across and half their width up.
        EXPECT_EQ(quad.anchorPoint, diagonal ? Vec2(0.5f, 0.5f) : Vec2::ZERO);
        EXPECT_EQ(quad.position, diagonal ? corner + Vec2(4, 8) : corner);
        EXPECT_EQ(quad.opacity, 51);
        EXPECT_EQ(quad.vertexZ, 0.f);
    }
}

TEST_F(TMXLayerTest, AppendsOneQuadPerTileInAtlasOrder) {
    TMXLayer* meta = townLayer("Meta");
    ASSERT_NE(meta, nullptr);
    // Indices are column + row x 8, so cell (2, 5) is 42. Empty cells get no quad, so a quad's
    // place in the list is not its cell index.
    EXPECT_EQ(meta->getAtlasIndexArray(), (std::vector<int>{1, 2 + 5 * kColumns}));
    ASSERT_EQ(meta->getQuads().size(), 2u);
    EXPECT_EQ(meta->getQuads()[1].position, meta->getPositionAt(Vec2(2, 5)));
    // The tileset's image size now comes from the texture.
    EXPECT_EQ(meta->getTileSet()->getImageSize(), Size(256, 64));

    TMXLayer* ground = townLayer("Tile Layer 1");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getQuads().size(), static_cast<std::size_t>(kColumns * kRows));
    EXPECT_EQ(ground->getAtlasIndexArray().back(), kColumns * kRows - 1);
    EXPECT_FALSE(engineLogContains("Assert failed"));
}

TEST_F(TMXLayerTest, KeepsItsPropertiesWithoutActingOnThem) {
    TMXLayer* meta = townLayer("Meta");
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->getProperty("kind").asString(), "blocking");
    EXPECT_TRUE(meta->getProperty("depth").isNull());
    EXPECT_EQ(meta->getProperties().size(), 1u);
    for (const TMXLayer::TileQuad& quad : meta->getQuads()) EXPECT_EQ(quad.vertexZ, 0.f);
}

}  // namespace
