/*
 * Checks a balloon from its layout file to its taps: which class a layout gives, how the icon is
 * set, how the opening animation runs and which points count as on the icon. Most tests build the
 * coin balloon, find its icon by member name and follow the animation through the names of the
 * running and last completed sequences. Time is advanced by hand, so a sequence can be examined
 * halfway through.
 */
#include "Town/ObjectBalloon.h"

#include <gtest/gtest.h>

#include <string>

#include "Toy/ToyGiftBox.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/Util/NodeUtilFixtures.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Vec2;

class ObjectBalloonTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
    }

    // The coin balloon in the running scene.
    ObjectBalloon* residentReward() {
        ObjectBalloon* balloon = ObjectBalloon::createByCCB<ObjectBalloon>("ResidentReward", "resident_reward.ccbi");
        // A failed load is not added to the scene but passed on as null, for the caller's
        // ASSERT_NE to report.
        if (balloon) scene()->addChild(balloon);
        return balloon;
    }

    static engine::Sprite* iconOf(ObjectBalloon* balloon) {
        return CommonUtil::getChildByName<engine::Sprite>(balloon, "icon");
    }

    static std::string running(ObjectBalloon* balloon) {
        // The name can be null, from which a std::string must not be built; an empty string stands
        // for it in the comparisons.
        const char* name = balloon->getAniMgr()->getRunningSequenceName();
        return name ? name : "";
    }
};

TEST_F(ObjectBalloonTest, EachOwnersLayoutGivesItsBalloonClassAndAWrongRootGivesNone) {
    // A balloon class of its own: the friend's gift box.
    ToyGiftBox* gift = ObjectBalloon::createByCCB<ToyGiftBox>("ToyGiftNotice", "social_gift_object_reward.ccbi");
    ASSERT_NE(gift, nullptr);
    EXPECT_NE(gift->getAniMgr(), nullptr);
    EXPECT_NE(iconOf(gift), nullptr);
    for (const auto& [loader, file] : {std::pair{"ToyFactoryBalloon", "toy_factory_object_reward.ccbi"},
                                       std::pair{"ToyLabIcon", "toy_lab_object_reward.ccbi"}}) {
        SCOPED_TRACE(file);
        ObjectBalloon* balloon = ObjectBalloon::createByCCB<ObjectBalloon>(loader, file);
        ASSERT_NE(balloon, nullptr);
        EXPECT_NE(balloon->getAniMgr(), nullptr);
    }

    // The file's root class is not the one registered: its root is a plain layer.
    EXPECT_EQ(ObjectBalloon::createByCCB<ObjectBalloon>("ToyGiftNotice", "resident_reward.ccbi"), nullptr);
    // The engine's assertion ends up in the log and does not stop the run, so a caller has to
    // expect null from a layout that does not fit.
    EXPECT_TRUE(engineLogContains("Assert failed: Failed to create ObjectBalloon."));
}

TEST_F(ObjectBalloonTest, TheCoinAndExperienceIconsAreFramesByNameAlsoAfterAPurgeOfUnusedFrames) {
    for (const char* frame : {"common_icon_coin.png", "common_icon_exp.png"}) {
        SCOPED_TRACE(frame);
        ObjectBalloon* balloon = residentReward();
        ASSERT_NE(balloon, nullptr);
        balloon->playByImageName(frame);
        ASSERT_NE(iconOf(balloon)->getTexture(), nullptr);
        EXPECT_TRUE(iconOf(balloon)->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)));
        EXPECT_TRUE(balloon->isShown());
        // What an opening screen does to the frame cache.
        step();
        // Run at the end of the coin round, this purge comes before the experience round looks up
        // its frame. The coin balloon is still in the scene at that point.
        engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    }
    EXPECT_FALSE(engineLogContains("not found"));
}

TEST_F(ObjectBalloonTest, PlayingARunningSequenceAgainDoesNotRestartIt) {
    ObjectBalloon* balloon = residentReward();
    ASSERT_NE(balloon, nullptr);
    EXPECT_FALSE(balloon->isShown());
    balloon->playAni("open");
    // The second playAni() has to meet "open" while it still runs, and 0.2 s is inside its 0.3 s.
    // With the 0.15 s below, 0.35 s have passed since the first start and "open" is complete. Had
    // the second call restarted it, only 0.15 s would have played and "open" would still be
    // running.
    stepSeconds(0.2);
    balloon->playAni("open");
    EXPECT_TRUE(balloon->isShown());
    // "open" lasts 0.3 s from its first start, then the balloon stands open.
    stepSeconds(0.15);
    EXPECT_EQ(balloon->getAniMgr()->getLastCompletedSequenceName(), "open");
    EXPECT_EQ(running(balloon), "normal");

    // An open balloon only changes its icon.
    nodefixtures::addPng("toy_bear_icon.png", 8, 8);
    // play() takes the bare name and finds the picture added as toy_bear_icon.png. Its width of 8
    // pixels, checked below, shows that this picture reached the icon.
    balloon->play("toy_bear");
    EXPECT_EQ(running(balloon), "normal");
    ASSERT_NE(iconOf(balloon)->getTexture(), nullptr);
    EXPECT_EQ(iconOf(balloon)->getTexture()->getPixelsWide(), 8);
}

TEST_F(ObjectBalloonTest, WithoutAManagerPlayOnlyLogsAndPlayAniStillMarksShown) {
    ObjectBalloon* bare = ObjectBalloon::create();
    bare->play("toy_bear");
    EXPECT_TRUE(engineLogContains("Animation manager is not loaded."));
    EXPECT_FALSE(bare->isShown());
    // playAni() sets the shown state even when no sequence can run, so isShown() alone does not
    // prove that an animation is playing.
    bare->playAni("open");
    EXPECT_TRUE(bare->isShown());
}

TEST_F(ObjectBalloonTest, SelectedOnlyOnTheDrawnIconOfAVisibleBalloon) {
    ObjectBalloon* balloon = residentReward();
    ASSERT_NE(balloon, nullptr);
    balloon->setPosition(Vec2(200.f, 150.f));
    engine::Sprite* icon = iconOf(balloon);
    icon->setScale(2.f);
    const Vec2 centre = NodeUtil::worldPositionOf(icon);
    // The full content width is half the drawn width. For an icon 20 points wide, the drawing
    // reaches 20 points to each side of the centre: the offset of 18 hits and the offset of 30
    // misses.
    const float halfWidth = icon->getContentSize().width;  // drawn at scale 2
    const struct {
        const char* name;
        Vec2 point;
        bool visible;
        bool selected;
    } cases[] = {
        {"centre", centre, true, true},
        {"near the drawn edge", centre + Vec2(halfWidth * 0.9f, 0.f), true, true},
        // inside a box of the scaled size laid from the icon's origin, outside what is drawn
        {"past the drawn edge", centre + Vec2(halfWidth * 1.5f, 0.f), true, false},
        {"centre of a hidden balloon", centre, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row, so the hidden case differs from the first one in visibility alone.
        balloon->setVisible(c.visible);
        EXPECT_EQ(balloon->isSelected(c.point), c.selected);
    }
}

}  // namespace
