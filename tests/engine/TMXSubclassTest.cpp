// A map and layer pair that replaces every virtual build step, the way a game's own map classes do: the
// layer steps are rewritten from the state the engine layer leaves to subclasses, and staggered rows are
// placed half a tile higher than the engine places them.
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tests/engine/TMXMapFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Rect;
using engine::Sprite;
using engine::TMXLayer;
using engine::TMXLayerInfo;
using engine::TMXMapInfo;
using engine::TMXTiledMap;
using engine::TMXTilesetInfo;
using engine::Vec2;
using namespace tmxfixtures;

using StepLog = std::vector<std::string>;

long countOf(const StepLog& steps, const std::string& step) { return std::count(steps.begin(), steps.end(), step); }

class StepLayer : public TMXLayer {
public:
    static StepLayer* create(TMXTilesetInfo* tileset, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo, StepLog* steps) {
        auto* layer = new (std::nothrow) StepLayer(steps);
        if (layer && layer->initWithTilesetInfo(tileset, layerInfo, mapInfo)) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }

    void setupTiles() override {
        _steps->push_back("setupTiles");
        if (!_tileSet || !getTexture()) return;
        _tileSet->setImageSize(getTexture()->getContentSizeInPixels());
        getTexture()->setAliasTexParameters();
        applyLayerProperties();
        const int columns = static_cast<int>(_layerSize.width);
        for (std::size_t index = 0; index < _tiles.size(); ++index) {
            const Vec2 cell(static_cast<float>(index % columns), static_cast<float>(index / columns));
            if (_tiles[index] != 0) appendTileForGID(_tiles[index], cell);
        }
    }

    Sprite* appendTileForGID(uint32_t gid, const Vec2& cell) override {
        _steps->push_back("appendTileForGID");
        if (!_tileSet || (gid & engine::TMX_TILE_GID_MASK) < _tileSet->getFirstGid()) return nullptr;
        const float scale = engine::Director::getInstance()->getContentScaleFactor();
        const Rect pixels = _tileSet->getRectForGID(gid);
        Sprite* tile = tileSpriteWithRect(Rect(pixels.origin / scale, pixels.size / scale));
        setupTileSprite(tile, cell, gid);
        appendQuad(tile, cell, gid);
        _atlasIndexArray.push_back(static_cast<int>(cell.x + cell.y * _layerSize.width));
        return tile;
    }

    void setupTileSprite(Sprite* sprite, const Vec2& cell, uint32_t gid) override {
        _steps->push_back("setupTileSprite");
        TMXLayer::setupTileSprite(sprite, cell, gid);
    }

    Vec2 getPositionAt(const Vec2& cell) const override {
        _steps->push_back("getPositionAt");
        return TMXLayer::getPositionAt(cell);
    }

    Vec2 getPositionForStaggeredAt(const Vec2& cell) const override {
        _steps->push_back("getPositionForStaggeredAt");
        return TMXLayer::getPositionForStaggeredAt(cell) + Vec2(0.f, _mapTileSize.height / 2.f);
    }

private:
    explicit StepLayer(StepLog* steps) : _steps(steps) {}

    StepLog* _steps;
};

class StepMap : public TMXTiledMap {
public:
    static StepMap* create(const std::string& tmxFile, StepLog* steps) {
        auto* map = new (std::nothrow) StepMap(steps);
        if (map && map->initWithTMXFile(tmxFile)) {
            map->autorelease();
            return map;
        }
        delete map;
        return nullptr;
    }

    bool initWithTMXFile(const std::string& tmxFile) override {
        _steps->push_back("initWithTMXFile");
        return TMXTiledMap::initWithTMXFile(tmxFile);
    }

    void buildWithMapInfo(TMXMapInfo* mapInfo) override {
        _steps->push_back("buildWithMapInfo");
        TMXTiledMap::buildWithMapInfo(mapInfo);
    }

    TMXLayer* parseLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) override {
        _steps->push_back("parseLayer");
        TMXTilesetInfo* tileset = tilesetForLayer(layerInfo, mapInfo);
        if (!tileset) return nullptr;
        StepLayer* layer = StepLayer::create(tileset, layerInfo, mapInfo, _steps);
        if (!layer) return nullptr;
        layer->setTiles(layerInfo->takeTiles());
        layer->setupTiles();
        return layer;
    }

    TMXTilesetInfo* tilesetForLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) override {
        _steps->push_back("tilesetForLayer");
        return TMXTiledMap::tilesetForLayer(layerInfo, mapInfo);
    }

    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, bool parentFlags) override {
        _steps->push_back("visit");
        TMXTiledMap::visit(renderer, parentTransform, parentFlags);
    }

private:
    explicit StepMap(StepLog* steps) : _steps(steps) {}

    StepLog* _steps;
};

using TMXSubclassTest = testkit::EngineTest;

TEST_F(TMXSubclassTest, BuildsTheMapThroughEveryReplacedStep) {
    addTownMap();
    StepLog steps;
    StepMap* map = StepMap::create(kTownMap, &steps);
    ASSERT_NE(map, nullptr);

    const StepLog firstSteps = {"initWithTMXFile", "buildWithMapInfo",  "parseLayer",    "tilesetForLayer",
                                "setupTiles",      "appendTileForGID",  "setupTileSprite", "getPositionAt",
                                "getPositionForStaggeredAt"};
    ASSERT_GE(steps.size(), firstSteps.size());
    EXPECT_EQ(StepLog(steps.begin(), steps.begin() + firstSteps.size()), firstSteps);
    // Four visible layers; 128 ground tiles, two on "Meta", one each on "Meta_beach" and "toy".
    EXPECT_EQ(countOf(steps, "parseLayer"), 4);
    EXPECT_EQ(countOf(steps, "tilesetForLayer"), 4);
    EXPECT_EQ(countOf(steps, "setupTiles"), 4);
    EXPECT_EQ(countOf(steps, "appendTileForGID"), 132);
    EXPECT_EQ(countOf(steps, "getPositionForStaggeredAt"), 132);

    for (const char* name : {"Tile Layer 1", "Meta", "Meta_beach", "toy"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(dynamic_cast<StepLayer*>(map->getLayer(name)), nullptr);
    }
    // Row 0 of 16 stands at 16 x 64 / 2 file pixels instead of the engine's 15 x 64 / 2.
    TMXLayer* ground = map->getLayer("Tile Layer 1");
    EXPECT_EQ(ground->getQuads().front().position, Vec2(0, 256));
    EXPECT_EQ(ground->getQuads().back().position, Vec2(480, 16));
    EXPECT_EQ(ground->getAtlasIndexArray().size(), 128u);

    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    renderer->clear();
    static_cast<TMXTiledMap*>(map)->visit(renderer, engine::Mat4::identity(), true);
    EXPECT_EQ(steps.back(), "visit");
    EXPECT_EQ(renderer->getDrawnNodes().size(), 4u);
}

}  // namespace
