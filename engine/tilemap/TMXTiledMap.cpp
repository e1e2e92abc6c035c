/*
 * Builds a map node from a parsed description. Each way in obtains a TMXMapInfo, rejects a null
 * one and passes through buildWithCheckedMapInfo to buildWithMapInfo, which copies the map's own
 * data into members and then asks parseLayer for a child node per visible layer. The lookups
 * further down read those members and the children, so they find nothing before a build.
 */
#include "engine/tilemap/TMXTiledMap.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTypes.h"

namespace engine {

namespace {

// 0 for a layer without tiles.
uint32_t firstGidOf(const TMXLayerInfo* layerInfo) {
    // The flags sit above the id, so a horizontally flipped tile 5 is stored as 0x80000005.
    // Unmasked, it would compare higher than the first GID of any ordinary tileset.
    for (const uint32_t gid : layerInfo->getTiles()) {
        if ((gid & TMX_TILE_GID_MASK) != 0) return gid & TMX_TILE_GID_MASK;
    }
    return 0;
}

// Owns the new map until its initialiser succeeds, then leaves it to the autorelease pool, so a
// caller that keeps the map must retain it. A failed map is deleted here; a null from the nothrow
// new skips the initialiser, and deleting it does nothing.
template <class Initialiser>
TMXTiledMap* makeMap(TMXTiledMap* map, Initialiser initialise) {
    if (map && initialise(map)) {
        map->autorelease();
        return map;
    }
    delete map;
    return nullptr;
}

}  // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    return makeMap(new (std::nothrow) TMXTiledMap(), [&](TMXTiledMap* map) { return map->initWithTMXFile(tmxFile); });
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& xml, const std::string& resourcePath) {
    return makeMap(new (std::nothrow) TMXTiledMap(),
                   [&](TMXTiledMap* map) { return map->initWithXML(xml, resourcePath); });
}

// --- build steps ---------------------------------------------------------------------------------

bool TMXTiledMap::initWithTMXFile(const std::string& tmxFile) {
    ENGINE_ASSERT(!tmxFile.empty(), "TMXTiledMap: the map file name is empty");
    RefPtr<TMXMapInfo> mapInfo = TMXMapInfo::create(tmxFile);
    return initWithMapInfo(tmxFile, mapInfo.get());
}

bool TMXTiledMap::initWithMapInfo(const std::string& tmxFile, TMXMapInfo* mapInfo) {
    _tmxFile = tmxFile;
    // The build only ever enlarges the content size, so it has to start from zero.
    setContentSize(Size::ZERO);
    if (!mapInfo) return false;
    buildWithCheckedMapInfo(mapInfo);
    return true;
}

bool TMXTiledMap::initWithXML(const std::string& xml, const std::string& resourcePath) {
    setContentSize(Size::ZERO);
    RefPtr<TMXMapInfo> mapInfo = TMXMapInfo::createWithXML(xml, resourcePath);
    if (!mapInfo) return false;
    buildWithCheckedMapInfo(mapInfo.get());
    return true;
}

void TMXTiledMap::buildWithCheckedMapInfo(TMXMapInfo* mapInfo) {
    ENGINE_ASSERT(!mapInfo->getTilesets().empty(), "TMXTiledMap: the map has no tilesets");
    buildWithMapInfo(mapInfo);
}

void TMXTiledMap::buildWithMapInfo(TMXMapInfo* mapInfo) {
    _mapSize = mapInfo->getMapSize();
    _tileSize = mapInfo->getTileSize();
    _mapOrientation = mapInfo->getOrientation();
    _objectGroups = mapInfo->getObjectGroups();
    _properties = mapInfo->getProperties();
    _tileProperties = mapInfo->getTileProperties();

    // For layers A, hidden B, empty C and D, A gets index 0, C uses up 1 without a node, D gets 2,
    // and the layer count ends at 3.
    int index = 0;
    for (TMXLayerInfo* layerInfo : mapInfo->getLayers()) {
        if (!layerInfo->isVisible()) continue;
        if (TMXLayer* layer = parseLayer(layerInfo, mapInfo)) {
            addChild(layer, index, index);
            const Size& own = getContentSize();
            const Size& added = layer->getContentSize();
            // Width and height grow separately: layers of 320x160 and 160x320 give a map of
            // 320x320.
            setContentSize(Size(std::max(own.width, added.width), std::max(own.height, added.height)));
        }
        ++index;
    }
    _layerCount = index;
}

TMXLayer* TMXTiledMap::parseLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
    TMXTilesetInfo* tileset = tilesetForLayer(layerInfo, mapInfo);
    if (!tileset) return nullptr;
    TMXLayer* layer = TMXLayer::create(tileset, layerInfo, mapInfo);
    if (!layer) return nullptr;
    // The tiles are taken only after tilesetForLayer has read them through the same layer info to
    // choose the tileset.
    layer->setTiles(layerInfo->takeTiles());
    layer->setupTiles();
    return layer;
}

TMXTilesetInfo* TMXTiledMap::tilesetForLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
    const uint32_t gid = firstGidOf(layerInfo);
    TMXTilesetInfo* found = nullptr;
    for (TMXTilesetInfo* tileset : mapInfo->getTilesets()) {
        const uint32_t first = tileset->getFirstGid();
        // Tilesets may come in any order. With first GIDs 1, 201 and 101 and a layer starting with
        // GID 150, 1 is accepted, 201 is too high and 101 replaces 1. The one tileset found serves
        // the whole layer.
        if (gid != 0 && first <= gid && (!found || first > found->getFirstGid())) found = tileset;
    }
    if (!found) log("TMXTiledMap: no tileset for layer \"%s\"; it is not built", layerInfo->getName().c_str());
    return found;
}

// --- layers and objects --------------------------------------------------------------------------

TMXLayer* TMXTiledMap::getLayer(std::string_view layerName) const {
    for (Node* child : getChildren()) {
        // Children of other node types are skipped by the cast.
        auto* layer = dynamic_cast<TMXLayer*>(child);
        if (layer && layer->getLayerName() == layerName) return layer;
    }
    return nullptr;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) const {
    for (TMXObjectGroup* group : _objectGroups) {
        if (group->getGroupName() == groupName) return group;
    }
    return nullptr;
}

// --- the map -------------------------------------------------------------------------------------

Value TMXTiledMap::getProperty(const std::string& name) const {
    const auto found = _properties.find(name);
    return found == _properties.end() ? Value::Null : found->second;
}

ValueMap TMXTiledMap::getPropertiesForGID(uint32_t gid) const {
    const auto found = _tileProperties.find(gid & TMX_TILE_GID_MASK);
    return found == _tileProperties.end() ? ValueMap() : found->second;
}

// The qualified call runs Node's version directly, without virtual dispatch.
void TMXTiledMap::visit(Renderer* renderer, const Mat4& parentTransform, bool parentFlags) {
    Node::visit(renderer, parentTransform, parentFlags ? 1u : 0u);
}

}  // namespace engine
