#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tests/engine/TMXMapFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Size;
using engine::TMXLayer;
using engine::TMXTiledMap;
using namespace tmxfixtures;

using TMXTiledMapTest = testkit::EngineTest;

TEST_F(TMXTiledMapTest, BuildsTheVisibleLayersWithTheirIndexAsZAndTag) {
    addTownMap();
    TMXTiledMap* map = TMXTiledMap::create(kTownMap);
    ASSERT_NE(map, nullptr);
    struct Case {
        const char* name;
        int index;
    };
    // "Decor" is marked invisible: not built and given no index.
    const Case cases[] = {{"Tile Layer 1", 0}, {"Meta", 1}, {"Meta_beach", 2}, {"toy", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMXLayer* layer = map->getLayer(c.name);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getLocalZOrder(), c.index);
        EXPECT_EQ(layer->getTag(), c.index);
        EXPECT_EQ(layer->getParent(), map);
        EXPECT_TRUE(layer->isVisible());
        // 8 x 128 by 16 x 64 file pixels at content scale 2.
        EXPECT_EQ(layer->getContentSize(), Size(512, 512));
    }
    EXPECT_EQ(map->getLayer("Decor"), nullptr);
    EXPECT_EQ(map->getLayer("tile layer 1"), nullptr);
    EXPECT_EQ(map->getChildrenCount(), 4u);
    EXPECT_EQ(map->getLayerCount(), 4);
    EXPECT_EQ(map->getContentSize(), Size(512, 512));
    EXPECT_EQ(map->getMapSize(), Size(8, 16));
    EXPECT_EQ(map->getTileSize(), Size(128, 64));
    EXPECT_EQ(map->getMapOrientation(), engine::TMX_ORIENTATION_STAGGERED);
    EXPECT_EQ(map->getTMXFileName(), kTownMap);
}

TEST_F(TMXTiledMapTest, ReadsPropertiesObjectGroupsAndObjectsByName) {
    addTownMap();
    TMXTiledMap* map = TMXTiledMap::create(kTownMap);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getProperty("town").asString(), "pellmoor");
    EXPECT_TRUE(map->getProperty("county").isNull());
    EXPECT_TRUE(map->getPropertiesForGID(5 | engine::TMX_TILE_HORIZONTAL_FLAG).at("blocked").asBool());
    EXPECT_TRUE(map->getPropertiesForGID(6).empty());

    engine::TMXObjectGroup* group = map->getObjectGroup("Object Layer 1");
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->getObject("train_start").at("y").asFloat(), 1024.f - 192.f);
    EXPECT_EQ(map->getObjectGroup("Object Layer 2"), nullptr);
    EXPECT_EQ(map->getObjectGroups().size(), 1u);
}

// The tileset of a layer: the largest first GID not above the layer's first non-zero GID (row by row).
TEST_F(TMXTiledMapTest, FindsTheTilesetOfALayer) {
    MapDraft draft = townMap();
    draft.tilesets = {{"a", 3, 128, 64, "tiles.png", 256, 128, ""},
                     {"c", 9, 128, 64, "tiles.png", 256, 128, ""},
                     {"b", 5, 128, 64, "tiles.png", 256, 128, ""}};
    addTownMap(draft);
    TMXTiledMap* map = TMXTiledMap::create(kTownMap);
    engine::TMXMapInfo* info = engine::TMXMapInfo::create(kTownMap);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(info, nullptr);
    struct Case {
        const char* what;
        Gids gids;
        const char* tileset;  // null: none
    };
    const Case cases[] = {
        {"first GID of a tileset", sparseGids({{0, 3}}), "a"},
        {"inside the first tileset", sparseGids({{0, 4}}), "a"},
        {"sets are not in GID order", sparseGids({{0, 7}}), "b"},
        {"above the last first GID", sparseGids({{0, 200}}), "c"},
        {"flags ignored", sparseGids({{0, 5 | engine::TMX_TILE_FLAGS_MASK}}), "b"},
        {"first in row order wins", sparseGids({{3, 9}, {kColumns, 3}}), "c"},
        {"below every tileset", sparseGids({{0, 2}, {1, 9}}), nullptr},
        {"no tiles", sparseGids({}), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TMXLayerInfo* layer = engine::TMXLayerInfo::create();
        layer->setTiles(c.gids);
        engine::TMXTilesetInfo* found = map->tilesetForLayer(layer, info);
        if (c.tileset) {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->getName(), c.tileset);
        } else {
            EXPECT_EQ(found, nullptr);
        }
    }
}

