/*
 * Checks the icon that carries a picture and a signed amount, with two particle trails behind it.
 * Gains go through one setter and losses through another, and each takes amounts of its own sign
 * only; anything else leaves the text empty and logs a line. The remaining tests cover switching
 * the icon off, its text colour, and layouts that lack the members or the class.
 */
#include "Hud/OutputIcon.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/label/Label.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "tests/Hud/HudTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"

namespace {

class OutputIconTest : public hud_test::HudTest {};

TEST_F(OutputIconTest, TheAmountTakesItsSignAndSeparators) {
    struct Case {
        bool minus;
        int count;
        const char* text;
        const char* log;  // null: nothing logged
    };
    // setInfo wants a count above zero and setInfoMinus one below it, so 0 is refused by both. The
    // minus comes from the number itself: -1234 becomes "-1,234", with a separator after every
    // three digits from the right.
    const Case cases[] = {
        {false, 1, "+1", nullptr},
        {false, 1000, "+1,000", nullptr},
        {false, 1234567, "+1,234,567", nullptr},
        {false, 0, "", "count is 0 in OutputIcon::setInfo."},
        {false, -5, "", "count is 0 in OutputIcon::setInfo."},
        {true, -25, "-25", nullptr},
        {true, -1234, "-1,234", nullptr},
        {true, 0, "", "count is +0 in OutputIcon::setInfo."},
        {true, 7, "", "count is +0 in OutputIcon::setInfo."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The log outlives a single case. Without the clear, a refusal logged earlier would fail
        // the later cases that expect none.
        engine::engineLog().clear();
        OutputIcon* icon = OutputIcon::createByCCB();
        ASSERT_NE(icon, nullptr);
        if (c.minus) {
            icon->setInfoMinus("common_icon_coin.png", c.count);
        } else {
            icon->setInfo("common_icon_coin.png", c.count);
        }
        EXPECT_EQ(icon->getCount()->getString(), c.text);
        EXPECT_EQ(icon->getCount()->getName(), "count");
        if (c.log) {
            EXPECT_TRUE(engineLogContains(c.log));
        } else {
            EXPECT_FALSE(engineLogContains("OutputIcon::setInfo."));
        }
    }
}

TEST_F(OutputIconTest, TurnOffHidesPictureAndTextAndStopsTheTrails) {
    OutputIcon* icon = OutputIcon::createByCCB();
    ASSERT_NE(icon, nullptr);
    // The icon gets a parent here so that the end of the test can see that turnOff leaves it
    // attached.
    scene()->addChild(icon);
    icon->setInfo("common_icon_coin.png", 3);
    ASSERT_NE(icon->getParticle1(), nullptr);
    ASSERT_NE(icon->getParticle2(), nullptr);
    EXPECT_TRUE(icon->getParticle1()->isActive());
    icon->turnOff();
    EXPECT_FALSE(icon->getIcon()->isVisible());
    EXPECT_FALSE(icon->getCount()->isVisible());
    EXPECT_FALSE(icon->getParticle1()->isActive());
    EXPECT_FALSE(icon->getParticle2()->isActive());
    // The creator removes it.
    EXPECT_EQ(icon->getParent(), scene());
    EXPECT_TRUE(icon->isVisible());
}

TEST_F(OutputIconTest, TextColourIsOpaque) {
    OutputIcon* icon = OutputIcon::createByCCB();
    ASSERT_NE(icon, nullptr);
    icon->setTextColor(engine::Color3B(10, 20, 30));
    EXPECT_EQ(icon->getCount()->getTextColor(), engine::Color4B(10, 20, 30, 255));
}

TEST_F(OutputIconTest, ALayoutWithoutItsMembersStillFliesAndAnotherClassGivesNone) {
    // The class is right but the root has no children, so no picture, label or trail can be found.
    // The calls below have no expectations of their own: getting through them is the check.
    testkit::addLayoutFile(OutputIcon::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer", "class": "output_icon"}})");
    OutputIcon* bare = OutputIcon::createByCCB();
    ASSERT_NE(bare, nullptr);
    bare->setInfo("common_icon_coin.png", 4);
    bare->setInfoMinus("common_icon_coin.png", -4);
    bare->setTextColor(engine::Color3B(1, 2, 3));
    bare->turnOff();

    // The same layout path now gives a root without a class, so creation fails instead of
    // returning a bare icon.
    testkit::addLayoutFile(OutputIcon::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(OutputIcon::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: OutputIcon loading failed."));
}

}  // namespace
