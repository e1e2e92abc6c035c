/*
 * Checks the screen lock from outside: that it keeps touches from the layers under it, that its
 * layout fills the board and the backdrop, and that a layout with another root class gives null.
 * The layout tests register their own file before createByCCB, because that call is what reads it.
 */
#include "UI/ScreenLockCutton.h"

#include "UI/LayersAndTags.h"
#include "UI/UILayerMgr.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

class ScreenLockCuttonTest : public UILayerFixture {};

// A layer under the lock that counts the touches it is offered.
class CountingLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CountingLayer)
    bool init() override {
        if (!engine::Layer::init()) return false;
        // One-by-one dispatch offers each finger to onTouchBegan separately, which is the call
        // counted here.
        setTouchMode(engine::Touch::DispatchMode::ONE_BY_ONE);
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

TEST_F(ScreenLockCuttonTest, UntouchableLockSwallowsEveryTapAndStays) {
    auto* below = CountingLayer::create();
    scene()->addChild(below, 0);
    ScreenLockCutton* lock = ScreenLockCutton::createByCCB();
    ASSERT_NE(lock, nullptr);
    scene()->addChild(lock, ZLayer::kScreenLockUnderTutorial, StageTag::kScreenLock);
    // Untouchable here does not mean that taps pass through: the lock still takes them, and it
    // does not close.
    lock->setTouchable(false);
    lock->setVisible(true);
    for (int tap = 0; tap < 3; ++tap) {
        testkit::tapAt({50.f + 100.f * tap, 100.f});
        step();
    }
    EXPECT_EQ(below->began, 0);
    EXPECT_EQ(scene()->getChildByTag(StageTag::kScreenLock), lock);
    lock->removeFromParent();
    // The same tap now reaches the lower layer, which proves that the zero above came from the
    // lock and not from a layer that could not be touched.
    testkit::tapAt({50.f, 100.f});
    EXPECT_EQ(below->began, 1);
}

TEST_F(ScreenLockCuttonTest, BindsTheBackdropAndThePopupNames) {
    testkit::addLayoutFile(ScreenLockCutton::kLayoutFile,
                           popupLayout("ScreenLockCutton", R"(, {"kind": "Sprite", "member": "bg", "texture": "dummy.png"})"));
    ScreenLockCutton* lock = ScreenLockCutton::createByCCB();
    ASSERT_NE(lock, nullptr);
    EXPECT_NE(lock->getBoard(), nullptr);
    ASSERT_NE(lock->getBackdrop(), nullptr);
    EXPECT_FLOAT_EQ(lock->getBackdrop()->getScaleX(), 284.f);
}

TEST_F(ScreenLockCuttonTest, ForeignLayoutIsAFailedCheck) {
    // The root is a plain Layer, so creation fails with a logged check instead of returning a
    // lock.
    testkit::addLayoutFile(ScreenLockCutton::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(ScreenLockCutton::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: ScreenLockCutton loading failed."));
}

}  // namespace
