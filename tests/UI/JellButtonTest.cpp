/*
 * Checks the springy menu button: its scale while pressed and released, when its callback runs,
 * its repeat mode, and what it reads from a layout. Most tests load a button through the fixture,
 * inject touches at its centre and step frames by hand, counting calls in a local variable. A
 * press squashes the button; a release starts a bounce and puts off the callback to the next
 * frame, so a test has to step at least once before it can expect a call. The remaining tests
 * cover the images, the press sound and the loader's handling of missing data.
 */
#include "UI/JellButton.h"

#include <string>
#include <vector>

#include "Frame/FileMgr.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/WeakNodePtr.h"
#include "engine/menu/Menu.h"
#include "tests/UI/WidgetFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

const Vec2 kCentre(284.f, 160.f);

// Scales seen after each stretch of time, from the press (or the release) on.
struct Checkpoint {
    double seconds;  // stepped as one frame, times the button's speed
    float scale;
};

class JellButtonTest : public WidgetFixture {
protected:
    // Checkpoints build on each other: each time is counted from the one before it, not from the
    // press. The times are multiplied by speed because a larger value stretches the animation. At
    // speed 2 the 0.033 s step becomes 0.066 s and must still reach 0.95.
    void expectScales(JellButton* button, const std::vector<Checkpoint>& checkpoints, float speed) {
        for (const Checkpoint& checkpoint : checkpoints) {
            // One single frame covers the whole stretch, so the scale is read exactly at the
            // checkpoint and not at the nearest sixtieth of a second.
            step(1, static_cast<float>(checkpoint.seconds * speed));
            EXPECT_NEAR(button->getScale(), checkpoint.scale, 1e-3) << "after " << checkpoint.seconds << " s";
        }
    }
};

TEST_F(JellButtonTest, PressSquashesAndReleaseBouncesThenCallsBackOnceAFrameLater) {
    for (float speed : {1.f, 2.f}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        int calls = 0;
        JellButton* button = addButton("Menu", calls);
        ASSERT_NE(button, nullptr);
        button->setSpeed(speed);

        testkit::touchDown(0, kCentre);
        // The squash takes 0.066 s in all. The 0.5 s after it shows that the button stays at 0.9
        // for as long as it is held.
        expectScales(button, {{0.033, 0.95f}, {0.033, 0.9f}, {0.5, 0.9f}}, speed);
        EXPECT_EQ(calls, 0);

        testkit::touchUp(0);
        EXPECT_EQ(calls, 0);
        // 0.9 at once, then 1.0, 1.1, 0.9 and back to 1.0 after 0.396 s (times the speed).
        expectScales(button, {{0.0, 0.9f}, {0.066, 1.0f}, {0.066, 1.1f}, {0.132, 0.9f}, {0.132, 1.0f}}, speed);
        EXPECT_EQ(calls, 1);
        // Half a second more, to show that the end of the bounce does not call back a second time.
        step(30);
        EXPECT_EQ(calls, 1);
        // The next round puts its button at the same point, so the old one must be gone or it
        // could take the touch.
        scene()->removeAllChildren();
    }
}

TEST_F(JellButtonTest, CallbackRunsInTheFirstFrameAfterTheRelease) {
    int calls = 0;
    JellButton* button = addButton("Menu", calls);
    ASSERT_NE(button, nullptr);
    testkit::tapAt(kCentre);
    // The tap has already ended here, yet the callback waits for the next frame.
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(JellButtonTest, AutoButtonRepeatsEveryTenthOfASecondWhileHeld) {
    int calls = 0;
    JellButton* button = addButton("Menu", calls, kCentre, R"([{"name": "auto_btn", "type": "int", "value": 1}])");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isAutoBtn());
    testkit::touchDown(0, kCentre);
    // Calls fall due at 0.1, 0.2 and 0.3 s. Stopping halfway to the fourth keeps rounding of frame
    // times from changing the count.
    step(21);  // 0.35 s
    EXPECT_EQ(calls, 3);
    testkit::touchUp(0);
    step(30);
    // The release adds one call of its own to the three. Had the repeat gone on, the 30 frames
    // (0.5 s) would have added about five more.
    EXPECT_EQ(calls, 4);
}

TEST_F(JellButtonTest, LeavingTheButtonBouncesItWithoutCallingBack) {
    int calls = 0;
    JellButton* button = addButton("Menu", calls);
    ASSERT_NE(button, nullptr);
    testkit::touchDown(0, kCentre);
    step(5);
    testkit::touchMove(0, kCentre + Vec2(0.f, 40.f));
    // Checked before the finger is lifted: the bounce starts when the touch leaves the button, not
    // at the release.
    EXPECT_GT(button->getNumberOfRunningActions(), 0u);  // the bounce
    testkit::touchUp(0);
    step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(button->getScale(), 1.f, 1e-3);
}

