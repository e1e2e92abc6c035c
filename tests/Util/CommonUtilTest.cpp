/*
 * Pins the behaviour of the CommonUtil helpers: setters that tolerate missing nodes, lookup by
 * name, text cut to a width, textures, rows and gauges, timelines, sound names, and the words for
 * enum values. The tests call the static helpers on small nodes built in memory and read the
 * result back from the node. Where a helper refuses its input, the test looks for the failed
 * assert in the engine log and checks that the call came back with its fallback. Since the log is
 * searched as a whole, checks that nothing was logged stand before the call that is meant to log.
 */
#include "Util/CommonUtil.h"

#include <cstring>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/Timeline.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "tests/Util/NodeUtilFixtures.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Color4B;
using engine::Label;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

class CommonUtilTest : public testkit::GameTest {
protected:
    // Hands the node back so that naming can be nested inside addChild.
    static Node* named(Node* node, const std::string& name) {
        node->setName(name);
        return node;
    }
    static Label* label(const std::string& text = "") {
        return Label::createWithSystemFont(text, "Arial", 20.f);  // 10 points per ASCII character
    }
};

// --- null-safe setters ----------------------------------------------------------------------------------

TEST_F(CommonUtilTest, MissingNodesAreIgnored) {
    // For the setters, coming back without a crash is the whole test. Only the two getters at the
    // end have a result to compare, and they fall back to the zero vector.
    CommonUtil::setVisible(nullptr, false);
    CommonUtil::setString(nullptr, "text");
    CommonUtil::setString(nullptr, "text", true, 50.f, 1);
    CommonUtil::setScale(nullptr, 2.f);
    CommonUtil::setPosition(nullptr, Vec2(1.f, 2.f));
    CommonUtil::setTextColor(nullptr, Color4B(1, 2, 3, 4));
    CommonUtil::setTextColor(nullptr, "#FFFFFF");
    // The cast selects the overload that takes a texture; the next line goes through the one that
    // takes a file name.
    CommonUtil::setTexture(nullptr, static_cast<engine::Texture2D*>(nullptr));
    CommonUtil::setTexture(nullptr, "missing.png");
    CommonUtil::setEnableButton(nullptr, false);
    CommonUtil::spriteUseTextureOriginSize(nullptr);
    CommonUtil::setGaugeWidth(nullptr, 1, 2, 3.f, 4.f);
    CommonUtil::setSpriteTextureToFitSize(nullptr, "missing.png", engine::Size(1.f, 1.f), 1.f);
    EXPECT_EQ(CommonUtil::getPosition(nullptr), Vec2::ZERO);
    EXPECT_EQ(CommonUtil::getPositionByName(nullptr, "x"), Vec2::ZERO);
}

TEST_F(CommonUtilTest, SettersReachTheNode) {
    Node* node = Node::create();
    CommonUtil::setVisible(node, false);
    CommonUtil::setScale(node, 2.5f);
    CommonUtil::setPosition(node, Vec2(3.f, 4.f));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getScaleX(), 2.5f);
    EXPECT_EQ(CommonUtil::getPosition(node), Vec2(3.f, 4.f));

    Label* text = label();
    CommonUtil::setString(text, "hello");
    // Hex pairs 10, 20 and 30 are 16, 32 and 48; alpha is not part of the text and comes out as
    // 255.
    CommonUtil::setTextColor(text, "#102030");
    EXPECT_EQ(text->getString(), "hello");
    EXPECT_EQ(text->getTextColor(), Color4B(16, 32, 48, 255));

    engine::MenuItem* item = engine::MenuItem::create();
    CommonUtil::setEnableButton(item, false);
    EXPECT_FALSE(item->isEnabled());
}

