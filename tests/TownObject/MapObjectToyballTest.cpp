/*
 * Checks a town object, read from a small layout written in the test, for the ball picture it
 * shows, its mirroring and the area where a touch hits it. SetUp adds the layout and registers the
 * class's loader before reading, because the read needs both, then puts the object on the scene.
 * The tests reach its sprites through member, by the names the layout gives them.
 */
#include <gtest/gtest.h>

#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "Town/MapObjectLoader.h"
#include "TownObject/MapObjectToyball.h"
#include "Util/CommonUtil.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprites/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"
#include "tests/Util/NodeUtilFixtures.h"

namespace townobject_test {
namespace {

class MapObjectToyballTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        // "bound_box" is a 40 x 40 area drawn twice as large.
        testkit::addLayoutFile("toyball_test.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "MapObjectToyball",
            "position": [200, 100], "children": [
              {"kind": "Sprite", "member": "sp_toyball", "texture": "dummy.png"},
              {"kind": "Sprite", "member": "bound_box", "texture": "dummy.png", "scale": 2}]}})");
        auto* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->registerNodeLoader("MapObjectToyball", MapObjectToyballLoader::loader());
        ball = dynamic_cast<MapObjectToyball*>(testkit::readLayout("toyball_test.ccbi", library));
        ASSERT_NE(ball, nullptr);
        scene()->addChild(ball);
    }
    engine::Sprite* member(const char* name) { return CommonUtil::getChildByName<engine::Sprite>(ball, name); }

    MapObjectToyball* ball = nullptr;
};

TEST_F(MapObjectToyballTest, AToysItemShowsItsToyBallAndAnItemOfNoToyKeepsThePicture) {
    Json::Value toys;
    SafeJson::parse(R"([{"toy_id": 1, "toy_resource_code": "bear", "link_item_id": 801}])", toys);
    DataMgr::instance()->setTbToy(toys);
    // The picture's name is built from the toy's resource code, and its width of 14 is what tells
    // it apart below.
    nodefixtures::addPng("bear_toyball_icon.png", 14, 6);
    ball->setToyball(801);
    engine::Texture2D* before = member("sp_toyball")->getTexture();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->getPixelsWide(), 14);
    // No toy links to item 999, so the lookup finds nothing and the bear's texture has to stay,
    // compared by pointer.
    ball->setToyball(999);
    EXPECT_EQ(member("sp_toyball")->getTexture(), before);
    ball->setFlip(true);
    EXPECT_FLOAT_EQ(member("sp_toyball")->getScaleX(), -1.f);
}

TEST_F(MapObjectToyballTest, OnlyTheUnscaledAreaOfTheBoundBoxIsHitAndNeverWhileHidden) {
    engine::Sprite* box = member("bound_box");
    const engine::Size unscaled = box->getContentSize();
    // With a width of zero both points below would share the same x and prove nothing.
    ASSERT_GT(unscaled.width, 0.f);
    // In the box's own coordinates, 40 wide, this point lies at x 20 and the next at x 60. Only a
    // hit test that counted the doubled width of 80 would accept 60.
    const engine::Vec2 inside = box->convertToWorldSpace(engine::Vec2(unscaled.width * 0.5f, unscaled.height * 0.5f));
    // Inside the box drawn at twice the size, outside the sprite's own area.
    const engine::Vec2 scaledOnly = box->convertToWorldSpace(engine::Vec2(unscaled.width * 1.5f, unscaled.height * 0.5f));
    EXPECT_TRUE(ball->isSelected(inside));
    EXPECT_FALSE(ball->isSelected(scaledOnly));
    ball->setVisible(false);
    EXPECT_FALSE(ball->isSelected(inside));
}

}  // namespace
}  // namespace townobject_test
