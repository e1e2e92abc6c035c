/*
 * Tests how TownMapLayer::create loads its tile map: which file it picks, which layers it builds
 * and hides, where tiles stand and what happens when the map is unusable. One group of tests reads
 * the game's own map at both resolutions, and another overlays small 4 x 4 maps written as XML.
 * The content scale and the overlay take effect when a layer is created, so each test sets them
 * before calling create. A map that cannot be built, or that lacks a needed layer, gives a null
 * layer and a log line instead of a partly working one.
 */
#include "Town/TownMapLayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Town/TiledLayer.h"
#include "Town/TiledMap.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXObjectGroup.h"
#include "engine/tilemap/TMXTypes.h"
#include "tests/Town/SmallTownMap.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameTest.h"

namespace {

using engine::TMXLayer;
using engine::Vec2;

// Loaded at a content scale of exactly 2, which is also the scale the tests start with.
constexpr const char* kMapFile = "map/map_003.tmx";
constexpr const char* kMapFileSd = "map/map_003_sd.tmx";
// Layers that mark cells for the game's rules and are not meant to be seen, so they are built but
// hidden.
constexpr const char* kMarkerLayers[] = {"Meta", "Meta_beach", "toy"};
// Looked up by name in "Object Layer 1" of both map files, so a point renamed or left out of
// either file fails here.
const std::vector<std::string> kNamedPoints = {
    "car_start_bottom_right", "car_end_bottom_right", "car_start_bottom_left", "car_end_bottom_left",
    "car_start_top_right",    "car_end_top_right",    "car_start_top_left",    "car_end_top_left",
    "train_start",            "train_pause",          "train_end",             "welcome_mission_npc"};

using town_test::LayerDraft;

// A 4 x 4 map.
std::string smallMapXml(const std::vector<LayerDraft>& layers) { return town_test::smallMapXml(4, 4, layers); }

// The least a town map needs: leaving out one of these layers, or marking it invisible, makes
// create give null.
std::vector<LayerDraft> townLayers() { return {{"Tile Layer 1"}, {"Meta"}, {"Meta_beach"}, {"toy"}}; }

class TownMapLayerTest : public testkit::GameTest {
protected:
    static void useContentScale(float factor) { engine::Director::getInstance()->setContentScaleFactor(factor); }
    static void overlayTownMap(const std::string& xml) { town_test::overlayTownMap(xml); }
    // Gives null when the map has no layer of that name, which is also the case for layers the
    // file marks invisible.
    static TMXLayer* layerOf(TownMapLayer* mapLayer, const std::string& name) {
        return mapLayer->getMapNode()->getLayer(name);
    }
};

// --- the content map -----------------------------------------------------------------------------------

TEST_F(TownMapLayerTest, LoadsTheTownMapWithItsMarkerLayersHidden) {
    // Drops earlier calls, so that the glClearColor read at the end comes from creating this
    // layer.
    engine::GLContext::getInstance()->clearCalls();
    TownMapLayer* mapLayer = TownMapLayer::create();
    ASSERT_NE(mapLayer, nullptr);
    TiledMap* map = mapLayer->getMapNode();
    ASSERT_NE(map, nullptr);

    EXPECT_EQ(map->getTMXFileName(), kMapFile);
    EXPECT_EQ(map->getParent(), mapLayer);
    // Below 0, so the map is drawn before the children added to the layer with the default order.
    EXPECT_EQ(map->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(map->getScale(), 0.62f);
    EXPECT_EQ(map->getMapOrientation(), engine::TMX_ORIENTATION_STAGGERED);
    // The ground, its margin and the three marker layers.
    EXPECT_EQ(map->getLayerCount(), 5);
    // the ground's margin is drawn past its right edge and adds no cells
    ASSERT_NE(layerOf(mapLayer, "Ground margin"), nullptr);
    EXPECT_TRUE(layerOf(mapLayer, "Ground margin")->isVisible());
    // The margin layer is 48 columns wide while the map still reports 32, so code that counts
    // cells must ask the map layer and not this layer's size.
    EXPECT_FLOAT_EQ(layerOf(mapLayer, "Ground margin")->getLayerSize().width, 48.f);
    EXPECT_FLOAT_EQ(mapLayer->getMapColumns(), 32.f);
    EXPECT_FLOAT_EQ(mapLayer->getMapRows(), 96.f);
    // the camera's home tile
    EXPECT_LT(27.f, mapLayer->getMapColumns());
    EXPECT_LT(91.f, mapLayer->getMapRows());

    ASSERT_NE(layerOf(mapLayer, "Tile Layer 1"), nullptr);
    EXPECT_TRUE(layerOf(mapLayer, "Tile Layer 1")->isVisible());
    for (const char* name : kMarkerLayers) {
        ASSERT_NE(layerOf(mapLayer, name), nullptr) << name;
        EXPECT_FALSE(layerOf(mapLayer, name)->isVisible()) << name;
        // The layers have to be the game's own TiledLayer and not the engine's plain TMXLayer,
        // because it places and turns tiles differently.
        EXPECT_NE(dynamic_cast<TiledLayer*>(layerOf(mapLayer, name)), nullptr) << name;
    }
    const auto clears = engine::GLContext::getInstance()->getCallsNamed("glClearColor");
    ASSERT_FALSE(clears.empty());
    // The last clear colour set is opaque black.
    EXPECT_EQ(clears.back().args, (std::vector<double>{0, 0, 0, 1}));
}

TEST_F(TownMapLayerTest, ObjectLayerHoldsEveryNamedPointInsideTheMap) {
    TownMapLayer* mapLayer = TownMapLayer::create();
    ASSERT_NE(mapLayer, nullptr);
    engine::TMXObjectGroup* group = mapLayer->getMapNode()->getObjectGroup("Object Layer 1");
    ASSERT_NE(group, nullptr);
    const engine::Size& tile = mapLayer->getMapNode()->getTileSize();
    for (const std::string& name : kNamedPoints) {
        const engine::ValueMap point = group->getObject(name);
        // An unknown name gives an empty map, on which the at() calls below would throw.
        ASSERT_FALSE(point.empty()) << name;
        const float x = point.at("x").asFloat();
        const float y = point.at("y").asFloat();
        // Points are in file pixels, as is the tile size: 32 columns of 128 pixels make 4096 the
        // limit for x.
        EXPECT_TRUE(x >= 0 && x < mapLayer->getMapColumns() * tile.width) << name << " x " << x;
        EXPECT_TRUE(y >= 0 && y < mapLayer->getMapRows() * tile.height) << name << " y " << y;
    }
}

TEST_F(TownMapLayerTest, BothResolutionsDescribeTheSameTownInPoints) {
    // Made while the scale is still 2; changing it afterwards must not alter what this layer
    // already holds.
    TownMapLayer* full = TownMapLayer::create();
    useContentScale(1.f);
    TownMapLayer* sd = TownMapLayer::create();
    ASSERT_NE(full, nullptr);
    ASSERT_NE(sd, nullptr);
    EXPECT_EQ(sd->getMapNode()->getTMXFileName(), kMapFileSd);
    EXPECT_EQ(sd->getMapColumns(), full->getMapColumns());
    EXPECT_EQ(sd->getMapRows(), full->getMapRows());
    // Tile sizes are in file pixels, so the smaller file has half of each. Divided by its own
    // content scale, each file gives the same tile of 64 x 32 points.
    EXPECT_EQ(sd->getMapNode()->getTileSize() * 2.f, full->getMapNode()->getTileSize());

    for (const char* name : {"Tile Layer 1", "Meta", "Meta_beach", "toy"}) {
        TMXLayer* fullLayer = layerOf(full, name);
        TMXLayer* sdLayer = layerOf(sd, name);
        ASSERT_NE(fullLayer, nullptr);
        ASSERT_NE(sdLayer, nullptr);
        EXPECT_EQ(sdLayer->getTiles(), fullLayer->getTiles()) << name;
        ASSERT_EQ(sdLayer->getQuads().size(), fullLayer->getQuads().size()) << name;
        for (std::size_t i = 0; i < sdLayer->getQuads().size(); ++i) {
            // Quad positions are in points and so must be equal without any factor. A mismatch
            // ends the test at once, which avoids one message for each of thousands of tiles.
            ASSERT_EQ(sdLayer->getQuads()[i].position, fullLayer->getQuads()[i].position) << name << " quad " << i;
        }
    }
    for (const std::string& name : kNamedPoints) {
        const engine::ValueMap fullPoint = full->getMapNode()->getObjectGroup("Object Layer 1")->getObject(name);
        const engine::ValueMap sdPoint = sd->getMapNode()->getObjectGroup("Object Layer 1")->getObject(name);
        ASSERT_FALSE(sdPoint.empty()) << name;
        // Object points stay in file pixels, unlike the quads, so anyone who reads them has to
        // allow for the content scale.
        EXPECT_FLOAT_EQ(sdPoint.at("x").asFloat() * 2.f, fullPoint.at("x").asFloat()) << name;
        EXPECT_FLOAT_EQ(sdPoint.at("y").asFloat() * 2.f, fullPoint.at("y").asFloat()) << name;
    }
}

struct ScaleCase {
    std::string name;
    float contentScaleFactor;
    const char* file;
};

class TownMapLayerFileChoice : public TownMapLayerTest, public ::testing::WithParamInterface<ScaleCase> {};

// The choice is a test for equality, not a threshold: 1.5 and even 3 load the smaller map.
TEST_P(TownMapLayerFileChoice, OnlyAContentScaleOfExactlyTwoLoadsTheFullResolutionMap) {
    useContentScale(GetParam().contentScaleFactor);
    TownMapLayer* mapLayer = TownMapLayer::create();
    ASSERT_NE(mapLayer, nullptr);
    EXPECT_EQ(mapLayer->getMapNode()->getTMXFileName(), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(ContentScale, TownMapLayerFileChoice,
                         ::testing::Values(ScaleCase{"One", 1.f, kMapFileSd}, ScaleCase{"OneAndAHalf", 1.5f, kMapFileSd},
                                           ScaleCase{"Two", 2.f, kMapFile}, ScaleCase{"Three", 3.f, kMapFileSd}),
                         testkit::CaseName());

// --- tile placement ------------------------------------------------------------------------------------

TEST_F(TownMapLayerTest, StaggeredRowsStandHalfARowAboveTheEnginesPlacement) {
    TownMapLayer* mapLayer = TownMapLayer::create();
    ASSERT_NE(mapLayer, nullptr);
    TMXLayer* ground = layerOf(mapLayer, "Tile Layer 1");
    ASSERT_NE(ground, nullptr);
    // 96 rows of 128 x 64 file pixels at content scale 2: row r stands at (96 - r) x 32 / 2 points
    EXPECT_EQ(ground->getPositionAt(Vec2(0, 0)), Vec2(0, 1536));
    EXPECT_EQ(ground->getPositionAt(Vec2(0, 95)), Vec2(32, 16));
    EXPECT_EQ(ground->getPositionAt(Vec2(3, 4)), Vec2(192, 1472));
    EXPECT_EQ(ground->getPositionAt(Vec2(3, 5)), Vec2(224, 1456));
    ASSERT_FALSE(ground->getQuads().empty());
    // Quads follow the cells row by row, so the first belongs to (0, 0) and the last to (31, 95).
    EXPECT_EQ(ground->getQuads().front().position, Vec2(0, 1536));
    EXPECT_EQ(ground->getQuads().back().position, Vec2(31 * 64 + 32, 16));

    // The same file loaded by the engine's own class serves as the reference. The game's tiles
    // stand 16 points higher, half the tile height of 32 points.
    engine::TMXTiledMap* engineMap = engine::TMXTiledMap::create(kMapFile);
    ASSERT_NE(engineMap, nullptr);
    TMXLayer* engineGround = engineMap->getLayer("Tile Layer 1");
    ASSERT_NE(engineGround, nullptr);
    for (const Vec2 cell : {Vec2(0, 0), Vec2(5, 1), Vec2(31, 95)}) {
        EXPECT_EQ(ground->getPositionAt(cell), engineGround->getPositionAt(cell) + Vec2(0, 16));
    }
}

// The flags are the bits set beside the tile number, and the other fields are what the drawn quad
// must show for them. A centred tile is placed by its middle instead of its lower left corner.
struct FlagCase {
    std::string name;
    uint32_t flags;
    float rotation;
    bool flippedX;
    bool flippedY;
    bool centred;
};

class TiledLayerFlags : public TownMapLayerTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(TiledLayerFlags, FlipAndTurnTheTileForItsFlags) {
    const FlagCase& c = GetParam();
    std::vector<LayerDraft> layers = townLayers();
    layers[0].gids = std::vector<uint32_t>(16, 0);
    // Index 5 of the 16 cells. The others stay 0 and draw nothing, which is why exactly one quad
    // is expected.
    layers[0].gids[1 + 1 * 4] = 1u | c.flags;  // cell (1, 1), an odd row
    overlayTownMap(smallMapXml(layers));

    TownMapLayer* mapLayer = TownMapLayer::create();
    ASSERT_NE(mapLayer, nullptr);
    TMXLayer* ground = layerOf(mapLayer, "Tile Layer 1");
    ASSERT_EQ(ground->getQuads().size(), 1u);
    const TMXLayer::TileQuad& quad = ground->getQuads().front();
    // (128 + 64, (4 - 1) x 32) file pixels; a turned tile is centred half its height and width further on
    const Vec2 cellPosition(96, 48);
    // A quarter turn makes the tile of 64 x 32 points stand 32 wide and 64 high, so its middle is
    // 16 to the right and 32 up from the cell's corner.
    EXPECT_EQ(quad.position, c.centred ? cellPosition + Vec2(16, 32) : cellPosition);
    EXPECT_EQ(quad.anchorPoint, c.centred ? Vec2(0.5f, 0.5f) : Vec2::ZERO);
    EXPECT_FLOAT_EQ(quad.rotation, c.rotation);
    EXPECT_EQ(quad.flippedX, c.flippedX);
    EXPECT_EQ(quad.flippedY, c.flippedY);
}

// These are the high bits of a tile's number in the TMX format, so they can be joined to tile 1
// without changing which tile it is.
constexpr uint32_t kH = engine::TMX_TILE_HORIZONTAL_FLAG;
constexpr uint32_t kV = engine::TMX_TILE_VERTICAL_FLAG;
constexpr uint32_t kD = engine::TMX_TILE_DIAGONAL_FLAG;

// Without the diagonal flag a tile is mirrored but not turned. With it, the horizontal flag
// selects 90 degrees and its absence 270. The tile is also mirrored in x when the other two flags
// are both set or both missing.
INSTANTIATE_TEST_SUITE_P(
    GidFlags, TiledLayerFlags,
    ::testing::Values(FlagCase{"None", 0, 0.f, false, false, false},
                      FlagCase{"HorizontalAndVerticalFlipBothWithoutTurning", kH | kV, 0.f, true, true, false},
                      FlagCase{"DiagonalWithBothTurnsAndMirrors", kD | kH | kV, 90.f, true, false, true},
                      FlagCase{"DiagonalWithHorizontalTurns", kD | kH, 90.f, false, false, true},
                      FlagCase{"DiagonalWithVerticalTurnsBack", kD | kV, 270.f, false, false, true},
                      FlagCase{"DiagonalAloneTurnsBackAndMirrors", kD, 270.f, true, false, true}),
    testkit::CaseName());

TEST_F(TownMapLayerTest, InvisibleLayersOfTheFileTakeNoIndex) {
    std::vector<LayerDraft> layers = {{"Tile Layer 1"}, {"clouds", {}, false}, {"Meta"}, {"Meta_beach"}, {"toy"}};
    // The layer is filled with tiles, so it is missing because it is invisible and not because it
    // is empty.
    layers[1].gids = std::vector<uint32_t>(16, 1);
    overlayTownMap(smallMapXml(layers));

    TownMapLayer* mapLayer = TownMapLayer::create();
    ASSERT_NE(mapLayer, nullptr);
    EXPECT_EQ(layerOf(mapLayer, "clouds"), nullptr);
    TMXLayer* meta = layerOf(mapLayer, "Meta");
    ASSERT_NE(meta, nullptr);
    // "Meta" is third in the file but second among the layers built, so its z-order and tag are 1,
    // right after the ground's 0.
    EXPECT_EQ(meta->getLocalZOrder(), 1);
    EXPECT_EQ(meta->getTag(), 1);
    EXPECT_EQ(mapLayer->getMapNode()->getLayerCount(), 4);
}

// --- failures ------------------------------------------------------------------------------------------

struct FailureCase {
    std::string name;
    std::string xml;
    std::string logged;
};

// Builds the 4 x 4 town map with one layer spoilt: left out when drop is true, otherwise kept in
// the file but marked invisible. A name that matches no layer would give the complete map.
std::string townMapWith(const std::string& layerName, bool drop) {
    std::vector<LayerDraft> layers;
    for (LayerDraft layer : townLayers()) {
        if (layer.name != layerName) {
            layers.push_back(layer);
        } else if (!drop) {
            layer.visible = false;
            layers.push_back(layer);
        }
    }
    return smallMapXml(layers);
}

class TownMapLayerBadMap : public TownMapLayerTest, public ::testing::WithParamInterface<FailureCase> {};

// Both halves matter: the caller gets null, and the log has to say why.
TEST_P(TownMapLayerBadMap, IsLoggedAndGivesNoMapLayer) {
    overlayTownMap(GetParam().xml);
    EXPECT_EQ(TownMapLayer::create(), nullptr);
    EXPECT_TRUE(engineLogContains(GetParam().logged));
}

// The first three files fail while the map is being built. The others build, but without a layer
// the town needs, and the log names that layer.
INSTANTIATE_TEST_SUITE_P(
    Files, TownMapLayerBadMap,
    ::testing::Values(
        FailureCase{"MalformedXml", "<map orientation=\"staggered\"", "could not be built"},
        FailureCase{"EmptyFile", "", "could not be built"},
        FailureCase{"UnknownOrientation", "<map orientation=\"sideways\" width=\"4\" height=\"4\"/>", "could not be built"},
        FailureCase{"MetaMarkedInvisible", townMapWith("Meta", false), "no visible layer \"Meta\""},
        FailureCase{"MetaAbsent", townMapWith("Meta", true), "no visible layer \"Meta\""},
        FailureCase{"MetaBeachAbsent", townMapWith("Meta_beach", true), "no visible layer \"Meta_beach\""},
        FailureCase{"ToyMarkedInvisible", townMapWith("toy", false), "no visible layer \"toy\""},
        FailureCase{"GroundAbsent", townMapWith("Tile Layer 1", true), "no visible layer \"Tile Layer 1\""}),
    testkit::CaseName());

TEST_F(TownMapLayerTest, MissingMapFileIsLoggedAndGivesNoMapLayer) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Points the file lookup at a folder without the map, so this is a failure to read and not a
    // failure to parse as in the cases above.
    files->setContentRoot(files->getWritablePath());
    EXPECT_EQ(TownMapLayer::create(), nullptr);
    EXPECT_TRUE(engineLogContains("cannot read the file"));
    EXPECT_TRUE(engineLogContains("\"map/map_003.tmx\" could not be built"));
}

TEST_F(TownMapLayerTest, SceneHoldsANewMapLayerOrNoneWhenTheMapIsMissing) {
    engine::Scene* withMap = TownMapLayer::scene();
    ASSERT_NE(withMap, nullptr);
    ASSERT_EQ(withMap->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<TownMapLayer*>(withMap->getChildren().front()), nullptr);

    // Set only now, so the first scene was built from the game's own map and the second meets the
    // broken one.
    overlayTownMap("not a map");
    engine::Scene* withoutMap = TownMapLayer::scene();
    // The scene itself is still returned when the map layer is null, so a caller has to look at
    // its children to learn that the map is missing.
    ASSERT_NE(withoutMap, nullptr);
    EXPECT_TRUE(withoutMap->getChildren().empty());
}

}  // namespace