// White is the answer when the # is missing or the length is not seven characters. Each pair is
// read on its own: a red or green pair that is not hex counts as 0, while a bad blue pair turns
// the whole colour white. A blank beside a digit is skipped, so "F " and " F" both read as 15.
TEST_F(CommonUtilTest, HexColours) {
    const struct {
        const char* text;
        Color4B colour;
    } cases[] = {
        {"#FF8000", Color4B(255, 128, 0, 255)}, {"#ff8000", Color4B(255, 128, 0, 255)},
        {"FF8000", Color4B(255, 255, 255, 255)}, {"#FF800", Color4B(255, 255, 255, 255)},
        {"", Color4B(255, 255, 255, 255)},       {"#ZZ8000", Color4B(0, 128, 0, 255)},
        {"#FFZZ00", Color4B(255, 0, 0, 255)},    {"#FF80ZZ", Color4B(255, 255, 255, 255)},
        {"#F 8 0 ", Color4B(15, 8, 0, 255)},     {"# F0A0B", Color4B(15, 10, 11, 255)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonUtil::convertHexToColor(c.text), c.colour) << '"' << c.text << '"';
    }
}

// --- truncated text -------------------------------------------------------------------------------------

TEST_F(CommonUtilTest, TruncatedStringFitsTheWidth) {
    // Ten characters of 10 points each, twice the 50 points that most cases allow, so the text has
    // to be cut wherever a limit applies.
    const std::string text = "abcdefghij";  // 100 points
    struct Case {
        const char* name;
        bool truncate;
        float labelWidth;
        float width;
        int lines;
        std::string shown;
        // 0 stands for a label width that must stay as it was set, not for an expected width of 0.
        float widthAfter;
    } cases[] = {
        {"no truncation", false, 0.f, 50.f, 1, text, 0.f},
        {"given width", true, 0.f, 50.f, 1, "abc\xE2\x80\xA6", 50.f},
        {"the label's own width", true, 55.f, 0.f, 1, "abc\xE2\x80\xA6", 55.f},
        {"a width cut to whole points", true, 0.f, 50.9f, 1, "abc\xE2\x80\xA6", 50.f},
        {"no width anywhere", true, 0.f, 0.f, 1, text, 0.f},
        {"a negative width", true, 0.f, -40.f, 1, text, 0.f},
        {"no lines", true, 0.f, 50.f, 0, text, 0.f},
    };
    for (const Case& c : cases) {
        // Starts with other text, so the cases that expect the whole string also prove that it was
        // set.
        Label* shown = label("old");
        shown->setWidth(c.labelWidth);
        // A positive width given here is cut to whole points, 50.9 to 50, and becomes the label's
        // width. With 0 the label's own width of 55 is the limit. If neither gives a limit, or the
        // width is negative or the line count 0, the text goes in whole and the label's width is
        // left alone.
        CommonUtil::setString(shown, text, c.truncate, c.width, c.lines);
        EXPECT_EQ(shown->getString(), c.shown) << c.name;
        EXPECT_EQ(shown->getWidth(), c.widthAfter == 0.f ? c.labelWidth : c.widthAfter) << c.name;
    }
}

// --- by name --------------------------------------------------------------------------------------------

TEST_F(CommonUtilTest, FindByNameIsDepthFirstFromTheRoot) {
    Node* root = named(Node::create(), "root");
    Node* branch = named(Node::create(), "branch");
    Node* deepTwin = named(Node::create(), "twin");
    Node* laterTwin = named(Node::create(), "twin");
    // The branch goes in before the later twin, so the search goes down into it first and finds
    // the twin at depth two ahead of the one directly under the root. Adding them the other way
    // round would change the answer.
    root->addChild(branch);
    branch->addChild(deepTwin);
    root->addChild(laterTwin);
    // The root itself is a candidate, not just its descendants.
    EXPECT_EQ(CommonUtil::findNodeByNameRecursive(root, "root"), root);
    EXPECT_EQ(CommonUtil::findNodeByNameRecursive(root, "twin"), deepTwin);
    EXPECT_EQ(CommonUtil::findNodeByNameRecursive(root, "none"), nullptr);
    EXPECT_EQ(CommonUtil::findNodeByNameRecursive(nullptr, "root"), nullptr);
}

