#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "tests/Town/TownMapFixture.h"

namespace town_test {
namespace {

// A drawn node that counts its draws.
class DrawCounter : public engine::Node {
public:
    static DrawCounter* create() {
        auto* node = new DrawCounter();
        node->init();
        node->autorelease();
        return node;
    }
    void draw(engine::Renderer*, const engine::Mat4&, uint32_t) override { ++draws; }
    int draws = 0;
};

class MapObjectCullingTest : public TownMapFixture {
protected:
    void SetUp() override {
        TownMapFixture::SetUp();
        useObjectRecords();
        layer = makeMapLayer();
        ASSERT_NE(layer, nullptr);
        object = place(layer, 1, 10, 40, 900);
        ASSERT_NE(object, nullptr);
        counter = DrawCounter::create();
        counter->setContentSize(engine::Size(40.f, 60.f));
        engine::Node* top = object->getChildByName("node_top");
        ASSERT_NE(top, nullptr);
        top->addChild(counter);
    }
    // The object stands with its origin at the world point.
    void standAt(const engine::Vec2& world) { object->setPosition(object->getParent()->convertToNodeSpace(world)); }
    int drawsOfOneFrame() {
        const int before = counter->draws;
        engine::Director::getInstance()->mainLoop(1.f / 60.f);
        return counter->draws - before;
    }

    TownMapLayer* layer = nullptr;
    MapObject* object = nullptr;
    DrawCounter* counter = nullptr;
};

TEST_F(MapObjectCullingTest, AnObjectIsDrawnWhileAnyOfItsDrawnAreaIsOnTheScreen) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    struct Case {
        const char* where;
        engine::Vec2 world;
        int draws;
    };
    const Case cases[] = {
        {"in the middle", {visible.width / 2.f, visible.height / 2.f}, 1},
        {"its drawn area reaching in over the left edge", {-30.f, visible.height / 2.f}, 1},
        {"its drawn area reaching in over the top edge", {visible.width / 2.f, visible.height - 20.f}, 1},
        {"far to the right", {visible.width + 400.f, visible.height / 2.f}, 0},
        {"far below", {visible.width / 2.f, -400.f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        standAt(c.world);
        EXPECT_EQ(drawsOfOneFrame(), c.draws);
    }
}

TEST_F(MapObjectCullingTest, WhatIsAddedLaterCountsAtOnceAndAFlippedObjectKeepsItsArea) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    standAt({visible.width + 400.f, visible.height / 2.f});
    ASSERT_EQ(drawsOfOneFrame(), 0);
    // A balloon over the object, wide enough to reach the screen from there.
    engine::Node* balloon = engine::Node::create();
    balloon->setContentSize(engine::Size(1000.f, 40.f));
    balloon->setPosition(-1000.f, 0.f);
    object->addChild(balloon);
    EXPECT_EQ(drawsOfOneFrame(), 1);
    balloon->removeFromParent();
    EXPECT_EQ(drawsOfOneFrame(), 0);

    // Just beyond the right edge its mirrored area reaches back in: a flip never hides it.
    standAt({visible.width + 20.f, visible.height / 2.f});
    object->getChildByName("node_top")->setScaleX(-1.f);
    EXPECT_EQ(drawsOfOneFrame(), 1);
}

}  // namespace
}  // namespace town_test
