#pragma once
// The map reader: parses a map file (or map text) into its description. Layer data may be CSV or base64,
// optionally zlib or gzip compressed. Tileset images are named relative to the map's folder. A missing or
// malformed file, an external tileset or bad layer data logs the reason and gives null.
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "engine/tilemap/TMXLayerInfo.h"
#include "engine/tilemap/TMXObjectGroup.h"
#include "engine/tilemap/TMXTilesetInfo.h"

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

// GID (without flags) -> the tile's properties.
using TMXTileProperties = std::map<uint32_t, ValueMap>;

class TMXMapInfo : public Ref {
public:
    static TMXMapInfo* create(const std::string& tmxFile);
    static TMXMapInfo* createWithXML(const std::string& xml, const std::string& resourcePath);
    // The text of the named file, already read: a caller that keeps what it parsed compares the bytes.
    static TMXMapInfo* createWithFileText(const std::string& tmxFile, const std::string& xml);
    bool initWithTMXFile(const std::string& tmxFile);
    bool initWithFileText(const std::string& tmxFile, const std::string& xml);
    bool initWithXML(const std::string& xml, const std::string& resourcePath);

    // --- the map ------------------------------------------------------------------------------------
    const std::string& getTMXFileName() const { return _tmxFileName; }
    // The folder tileset images are named from ("" for the content root).
    const std::string& getResourcePath() const { return _resourcePath; }
    // In tiles.
    const Size& getMapSize() const { return _mapSize; }
    // In file pixels.
    const Size& getTileSize() const { return _tileSize; }
    // One of TMXOrientation.
    int getOrientation() const { return _orientation; }
    const ValueMap& getProperties() const { return _properties; }

    // --- contents, in file order ----------------------------------------------------------------------
    const Vector<TMXLayerInfo*>& getLayers() const { return _layers; }
    const Vector<TMXTilesetInfo*>& getTilesets() const { return _tilesets; }
    const Vector<TMXObjectGroup*>& getObjectGroups() const { return _objectGroups; }
    const TMXTileProperties& getTileProperties() const { return _tileProperties; }

protected:
    TMXMapInfo() = default;

private:
    template <class Initialiser>
    static TMXMapInfo* make(Initialiser initialise);
    bool parse(const std::string& xml);
    bool readMap(const tinyxml2::XMLElement* map);
    bool readTileset(const tinyxml2::XMLElement* tileset);
    bool readLayer(const tinyxml2::XMLElement* layer);
    void readObjectGroup(const tinyxml2::XMLElement* group);
    ValueMap readObject(const tinyxml2::XMLElement* object) const;
    // Logs "TMX <source>: <reason>" and gives false.
    bool fail(const std::string& reason) const;

    std::string _tmxFileName;
    std::string _resourcePath;
    Size _mapSize;
    Size _tileSize;
    int _orientation = 0;
    ValueMap _properties;
    Vector<TMXLayerInfo*> _layers;
    Vector<TMXTilesetInfo*> _tilesets;
    Vector<TMXObjectGroup*> _objectGroups;
    TMXTileProperties _tileProperties;
};

}  // namespace engine