TEST_F(JellButtonTest, ButtonDisabledWhileHeldNeitherBouncesNorCallsBack) {
    int calls = 0;
    JellButton* button = addButton("Menu", calls);
    ASSERT_NE(button, nullptr);
    testkit::touchDown(0, kCentre);
    step(10);
    // Disabled after the squash has finished, so the button is at rest at 0.9 when the touch ends.
    // The checks below expect it to stay at that scale with no action running.
    button->setEnabled(false);
    testkit::touchUp(0);
    step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(button->getScale(), 0.9f, 1e-3);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
}

TEST_F(JellButtonTest, NewPressCancelsAnActivationNotYetRun) {
    int calls = 0;
    JellButton* button = addButton("Menu", calls);
    ASSERT_NE(button, nullptr);
    testkit::tapAt(kCentre);
    testkit::touchDown(0, kCentre);  // before the frame that would have called back
    step(10);
    EXPECT_EQ(calls, 0);
    // The cancelled tap does not come back: of the two releases only this one leads to a call.
    testkit::touchUp(0);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(JellButtonTest, CallbackThatRemovesItsOwnScreenLeavesNothingBehind) {
    int calls = 0;
    engine::Node* screen = engine::Node::create();
    scene()->addChild(screen);
    JellButton* button = addButton("Menu", calls, kCentre, "[]", screen);
    ASSERT_NE(button, nullptr);
    const engine::WeakNodePtr watched(button);
    // The screen is captured as a raw pointer. A counted reference would close a ring from screen
    // to button to callback and back, and the button would then outlive its removal.
    button->setCallback([&calls, screen](engine::Ref*) {
        ++calls;
        screen->removeFromParent();
    });
    step();  // only the tree holds the screen now
    testkit::tapAt(kCentre);
    step(30);
    EXPECT_EQ(calls, 1);
    // A null here means that neither the bounce nor the put-off activation still holds the button
    // after its screen has gone.
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(JellButtonTest, LayoutPropertiesSetTheFeel) {
    int calls = 0;
    // auto_btn is given as a bool here and as an int in the repeat test; the loader has to accept
    // both.
    JellButton* button = addButton("Menu", calls, kCentre, R"([
        {"name": "min_scale", "type": "float", "value": 0.8}, {"name": "max_scale", "type": "float", "value": 1.25},
        {"name": "speed", "type": "float", "value": 1.5}, {"name": "elastic_cnt", "type": "int", "value": 3},
        {"name": "auto_btn", "type": "bool", "value": true}])");
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->getMinScale(), 0.8f);
    EXPECT_FLOAT_EQ(button->getMaxScale(), 1.25f);
    EXPECT_FLOAT_EQ(button->getSpeed(), 1.5f);
    EXPECT_EQ(button->getElasticCnt(), 3);
    EXPECT_TRUE(button->isAutoBtn());
}

TEST_F(JellButtonTest, LoadedButtonRestsAtItsLayoutScaleWithItsImageCentred) {
    int calls = 0;
    testkit::addLayoutFile("scaled_button.ccbi", R"({"layout": 1, "root": {"kind": "Menu", "children": [
        {"kind": "MenuItemImage", "class": "JellButton", "name": "button", "normal": "widget_button.png",
         "disabled": "widget_button.png", "scale": 1.5, "position": [284, 160]}]}})");
    engine::Node* menu = testkit::readLayout("scaled_button.ccbi", CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary());
    ASSERT_NE(menu, nullptr);
    auto* button = dynamic_cast<JellButton*>(menu->getChildByName("button"));
    ASSERT_NE(button, nullptr);
    button->setCallback([&calls](engine::Ref*) { ++calls; });
    // The layout's scale becomes the base scale, the one the button rests at, in place of 1.
    EXPECT_FLOAT_EQ(button->getBaseScale(), 1.5f);
    for (engine::Node* image : {button->getNormalImage(), button->getDisabledImage()}) {
        EXPECT_EQ(image->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
        // 40 x 20 pixels make 20 x 10 points, and half of that is (10, 5). With the anchor in the
        // middle as well, the image is centred in the button.
        EXPECT_EQ(image->getPosition(), Vec2(10.f, 5.f));  // 40 x 20 pixels at content scale 2
    }
    // setScale changes the current scale and not the base, so revertScale finds its way back to
    // 1.5.
    button->setScale(0.5f);
    button->revertScale();
    EXPECT_FLOAT_EQ(button->getScale(), 1.5f);
}