TEST_F(CommonUtilTest, ByNameSettersNeedTheRightKind) {
    Node* root = Node::create();
    Sprite* picture = nodefixtures::sprite(4, 4);
    root->addChild(named(picture, "picture"));
    Label* title = label("before");
    root->addChild(named(title, "title"));
    engine::MenuItem* button = engine::MenuItem::create();
    root->addChild(named(button, "button"));
    // The first node of the name decides, even when it is of another kind.
    root->addChild(named(label("second"), "picture"));

    // The first "picture" is a sprite, so nothing is set; the search does not go on to the label
    // of the same name added after it.
    CommonUtil::setStringByName(root, "picture", "not a label");
    CommonUtil::setStringByName(root, "title", "after");
    CommonUtil::setStringByName(root, "missing", "nothing");
    EXPECT_EQ(title->getString(), "after");
    // Null here means a node of the wrong kind, not a missing name: the same lookup as a Sprite
    // succeeds on the next line.
    EXPECT_EQ(CommonUtil::getChildByName<Label>(root, "picture"), nullptr);
    EXPECT_EQ(CommonUtil::getChildByName<Sprite>(root, "picture"), picture);

    CommonUtil::setVisibleByName(root, "title", false);
    CommonUtil::setScaleByName(root, "picture", 3.f);
    CommonUtil::setPositionByName(root, "button", Vec2(7.f, 8.f));
    CommonUtil::setEnableButtonByName(root, "button", false);
    // The title is a label, neither a button nor a sprite, so this call and the next must pass
    // over it without harm.
    CommonUtil::setEnableButtonByName(root, "title", true);
    CommonUtil::setTextureByName(root, "title", static_cast<engine::Texture2D*>(nullptr));
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(picture->getScaleX(), 3.f);
    EXPECT_EQ(CommonUtil::getPositionByName(root, "button"), Vec2(7.f, 8.f));
    EXPECT_EQ(CommonUtil::getPositionByName(root, "missing"), Vec2::ZERO);
    EXPECT_FALSE(button->isEnabled());

    // 12 pixels wide against the 4 of the sprite's first picture, so the width tells which texture
    // is in place.
    nodefixtures::addPng("by_name.png", 12, 6);
    CommonUtil::setTextureByName(root, "picture", "by_name.png");
    ASSERT_NE(picture->getTexture(), nullptr);
    EXPECT_EQ(picture->getTexture()->getPixelsWide(), 12);
}

// --- textures -------------------------------------------------------------------------------------------

TEST_F(CommonUtilTest, TextureByFileName) {
    nodefixtures::addPng("icon.png", 20, 10);
    Sprite* sprite = nodefixtures::sprite(4, 4);
    // Pixels are counted here, not points: the picture is 20 pixels wide.
    CommonUtil::setTexture(sprite, "icon.png");
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 20);
    // The texture cache keeps what it loaded.
    EXPECT_NE(engine::Director::getInstance()->getTextureCache()->getTextureForKey("icon.png"), nullptr);

    // A file that cannot be loaded takes the old texture away instead of leaving it on the sprite.
    CommonUtil::setTexture(sprite, "missing.png");
    EXPECT_EQ(sprite->getTexture(), nullptr);

    // Puts a texture back first, since the missing file has just cleared it and the empty name
    // would otherwise have nothing to clear.
    CommonUtil::setTexture(sprite, "icon.png");
    CommonUtil::setTexture(sprite, "");
    EXPECT_EQ(sprite->getTexture(), nullptr);
    // An empty name clears the texture without looking for a file, so no failed lookup is logged.
    EXPECT_FALSE(engineLogContains("file not found ''"));

    Sprite* untouched = nodefixtures::sprite(4, 4);
    // Without the texture cache the sprite must still have a texture after the call, unlike after
    // a missing file.
    engine::Director::getInstance()->setTextureCacheEnabled(false);
    CommonUtil::setTexture(untouched, "icon.png");
    EXPECT_NE(untouched->getTexture(), nullptr);
}

