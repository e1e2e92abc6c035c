// Labels drawn by the CPU raster: the text's ink lands inside the label's box in its colour, moves with the
// alignment and the node's transform, an outline surrounds it, a wrapped label keeps within its width, a
// font name draws its face, characters it lacks come from a face of their script, and a font that cannot be
// had is reported once and draws nothing. Glyph shapes depend on the font's hinting, so
// the checks read regions of ink, never exact pixels.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/label/TextMetrics.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FontFaces.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/RasterFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Label;
using engine::Node;
using engine::TextHAlignment;
using engine::TextVAlignment;
using engine::Vec2;

constexpr int kTargetWidth = 160;
constexpr int kTargetHeight = 80;

// The pixels a test counts as ink, with the box they span (x1, y1 past the last) and the brightest channels.
struct Ink {
    int count = 0;
    int x0 = kTargetWidth, y0 = kTargetHeight, x1 = 0, y1 = 0;
    Color4B peak{0, 0, 0, 0};

    void add(int x, int y, const Color4B& pixel) {
        ++count;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1);
        y1 = std::max(y1, y + 1);
        peak = Color4B(std::max(peak.r, pixel.r), std::max(peak.g, pixel.g), std::max(peak.b, pixel.b), 255);
    }
    float centreX() const { return (x0 + x1) / 2.f; }
    float centreY() const { return (y0 + y1) / 2.f; }
};

// Code points from U+0800 to U+FFFF, the three-byte form.
std::string utf8(char32_t c) {
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

// One point is one pixel; targets are cleared to opaque black.
class TextRasterTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Director::getInstance()->setContentScaleFactor(1.f);
    }

    static Label* label(const std::string& text, float fontSize, const Color4B& colour = rasterfixtures::kRed) {
        Label* made = Label::createWithSystemFont(text, "Helvetica", fontSize);
        made->setTextColor(colour);
        made->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        made->setPosition(10.f, 10.f);
        return made;
    }

    // Draws the node and gathers the pixels that pass the test.
    static Ink draw(Node* node, const std::function<bool(const Color4B&)>& isInk = isAnyInk) {
        engine::RenderTexture* target = engine::RenderTexture::create(kTargetWidth, kTargetHeight);
        target->beginWithClear(0.f, 0.f, 0.f, 1.f);
        node->visit();
        target->end();
        const std::vector<unsigned char>& rgba = target->getTexture()->getPixelData();  // rows bottom to top
        Ink ink;
        for (int y = 0; y < kTargetHeight; ++y) {
            for (int x = 0; x < kTargetWidth; ++x) {
                const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * kTargetWidth + x) * 4];
                const Color4B pixel(p[0], p[1], p[2], p[3]);
                if (isInk(pixel)) ink.add(x, y, pixel);
            }
        }
        return ink;
    }
    // Which pixels the node inks, row by row.
    static std::vector<bool> inkMask(Node* node) {
        std::vector<bool> mask;
        draw(node, [&mask](const Color4B& pixel) {
            mask.push_back(isAnyInk(pixel));
            return false;
        });
        return mask;
    }
    static std::vector<bool> inkMask(const std::string& text, const char* font) {
        Label* made = Label::createWithSystemFont(text, font, 20.f);
        made->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        made->setPosition(10.f, 10.f);
        return inkMask(made);
    }
    static bool isAnyInk(const Color4B& p) { return p.r > 0 || p.g > 0 || p.b > 0; }
    static bool isMostlyRed(const Color4B& p) { return p.r > 96 && p.g < 48 && p.b < 48; }
    static bool isMostlyGreen(const Color4B& p) { return p.g > 96 && p.r < 48 && p.b < 48; }
};

