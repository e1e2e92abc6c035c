#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tests/engine/RasterFixtures.h"
#include "tests/engine/TMXMapFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::TMXTiledMap;
using rasterfixtures::kBlue;
using rasterfixtures::kGreen;
using rasterfixtures::kRed;
using rasterfixtures::kWhite;
using rasterfixtures::readPixel;
using tmxfixtures::Gids;

constexpr uint32_t H = engine::TMX_TILE_HORIZONTAL_FLAG;
constexpr uint32_t V = engine::TMX_TILE_VERTICAL_FLAG;
constexpr uint32_t D = engine::TMX_TILE_DIAGONAL_FLAG;
constexpr Color4B kMagenta{255, 0, 255, 255};
constexpr Color4B kGrey{9, 9, 9, 255};
constexpr int kColumns = 3;
constexpr int kRows = 2;

// The four target pixels of one cell: top-left, top-right, bottom-left, bottom-right.
using CellPixels = std::vector<Color4B>;

// An orthogonal map of 3x2 tiles of 2x2 file pixels. At the kit's content scale 2 a file pixel is one
// target pixel, so cell (c, r) covers x 2c..2c+1 and y 2(1 - r)..2(1 - r)+1 of the target.
class TMXLayerRasterTest : public testkit::EngineTest {
protected:
    // Tile 1 is red green over blue white; tile 2 is all magenta.
    static void addTileSheet() {
        const std::vector<Color4B> pixels = {kRed, kGreen, kMagenta, kMagenta, kBlue, kWhite, kMagenta, kMagenta};
        std::vector<unsigned char> rgba;
        for (const Color4B& p : pixels) rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
        engine::Image image;
        image.initWithRawData(rgba.data(), 4, 2);
        engine::FileUtils::getInstance()->addOverlayFile("raster/sheet.png", image.encodePng(false));
    }

    static TMXTiledMap* makeMap(const Gids& gids, const std::string& layerAttributes = "") {
        addTileSheet();
        tmxfixtures::MapDraft draft;
        draft.orientation = "orthogonal";
        draft.columns = kColumns;
        draft.rows = kRows;
        draft.tileWidth = 2;
        draft.tileHeight = 2;
        draft.tilesets = {{"sheet", 1, 2, 2, "sheet.png", 4, 2, ""}};
        draft.layers = {{"ground", gids, "csv", "", layerAttributes, ""}};
        return TMXTiledMap::createWithXML(tmxfixtures::mapXml(draft), "raster");
    }

    // Draws the node into a 16x8-pixel target cleared to grey and reads every pixel while drawing.
    std::vector<Color4B> draw(engine::Node* node) {
        engine::RenderTexture* target = engine::RenderTexture::create(8, 4);
        target->beginWithClear(kGrey.r / 255.f, kGrey.g / 255.f, kGrey.b / 255.f, 1.f);
        node->visit();
        std::vector<Color4B> pixels;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 16; ++x) pixels.push_back(readPixel(x, y));
        }
        target->end();
        return pixels;
    }

    static Color4B at(const std::vector<Color4B>& pixels, int x, int y) { return pixels[y * 16 + x]; }

    // The cell's pixels, with the cell's lower-left pixel at (x0 + 2c, y0 + 2(1 - r)).
    static CellPixels cell(const std::vector<Color4B>& pixels, int column, int row, int x0 = 0, int y0 = 0) {
        const int x = x0 + 2 * column;
        const int y = y0 + 2 * (kRows - 1 - row);
        return {at(pixels, x, y + 1), at(pixels, x + 1, y + 1), at(pixels, x, y), at(pixels, x + 1, y)};
    }
};

struct FlipCase {
    const char* name;
    uint32_t gid;
    CellPixels expected;
};

// The flags as the map file means them: the diagonal flag swaps x and y before the two mirrors.
const FlipCase kFlipCases[] = {
    {"plain", 1, {kRed, kGreen, kBlue, kWhite}},
    {"horizontal", 1 | H, {kGreen, kRed, kWhite, kBlue}},
    {"vertical", 1 | V, {kBlue, kWhite, kRed, kGreen}},
    {"both mirrors", 1 | H | V, {kWhite, kBlue, kGreen, kRed}},
    {"diagonal", 1 | D, {kRed, kBlue, kGreen, kWhite}},
    {"diagonal and horizontal (quarter turn clockwise)", 1 | D | H, {kBlue, kRed, kWhite, kGreen}},
    {"diagonal and vertical (quarter turn anticlockwise)", 1 | D | V, {kGreen, kWhite, kRed, kBlue}},
    {"diagonal and both mirrors", 1 | D | H | V, {kWhite, kGreen, kBlue, kRed}},
};

