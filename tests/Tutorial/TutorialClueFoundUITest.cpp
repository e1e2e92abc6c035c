/*
 * Checks the popup that shows a found clue. The tests build it from its layout file, give it an
 * event record and call show(), then look up the layout's nodes by name and read what they hold.
 * Clicks arrive at a counting sequence registered in SetUp, so a tap is judged by how often the
 * tutorial heard it and not by the popup's own state. Time moves by the fixture's frame steps,
 * which lets a test stop just before or just after the opening pause.
 */
#include "Tutorial/TutorialClueFoundUI.h"

#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/Tutorial/TutorialScreenFixture.h"
#include "tests/engine/SpriteFixtures.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace tutorial_test {
namespace {

class TutorialClueFoundUITest : public TutorialScreenFixture {
protected:
    void SetUp() override {
        TutorialScreenFixture::SetUp();
        sequence = registerSequence();
        record.name = "Old key";
        record.display_icon = kCluePicture;
        // The record's picture path has to lead to a loadable file, or the popup would keep the
        // layout's own picture and the picture check would fail.
        spritefixtures::addPngFile(kCluePicture, 8, 8);
    }
    // The popup as the overlay opens it.
    TutorialClueFoundUI* open() {
        TutorialClueFoundUI* popup = TutorialClueFoundUI::createByCCB();
        if (!popup) return nullptr;
        popup->setEventData(&record);
        popup->show();
        scene()->addChild(popup, 258);
        return popup;
    }
    static engine::Node* member(engine::Node* popup, const char* name) {
        return CommonUtil::findNodeByNameRecursive(popup, name);
    }
    void tapBackground(TutorialClueFoundUI* popup) {
        testkit::tap(member(popup, "btn_bg"));
        step();
    }
    static engine::Texture2D* itemTexture(engine::Node* popup) {
        return dynamic_cast<engine::Sprite*>(member(popup, "item_img"))->getTexture();
    }

    static constexpr const char* kCluePicture = "clue_old_key.png";
    CountingSeq* sequence = nullptr;
    sStoryEventProgress record;
};

TEST_F(TutorialClueFoundUITest, ShowsTheCluesNameAndPictureWithItsTimelineAndSound) {
    TutorialClueFoundUI* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(member(popup, "clue_name"))->getString(), "Old key");
    ASSERT_NE(itemTexture(popup), nullptr);
    EXPECT_EQ(itemTexture(popup), engine::Director::getInstance()->getTextureCache()->addImage(kCluePicture));
    EXPECT_STREQ(popup->getAnimationManager()->getRunningSequenceName(), TutorialClueFoundUI::kOpenTimeline);
    EXPECT_EQ(soundsPlayed(TutorialClueFoundUI::kSound), 1);
    for (const char* name : {"bg", "btn_bg"}) {
        SCOPED_TRACE(name);
        engine::Node* node = member(popup, name);
        // Content size times scale gives the size on screen, so a small stretched picture passes
        // as well as one drawn at 568 x 320.
        EXPECT_FLOAT_EQ(node->getContentSize().width * node->getScaleX(), 568.f);
        EXPECT_FLOAT_EQ(node->getContentSize().height * node->getScaleY(), 320.f);
    }
}

TEST_F(TutorialClueFoundUITest, TapsDuringThePauseDoNothingAndTwoQuickTapsAfterItClickOnce) {
    TutorialClueFoundUI* popup = open();
    ASSERT_NE(popup, nullptr);
    // The pause ends between the two checks: the first tap comes after 1.9 s, and one frame plus
    // 0.2 s later the popup takes touches.
    stepSeconds(1.9);
    tapBackground(popup);
    EXPECT_EQ(sequence->clicks, 0);
    stepSeconds(0.2);
    ASSERT_TRUE(popup->isTouchEnabled());
    // the tutorial closes the popup when it hears the click, as the overlay does
    sequence->onClick = [popup] { popup->removeFromParent(); };
    // No frame runs between these taps, so the second arrives before the first has been delivered
    // as a click.
    testkit::tap(member(popup, "btn_bg"));
    testkit::tap(member(popup, "btn_bg"));
    EXPECT_EQ(sequence->clicks, 0);
    step(2);
    EXPECT_EQ(sequence->clicks, 1);
}

TEST_F(TutorialClueFoundUITest, AnEmptyOrMissingPictureKeepsTheLayoutsOwn) {
    // This popup gets no event data, so its texture is the one from the layout; the comparison
    // below is by pointer.
    const engine::Texture2D* layoutPicture = itemTexture(TutorialClueFoundUI::createByCCB());
    for (const char* picture : {"", "clue_missing.png"}) {
        SCOPED_TRACE(picture);
        record.display_icon = picture;
        TutorialClueFoundUI* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(itemTexture(popup), layoutPicture);
        popup->removeFromParent();
    }
}

TEST_F(TutorialClueFoundUITest, ANullStepKeepsWhatTheLastStepGave) {
    TutorialClueFoundUI* popup = TutorialClueFoundUI::createByCCB();
    ASSERT_NE(popup, nullptr);
    popup->setEventData(&record);
    popup->setEventData(nullptr);
    popup->show();
    EXPECT_EQ(dynamic_cast<engine::Label*>(member(popup, "clue_name"))->getString(), "Old key");
}

TEST_F(TutorialClueFoundUITest, ALayoutOfAnotherClassGivesNoPopup) {
    // Replaces the popup's layout with one whose root names no class, so the root that loads is
    // not a TutorialClueFoundUI.
    testkit::addLayoutFile(TutorialClueFoundUI::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(TutorialClueFoundUI::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Failed to load TutorialClueFoundUI ui."));
}

}  // namespace
}  // namespace tutorial_test
