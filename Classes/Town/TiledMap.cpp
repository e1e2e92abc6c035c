#include "Town/TiledMap.h"

#include <new>

#include "Town/TiledLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EngineReset.h"
#include "engine/platform/FileUtils.h"
#include "engine/tilemap/TMXLayerInfo.h"
#include "engine/tilemap/TMXMapInfo.h"

namespace {

struct ParsedMap {
    std::string file;
    std::string text;
    engine::RefPtr<engine::TMXMapInfo> info;
};

// Never destroyed: the engine's objects it holds go at a drop or the engine's reset, not at exit.
ParsedMap& parsedMap() {
    static ParsedMap& kept = *new ParsedMap();
    return kept;
}

// The kept description when the file still has the bytes it was parsed from; else the file parsed and kept.
engine::TMXMapInfo* mapInfoOf(const std::string& tmxFile) {
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(tmxFile);
    ParsedMap& kept = parsedMap();
    if (kept.info && kept.file == tmxFile && kept.text == text) return kept.info.get();
    engine::RefPtr<engine::TMXMapInfo> info = engine::TMXMapInfo::createWithFileText(tmxFile, text);
    if (!info) return nullptr;
    if (!kept.info) engine::runAtNextReset(&TiledMap::dropParsedMap);
    kept = ParsedMap{tmxFile, std::move(text), std::move(info)};
    return kept.info.get();
}

}  // namespace

TiledMap* TiledMap::create(const std::string& tmxFile) {
    auto* map = new (std::nothrow) TiledMap();
    if (map && map->initWithMapInfo(tmxFile, mapInfoOf(tmxFile))) {
        map->autorelease();
        return map;
    }
    delete map;
    return nullptr;
}

void TiledMap::dropParsedMap() { parsedMap() = ParsedMap{}; }

engine::TMXLayer* TiledMap::parseLayer(engine::TMXLayerInfo* layerInfo, engine::TMXMapInfo* mapInfo) {
    engine::TMXTilesetInfo* tileset = tilesetForLayer(layerInfo, mapInfo);
    if (!tileset) return nullptr;
    TiledLayer* layer = TiledLayer::create(tileset, layerInfo, mapInfo);
    if (!layer) return nullptr;
    layer->setTiles(layerInfo->getTiles());
    layer->setupTiles();
    return layer;
}
