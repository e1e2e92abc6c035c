/*
 * Turns plain draft structs into the text of a TMX map and puts it where the engine reads files. A
 * MapDraft holds the drafts of its tilesets and layers; mapXml writes them through tilesetXml and
 * layerXml, and the latter takes the tile data from dataText, which packs, compresses and
 * base64-encodes GIDs that are not to be CSV. Tests either load the ready town map through
 * addTownMap or alter a draft and hand its XML over themselves. Drafts are written without being
 * validated, so a test can also describe a broken map.
 */
#pragma once
// Map files for the tiled-map tests, written as text into the file overlay. The town map is a tiny
// staggered map (8x16 tiles of 128x64) with the layers and object group the game's map has, its layer
// data in every form the reader takes, and one layer the file marks invisible.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Base64.h"
#include "engine/platform/FileUtils.h"
#include "engine/tilemap/TMXTypes.h"
#include "tests/engine/SpriteFixtures.h"

namespace tmxfixtures {

constexpr int kColumns = 8;
constexpr int kRows = 16;
constexpr int kTileWidth = 128;
constexpr int kTileHeight = 64;
constexpr const char* kTownMap = "map/town.tmx";

using Gids = std::vector<uint32_t>;

// Tests fill the drafts by position in braces, so a field added in the middle shifts the values
// after it.
struct LayerDraft {
    std::string name;
    // Row by row from the top, flag bits included. The count is not compared with the map's size,
    // which lets a test write 127 tiles for 128 cells.
    Gids gids;
    std::string encoding = "csv";
    std::string compression;
    std::string attributes;  // extra attributes of the element, e.g. visible="0"
    std::string properties;  // <property> elements
};

struct TilesetDraft {
    std::string name;
    // Tile id n of the sheet has GID firstGid + n, so the ranges of two tilesets must not overlap.
    uint32_t firstGid = 1;
    int tileWidth = kTileWidth;
    int tileHeight = kTileHeight;
    std::string image;
    int imageWidth = 0;
    int imageHeight = 0;
    std::string extra;  // attributes such as spacing, or <tile> children after the image
};

// The string fields go into the XML as they stand, so quotes, & and < in a value have to be
// escaped by the caller.
struct MapDraft {
    std::string orientation = "staggered";
    int columns = kColumns;
    int rows = kRows;
    int tileWidth = kTileWidth;
    int tileHeight = kTileHeight;
    std::string properties;
    std::vector<TilesetDraft> tilesets;
    std::vector<LayerDraft> layers;
    std::string objectGroups;  // <objectgroup> elements
};

inline std::vector<unsigned char> littleEndianBytes(const Gids& gids) {
    std::vector<unsigned char> bytes;
    for (const uint32_t gid : gids) {
        // Four bytes for each GID, lowest first, whatever the byte order of the host: 258 becomes
        // 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(gid >> shift));
    }
    return bytes;
}

// windowBits 15 gives a zlib stream, 15 + 16 a gzip one.
inline std::vector<unsigned char> deflated(const std::vector<unsigned char>& plain, int windowBits) {
    // Zeroed fields make zlib use its default allocator.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream. The buffer has to take the whole result, because
    // deflate is called only once, with Z_FINISH.
    std::vector<unsigned char> out(deflateBound(&stream, plain.size()) + 32);
    // zlib declares the input pointer without const but only reads from it.
    stream.next_in = const_cast<unsigned char*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

inline std::string base64Of(const std::vector<unsigned char>& bytes) {
    return engine::base64Encode(bytes.data(), bytes.size());
}

// The <data> text of the GIDs in the given form.
inline std::string dataText(const Gids& gids, const std::string& encoding, const std::string& compression) {
    if (encoding == "csv") {
        std::string text = "\n";
        // Commas stand between values only: {1, 2, 3} gives "1,2,3" and a newline. GIDs are
        // unsigned, so one with its top bit set is written as a large positive number.
        for (std::size_t i = 0; i < gids.size(); ++i) text += std::to_string(gids[i]) + (i + 1 < gids.size() ? "," : "\n");
        return text;
    }
    // Any encoding other than "csv" ends up as base64 text, and any compression other than these
    // two leaves the bytes as they are.
    std::vector<unsigned char> bytes = littleEndianBytes(gids);
    if (compression == "zlib") bytes = deflated(bytes, 15);
    if (compression == "gzip") bytes = deflated(bytes, 15 + 16);
    // The blanks around the text make the reader skip white space. The bad base64 case in the map
    // info tests searches for exactly this newline and three spaces.
    return "\n   " + base64Of(bytes) + "\n  ";
}

// Each layer takes the size of the whole map; the draft's attributes come last in the opening tag.
inline std::string layerXml(const LayerDraft& layer, int columns, int rows) {
    std::string xml = " <layer name=\"" + layer.name + "\" width=\"" + std::to_string(columns) + "\" height=\"" +
                      std::to_string(rows) + "\" " + layer.attributes + ">\n";
    if (!layer.properties.empty()) xml += "  <properties>" + layer.properties + "</properties>\n";
    xml += "  <data encoding=\"" + layer.encoding + "\"";
    if (!layer.compression.empty()) xml += " compression=\"" + layer.compression + "\"";
    return xml + ">" + dataText(layer.gids, layer.encoding, layer.compression) + "</data>\n </layer>\n";
}

inline std::string tilesetXml(const TilesetDraft& tileset) {
    std::string xml = " <tileset firstgid=\"" + std::to_string(tileset.firstGid) + "\" name=\"" + tileset.name +
                      "\" tilewidth=\"" + std::to_string(tileset.tileWidth) + "\" tileheight=\"" +
                      std::to_string(tileset.tileHeight) + "\">\n";
    xml += "  <image source=\"" + tileset.image + "\" width=\"" + std::to_string(tileset.imageWidth) +
           "\" height=\"" + std::to_string(tileset.imageHeight) + "\"/>\n";
    return xml + tileset.extra + " </tileset>\n";
}

inline std::string mapXml(const MapDraft& map) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" orientation=\"" +
                      map.orientation + "\" width=\"" + std::to_string(map.columns) + "\" height=\"" +
                      std::to_string(map.rows) + "\" tilewidth=\"" + std::to_string(map.tileWidth) +
                      "\" tileheight=\"" + std::to_string(map.tileHeight) + "\">\n";
    if (!map.properties.empty()) xml += " <properties>" + map.properties + "</properties>\n";
    for (const TilesetDraft& tileset : map.tilesets) xml += tilesetXml(tileset);
    for (const LayerDraft& layer : map.layers) xml += layerXml(layer, map.columns, map.rows);
    return xml + map.objectGroups + "</map>\n";
}

// --- the town map ------------------------------------------------------------------------------

constexpr uint32_t kFlippedBoth = 2 | engine::TMX_TILE_HORIZONTAL_FLAG | engine::TMX_TILE_VERTICAL_FLAG;
// Tile 3 given a quarter turn clockwise.
constexpr uint32_t kTurned = 3 | engine::TMX_TILE_DIAGONAL_FLAG | engine::TMX_TILE_HORIZONTAL_FLAG;

// Ground GIDs 1 to 4 from "ground"; cells (3, 2) and (4, 2) carry flags.
inline Gids groundGids() {
    Gids gids;
    for (int row = 0; row < kRows; ++row) {
        // Row 0 runs 1 2 3 4 1 2 3 4 and row 1 runs 3 4 1 2 3 4 1 2, so neighbouring cells differ
        // and a shift by one row or column shows.
        for (int column = 0; column < kColumns; ++column) gids.push_back(1 + (column + 2 * row) % 4);
    }
    // Indices 19 and 20. The pattern would give GIDs 4 and 1 here, so the tile changes along with
    // the flags.
    gids[3 + 2 * kColumns] = kFlippedBoth;
    gids[4 + 2 * kColumns] = kTurned;
    return gids;
}

// Empty but for the given cells.
inline Gids sparseGids(const std::vector<std::pair<int, uint32_t>>& cells) {
    // GID 0 marks an empty cell. Indices are column + row x kColumns and must stay below 128, as
    // they are not checked.
    Gids gids(kColumns * kRows, 0);
    for (const auto& [index, gid] : cells) gids[index] = gid;
    return gids;
}

inline MapDraft townMap() {
    MapDraft map;
    map.properties = "<property name=\"town\" value=\"pellmoor\"/><property name=\"version\" value=\"3\"/>";
    // The 256x128 ground sheet holds four tiles, GIDs 1 to 4, so meta starts at 5 and its two
    // tiles are 5 and 6. Tile id 0 of meta, the one with the property, is therefore GID 5.
    map.tilesets = {
        {"ground", 1, kTileWidth, kTileHeight, "tiles.png", 256, 128, ""},
        {"meta", 5, kTileWidth, kTileHeight, "meta.png", 256, 64,
         "  <tile id=\"0\"><properties><property name=\"blocked\" value=\"true\"/></properties></tile>\n"},
    };
    // The tests rely on this order, on the names and on the cells: Meta fills (1, 0) and (2, 5),
    // Meta_beach (0, 15) and toy the last cell, (7, 15).
    map.layers = {
        {"Tile Layer 1", groundGids(), "csv", "", "", ""},
        {"Meta", sparseGids({{1, 5}, {2 + 5 * kColumns, 5}}), "base64", "zlib", "",
         "<property name=\"kind\" value=\"blocking\"/>"},
        {"Decor", Gids(kColumns * kRows, 1), "csv", "", "visible=\"0\"", ""},
        {"Meta_beach", sparseGids({{15 * kColumns, 6}}), "base64", "gzip", "", ""},
        {"toy", sparseGids({{7 + 15 * kColumns, 5}}), "base64", "", "opacity=\"0.5\"", ""},
    };
    // Object positions are in file pixels from the top of the map, as the file format has them.
    map.objectGroups =
        " <objectgroup name=\"Object Layer 1\">\n"
        "  <properties><property name=\"purpose\" value=\"points\"/></properties>\n"
        "  <object id=\"1\" name=\"train_start\" x=\"384\" y=\"192\"/>\n"
        "  <object id=\"2\" name=\"welcome_npc\" type=\"npc\" x=\"100.5\" y=\"200\" width=\"40\" height=\"20\">\n"
        "   <properties><property name=\"mood\" value=\"glad\"/><property name=\"x\" value=\"9\"/></properties>\n"
        "  </object>\n"
        " </objectgroup>\n";
    return map;
}

// The town map and its two tileset images in the overlay.
inline void addTownMap(const MapDraft& map = townMap(), const std::string& file = kTownMap) {
    engine::FileUtils::getInstance()->addOverlayFile(file, mapXml(map));
    // The tilesets name their images relative to the map's directory, so these paths fit only a
    // map file under "map/". The sizes equal those declared in townMap.
    spritefixtures::addPngFile("map/tiles.png", 256, 128);
    spritefixtures::addPngFile("map/meta.png", 256, 64);
}

}  // namespace tmxfixtures