TEST_F(CommonUtilTest, TextureOriginSizeTakesTheWholeTexture) {
    // 40 by 20 pixels are 20 by 10 points. The rectangle takes that size but keeps its origin of
    // (2, 3).
    Sprite* sprite = Sprite::createWithTexture(nodefixtures::texture(40, 20), engine::Rect(2.f, 3.f, 4.f, 5.f));
    CommonUtil::spriteUseTextureOriginSize(sprite);
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(2.f, 3.f, 20.f, 10.f));
    // A sprite without a texture has no size to take, so its rectangle stays zero.
    Sprite* blank = Sprite::create();
    CommonUtil::spriteUseTextureOriginSize(blank);
    EXPECT_EQ(blank->getTextureRect(), engine::Rect::ZERO);
}

// The picture is shrunk by the tighter of the two sides, never enlarged to fit, and the result is
// multiplied by the given scale. For 200 by 100 points in 50 by 50 the ratios are 0.25 and 0.5, so
// 0.25 is used, or 0.5 with a scale of 2. The small picture would allow 2.5 but is held at 1, so
// only the given scale of 1.5 can make it larger.
TEST_F(CommonUtilTest, TextureFitsInsideTheSize) {
    nodefixtures::addPng("wide.png", 400, 200);  // 200 by 100 points
    nodefixtures::addPng("small.png", 40, 20);   // 20 by 10 points
    const struct {
        const char* file;
        engine::Size size;
        float scale;
        float expected;
    } cases[] = {
        {"wide.png", engine::Size(50.f, 50.f), 1.f, 0.25f},
        {"wide.png", engine::Size(100.f, 10.f), 1.f, 0.1f},
        {"wide.png", engine::Size(50.f, 50.f), 2.f, 0.5f},
        {"small.png", engine::Size(50.f, 50.f), 1.f, 1.f},
        {"small.png", engine::Size(50.f, 50.f), 1.5f, 1.5f},
    };
    for (const auto& c : cases) {
        Sprite* sprite = nodefixtures::sprite(4, 4);
        CommonUtil::setSpriteTextureToFitSize(sprite, c.file, c.size, c.scale);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.expected) << c.file << " " << c.size.width;
        // The sprite takes on the new texture's size, not that of its first 4 by 4 picture; the
        // fit is done by scale alone.
        EXPECT_EQ(sprite->getContentSize(), sprite->getTexture()->getContentSize());
    }
    // Unlike setTexture, a missing or empty file name changes nothing here: both the old texture
    // and the scale of 3 stay.
    Sprite* kept = nodefixtures::sprite(4, 4);
    kept->setScale(3.f);
    CommonUtil::setSpriteTextureToFitSize(kept, "missing.png", engine::Size(5.f, 5.f), 1.f);
    CommonUtil::setSpriteTextureToFitSize(kept, "", engine::Size(5.f, 5.f), 1.f);
    EXPECT_EQ(kept->getScaleX(), 3.f);
    EXPECT_EQ(kept->getTexture()->getPixelsWide(), 4);
}

// --- row and gauges -------------------------------------------------------------------------------------

TEST_F(CommonUtilTest, AlignNodesToCenter) {
    Node* wide = Node::create();
    wide->setContentSize(engine::Size(100.f, 10.f));
    wide->setPosition(500.f, 7.f);
    Node* narrow = Node::create();
    narrow->setContentSize(engine::Size(25.f, 10.f));
    narrow->setScale(2.f);  // 50 wide in the row
    narrow->setPosition(500.f, 9.f);
    // The row is 100 + 50 = 150 wide and centred on x = 0, so it starts at -75 and the second node
    // follows at -75 + 100 = 25. The anchors move to the left edge, which makes x the start of
    // each node. The heights 7 and 9 are kept.
    CommonUtil::setAlignNodesToCenter({wide, narrow}, 0.f);
    EXPECT_EQ(wide->getPosition(), Vec2(-75.f, 7.f));
    EXPECT_EQ(narrow->getPosition(), Vec2(25.f, 9.f));
    EXPECT_EQ(wide->getAnchorPoint(), Vec2(0.f, 0.5f));
    EXPECT_EQ(narrow->getAnchorPoint(), Vec2(0.f, 0.5f));
}

