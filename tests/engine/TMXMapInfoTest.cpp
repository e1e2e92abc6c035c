/*
 * Checks how a TMX file is read into a map description, before any layer or texture is made from
 * it. Most tests build XML from the shared drafts, read it from the overlay or straight from a
 * string, and compare the description with the draft it came from. The rectangle test skips the
 * XML and sets up tilesets by hand. The last test damages the town map in one way per case and
 * expects null from both the reader and the map node, along with a logged reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tests/engine/TMXMapFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::TMXMapInfo;
using engine::Value;
using engine::ValueMap;
using namespace tmxfixtures;

class TMXMapInfoTest : public testkit::EngineTest {
protected:
    // Writes the town map to the overlay first, since create reads it from there by path.
    TMXMapInfo* readTownMap() {
        addTownMap();
        return TMXMapInfo::create(kTownMap);
    }
};

TEST_F(TMXMapInfoTest, DescribesTheStaggeredTownMap) {
    TMXMapInfo* info = readTownMap();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getMapSize(), Size(8, 16));
    EXPECT_EQ(info->getTileSize(), Size(128, 64));
    EXPECT_EQ(info->getOrientation(), engine::TMX_ORIENTATION_STAGGERED);
    EXPECT_EQ(info->getProperties().at("town").asString(), "pellmoor");
    // This is the custom property of the map, a string in the file that converts to a number, and
    // not the version attribute of the map element, which is "1.0".
    EXPECT_EQ(info->getProperties().at("version").asInt(), 3);

    struct LayerCase {
        const char* name;
        bool visible;
        uint8_t opacity;
    };
    // In the order of townMap().layers, because the loop uses one index for both. Opacity is 1
    // where the file gives none, hence 255; the toy layer's 0.5 becomes 128.
    const LayerCase layers[] = {
        {"Tile Layer 1", true, 255}, {"Meta", true, 255}, {"Decor", false, 255},
        {"Meta_beach", true, 255},   {"toy", true, 128},
    };
    // A fatal check, so that the loop cannot index past the layers that were read.
    ASSERT_EQ(info->getLayers().size(), std::size(layers));
    for (std::size_t i = 0; i < std::size(layers); ++i) {
        SCOPED_TRACE(layers[i].name);
        const engine::TMXLayerInfo* layer = info->getLayers().at(i);
        EXPECT_EQ(layer->getName(), layers[i].name);
        EXPECT_EQ(layer->isVisible(), layers[i].visible);
        EXPECT_EQ(layer->getOpacity(), layers[i].opacity);
        EXPECT_EQ(layer->getLayerSize(), Size(8, 16));
        // The draft is built anew and its GIDs compared with the decoded ones, flag bits included.
        // This covers CSV, zlib, gzip and plain base64, as the town's layers differ in form.
        EXPECT_EQ(layer->getTiles(), townMap().layers[i].gids);
    }
    EXPECT_EQ(info->getLayers().at(1)->getProperties().at("kind").asString(), "blocking");

    ASSERT_EQ(info->getTilesets().size(), 2u);
    const engine::TMXTilesetInfo* meta = info->getTilesets().at(1);
    EXPECT_EQ(meta->getName(), "meta");
    EXPECT_EQ(meta->getFirstGid(), 5u);
    EXPECT_EQ(meta->getTileSize(), Size(128, 64));
    // The file says "meta.png"; the reader puts the directory of the map in front.
    EXPECT_EQ(meta->getSourceImage(), "map/meta.png");
    EXPECT_EQ(meta->getImageSize(), Size(256, 64));
    // Tile properties are keyed by GID and not by the id within the tileset: first GID 5 + id 0 =
    // 5. Tiles without properties have no entry at all.
    EXPECT_EQ(info->getTileProperties().at(5).at("blocked").asBool(), true);
    EXPECT_EQ(info->getTileProperties().count(1), 0u);

    ASSERT_EQ(info->getObjectGroups().size(), 1u);
    const engine::TMXObjectGroup* group = info->getObjectGroups().at(0);
    EXPECT_EQ(group->getGroupName(), "Object Layer 1");
    EXPECT_EQ(group->getProperty("purpose").asString(), "points");
    // A property that does not exist reads as a null value.
    EXPECT_TRUE(group->getProperty("missing").isNull());
    EXPECT_EQ(group->getObjects().size(), 2u);
}

TEST_F(TMXMapInfoTest, ReadsLayerDataInEveryForm) {
    struct Case {
        const char* encoding;
        const char* compression;
    };
    // The same GIDs go through each form in turn, so a difference points at the decoding and not
    // at the data.
    const Case cases[] = {{"csv", ""}, {"base64", ""}, {"base64", "zlib"}, {"base64", "gzip"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.encoding) + " " + c.compression);
        MapDraft map = townMap();
        map.layers = {{"Tile Layer 1", groundGids(), c.encoding, c.compression, "", ""}};
        // No file is involved here; "map" stands in for the directory that would come from the
        // file's path.
        TMXMapInfo* info = TMXMapInfo::createWithXML(mapXml(map), "map");
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->getLayers().size(), 1u);
        // Flag bits survive every form.
        EXPECT_EQ(info->getLayers().at(0)->getTiles(), groundGids());
    }
}

// Object y is turned to a bottom origin: map rows x tile height - y - object height, in file pixels.
TEST_F(TMXMapInfoTest, ObjectsStandFromTheBottomOfTheMap) {
    TMXMapInfo* info = readTownMap();
    ASSERT_NE(info, nullptr);
    const engine::TMXObjectGroup* group = info->getObjectGroups().at(0);
    struct Case {
        const char* name;
        float x, y, width, height;
    };
    // The map is 16 x 64 = 1024 pixels high: train_start lands at 1024 - 192 = 832 and welcome_npc
    // at 1024 - 200 - 20 = 804. The first object has no width or height in the file, and both read
    // as 0.
    const Case cases[] = {
        {"train_start", 384.f, 16 * 64 - 192.f, 0.f, 0.f},
        {"welcome_npc", 100.5f, 16 * 64 - 200.f - 20.f, 40.f, 20.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ValueMap object = group->getObject(c.name);
        // Has to be fatal, since at() throws on a missing key.
        ASSERT_FALSE(object.empty());
        EXPECT_EQ(object.at("name").asString(), c.name);
        EXPECT_FLOAT_EQ(object.at("x").asFloat(), c.x);
        EXPECT_FLOAT_EQ(object.at("y").asFloat(), c.y);
        EXPECT_FLOAT_EQ(object.at("width").asFloat(), c.width);
        EXPECT_FLOAT_EQ(object.at("height").asFloat(), c.height);
    }
    const ValueMap npc = group->getObject("welcome_npc");
    EXPECT_EQ(npc.at("type").asString(), "npc");
    EXPECT_EQ(npc.at("mood").asString(), "glad");  // its own property; "x" of the file wins over one
    // An unknown name gives an empty map.
    EXPECT_TRUE(group->getObject("nobody").empty());
}

TEST_F(TMXMapInfoTest, RectForGIDCountsSpacingAndMargin) {
    struct Case {
        const char* what;
        Size tileSize;
        int spacing, margin;
        float imageWidth;
        uint32_t firstGid, gid;
        Rect rect;
    };
    // 4 columns: 1 + 4 x 32 + 3 x 2 + 1 = 136 pixels.
    const Case cases[] = {
        {"first tile", Size(32, 16), 2, 1, 136, 10, 10, Rect(1, 1, 32, 16)},
        {"end of the first row", Size(32, 16), 2, 1, 136, 10, 13, Rect(103, 1, 32, 16)},
        {"second row", Size(32, 16), 2, 1, 136, 10, 14, Rect(1, 19, 32, 16)},
        {"flags ignored", Size(32, 16), 2, 1, 136, 10, 15 | engine::TMX_TILE_FLAGS_MASK, Rect(35, 19, 32, 16)},
        {"plain sheet", Size(128, 64), 0, 0, 256, 1, 4, Rect(128, 64, 128, 64)},
        {"image narrower than a tile", Size(128, 64), 0, 0, 0, 1, 3, Rect(0, 128, 128, 64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TMXTilesetInfo* tileset = engine::TMXTilesetInfo::create();
        tileset->setTileSize(c.tileSize);
        tileset->setSpacing(c.spacing);
        tileset->setMargin(c.margin);
        // The height stays 64 in every case and does not limit the result: the last case expects a
        // rectangle starting at y 128.
        tileset->setImageSize(Size(c.imageWidth, 64));
        tileset->setFirstGid(c.firstGid);
        EXPECT_EQ(tileset->getRectForGID(c.gid), c.rect);
    }
}

TEST_F(TMXMapInfoTest, ReadsSpacingAndMarginOfATileset) {
    MapDraft map = townMap();
    std::string xml = mapXml(map);
    const std::string from = "name=\"ground\"";
    // This name occurs only in the first tileset, so the second one shows the default spacing of
    // 0.
    xml.replace(xml.find(from), from.size(), from + " spacing=\"2\" margin=\"1\"");
    TMXMapInfo* info = TMXMapInfo::createWithXML(xml, "map");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getTilesets().at(0)->getSpacing(), 2);
    EXPECT_EQ(info->getTilesets().at(0)->getMargin(), 1);
    EXPECT_EQ(info->getTilesets().at(1)->getSpacing(), 0);
}

// A broken map gives neither a description nor a map node, and the log says why.
TEST_F(TMXMapInfoTest, MalformedMapsLogAndGiveNull) {
    const std::string town = mapXml(townMap());
    // Replaces the first occurrence only, which decides the element that is hit. The text must be
    // present: otherwise find gives npos and replace throws std::out_of_range.
    auto townWith = [&](const std::string& from, const std::string& to) {
        std::string xml = town;
        xml.replace(xml.find(from), from.size(), to);
        return xml;
    };
    // Replaces all the town's layers with the given one, so that no other layer can cause the
    // failure.
    auto townWithLayer = [&](const LayerDraft& layer) {
        MapDraft map = townMap();
        map.layers = {layer};
        return mapXml(map);
    };
    auto layerOf = [](Gids gids, const char* encoding, const char* compression) {
        return LayerDraft{"Tile Layer 1", std::move(gids), encoding, compression, "", ""};
    };
    // One tile less and one more than the 8 x 16 = 128 cells, giving the counts 127 and 129 in the
    // messages.
    Gids tooFew = groundGids();
    tooFew.pop_back();
    Gids tooMany = groundGids();
    tooMany.push_back(1);
    const std::string cut = town.substr(0, town.size() / 2);
    MapDraft badCsv = townMap();
    badCsv.layers = {layerOf(groundGids(), "csv", "")};
    std::string badCsvXml = mapXml(badCsv);
    // The first ",2," is the second tile of the top row, so the reader meets "x2" as a value.
    badCsvXml.replace(badCsvXml.find(",2,"), 3, ",x2,");
    std::string noData = town;
    const std::size_t dataStart = noData.find("<data encoding=\"csv\">");
    // Removes the first layer's whole data element; 7 is the length of the closing tag.
    noData.erase(dataStart, noData.find("</data>", dataStart) + 7 - dataStart);
    // As the editor saves an infinite map: the layer's tiles in chunks of its data.
    std::string chunked = noData;
    // dataStart still fits, because the copy is unchanged up to the point where the old element
    // stood. This insertion has to come before the map tag is changed, as the longer tag moves
    // everything behind it.
    chunked.insert(dataStart, "<data encoding=\"base64\" compression=\"zlib\">\n"
                              "<chunk x=\"0\" y=\"0\" width=\"16\" height=\"16\">eJxjYBgFo2AUDFcAAAQQAAE=</chunk>\n</data>");
    chunked.replace(chunked.find("<map "), 5, "<map infinite=\"1\" ");

    struct Case {
        const char* what;
        std::string xml;  // empty: no file at all
        const char* logged;
    };
    // Swapping the compression names leaves the bytes alone: Meta_beach's gzip stream is then read
    // as zlib, and Meta's zlib stream as gzip. The added "*" is a character outside the base64
    // alphabet.
    const Case cases[] = {
        {"missing file", "", "cannot read the file"},
        {"cut XML", cut, "malformed XML"},
        {"no map element", "<?xml version=\"1.0\"?><world/>", "no <map> element"},
        {"unknown orientation", townWith("staggered", "spiral"), "unknown orientation \"spiral\""},
        {"no map size", townWith("width=\"8\"", "width=\"0\""), "must be positive"},
        {"external tileset", townWith("name=\"ground\"", "name=\"ground\" source=\"ground.tsx\""), "external"},
        {"too few tiles", townWithLayer(layerOf(tooFew, "base64", "zlib")), "127 tiles where the layer has 128"},
        {"too many tiles", townWithLayer(layerOf(tooMany, "csv", "")), "129 tiles where the layer has 128"},
        {"bad CSV value", badCsvXml, "bad CSV value \"x2\""},
        {"bad base64", townWith("encoding=\"base64\" compression=\"zlib\">\n   ",
                                "encoding=\"base64\" compression=\"zlib\">\n   *"), "bad base64"},
        {"zlib data that is not", townWith("compression=\"gzip\"", "compression=\"zlib\""), "bad or oversized zlib"},
        {"gzip data that is not", townWith("compression=\"zlib\"", "compression=\"gzip\""), "bad or oversized gzip"},
        {"unknown compression", townWith("compression=\"zlib\"", "compression=\"zstd\""), "unknown compression"},
        {"data without encoding", townWith("encoding=\"csv\"", ""), "unsupported encoding"},
        {"no data", noData, "has no data"},
        {"infinite map", chunked, "holds its tiles in chunks (an infinite map): not supported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message left by an earlier case could satisfy the check.
        engine::engineLog().clear();
        if (c.xml.empty()) {
            engine::FileUtils::getInstance()->removeOverlayFile(kTownMap);
        } else {
            engine::FileUtils::getInstance()->addOverlayFile(kTownMap, c.xml);
        }
        EXPECT_EQ(TMXMapInfo::create(kTownMap), nullptr);
        // Checked before the map node is created, so the message has to come from reading the
        // description.
        EXPECT_TRUE(engineLogContains(c.logged));
        EXPECT_EQ(engine::TMXTiledMap::create(kTownMap), nullptr);
    }
}

}  // namespace
