/*
 * Lays an icon and one or two labels out in a row and checks both the positions set and the offset
 * returned for centring the row in a given width. Only x changes: every node keeps the y it was
 * given. The helpers make nodes of known width, so the expected numbers can be worked out by hand.
 */
#include "Util/InfoCenterNode.h"

#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "tests/Util/NodeUtilFixtures.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Label;
using engine::Sprite;
using engine::Vec2;

class InfoCenterNodeTest : public testkit::GameTest {
protected:
    // 40 points wide.
    static Sprite* icon() {
        Sprite* sprite = nodefixtures::sprite(80, 20);
        sprite->setPosition(1.f, 11.f);
        return sprite;
    }
    // 10 points per character.
    static Label* label(const std::string& text, float y) {
        Label* made = Label::createWithSystemFont(text, "Arial", 20.f);
        made->setPosition(2.f, y);
        return made;
    }
};

TEST_F(InfoCenterNodeTest, IconThenLabel) {
    Sprite* coin = icon();
    Label* price = label("123456", 12.f);  // 60 wide
    // The icon sits at half its width, 20, and the label at 20 + 30 + 13.5 = 63.5. The row counts
    // as 63.5 + 60 = 123.5, and (300 - 123.5) / 2 = 88.25.
    EXPECT_FLOAT_EQ(InfoCenterNode::centerNode(300.f, coin, price), 88.25f);
    EXPECT_EQ(coin->getPosition(), Vec2(20.f, 11.f));
    EXPECT_EQ(price->getPosition(), Vec2(63.5f, 12.f));
}

TEST_F(InfoCenterNodeTest, LabelIconLabel) {
    Sprite* gem = icon();
    Label* before = label("x10", 12.f);     // 30 wide
    Label* after = label("12345", 13.f);    // 50 wide
    // Icon at 15 + 13.5, second label 25 + 13.5 further (67), total 67 + 50; content scale 2.
    EXPECT_FLOAT_EQ(InfoCenterNode::centerNode(300.f, gem, before, after), (600.f - 117.f) / 4.f);
    EXPECT_EQ(before->getPosition(), Vec2(0.f, 12.f));
    EXPECT_EQ(gem->getPosition(), Vec2(28.5f, 11.f));
    EXPECT_EQ(after->getPosition(), Vec2(67.f, 13.f));
}

TEST_F(InfoCenterNodeTest, MissingNodesMoveNothing) {
    Sprite* gem = icon();
    Label* text = label("abc", 12.f);
    // A null in any place gives 0 and leaves the other nodes where they were.
    EXPECT_EQ(InfoCenterNode::centerNode(300.f, gem, nullptr), 0.f);
    EXPECT_EQ(InfoCenterNode::centerNode(300.f, nullptr, text), 0.f);
    EXPECT_EQ(InfoCenterNode::centerNode(300.f, gem, text, nullptr), 0.f);
    EXPECT_EQ(InfoCenterNode::centerNode(300.f, gem, nullptr, text), 0.f);
    EXPECT_EQ(InfoCenterNode::centerNode(300.f, nullptr, text, text), 0.f);
    EXPECT_EQ(gem->getPosition(), Vec2(1.f, 11.f));
    EXPECT_EQ(text->getPosition(), Vec2(2.f, 12.f));
}

}  // namespace