TEST_F(TextRasterTest, TextInksInsideItsBoxInItsColourTintAndOpacity) {
    struct Case {
        const char* what;
        Color4B text;
        Color3B node;
        uint8_t opacity;
        Color4B peak;  // the brightest ink over black
    };
    const Case cases[] = {
        {"its text colour", rasterfixtures::kRed, Color3B::WHITE, 255, Color4B(255, 0, 0, 255)},
        {"tinted by the node colour", rasterfixtures::kWhite, Color3B(0, 0, 255), 255, Color4B(0, 0, 255, 255)},
        {"at half opacity", rasterfixtures::kWhite, Color3B::WHITE, 128, Color4B(128, 128, 128, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Label* text = label("Hello 42", 20.f, c.text);
        text->setColor(c.node);
        text->setOpacity(c.opacity);
        const engine::Size box = text->getContentSize();
        const Ink ink = draw(text);
        ASSERT_GT(ink.count, 40);
        EXPECT_GE(ink.x0, 10);
        EXPECT_LE(ink.x1, 10 + static_cast<int>(box.width));
        EXPECT_GE(ink.y0, 10);
        EXPECT_LE(ink.y1, 10 + static_cast<int>(box.height));
        EXPECT_NEAR(ink.peak.r, c.peak.r, 2);
        EXPECT_NEAR(ink.peak.g, c.peak.g, 2);
        EXPECT_NEAR(ink.peak.b, c.peak.b, 2);
    }
    Label* hidden = label("Hello", 20.f);
    hidden->setOpacity(0);
    EXPECT_EQ(draw(hidden).count, 0) << "fully transparent";
}

TEST_F(TextRasterTest, AlignmentPlacesTheTextInItsDimensions) {
    // A box of 140 x 60 from (10, 10); by the metrics the text is 32 wide on one line 20 high.
    struct Case {
        TextHAlignment horizontal;
        TextVAlignment vertical;
        float centreX;  // of the metrics' line
        float centreY;
    };
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 26.f, 60.f},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 80.f, 40.f},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 134.f, 20.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << int(c.horizontal) << ", " << int(c.vertical));
        Label* text = label("ABBA", 16.f);
        text->setDimensions(140.f, 60.f);
        text->setAlignment(c.horizontal, c.vertical);
        const Ink ink = draw(text, isMostlyRed);
        ASSERT_GT(ink.count, 20);
        EXPECT_NEAR(ink.centreX(), c.centreX, 4.f);
        EXPECT_NEAR(ink.centreY(), c.centreY, 4.f);
    }
}

TEST_F(TextRasterTest, TheNodeTransformMovesScalesAndTurnsTheText) {
    const Ink plain = draw(label("Hello", 16.f));
    ASSERT_GT(plain.count, 20);
    const int width = plain.x1 - plain.x0;
    const int height = plain.y1 - plain.y0;

    Node* parent = Node::create();
    parent->setScale(2.f);
    parent->addChild(label("Hello", 16.f));
    const Ink scaled = draw(parent);
    EXPECT_NEAR(scaled.x1 - scaled.x0, 2 * width, 3);
    EXPECT_NEAR(scaled.y1 - scaled.y0, 2 * height, 3);
    EXPECT_NEAR(scaled.x0, 2 * plain.x0, 3) << "from the scaled position";

    Label* turned = label("Hello", 16.f);
    turned->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    turned->setPosition(80.f, 40.f);
    turned->setRotation(90.f);
    const Ink quarter = draw(turned);
    EXPECT_NEAR(quarter.x1 - quarter.x0, height, 2);
    EXPECT_NEAR(quarter.y1 - quarter.y0, width, 2);
}

TEST_F(TextRasterTest, AnOutlineSurroundsTheText) {
    Label* text = label("Hi", 24.f);
    text->enableOutline(rasterfixtures::kGreen, 2);
    const Ink fill = draw(text, isMostlyRed);
    const Ink outline = draw(text, isMostlyGreen);
    ASSERT_GT(fill.count, 20);
    ASSERT_GT(outline.count, 20);
    EXPECT_LT(outline.x0, fill.x0);
    EXPECT_LT(outline.y0, fill.y0);
    EXPECT_GT(outline.x1, fill.x1);
    EXPECT_GT(outline.y1, fill.y1);

    Label* plain = label("Hi", 24.f);
    EXPECT_EQ(draw(plain, isMostlyGreen).count, 0) << "no outline unless enabled";
}

TEST_F(TextRasterTest, AWrappedLabelKeepsWithinItsWidth) {
    Label* text = label("the quick brown fox jumps over the lazy dog", 12.f);
    text->setDimensions(70.f, 0.f);
    ASSERT_GT(text->getStringNumLines(), 2);
    const Ink ink = draw(text);
    ASSERT_GT(ink.count, 40);
    // A glyph's bearing ("j") may reach one pixel past the pen.
    EXPECT_GE(ink.x0, 9);
    EXPECT_LE(ink.x1, 81);
    EXPECT_GT(ink.y1 - ink.y0, 2 * 15) << "over more than two lines";
    EXPECT_LE(ink.y1, 10 + static_cast<int>(text->getContentSize().height));
}