TEST_F(JellButtonTest, ButtonWithoutNormalImageIsReportedAndStillWorks) {
    testkit::addLayoutFile("bare_button.ccbi", R"({"layout": 1, "root": {"kind": "Menu", "children": [
        {"kind": "MenuItemImage", "class": "JellButton", "name": "button"}]}})");
    engine::Node* menu = testkit::readLayout("bare_button.ccbi", CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary());
    ASSERT_NE(menu, nullptr);
    // The missing image is reported in the log, but loading goes on and the menu still gets its
    // button.
    EXPECT_NE(dynamic_cast<JellButton*>(menu->getChildByName("button")), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: JellButton's normal image should exist."));
}

TEST_F(JellButtonTest, PressPlaysTheLayoutSoundOnlyWhenItCanBeFound) {
    struct Case {
        const char* name;
        const char* property;  // the "sound" property, or none
        bool inWritableFolder;
        bool inContent;
        const char* played;
    };
    // The named sound is used if it exists in the writable folder or in the packaged content;
    // otherwise the button falls back to ui_button.mp3. The first two cases reach that fallback in
    // different ways: no property at all, and a property naming a file that is in neither place.
    const std::vector<Case> cases = {
        {"no sound named", nullptr, false, false, "ui_button.mp3"},
        {"a file found nowhere", "btn_gacha.mp3", false, false, "ui_button.mp3"},
        {"a downloaded file", "btn_gacha.mp3", true, false, "btn_gacha.mp3"},
        {"a packaged file", "btn_gacha.mp3", false, true, "btn_gacha.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // Both places are emptied first, because a file left by an earlier case would make a later
        // lookup succeed. The "downloaded" case, for example, would leave its file for the
        // "packaged" one.
        files->removeOverlayFile("btn_gacha.mp3");
        FileMgr::removeFile("btn_gacha.mp3");
        if (c.inWritableFolder) FileMgr::saveFile("", "btn_gacha.mp3", "ID3", 3);
        if (c.inContent) files->addOverlayFile("btn_gacha.mp3", std::string("ID3"));
        const std::string custom =
            c.property ? std::string(R"([{"name": "sound", "type": "string", "value": ")") + c.property + "\"}]" : "[]";
        int calls = 0;
        JellButton* button = addButton("Menu", calls, kCentre, custom);
        ASSERT_NE(button, nullptr);
        // This is the sound that will play, not the property as written: the second case names
        // btn_gacha.mp3 and gets ui_button.mp3.
        EXPECT_EQ(button->getSoundName(), c.played);
        // Counted as a difference, since the first two cases play the same file and the plays add
        // up.
        const int before = effectsPlayed(c.played);
        testkit::tapAt(kCentre);
        // No frame is stepped after the tap, so the sound comes with the touch itself and does not
        // wait for the callback.
        EXPECT_EQ(effectsPlayed(c.played), before + 1);
        scene()->removeAllChildren();
    }
}

TEST_F(JellButtonTest, PropertyWithoutANameIsReportedAndIgnored) {
    JellButtonLoader* loader = JellButtonLoader::loader();
    JellButton* button = JellButton::create();
    // The null in the property name's place is what is tested. The value 0.5 must reach no
    // setting, so the minimum scale keeps its default of 0.9.
    loader->onHandlePropTypeFloat(button, nullptr, nullptr, 0.5f, nullptr);
    loader->onHandlePropTypeString(button, nullptr, nullptr, "x.mp3", nullptr);
    EXPECT_FLOAT_EQ(button->getMinScale(), 0.9f);
    // A button made directly has no sound name; the fallback to ui_button.mp3 is seen on buttons
    // loaded from a layout.
    EXPECT_EQ(button->getSoundName(), "");
    EXPECT_TRUE(engineLogContains("Assert failed: pPropertyName is NULL."));
}

TEST_F(JellButtonTest, ButtonFromOneImageCallsItsTargetsHandler) {
    // Derives from engine::Ref because a menu selector is a member function called on a Ref
    // target.
    struct Target : engine::Ref {
        void onPress(engine::Ref* sender) { pressed = sender; }
        engine::Ref* pressed = nullptr;
    };
    Target target;
    // One picture has to fill all three images: normal, selected and disabled.
    JellButton* button = JellButton::create(kButtonPicture, &target, menu_selector(Target::onPress));
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->getNormalImage(), nullptr);
    EXPECT_NE(button->getSelectedImage(), nullptr);
    EXPECT_NE(button->getDisabledImage(), nullptr);
    engine::Menu* menu = engine::Menu::createWithItem(button);
    // With the menu at the origin, the button's position is also its place on the screen, where
    // the tap lands.
    menu->setPosition(Vec2::ZERO);
    button->setPosition(kCentre);
    scene()->addChild(menu);
    testkit::tapAt(kCentre);
    step();
    EXPECT_EQ(target.pressed, button);
}

}  // namespace
