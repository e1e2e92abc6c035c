/*
 * Feeds a small XML layout, or single parser callbacks, to the MapMgr singleton and checks what
 * its lookups then answer. Whole files go through an overlay path that initXmlData reads; the
 * cases that need an odd order of elements call startElement directly and so skip the parser.
 * Pieces are found by image name, then group name, then the piece's own name read as a number. The
 * tests share one MapMgr instance, so the expected sizes hold only if a test starts with an empty
 * registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Frame/ScreenLog.h"
#include "Town/MapMgr.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"

namespace {

// Two images; "town" has two groups, the second with names that sort as bytes; one layer comes
// after its group and image have ended.
const char* const kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<layouts>
  <image name="town" bg="town_bg.png">
    <group name="houses">
      <layer filename="house_9.png" name="9" x="10" y="20.5" w="30" h="40"/>
      <layer filename="house_10.png" name="10" x="1" y="2" w="3" h="4"/>
      <layer filename="house_7.png" name="7"/>
      <layer filename="house_07.png" name="07" x="-5"/>
    </group>
    <group name="trees">
      <layer filename="tree_1.png" name="1" x="5" y="6" w="7" h="8"/>
    </group>
  </image>
  <image name="sea" bg="sea_bg.png">
    <group name="boats"><layer filename="boat_2.png" name="2"/></group>
  </image>
  <layer filename="late.png" name="3"/>
</layouts>)";

class MapMgrTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        engine::FileUtils::getInstance()->addOverlayFile("layouts/pieces.xml", kLayouts);
    }
    // One start callback with name/value pairs, as the parser gives them.
    static void start(const char* element, std::vector<const char*> atts) {
        // The attribute array is flat, name then value, and a null pointer marks its end, since no
        // length is passed. The vector is taken by value, so the marker goes into a copy that
        // lives until the call returns.
        atts.push_back(nullptr);
        MapMgr::instance()->startElement(nullptr, element, atts.data());
    }
    static std::vector<std::string> names(const std::vector<ObjectInfo>& pieces) {
        std::vector<std::string> out;
        for (const ObjectInfo& piece : pieces) out.push_back(piece.m_name);
        return out;
    }
};

// Names compare as text, byte by byte: '1' comes before '7', so "10" precedes "7" although 10 is
// the larger number. The file lists them as 9, 10, 7, 07, an order that only sorting can turn into
// the expected one.
TEST_F(MapMgrTest, FilesEveryLayerUnderItsImageAndGroupSortedByNameBytes) {
    MapMgr* mgr = MapMgr::instance();
    ASSERT_TRUE(mgr->initXmlData("layouts/pieces.xml"));

    // the group's end sorted it: "07" < "10" < "7" < "9"
    EXPECT_EQ(names(mgr->getMapData("town", "houses")), (std::vector<std::string>{"07", "10", "7", "9"}));
    const ObjectInfo* nine = mgr->getObjectInfo("town", "houses", 9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->m_fileName, "house_9.png");
    EXPECT_FLOAT_EQ(nine->m_x, 10.f);
    EXPECT_FLOAT_EQ(nine->m_y, 20.5f);
    EXPECT_FLOAT_EQ(nine->m_w, 30.f);
    EXPECT_FLOAT_EQ(nine->m_h, 40.f);
    // "07" and "7" both read as 7: the one that sorts first answers; missing numbers read as 0
    const ObjectInfo* seven = mgr->getObjectInfo("town", "houses", 7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->m_fileName, "house_07.png");
    EXPECT_FLOAT_EQ(seven->m_x, -5.f);
    EXPECT_FLOAT_EQ(seven->m_w, 0.f);

    // 07 and 7 answer to the same number but stay two pieces, so the group counts four.
    EXPECT_EQ(mgr->getObjectSize("town", "houses"), 4);
    EXPECT_EQ(mgr->getObjectSize("town", "trees"), 1);
}

TEST_F(MapMgrTest, ALayerAfterItsElementsEndedGoesUnderTheNamesReadLast) {
    MapMgr* mgr = MapMgr::instance();
    ASSERT_TRUE(mgr->initXmlData("layouts/pieces.xml"));
    // The late layer stands directly under the root, after sea and boats are closed, yet joins
    // boat_2 because an element's end does not reset the current names.
    EXPECT_EQ(names(mgr->getMapData("sea", "boats")), (std::vector<std::string>{"2", "3"}));
    EXPECT_NE(mgr->getObjectInfo("sea", "boats", 3), nullptr);
}

TEST_F(MapMgrTest, BackgroundsComeOnePerKeyInFileOrderAndTheFirstAnswers) {
    MapMgr* mgr = MapMgr::instance();
    // two groups of "town" give it two entries; a second image of the same name a third
    start("image", {"name", "town", "bg", "first.png"});
    // No end callbacks are sent here, so a name simply stays until it is replaced. Layer 1 goes
    // under town and a; then group b and the second image start, and layer 2 goes under town and
    // b, as the size of 1 at the end shows.
    start("group", {"name", "a"});
    start("layer", {"name", "1"});
    start("group", {"name", "b"});
    start("image", {"name", "town", "bg", "second.png"});
    start("layer", {"name", "2"});
    // The text given in must survive a failed lookup, so it is checked before the successful one
    // overwrites it.
    std::string bg = "unchanged";
    EXPECT_FALSE(mgr->getBgImage("sea", bg));
    EXPECT_EQ(bg, "unchanged");
    ASSERT_TRUE(mgr->getBgImage("town", bg));
    EXPECT_EQ(bg, "first.png");
    EXPECT_EQ(mgr->getObjectSize("town", "b"), 1);
}

TEST_F(MapMgrTest, BeforeAnyImageOrGroupALayerGoesUnderEmptyNamesAndARepeatedAttributeKeepsItsFirstValue) {
    MapMgr* mgr = MapMgr::instance();
    start("layer", {"filename", "a.png", "name", "4", "filename", "b.png"});
    const std::vector<ObjectInfo> pieces = mgr->getMapData("", "");
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].m_fileName, "a.png");
    std::string bg = "x";
    ASSERT_TRUE(mgr->getBgImage("", bg));
    EXPECT_EQ(bg, "");
}

TEST_F(MapMgrTest, LookupsOfAbsentKeysAndEmptiedRegistriesAnswerNothing) {
    MapMgr* mgr = MapMgr::instance();
    EXPECT_EQ(mgr->getObjectInfo("town", "houses", 9), nullptr);  // empty registry
    EXPECT_EQ(mgr->getObjectSize("town", "houses"), 0);
    ASSERT_TRUE(mgr->initXmlData("layouts/pieces.xml"));
    EXPECT_EQ(mgr->getObjectInfo("town", "houses", 8), nullptr);  // no such piece
    EXPECT_EQ(mgr->getObjectInfo("town", "roads", 9), nullptr);   // no such group
    EXPECT_TRUE(mgr->getMapData("moon", "houses").empty());
    EXPECT_EQ(mgr->getObjectSize("moon", "houses"), 0);

    // Both ways of emptying must drop the pieces and the backgrounds alike. The file is loaded
    // afresh in each round, since the round before left nothing that could be dropped.
    for (void (MapMgr::*emptying)() : {&MapMgr::clear, &MapMgr::clearMapData}) {
        ASSERT_TRUE(mgr->initXmlData("layouts/pieces.xml"));
        (mgr->*emptying)();
        std::string bg;
        EXPECT_EQ(mgr->getObjectSize("town", "houses"), 0);
        EXPECT_FALSE(mgr->getBgImage("town", bg));
    }
}

TEST_F(MapMgrTest, AMissingOrMalformedFileIsRefusedWithItsLogLines) {
    MapMgr* mgr = MapMgr::instance();
    EXPECT_FALSE(mgr->initXmlData("layouts/none.xml"));
    EXPECT_TRUE(engineLogContains("Assert failed: MapMgr::initXmlData xml file not exists"));

    // Both elements are still open where the text ends, so the input is well formed up to its last
    // character and fails only for lack of the end tags.
    engine::FileUtils::getInstance()->addOverlayFile("layouts/broken.xml", "<layouts><image name=\"a\">");
    EXPECT_FALSE(mgr->initXmlData("layouts/broken.xml"));
    EXPECT_EQ(mgr->getObjectSize("a", ""), 0);
}

TEST_F(MapMgrTest, EachCallbackLeavesItsTrace) {
    MapMgr* mgr = MapMgr::instance();
    engine::FileUtils::getInstance()->addOverlayFile("layouts/one.xml",
                                                     "<image name=\"i\"><layer filename=\"f.png\"/>hello</image>");
    ASSERT_TRUE(mgr->initXmlData("layouts/one.xml"));
    for (const char* line : {"startElement    :     image", "startElement    :     layer", "icon FileName : f.png",
                             "endElement    :     layer", "textHandler    :     hello", "endElement    :     image"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(engineLogContains(line));
    }
}

}  // namespace