TEST_F(TMXLayerRasterTest, EachTileShowsItsRegionTurnedAndMirroredByItsFlags) {
    for (const FlipCase& flip : kFlipCases) {
        SCOPED_TRACE(flip.name);
        // The flipped tile in the middle of the top row, plain tiles around it to catch a tile out of place.
        TMXTiledMap* map = makeMap({1, flip.gid, 1, 2, 0, 2});
        ASSERT_NE(map, nullptr);
        const std::vector<Color4B> pixels = draw(map);
        EXPECT_EQ(cell(pixels, 1, 0), flip.expected);
        EXPECT_EQ(cell(pixels, 0, 0), (CellPixels{kRed, kGreen, kBlue, kWhite}));
        EXPECT_EQ(cell(pixels, 2, 0), (CellPixels{kRed, kGreen, kBlue, kWhite}));
        EXPECT_EQ(cell(pixels, 0, 1), CellPixels(4, kMagenta));
        EXPECT_EQ(cell(pixels, 1, 1), CellPixels(4, kGrey)) << "an empty cell draws nothing";
        EXPECT_EQ(cell(pixels, 2, 1), CellPixels(4, kMagenta));
        EXPECT_EQ(at(pixels, 6, 0), kGrey) << "nothing beyond the map";
    }
}

TEST_F(TMXLayerRasterTest, TilesFollowTheMapAndLayerTransforms) {
    TMXTiledMap* map = makeMap({1, 0, 0, 0, 0, 2});
    ASSERT_NE(map, nullptr);
    map->setPosition(engine::Vec2(2.f, 1.f));  // points: 4 pixels right, 2 up
    map->getLayer("ground")->setPosition(engine::Vec2(1.f, 0.f));
    const std::vector<Color4B> pixels = draw(map);
    EXPECT_EQ(cell(pixels, 0, 0, 6, 2), (CellPixels{kRed, kGreen, kBlue, kWhite}));
    EXPECT_EQ(cell(pixels, 2, 1, 6, 2), CellPixels(4, kMagenta));
    EXPECT_EQ(cell(pixels, 0, 0), CellPixels(4, kGrey));

    map->setPosition(engine::Vec2::ZERO);
    map->getLayer("ground")->setPosition(engine::Vec2::ZERO);
    map->setScale(2.f);
    const std::vector<Color4B> scaled = draw(map);
    // Cell (0, 0) now covers x 0..3 and y 4..7; each texel is a 2x2 block.
    EXPECT_EQ(at(scaled, 0, 7), kRed);
    EXPECT_EQ(at(scaled, 3, 6), kGreen);
    EXPECT_EQ(at(scaled, 1, 4), kBlue);
    EXPECT_EQ(at(scaled, 2, 5), kWhite);
}

TEST_F(TMXLayerRasterTest, HiddenLayerOrMapDrawsNothing) {
    TMXTiledMap* map = makeMap(Gids(kColumns * kRows, 1));
    ASSERT_NE(map, nullptr);
    map->getLayer("ground")->setVisible(false);
    EXPECT_EQ(draw(map), std::vector<Color4B>(16 * 8, kGrey));
    map->getLayer("ground")->setVisible(true);
    map->setVisible(false);
    EXPECT_EQ(draw(map), std::vector<Color4B>(16 * 8, kGrey));
}

struct TintCase {
    const char* name;
    std::string layerAttributes;
    uint8_t nodeOpacity;
    Color3B nodeColor;
    Color4B expectedWhiteTexel;  // over opaque grey
};

// Alpha a over grey 9: channel x a + 9 x (1 - a); the file's layer opacity and the node's opacity multiply.
const TintCase kTintCases[] = {
    {"file opacity", "opacity=\"0.5\"", 255, Color3B(255, 255, 255), Color4B(132, 132, 132, 255)},
    {"node opacity", "", 128, Color3B(255, 255, 255), Color4B(132, 132, 132, 255)},
    {"both opacities", "opacity=\"0.5\"", 128, Color3B(255, 255, 255), Color4B(70, 70, 70, 255)},
    {"node colour", "", 255, Color3B(255, 0, 0), Color4B(255, 0, 0, 255)},
};

TEST_F(TMXLayerRasterTest, FileOpacityNodeOpacityAndColourTintTheTiles) {
    for (const TintCase& tint : kTintCases) {
        SCOPED_TRACE(tint.name);
        TMXTiledMap* map = makeMap(Gids(kColumns * kRows, 1), tint.layerAttributes);
        ASSERT_NE(map, nullptr);
        engine::Node* layer = map->getLayer("ground");
        layer->setOpacity(tint.nodeOpacity);
        layer->setColor(tint.nodeColor);
        const Color4B white = cell(draw(map), 0, 0)[3];
        EXPECT_NEAR(white.r, tint.expectedWhiteTexel.r, 1);
        EXPECT_NEAR(white.g, tint.expectedWhiteTexel.g, 1);
        EXPECT_NEAR(white.b, tint.expectedWhiteTexel.b, 1);
    }
}

}  // namespace
