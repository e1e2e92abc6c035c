/*
 * Checks how an overlay that swallows touches passes them to the town stage, and what happens when
 * it cannot. An open popup is placed below the overlay as a detector: a tap off its board closes
 * it, so the modal stack shows whether the touch got past the overlay. The last test leaves
 * dispatching aside and asks the overlay directly which points count as touched.
 */
#include "UI/UILayerModaless.h"

#include "engine/events/Touch.h"
#include "engine/sprites/Scale9Sprite.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "Town/TownMapLayer.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

class SwallowingOverlay : public UILayerModaless {
public:
    ENGINE_CREATE_FUNC(SwallowingOverlay)

protected:
    // Set in the constructor, so the overlay already swallows when it enters the scene.
    SwallowingOverlay() { setSwallow(true); }
};

// A building that counts the touches the stage routes to it.
class CountingObject : public MapObject {
public:
    // The new object is autoreleased, so the caller has to give it an owner before the pool is
    // next drained.
    static CountingObject* create() {
        auto* object = new CountingObject();
        object->init();
        object->autorelease();
        object->setContentSize(engine::Size(568.f, 320.f));
        return object;
    }
    int began = 0;
    int ended = 0;
    // Counts and accepts in one expression: the incremented count is above zero, so the answer is
    // true.
    bool quonTouchBegan(engine::Touch*) override { return ++began > 0; }
    bool quonTouchEnded(engine::Touch*) override { return ++ended > 0; }
    void onTouched(engine::Touch*) override {}
    // It covers the whole screen.
    bool isSelected(const engine::Vec2&) override { return true; }
};

const Vec2 kOffBoard(40.f, 40.f);

class UILayerModalessTest : public UILayerFixture {
protected:
    // An open popup below the overlay, which closes when a background tap reaches it.
    ProbePopup* addPopupBelow() {
        ProbePopup* popup = addPopup("below.ccbi");
        popup->open();
        return popup;
    }
    SwallowingOverlay* addOverlay() {
        SwallowingOverlay* overlay = SwallowingOverlay::create();
        scene()->addChild(overlay);
        overlay->open();
        return overlay;
    }
};

// The town stage starts the server client's worker thread.
TEST_F(UILayerModalessTest, SwallowingOverlayHandsTouchesToTheStageBeforeEveryListenerThread) {
    TutorialMgr::instance()->setOpeningCompleted(true);
    StageTown* stage = StageTown::create();
    stage->initTownMap();
    scene()->addChild(stage);
    CountingObject* building = CountingObject::create();
    stage->getTownMapLayer()->addObject(building);
    addPopupBelow();
    addOverlay();

    testkit::tapAt(kOffBoard);
    step();
    EXPECT_EQ(building->began, 1);
    EXPECT_EQ(building->ended, 1);
    // The popup is still on the stack, so the tap went to the building and did not reach the popup
    // as well.
    EXPECT_EQ(UILayerMgr::instance()->getUiLayerModals().size(), 1u);
}

TEST_F(UILayerModalessTest, OverlayThatCannotHandOnRefusesTheTouch) {
    // Neither row has a town stage in the scene; the second also hides the overlay. In both, the
    // overlay must let the touch go on to the popup, which then closes.
    const struct {
        const char* name;
        bool visible;
        bool swallow;
    } cases[] = {{"no town stage", true, true}, {"hidden", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        addPopupBelow();
        SwallowingOverlay* overlay = addOverlay();
        overlay->setVisible(c.visible);
        testkit::tapAt(kOffBoard);
        step();
        EXPECT_TRUE(UILayerMgr::instance()->getUiLayerModals().empty());
        // Clears the overlay away so that the next row starts with its own.
        overlay->removeFromParent();
    }
}

TEST_F(UILayerModalessTest, NonSwallowingOverlayListensToNothing) {
    // Swallowing is off unless it is asked for, and then no touch listener is made.
    UILayerModaless* overlay = UILayerModaless::create();
    scene()->addChild(overlay);
    EXPECT_EQ(overlay->getTouchListener(), nullptr);
    SwallowingOverlay* swallowing = addOverlay();
    EXPECT_NE(swallowing->getTouchListener(), nullptr);
    swallowing->removeFromParent();
    // Leaving the scene also switches touch off. The overlay is read at once, with no step in
    // between that could let it be destroyed.
    EXPECT_FALSE(swallowing->isTouchEnabled());
}

TEST_F(UILayerModalessTest, TouchedAnywhereOnTheOverlayOrBelowIt) {
    testkit::addLayoutFile("overlay.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "SwallowingOverlay",
        "size": [100, 50], "children": [
          {"kind": "Scale9Sprite", "position": [300, 200], "size": [40, 20], "visible": false, "scale": 2,
           "anchor": [0, 0]}]}})");
    SwallowingOverlay* overlay = createByCCB<SwallowingOverlay>("SwallowingOverlay", "overlay.ccbi");
    ASSERT_NE(overlay, nullptr);
    scene()->addChild(overlay);
    // The child is 40x20 at scale 2, hence 80x40. It counts although it is not visible.
    EXPECT_FLOAT_EQ(overlay->getContentsRect().size.width, 80.f);
    EXPECT_FLOAT_EQ(overlay->getContentsRect().size.height, 40.f);

    // The overlay covers (0, 0) to (100, 50) and its child (300, 200) to (380, 240). The first
    // three points fall in one of the two boxes; (200, 100) lies between them, and (390, 250) is
    // beyond the child's far corner.
    const struct {
        Vec2 at;
        bool touched;
    } cases[] = {{Vec2(50.f, 25.f), true}, {Vec2(310.f, 210.f), true}, {Vec2(335.f, 215.f), true},
                 {Vec2(200.f, 100.f), false}, {Vec2(390.f, 250.f), false}};
    engine::RefPtr<engine::Touch> touch = engine::Touch::create();
    for (const auto& c : cases) {
        touch->setTouchInfo(0, c.at, c.at);
        EXPECT_EQ(overlay->isTouched(touch.get()), c.touched) << c.at.x << ", " << c.at.y;
    }
}

}  // namespace