TEST_F(TMXTiledMapTest, ALayerWithoutTilesetIsNotBuiltButKeepsItsIndex) {
    MapDraft draft = townMap();
    draft.layers[1].gids = sparseGids({});  // "Meta" empty
    addTownMap(draft);
    TMXTiledMap* map = TMXTiledMap::create(kTownMap);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLayer("Meta"), nullptr);
    EXPECT_TRUE(engineLogContains("no tileset for layer \"Meta\""));
    ASSERT_NE(map->getLayer("Meta_beach"), nullptr);
    EXPECT_EQ(map->getLayer("Meta_beach")->getTag(), 2);
    EXPECT_EQ(map->getLayerCount(), 4);
}

TEST_F(TMXTiledMapTest, AMissingTilesetImageLeavesTheLayerDescribedWithoutTiles) {
    addTownMap();
    engine::FileUtils::getInstance()->removeOverlayFile("map/meta.png");
    TMXTiledMap* map = TMXTiledMap::create(kTownMap);
    ASSERT_NE(map, nullptr);
    TMXLayer* meta = map->getLayer("Meta");
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->getTexture(), nullptr);
    EXPECT_TRUE(meta->getQuads().empty());
    EXPECT_EQ(meta->getTileGIDAt(engine::Vec2(1, 0)), 5u);
    EXPECT_EQ(meta->getLayerSize(), Size(8, 16));
    EXPECT_TRUE(engineLogContains("tileset image \"map/meta.png\" did not load"));
    ASSERT_NE(map->getLayer("Tile Layer 1"), nullptr);
    EXPECT_FALSE(map->getLayer("Tile Layer 1")->getQuads().empty());
}

TEST_F(TMXTiledMapTest, BuildsFromTextWithImagesFromTheResourcePath) {
    spritefixtures::addPngFile("elsewhere/tiles.png", 256, 128);
    spritefixtures::addPngFile("elsewhere/meta.png", 256, 64);
    TMXTiledMap* map = TMXTiledMap::createWithXML(mapXml(townMap()), "elsewhere");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getLayer("Tile Layer 1"), nullptr);
    EXPECT_EQ(map->getLayer("Tile Layer 1")->getTileSet()->getSourceImage(), "elsewhere/tiles.png");
    EXPECT_NE(map->getLayer("Tile Layer 1")->getTexture(), nullptr);
    EXPECT_EQ(TMXTiledMap::createWithXML("<map", "elsewhere"), nullptr);
}

TEST_F(TMXTiledMapTest, AMapWithoutTilesetsFailsTheCheckAndStillBuilds) {
    MapDraft draft = townMap();
    draft.tilesets.clear();
    addTownMap(draft);
    TMXTiledMap* map = TMXTiledMap::create(kTownMap);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: TMXTiledMap: the map has no tilesets"));
    EXPECT_EQ(map->getChildrenCount(), 0u);
    EXPECT_EQ(map->getLayerCount(), 4);
}

TEST_F(TMXTiledMapTest, AnEmptyFileNameFailsTheCheckAndGivesNull) {
    EXPECT_EQ(TMXTiledMap::create(""), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: TMXTiledMap: the map file name is empty"));
}

TEST_F(TMXTiledMapTest, TheFlagVisitDrawsTheLayersThatHoldTiles) {
    addTownMap();
    TMXTiledMap* map = TMXTiledMap::create(kTownMap);
    ASSERT_NE(map, nullptr);
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    renderer->clear();
    map->visit(renderer, engine::Mat4::identity(), true);
    const std::vector<engine::Node*> drawn = renderer->getDrawnNodes();
    EXPECT_EQ(drawn, (std::vector<engine::Node*>{map->getLayer("Tile Layer 1"), map->getLayer("Meta"),
                                                 map->getLayer("Meta_beach"), map->getLayer("toy")}));
}

}  // namespace
