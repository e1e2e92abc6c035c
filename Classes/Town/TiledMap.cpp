#include "Town/TiledMap.h"

#include <new>

#include "Town/TiledLayer.h"
#include "engine/tilemap/TMXLayerInfo.h"

TiledMap* TiledMap::create(const std::string& tmxFile) {
    auto* map = new (std::nothrow) TiledMap();
    if (map && map->initWithTMXFile(tmxFile)) {
        map->autorelease();
        return map;
    }
    delete map;
    return nullptr;
}

engine::TMXLayer* TiledMap::parseLayer(engine::TMXLayerInfo* layerInfo, engine::TMXMapInfo* mapInfo) {
    engine::TMXTilesetInfo* tileset = tilesetForLayer(layerInfo, mapInfo);
    if (!tileset) return nullptr;
    TiledLayer* layer = TiledLayer::create(tileset, layerInfo, mapInfo);
    if (!layer) return nullptr;
    layer->setTiles(layerInfo->takeTiles());
    layer->setupTiles();
    return layer;
}
