#pragma once
// A tiled map node built from a map file: one child layer per built tile layer, plus the map's object
// groups and properties. The build runs through virtual steps a subclass may replace: initWithTMXFile
// reads the file, buildWithMapInfo goes through the layers in file order, parseLayer builds one with the
// tileset tilesetForLayer finds. A layer the file marks invisible is skipped and takes no index; the
// others get z-order and tag equal to their index, whether or not a layer node results.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "engine/core/Node.h"
#include "engine/tilemap/TMXMapInfo.h"

namespace engine {

class TMXLayer;

class TMXTiledMap : public Node {
public:
    // Null when the file is missing or malformed.
    static TMXTiledMap* create(const std::string& tmxFile);
    // Map text in memory; tileset images are named from the resource path.
    static TMXTiledMap* createWithXML(const std::string& xml, const std::string& resourcePath);

    // --- build steps ----------------------------------------------------------------------------------
    // An empty name fails the engine assertion and the build goes on; false when the file does not parse.
    virtual bool initWithTMXFile(const std::string& tmxFile);
    bool initWithXML(const std::string& xml, const std::string& resourcePath);
    // The map of that file from a description already read; false for a null one.
    bool initWithMapInfo(const std::string& tmxFile, TMXMapInfo* mapInfo);
    virtual void buildWithMapInfo(TMXMapInfo* mapInfo);
    // Null when no tileset serves the layer.
    virtual TMXLayer* parseLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);
    // The tileset with the largest first GID not above the layer's first non-zero GID (row by row);
    // null when there is none or the layer is empty.
    virtual TMXTilesetInfo* tilesetForLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);

    // --- layers and objects ---------------------------------------------------------------------------
    // The first child layer of that name; null when none was built.
    TMXLayer* getLayer(std::string_view layerName) const;
    // The indices handed out by the build: built layers and those without a tileset.
    int getLayerCount() const { return _layerCount; }
    // Null for an unknown name.
    TMXObjectGroup* getObjectGroup(const std::string& groupName) const;
    const Vector<TMXObjectGroup*>& getObjectGroups() const { return _objectGroups; }

    // --- the map --------------------------------------------------------------------------------------
    const std::string& getTMXFileName() const { return _tmxFile; }
    // In tiles.
    const Size& getMapSize() const { return _mapSize; }
    // In file pixels.
    const Size& getTileSize() const { return _tileSize; }
    int getMapOrientation() const { return _mapOrientation; }
    const ValueMap& getProperties() const { return _properties; }
    // Null for an unknown name.
    Value getProperty(const std::string& name) const;
    // The tile's properties; the GID's flag bits are ignored; an empty map when it has none.
    ValueMap getPropertiesForGID(uint32_t gid) const;

    // --- drawing --------------------------------------------------------------------------------------
    using Node::visit;
    // The plain node visit with the flag as the parent flags.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, bool parentFlags);

protected:
    TMXTiledMap() = default;

    // Checks that the map has tilesets (the engine assertion when not) and builds it.
    void buildWithCheckedMapInfo(TMXMapInfo* mapInfo);

    std::string _tmxFile;
    Size _mapSize;
    Size _tileSize;
    int _mapOrientation = 0;
    Vector<TMXObjectGroup*> _objectGroups;
    ValueMap _properties;
    TMXTileProperties _tileProperties;
    int _layerCount = 0;
};

}  // namespace engine