TEST_F(CommonUtilTest, AlignNodesToCenterRefusesEmptyAndNullEntries) {
    CommonUtil::setAlignNodesToCenter({}, 0.f);
    EXPECT_TRUE(engineLogContains("Assert failed: Nodes vector is empty."));
    Node* first = Node::create();
    first->setContentSize(engine::Size(10.f, 10.f));
    first->setPosition(3.f, 4.f);
    // The anchor of the first node is already changed when the null entry is met, but no position
    // is written: nodes are placed only after the whole list has been gone through.
    CommonUtil::setAlignNodesToCenter({first, nullptr}, 0.f);
    EXPECT_TRUE(engineLogContains("Assert failed: node in the vector is null."));
    EXPECT_EQ(first->getAnchorPoint(), Vec2(0.f, 0.5f));
    EXPECT_EQ(first->getPosition(), Vec2(3.f, 4.f));
}

// The width is min + (max - min) * (1 - value / max): 30 of 120 leaves three quarters, so 16 + 200
// * 0.75 = 166. A value of 0 gives the full 216 and a value equal to the whole gives the minimum
// of 16.
TEST_F(CommonUtilTest, GaugeWidthFillsAsTheRemainderRunsOut) {
    const struct {
        int64_t value;
        int64_t max;
        float width;
    } cases[] = {
        {30, 120, 166.f}, {0, 120, 216.f},  {120, 120, 16.f}, {60, 120, 116.f},
        // More than the whole, and less than nothing, are a full gauge.
        {121, 120, 216.f}, {180, 120, 216.f}, {400, 120, 216.f}, {-5, 120, 216.f},
        // No whole to measure against.
        {0, 0, 16.f},     {10, 0, 16.f},    {10, -3, 16.f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CommonUtil::getGaugeWidth(c.value, c.max, 16.f, 216.f), c.width)
            << c.value << " of " << c.max;
    }
}

TEST_F(CommonUtilTest, SetGaugeWidthKeepsTheHeight) {
    engine::Scale9Sprite* gauge = engine::Scale9Sprite::create();
    gauge->setPreferredSize(engine::Size(10.f, 12.f));
    CommonUtil::setGaugeWidth(gauge, 30, 120, 16.f, 216.f);
    EXPECT_EQ(gauge->getPreferredSize(), engine::Size(166.f, 12.f));
    // A whole of 0 falls back to the minimum width, and the height of 12 set at the start is still
    // there.
    CommonUtil::setGaugeWidth(gauge, 0, 0, 16.f, 216.f);
    EXPECT_EQ(gauge->getPreferredSize(), engine::Size(16.f, 12.f));
    // A minimum above the maximum is held at the maximum.
    CommonUtil::setGaugeWidth(gauge, 120, 120, 300.f, 216.f);
    // 120 of 120 asks for the minimum, 300, which is then cut to the maximum of 216.
    EXPECT_EQ(gauge->getPreferredSize(), engine::Size(216.f, 12.f));
}

// --- timelines and sounds -------------------------------------------------------------------------------

