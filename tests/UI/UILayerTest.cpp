/*
 * Checks the base behaviour that screens share: opening, closing, dispatch, texture purging and
 * the animation manager reference. The layers are created in code and added to the scene, except
 * where a layout property is under test. Visibility is the state behind most checks, since a layer
 * starts hidden, open() shows it and close() hides it. Closing also reports to a parent stage,
 * which a recording stage observes.
 */
#include "UI/UILayer.h"

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "Town/StageTown.h"
#include "tests/UI/UILayerFixture.h"

namespace {

class CountingLayer : public UILayer {
public:
    ENGINE_CREATE_FUNC(CountingLayer)
    int refreshed = 0;
    void refresh() override { ++refreshed; }

protected:
    CountingLayer() = default;
};

class UILayerTest : public UILayerFixture {
protected:
    CountingLayer* addLayer() {
        CountingLayer* layer = CountingLayer::create();
        scene()->addChild(layer);
        return layer;
    }
};

TEST_F(UILayerTest, OpensOnceAndRefreshesOnEveryOpen) {
    CountingLayer* layer = addLayer();
    // Being in the scene is not enough: a layer stays hidden and closed until open() is called.
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isOpen());
    EXPECT_FALSE(layer->isDispatchable());

    EXPECT_TRUE(layer->open());
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->isOpen());
    EXPECT_EQ(layer->refreshed, 1);

    // A refused open must not refresh again, so the count stays at 1 until the layer has been
    // closed and reopened.
    EXPECT_FALSE(layer->open());
    EXPECT_EQ(layer->refreshed, 1);

    EXPECT_TRUE(layer->close());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->close());
    EXPECT_TRUE(layer->open());
    EXPECT_EQ(layer->refreshed, 2);
}

TEST_F(UILayerTest, VisibilityAndTheDispatchableFlagDecideDispatch) {
    CountingLayer* layer = addLayer();
    layer->open();
    EXPECT_TRUE(layer->isDispatchable());

    // Hiding a layer directly makes it count as closed, although close() was not called.
    layer->setVisible(false);
    EXPECT_FALSE(layer->isOpen());
    EXPECT_FALSE(layer->isDispatchable());

    layer->setVisible(true);
    // The flag blocks dispatch on its own, while the layer still counts as open.
    layer->setDispatchable(false);
    EXPECT_TRUE(layer->isOpen());
    EXPECT_FALSE(layer->isDispatchable());
}

TEST_F(UILayerTest, OpenPurgesUnusedTexturesUnlessTheyAreKept) {
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    ASSERT_NE(textures, nullptr);
    for (const bool keep : {false, true}) {
        // Loaded again in each round because the first round purges it. The cache is its only
        // user, which makes it a candidate for purging.
        ASSERT_NE(textures->addImage("dummy.png"), nullptr);
        CountingLayer* layer = addLayer();
        layer->setKeepTextures(keep);
        layer->open();
        EXPECT_EQ(textures->getTextureForKey("dummy.png") != nullptr, keep) << "keep " << keep;
    }
}

// The sprite in the scene uses the texture, so the purge on open must pass it over even though
// keeping was not requested.
TEST_F(UILayerTest, OpenKeepsTexturesInUse) {
    engine::Sprite* picture = engine::Sprite::create("dummy.png");
    ASSERT_NE(picture, nullptr);
    scene()->addChild(picture);
    addLayer()->open();
    EXPECT_NE(engine::Director::getInstance()->getTextureCache()->getTextureForKey("dummy.png"), nullptr);
}

TEST_F(UILayerTest, AnimationManagerIsHeldUntilTheLayerGoes) {
    engine::RefPtr<engine::AnimationManager> manager = engine::AnimationManager::create();
    // Drains the pool first, so the baseline holds no pending release that would lower the count
    // later.
    step();
    const unsigned int before = manager->getReferenceCount();
    {
        engine::RefPtr<CountingLayer> layer = CountingLayer::create();
        layer->setAnimationManager(manager.get());
        EXPECT_EQ(manager->getReferenceCount(), before + 1);
        // Drains the layer's own pending release inside the scope, so that the RefPtr is its last
        // owner and the layer is destroyed at the closing brace.
        step();
    }
    step();
    EXPECT_EQ(manager->getReferenceCount(), before);
}

// The class_id property belongs to popups; on a plain layer it changes nothing.
TEST_F(UILayerTest, ClassIdOfAPlainLayerIsIgnored) {
    testkit::addLayoutFile("plain_layer.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "CountingLayer",
        "custom": [{"name": "class_id", "type": "string", "value": "Plain"},
                   {"name": "other", "type": "string", "value": "x"}]}})");
    // The check is that unknown or unused properties do not make the read fail.
    EXPECT_NE(createByCCB<CountingLayer>("CountingLayer", "plain_layer.ccbi"), nullptr);
}

// A stage that records the screens closed on it.
class ClosingStage : public StageTown {
public:
    ENGINE_CREATE_FUNC(ClosingStage)
    std::vector<std::pair<UILayer*, bool>> closed;  // the screen, and whether it was still visible
    // Records visibility at the moment of the call, since the layer is hidden by the time the test
    // looks.
    void onCloseUI(UILayer* layer) override { closed.emplace_back(layer, layer->isVisible()); }
};

TEST_F(UILayerTest, CloseTellsAParentStageBeforeHidingThreaded) {
    ClosingStage* stage = ClosingStage::create();
    scene()->addChild(stage);
    CountingLayer* onStage = CountingLayer::create();
    stage->addChild(onStage);
    CountingLayer* elsewhere = addLayer();
    onStage->open();
    elsewhere->open();

    // Its parent is the scene and not the stage, so the stage must hear nothing of this close.
    EXPECT_TRUE(elsewhere->close());
    EXPECT_TRUE(stage->closed.empty());
    EXPECT_TRUE(onStage->close());
    ASSERT_EQ(stage->closed.size(), 1u);
    EXPECT_EQ(stage->closed[0].first, onStage);
    // Still visible when reported, which proves that the stage is told before the layer is hidden.
    EXPECT_TRUE(stage->closed[0].second);
}

}  // namespace
