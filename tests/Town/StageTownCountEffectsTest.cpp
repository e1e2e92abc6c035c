#include <gtest/gtest.h>

#include <string>

#include "Data/CurrencyType.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "engine/core/Layer.h"
#include "engine/label/Label.h"
#include "tests/Town/MapObjectFixtures.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/LayoutFiles.h"

namespace {

// A price layout whose root holds the parts itself (two children), with a digit 10 points wide.
constexpr const char* kPriceWithDigit = R"({"layout": 1, "root": {"kind": "Layer", "children": [
    {"kind": "Sprite", "tag": 1, "texture": "dummy.png", "children": [
        {"kind": "Label", "tag": 2, "systemFont": "Helvetica", "fontSize": 10, "text": ""},
        {"kind": "Node", "tag": 3, "size": [10, 12]}]},
    {"kind": "Node"}]},
  "timelines": [{"name": "show", "duration": 0.5, "keys": []}], "autoPlay": "show"})";

class StageTownCountEffectsTest : public town_test::StageFixture {
protected:
    // The label under tag 2 of the icon under tag 1, searched like the stage does.
    static engine::Label* countText(engine::Node* layer) {
        engine::Node* root = layer->getChildrenCount() == 1 ? layer->getChildren().at(0) : layer;
        engine::Node* icon = root->getChildByTag(1);
        return icon ? dynamic_cast<engine::Label*>(icon->getChildByTag(2)) : nullptr;
    }
};

TEST_F(StageTownCountEffectsTest, PricePopUpWritesTheSignedCountAndShiftsByItsDigits) {
    testkit::addLayoutFile("out_icon.ccbi", kPriceWithDigit);
    struct Case {
        long amount;
        const char* text;
        float shift;
    };
    for (const Case& c : {Case{-1500, "-1,500", 10.f}, Case{250, "+250", 30.f}, Case{0, "0", 10.f}}) {
        SCOPED_TRACE(c.amount);
        StageTown* stage = townStage(false);
        const std::size_t before = stage->getChildrenCount();
        stage->showInput(engine::Vec2(100, 50), CURRENCY_COIN, c.amount, 0.f);
        ASSERT_EQ(stage->getChildrenCount(), before + 1);
        engine::Node* container = stage->getChildren().back();
        ASSERT_EQ(container->getChildrenCount(), 1u);
        engine::Label* text = countText(container->getChildren().at(0));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.text);
        EXPECT_FLOAT_EQ(container->getPosition().x, 100.f - c.shift);
        EXPECT_FLOAT_EQ(container->getPosition().y, 50.f);
        EXPECT_EQ(engineLogContains("showInput count is 0."), c.amount == 0);
        stepSeconds(1.0);
        EXPECT_EQ(stage->getChildrenCount(), before) << "removed when its timeline completes";
        stage->removeFromParent();
    }
}

TEST_F(StageTownCountEffectsTest, DelayedPricePopUpComesLaterAndMissingPartsShowNothing) {
    StageTown* stage = townStage(false);
    const std::size_t before = stage->getChildrenCount();
    stage->showInput(engine::Vec2(10, 10), CURRENCY_GEM, -5, 0.5f);
    EXPECT_EQ(stage->getChildrenCount(), before) << "nothing at once";
    stepSeconds(0.6);
    engine::Label* text = countText(stage->getChildren().back()->getChildren().at(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "-5");
    stepSeconds(1.1);
    EXPECT_EQ(stage->getChildrenCount(), before) << "the content layout's own timeline removes it";

    testkit::addLayoutFile("out_icon.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}, "timelines": []})");
    const std::size_t shown = stage->getChildrenCount();
    stage->showInput(engine::Vec2(10, 10), CURRENCY_GEM, -5, 0.f);
    EXPECT_EQ(stage->getChildrenCount(), shown);
    EXPECT_TRUE(engineLogContains("icon is NULL in showInput."));
}

TEST_F(StageTownCountEffectsTest, UpIconsShowTheirCountAndGoAfterTheirTimeline) {
    StageTown* stage = townStage(false);
    const std::size_t before = stage->getChildrenCount();
    stage->showUpIcon(engine::Vec2(40, 60), "CURRENCY", CURRENCY_CANDY, 1200);
    ASSERT_EQ(stage->getChildrenCount(), before + 1);
    engine::Node* layer = stage->getChildren().back();
    ASSERT_NE(countText(layer), nullptr);
    EXPECT_EQ(countText(layer)->getString(), "+1,200");
    EXPECT_EQ(layer->getPosition(), engine::Vec2(40, 60));

    auto* object = mapobject_test::TestObject::create();
    ASSERT_NE(object, nullptr);
    stage->addChild(object);
    stage->showUpIconAddMapObject(object, "CURRENCY", CURRENCY_COIN, 7);
    stage->showUpIconAddMapObject(nullptr, "CURRENCY", CURRENCY_COIN, 7);
    engine::Node* onObject = object->getUiPosNode() ? object->getUiPosNode()->getChildren().back()
                                                    : object->getChildren().back();
    ASSERT_NE(countText(onObject), nullptr);
    EXPECT_EQ(countText(onObject)->getString(), "+7");
    EXPECT_FLOAT_EQ(countText(onObject)->getScale(), 1.5f);
    if (!object->getUiPosNode()) {
        EXPECT_EQ(onObject->getPosition(), engine::Vec2(0, 80));
    }
    stepSeconds(1.2);
    EXPECT_EQ(stage->getChildrenCount(), before + 1) << "only the object is left";
}

TEST_F(StageTownCountEffectsTest, FullScreenEffectStaysWithoutAnimationManagerAndFailsLoudlyWithoutFile) {
    testkit::addLayoutFile("still_effect.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}})");
    StageTown* stage = townStage(false);
    stage->showFullScreenEffect("still_effect.ccbi", "default", engine::Vec2(0, 0));
    stepSeconds(2.0);
    engine::Node* still = stage->getChildByTag(StageTag::kFullScreenEffect);
    ASSERT_NE(still, nullptr);
    still->removeFromParent();

    stage->showFullScreenEffect("map_expand_effect_full.ccbi", "default", engine::Vec2(0, 0));
    ASSERT_NE(stage->getChildByTag(StageTag::kFullScreenEffect), nullptr);
    stepSeconds(1.5);
    EXPECT_EQ(stage->getChildByTag(StageTag::kFullScreenEffect), nullptr);

    stage->showFullScreenEffect("no_such_effect.ccbi", "default", engine::Vec2(0, 0));
    EXPECT_TRUE(engineLogContains("showFullScreenEffect load failed."));
    EXPECT_EQ(stage->getChildByTag(StageTag::kFullScreenEffect), nullptr);
}

}  // namespace
