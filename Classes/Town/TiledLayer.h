#pragma once
// A tile layer of the town map. It builds as the engine's layer does, except that a staggered row stands
// half a tile height higher: row r of R rows at y = (R - r) x H / 2 (file pixels), the same placement the
// map layer uses for the objects it stands on tiles.
#include "engine/tilemap/TMXLayer.h"

class TiledLayer : public engine::TMXLayer {
public:
    // Null without a tileset or a layer or map description.
    static TiledLayer* create(engine::TMXTilesetInfo* tileset, engine::TMXLayerInfo* layerInfo,
                              engine::TMXMapInfo* mapInfo);
    ~TiledLayer() override = default;

    // File pixels.
    engine::Vec2 getPositionForStaggeredAt(const engine::Vec2& cell) const override;

protected:
    TiledLayer() = default;
};
