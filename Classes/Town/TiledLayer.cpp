#include "Town/TiledLayer.h"

#include <new>

TiledLayer* TiledLayer::create(engine::TMXTilesetInfo* tileset, engine::TMXLayerInfo* layerInfo,
                               engine::TMXMapInfo* mapInfo) {
    auto* layer = new (std::nothrow) TiledLayer();
    if (layer && layer->initWithTilesetInfo(tileset, layerInfo, mapInfo)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The engine stands the bottom row on y = 0; the town's rows sit one half row higher.
engine::Vec2 TiledLayer::getPositionForStaggeredAt(const engine::Vec2& cell) const {
    return engine::TMXLayer::getPositionForStaggeredAt(cell) + engine::Vec2(0.f, getMapTileSize().height / 2.f);
}