TEST_F(CommonUtilTest, TimelineStartIsChecked) {
    engine::AnimationManager* manager = engine::AnimationManager::create();
    std::vector<engine::Timeline> timelines;
    // The one timeline the manager knows, so any other name counts as invalid.
    timelines.emplace_back("open", 0, 1.0, engine::Timeline::NO_TIMELINE, std::vector<engine::TimelineKey>{});
    manager->setSequences(timelines);
    Node* root = Node::create();
    scene()->addChild(root);
    // The root carries the manager as its user object and the manager in turn is told its root;
    // both links are made before a sequence is started.
    root->setUserObject(manager);
    manager->setRootNode(root);

    CommonUtil::runAnimationsForSequenceNamed(nullptr, "open");
    EXPECT_TRUE(engineLogContains("Assert failed: aniMgr is null."));
    // An unknown name and a null one are both tried before the valid one, so that the null running
    // name below shows that neither started anything.
    CommonUtil::runAnimationsForSequenceNamed(manager, "close");
    CommonUtil::runAnimationsForSequenceNamed(manager, nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: invalid animation name."));
    EXPECT_EQ(manager->getRunningSequenceName(), nullptr);
    CommonUtil::runAnimationsForSequenceNamed(manager, "open");
    ASSERT_NE(manager->getRunningSequenceName(), nullptr);
    EXPECT_STREQ(manager->getRunningSequenceName(), "open");
}

TEST_F(CommonUtilTest, SoundNameFallsBackToTheCommonVoice) {
    // The helper goes by whether a file of that name can be found, so these few bytes are enough
    // and need not be playable sound. No such file is added for toy_cat, which therefore gets the
    // common one.
    engine::FileUtils::getInstance()->addOverlayFile("toy_bear.mp3", "ID3");
    EXPECT_EQ(CommonUtil::getSoundName("toy_bear"), "toy_bear.mp3");
    EXPECT_EQ(CommonUtil::getSoundName("toy_cat"), "character_touch.mp3");
}

// Letters, digits, underscore and hyphen are accepted. An empty name is refused, and so is one
// with a dot, slash, percent sign or blank, which keeps a name from the tables from choosing
// another folder or extension, or from acting as a format string.
TEST_F(CommonUtilTest, OnlyPlainTableNamesMayBecomeFileNames) {
    struct Case {
        const char* name;
        bool plain;
    };
    for (const Case& c : {Case{"grade1_bear-r", true}, Case{"Toy09", true}, Case{"", false}, Case{"../bear", false},
                          Case{"bear/../../x", false}, Case{"%n%s", false}, Case{"bear.png", false}, Case{"bear cat", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommonUtil::isPlainName(c.name), c.plain);
    }
}

// --- enum words -----------------------------------------------------------------------------------------

TEST_F(CommonUtilTest, ProductWords) {
    const std::pair<PRODUCT_TYPE, const char*> table[] = {
        {PRODUCT_CURRENCY, "CURRENCY"},      {PRODUCT_ITEM, "ITEM"},
        {PRODUCT_ETC, "ETC"},                {PRODUCT_OBJECT, "OBJECT"},
        {PRODUCT_TOY, "TOY"},                {PRODUCT_TIME, "TIME"},
        {PRODUCT_RESIDENT, "RESIDENT"},      {PRODUCT_GACHA_MAIL, "GACHA_MAIL"},
        {PRODUCT_RIBON, "RIBON"},            {PRODUCT_RESIDENT_MAIL, "RESIDENT_MAIL"},
        {PRODUCT_CURRENCY_MAIL, "CURRENCY_MAIL"}, {PRODUCT_PICKUP_TICKET, "PICKUP_TICKET"},
        {PRODUCT_OBJECT_UPGRADE, "OBJECT_UPGRADE"}, {PRODUCT_ITEM_MAIL, "ITEM_MAIL"},
        {PRODUCT_OBJECT_MAIL, "OBJECT_MAIL"}, {PRODUCT_ENERGY_BAR, "ENERGY_BAR"},
        {PRODUCT_TOY_MAIL, "TOY_MAIL"},
    };
    // Each word is checked in both directions, so a misspelling in either mapping shows up.
    for (const auto& [value, word] : table) {
        EXPECT_EQ(CommonUtil::replaceProductType2Str(value), word);
        EXPECT_EQ(CommonUtil::replaceStr2ProductType(word), value);
    }
    // Row 16 is PRODUCT_TOY_MAIL, whose number is pinned at 102. The check goes by position, so
    // new rows belong after it.
    EXPECT_EQ(table[16].first, 102);
    // Reading a word is case sensitive, and an unknown or empty one gives PRODUCT_NONE without an
    // assert. The other direction does log one for a number that has no word.
    EXPECT_EQ(CommonUtil::replaceStr2ProductType("toy"), PRODUCT_NONE);
    EXPECT_EQ(CommonUtil::replaceStr2ProductType(""), PRODUCT_NONE);
    EXPECT_FALSE(engineLogContains("Assert failed"));
    EXPECT_EQ(CommonUtil::replaceProductType2Str(static_cast<PRODUCT_TYPE>(16)), "");
    EXPECT_TRUE(engineLogContains("Assert failed: Invalid product type"));
}

TEST_F(CommonUtilTest, CurrencyWords) {
    const std::pair<CURRENCY_TYPE, const char*> table[] = {
        {CURRENCY_GEM, "GEM"},         {CURRENCY_COIN, "COIN"},           {CURRENCY_ENERGY, "ENERGY"},
        {CURRENCY_BLOCK_GOLD_TICKET, "BLOCK_GOLD_TICKET"}, {CURRENCY_CANDY, "CANDY"},
        {CURRENCY_COIN_PAID, "COIN_PAID"}, {CURRENCY_COIN_FREE, "COIN_FREE"},
        {CURRENCY_CANDY_PAID, "CANDY_PAID"}, {CURRENCY_CANDY_FREE, "CANDY_FREE"},
    };
    for (const auto& [value, word] : table) {
        EXPECT_EQ(CommonUtil::replaceCurrencyType2Str(value), word);
        EXPECT_EQ(CommonUtil::replaceStrCurrencyType(word), value);
    }
    // The capsule has a word but the word never reads back.
    EXPECT_EQ(CommonUtil::replaceCurrencyType2Str(CURRENCY_GEM_CAPSULE), "GEM_CAPSULE");
    // Lower case and the capsule's word are treated alike: no match, CURRENCY_NONE, nothing
    // logged.
    EXPECT_EQ(CommonUtil::replaceStrCurrencyType("GEM_CAPSULE"), CURRENCY_NONE);
    EXPECT_EQ(CommonUtil::replaceStrCurrencyType("gem"), CURRENCY_NONE);
    EXPECT_FALSE(engineLogContains("Assert failed"));
    // CURRENCY_NONE is what an unread word gives, but it has no word of its own, so turning it
    // back into text logs an assert and gives an empty string.
    EXPECT_EQ(CommonUtil::replaceCurrencyType2Str(CURRENCY_NONE), "");
    EXPECT_TRUE(engineLogContains("Assert failed: Invalid currency type"));
}

TEST_F(CommonUtilTest, ColourWords) {
    // The position in this list is the enum value, from RED at 0 to VIOLET at 6, so the order
    // matters.
    const char* const words[] = {"RED", "ORANGE", "YELLOW", "GREEN", "BLUE", "INDIGO", "VIOLET"};
    for (int value = 0; value < 7; ++value) {
        const auto colour = static_cast<COLOR_TYPE>(value);
        EXPECT_EQ(CommonUtil::replaceColorType2Str(colour), words[value]);
        // Two pairs of helpers do the same conversion and must agree on all seven colours.
        EXPECT_EQ(CommonUtil::getColorStringFromType(colour), words[value]);
        EXPECT_EQ(CommonUtil::replaceStrColorType(words[value]), colour);
        EXPECT_EQ(CommonUtil::getColorTypeFromString(words[value]), colour);
    }
    // The fallback for an unknown word is COLOR_ALL, so a misspelt colour reads as all colours and
    // not as an error.
    EXPECT_EQ(CommonUtil::replaceStrColorType("Red"), COLOR_ALL);
    EXPECT_EQ(CommonUtil::getColorTypeFromString(""), COLOR_ALL);
    // This helper gives an empty string for COLOR_ALL without logging, whereas
    // replaceColorType2Str below logs an assert for the value 7, one past VIOLET.
    EXPECT_EQ(CommonUtil::getColorStringFromType(COLOR_ALL), "");
    EXPECT_FALSE(engineLogContains("Assert failed"));
    EXPECT_EQ(CommonUtil::replaceColorType2Str(static_cast<COLOR_TYPE>(7)), "");
    EXPECT_TRUE(engineLogContains("Assert failed: Invalid color type"));
}

}  // namespace