TEST_F(TextRasterTest, AFontNameDrawsItsFileInTheContentElseDejaVuSansOrItsBold) {
    auto drawn = [](Label* text) {
        text->setTextColor(rasterfixtures::kWhite);
        text->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        text->setPosition(10.f, 10.f);
        return draw(text);
    };
    const Ink regular = drawn(Label::createWithSystemFont("iiii", "Helvetica", 24.f));
    ASSERT_GT(regular.count, 20);
    for (const char* bold : {"Arial-BoldMT", "fonts/ZELOWrenSans_Bd.ttf_tbr"}) {
        SCOPED_TRACE(bold);
        const Ink ink = drawn(Label::createWithSystemFont("iiii", bold, 24.f));
        EXPECT_GT(ink.count, regular.count * 5 / 4) << "the bold face's thicker stems";
    }
    // A face the content holds: the monospaced i spans its whole advance, DejaVu Sans's a third of it.
    const std::string mono = engine::FileUtils::getInstance()->getStringFromFile(
        std::string(engine::FontFaces::kDefaultFallbackFolder) + "DejaVuSansMono.ttf");
    ASSERT_FALSE(mono.empty());
    engine::FileUtils::getInstance()->addOverlayFile("fonts/Mono.ttf", mono);
    const Ink shipped = drawn(Label::createWithTTF("iiii", "fonts/Mono.ttf", 24.f));
    EXPECT_GT(shipped.x1 - shipped.x0, (regular.x1 - regular.x0) * 3 / 2);
}

// A character its face lacks draws the face's box, the same for every character: two different characters
// of a script, and a sentence against as many boxes, must ink differently.
TEST_F(TextRasterTest, KoreanJapaneseChineseAndThaiDrawTheirGlyphsNotBoxes) {
    const struct {
        const char* script;
        const char* one;
        const char* other;
        const char* text;
    } cases[] = {
        {"Korean", "교", "환", "교환하기"},
        {"Japanese", "ト", "町", "トイは町を歩きます。"},
        {"Chinese", "玩", "具", "玩具工廠"},
        {"Thai", "ข", "อ", "ของเล่น"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        for (const char* font : {"Helvetica", "Arial-BoldMT"}) {
            SCOPED_TRACE(font);
            const std::vector<bool> one = inkMask(c.one, font);
            EXPECT_GT(std::count(one.begin(), one.end(), true), 20);
            EXPECT_TRUE(one != inkMask(c.other, font)) << c.one << " and " << c.other << " draw alike";
            std::string boxes;
            for (std::size_t i = 0; i < engine::TextMetrics::codePoints(c.text).size(); ++i) boxes += "\uE000";
            EXPECT_TRUE(inkMask(c.text, font) != inkMask(boxes, font)) << c.text << " draws as boxes";
        }
    }
    EXPECT_FALSE(engineLogContains("script font"));
}

// Every character of the Korean, Japanese, Chinese and Thai strings the game shows, drawn alone.
TEST_F(TextRasterTest, EveryCharacterOfTheStringFilesDrawsAGlyph) {
    const std::vector<bool> box = inkMask("\uE000", "Helvetica");
    for (const char* file : {"str_ko.json", "str_ja.json", "str_zh-tw.json", "str_th.json"}) {
        SCOPED_TRACE(file);
        const std::string text = engine::FileUtils::getInstance()->getStringFromFile(file);
        Json::Value strings;
        std::string errors;
        const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &strings, &errors)) << errors;
        std::set<char32_t> characters;
        for (const std::string& key : strings.getMemberNames()) {
            if (!strings[key].isString()) continue;
            for (char32_t c : engine::TextMetrics::codePoints(strings[key].asString())) {
                if (c >= 0x0E00 && c < 0x10000) characters.insert(c);  // Thai and on: past what DejaVu has
            }
        }
        ASSERT_GT(characters.size(), 20u);
        int boxes = 0;
        for (char32_t c : characters) {
            if (inkMask(utf8(c), "Helvetica") == box) ++boxes;
        }
        EXPECT_EQ(boxes, 0);
    }
}

TEST_F(TextRasterTest, AFontThatCannotBeHadIsReportedOnceAndDrawsNothing) {
    const std::filesystem::path empty =
        std::filesystem::path(engine::FileUtils::getInstance()->getWritablePath()) / "no-fonts";
    std::filesystem::create_directories(empty);
    engine::FontFaces::getInstance()->setFallbackFolder(empty.string());
    Node* parent = Node::create();
    parent->addChild(label("Hello", 16.f));
    parent->addChild(label("again", 16.f));
    EXPECT_EQ(draw(parent).count, 0);
    EXPECT_EQ(draw(parent).count, 0);
    const std::vector<std::string> texts = engine::engineLog().texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("DejaVuSans.ttf") != std::string::npos; }),
              1);
}

}  // namespace
