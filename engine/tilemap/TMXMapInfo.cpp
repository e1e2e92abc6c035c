/*
 * Reads a map's XML into tilesets, layers and object groups. The factories share make and differ
 * in where the text and the resource folder come from; they lead to parse and then readMap, which
 * takes the map's own attributes first and its children in document order. The first failure is
 * logged through fail, stops the reading and makes the factory return null. Tileset images need
 * the resource folder and objects need the map's pixel height, so both are set before a child is
 * read.
 */
#include "engine/tilemap/TMXMapInfo.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/tilemap/TMXLayerData.h"
#include "engine/tilemap/TMXTypes.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

std::string textAttribute(const XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

// The slash is kept: "maps/a.tmx" gives "maps/", and a bare file name gives an empty folder.
std::string folderOf(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

// An empty name stays empty instead of becoming the folder's path, and a name with a leading slash
// is taken as absolute.
std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || name.empty() || name.front() == '/') return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// -1 for a name the reader does not know.
int orientationNamed(const std::string& name) {
    if (name == "orthogonal") return TMX_ORIENTATION_ORTHOGONAL;
    if (name == "hexagonal") return TMX_ORIENTATION_HEXAGONAL;
    if (name == "isometric") return TMX_ORIENTATION_ISOMETRIC;
    if (name == "staggered") return TMX_ORIENTATION_STAGGERED;
    return -1;
}

// Values are kept as text; the value's conversions read numbers and flags from it. Long values may sit
// in the element's text instead of the attribute.
ValueMap readProperties(const XMLElement* owner) {
    ValueMap properties;
    const XMLElement* list = owner->FirstChildElement("properties");
    if (!list) return properties;
    for (const XMLElement* property = list->FirstChildElement("property"); property;
         property = property->NextSiblingElement("property")) {
        const char* value = property->Attribute("value");
        if (!value) value = property->GetText();
        // A repeated name keeps the last value, and a property without a name is stored under the
        // empty key.
        properties[textAttribute(property, "name")] = Value(value ? value : "");
    }
    return properties;
}

// Clamping comes before the conversion because a result outside 0 to 255 would wrap in the byte.
// An opacity of 0.5 gives 127.5, which lround takes to 128.
uint8_t opacityByte(float opacity) {
    return static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.f, 1.f) * 255.f));
}

}  // namespace

// Runs the initialiser on a new object. A successful one is autoreleased, so a caller that wants
// to keep it must retain it; a failed one is deleted here, and what it had read so far goes with
// it.
template <class Initialiser>
TMXMapInfo* TMXMapInfo::make(Initialiser initialise) {
    auto* info = new (std::nothrow) TMXMapInfo();
    if (info && initialise(info)) {
        info->autorelease();
        return info;
    }
    delete info;
    return nullptr;
}

TMXMapInfo* TMXMapInfo::create(const std::string& tmxFile) {
    return make([&](TMXMapInfo* info) { return info->initWithTMXFile(tmxFile); });
}

TMXMapInfo* TMXMapInfo::createWithXML(const std::string& xml, const std::string& resourcePath) {
    return make([&](TMXMapInfo* info) { return info->initWithXML(xml, resourcePath); });
}

TMXMapInfo* TMXMapInfo::createWithFileText(const std::string& tmxFile, const std::string& xml) {
    return make([&](TMXMapInfo* info) { return info->initWithFileText(tmxFile, xml); });
}

bool TMXMapInfo::initWithTMXFile(const std::string& tmxFile) {
    return initWithFileText(tmxFile, FileUtils::getInstance()->getStringFromFile(tmxFile));
}

bool TMXMapInfo::initWithFileText(const std::string& tmxFile, const std::string& xml) {
    // The name is stored before anything can fail, because fail puts it into the log line.
    _tmxFileName = tmxFile;
    _resourcePath = folderOf(tmxFile);
    // Empty text counts as a failed read, so an empty file is reported in the same way as a
    // missing one.
    if (xml.empty()) return fail("cannot read the file");
    return parse(xml);
}

bool TMXMapInfo::initWithXML(const std::string& xml, const std::string& resourcePath) {
    _resourcePath = resourcePath;
    return parse(xml);
}

bool TMXMapInfo::fail(const std::string& reason) const {
    log("TMX %s: %s", _tmxFileName.empty() ? "<text>" : _tmxFileName.c_str(), reason.c_str());
    return false;
}

// The document lives only for this call and owns its elements, so the readers copy what they keep;
// an XMLElement pointer must not be stored in a member.
bool TMXMapInfo::parse(const std::string& xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        return fail(std::string("malformed XML: ") + document.ErrorStr());
    }
    const XMLElement* map = document.FirstChildElement("map");
    if (!map) return fail("no <map> element");
    return readMap(map);
}

bool TMXMapInfo::readMap(const XMLElement* map) {
    _orientation = orientationNamed(textAttribute(map, "orientation"));
    if (_orientation < 0) return fail("unknown orientation \"" + textAttribute(map, "orientation") + "\"");
    // IntAttribute gives 0 for a missing or non-numeric attribute, so the check for positive sizes
    // below catches those cases as well.
    _mapSize = Size(static_cast<float>(map->IntAttribute("width")), static_cast<float>(map->IntAttribute("height")));
    _tileSize = Size(static_cast<float>(map->IntAttribute("tilewidth")),
                     static_cast<float>(map->IntAttribute("tileheight")));
    if (_mapSize.width <= 0 || _mapSize.height <= 0 || _tileSize.width <= 0 || _tileSize.height <= 0) {
        return fail("the map size and tile size must be positive");
    }
    _properties = readProperties(map);
    // Elements of other kinds are passed over without a log line. A bad tileset or layer ends the
    // whole map, while an object group has no failing path.
    for (const XMLElement* child = map->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* kind = child->Name();
        if (std::strcmp(kind, "tileset") == 0 && !readTileset(child)) return false;
        if (std::strcmp(kind, "layer") == 0 && !readLayer(child)) return false;
        if (std::strcmp(kind, "objectgroup") == 0) readObjectGroup(child);
    }
    return true;
}

