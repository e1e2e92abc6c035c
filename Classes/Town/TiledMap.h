#pragma once
// The town's tiled-map node: the engine's map, built with the town's own tile layers (TiledLayer). The
// engine's createWithXML, inherited as it is, still builds engine layers. The last map file's description
// is kept across homes: a later home whose file has the same bytes builds from it without parsing again.
#include <string>

#include "engine/tilemap/TMXTiledMap.h"

class TiledMap : public engine::TMXTiledMap {
public:
    // Null when the file is missing or cannot be parsed (the reader logs why).
    static TiledMap* create(const std::string& tmxFile);
    ~TiledMap() override = default;

    // Installed art may bring a new map: the next home parses its file afresh.
    static void dropParsedMap();

    // A TiledLayer for the layer; null when no tileset serves it or its set-up fails. The layer's tiles
    // are copied, as the kept description builds the next home too.
    engine::TMXLayer* parseLayer(engine::TMXLayerInfo* layerInfo, engine::TMXMapInfo* mapInfo) override;

protected:
    TiledMap() = default;
};