bool TMXMapInfo::readTileset(const XMLElement* element) {
    if (element->Attribute("source")) return fail("external tilesets are not supported");
    TMXTilesetInfo* tileset = TMXTilesetInfo::create();
    tileset->setName(textAttribute(element, "name"));
    tileset->setFirstGid(element->UnsignedAttribute("firstgid"));
    tileset->setTileSize(Size(static_cast<float>(element->IntAttribute("tilewidth")),
                              static_cast<float>(element->IntAttribute("tileheight"))));
    tileset->setSpacing(element->IntAttribute("spacing"));
    tileset->setMargin(element->IntAttribute("margin"));
    // GID 0 marks an empty cell, so no tileset may start there; a missing "firstgid" also reads as
    // 0 and is refused.
    if (tileset->getFirstGid() == 0 || tileset->getTileSize().width <= 0 || tileset->getTileSize().height <= 0) {
        return fail("tileset \"" + tileset->getName() + "\" needs a first GID and a tile size");
    }
    if (const XMLElement* image = element->FirstChildElement("image")) {
        tileset->setSourceImage(joinPath(_resourcePath, textAttribute(image, "source")));
        // The size as the file states it; TMXLayer::setupTiles replaces it with the loaded
        // texture's pixel size.
        tileset->setImageSize(Size(static_cast<float>(image->IntAttribute("width")),
                                   static_cast<float>(image->IntAttribute("height"))));
    }
    for (const XMLElement* tile = element->FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
        // Tile ids count within their tileset, while the properties are keyed by the map-wide GID:
        // with a first GID of 101, id 4 is stored under 105. The key carries no flag bits, so a
        // GID must be stripped of them before a lookup.
        _tileProperties[tileset->getFirstGid() + tile->UnsignedAttribute("id")] = readProperties(tile);
    }
    _tilesets.pushBack(tileset);
    return true;
}

// The layer joins _layers only at the end, once its size is positive and its data has decoded to
// exactly columns x rows GIDs.
bool TMXMapInfo::readLayer(const XMLElement* element) {
    TMXLayerInfo* layer = TMXLayerInfo::create();
    layer->setName(textAttribute(element, "name"));
    const int columns = element->IntAttribute("width");
    const int rows = element->IntAttribute("height");
    if (columns <= 0 || rows <= 0) return fail("layer \"" + layer->getName() + "\" needs a positive size");
    layer->setLayerSize(Size(static_cast<float>(columns), static_cast<float>(rows)));
    // A missing attribute means a visible, fully opaque layer, hence the explicit defaults here
    // and for the opacity.
    layer->setVisible(element->BoolAttribute("visible", true));
    layer->setOpacity(opacityByte(element->FloatAttribute("opacity", 1.f)));
    layer->setProperties(readProperties(element));

    const XMLElement* data = element->FirstChildElement("data");
    if (!data) return fail("layer \"" + layer->getName() + "\" has no data");
    if (data->FirstChildElement("chunk")) {
        return fail("layer \"" + layer->getName() + "\" holds its tiles in chunks (an infinite map): not supported");
    }
    // A data element without an "encoding" attribute gives an empty name, which the decoder
    // refuses as unsupported.
    const TMXLayerDataFormat format{textAttribute(data, "encoding"), textAttribute(data, "compression")};
    // GetText gives null for an element without text, and a std::string must not be built from
    // null.
    const char* text = data->GetText();
    std::vector<uint32_t> gids;
    std::string error;
    // The cast applies before the multiplication, so the product is formed in size_t and not in
    // int, where a large layer could overflow.
    if (!decodeTMXLayerData(text ? text : "", format, static_cast<std::size_t>(columns) * rows, gids, error)) {
        return fail("layer \"" + layer->getName() + "\": " + error);
    }
    layer->setTiles(std::move(gids));
    _layers.pushBack(layer);
    return true;
}

// Missing attributes become empty text or 0, so a sparse object is still added.
void TMXMapInfo::readObjectGroup(const XMLElement* element) {
    TMXObjectGroup* group = TMXObjectGroup::create();
    group->setGroupName(textAttribute(element, "name"));
    group->setProperties(readProperties(element));
    for (const XMLElement* object = element->FirstChildElement("object"); object;
         object = object->NextSiblingElement("object")) {
        group->addObject(readObject(object));
    }
    _objectGroups.pushBack(group);
}

// The object's own properties first, so that none of them can hide its name or geometry. y is turned to
// a bottom origin: the map's height in file pixels minus the file's y minus the object's height.
ValueMap TMXMapInfo::readObject(const XMLElement* object) const {
    ValueMap fields = readProperties(object);
    const float height = object->FloatAttribute("height");
    const float mapHeight = _mapSize.height * _tileSize.height;
    fields["name"] = Value(textAttribute(object, "name"));
    fields["type"] = Value(textAttribute(object, "type"));
    fields["x"] = Value(object->FloatAttribute("x"));
    // With 10 rows of 32 pixels the map is 320 high; an object at y 64 with height 32 gets 320 -
    // 64 - 32 = 224, the distance of its lower edge from the map's bottom.
    fields["y"] = Value(mapHeight - object->FloatAttribute("y") - height);
    fields["width"] = Value(object->FloatAttribute("width"));
    fields["height"] = Value(height);
    return fields;
}

}  // namespace engine
