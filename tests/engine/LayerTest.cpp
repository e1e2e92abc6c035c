// Layers: their touch listener and its handle, keys, and the touch list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/TouchInput.h"
#include "tests/engine/EventRecorder.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Event;
using engine::EventDispatcher;
using engine::EventKeyboard;
using engine::EventListener;
using engine::EventListenerTouchOneByOne;
using engine::Layer;
using engine::RefPtr;
using engine::Touch;
using engine::Vec2;
using Trace = std::vector<std::string>;

const Vec2 kSomewhere(100.f, 100.f);

// Writes its handler calls to the trace; began optionally adds the touch to the touch list.
class TracedLayer : public Layer {
public:
    ENGINE_CREATE_FUNC(TracedLayer)

    bool onTouchBegan(Touch* touch, Event* event) override {
        write("layer:b");
        // Listed before the base handler runs, so that a later cancel finds an entry to erase.
        if (listsTouches) addTouch(touch, event);
        // The base answer is passed on, because the tests rely on the default handler claiming the
        // touch. Without a claim no "layer:e" would follow "layer:b".
        return Layer::onTouchBegan(touch, event);
    }
    // Does not call the base class, and takes nothing off the touch list. The test that lists
    // touches therefore ends them with a cancel.
    void onTouchEnded(Touch*, Event*) override { write("layer:e"); }
    void onTouchCancelled(Touch* touch, Event* event) override {
        write("layer:c");
        // The base handler does the erasing that the cancel test checks, so this call has to stay.
        Layer::onTouchCancelled(touch, event);
    }
    void onKeyPressed(EventKeyboard::KeyCode key, Event*) override {
        // The key is written as its number, so KEY_BACK shows up as "layer:pressed 6".
        write("layer:pressed " + std::to_string(static_cast<int>(key)));
    }

    // Not owned. It points into the fixture's recorder, and while it is null the handlers write
    // nothing.
    Trace* trace = nullptr;
    bool listsTouches = false;

private:
    void write(const std::string& what) {
        if (trace) trace->push_back(what);
    }
};

class LayerTest : public testkit::EngineTest {
protected:
    EventDispatcher* dispatcher() const { return engine::Director::getInstance()->getEventDispatcher(); }

    // A traced layer in the scene above a pass-through listener "lower" that claims everything.
    TracedLayer* layerOverLower() {
        engine::Node* lowerNode = engine::Node::create();
        scene()->addChild(lowerNode, 0);
        // The listener is tied to lowerNode, so its turn follows from where that node stands in
        // the scene.
        dispatcher()->addEventListenerWithSceneGraphPriority(recorder.touchListener("lower"), lowerNode);
        TracedLayer* layer = TracedLayer::create();
        layer->trace = &recorder.trace;
        // The higher z puts the layer in front of lowerNode, so it is asked first. Touches are
        // still off here; each test turns on what it needs.
        scene()->addChild(layer, 1);
        return layer;
    }

    // Layer and lower listener write to this one trace, which is what makes the order between them
    // visible.
    eventtest::EventRecorder recorder;
};

TEST_F(LayerTest, StartsWindowSizedCentredAndWithTouchesOff) {
    Layer* layer = Layer::create();

    EXPECT_EQ(layer->getContentSize().width, 568.f);
    EXPECT_EQ(layer->getContentSize().height, 320.f);
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_FALSE(layer->isTouchEnabled());
    // Swallowing is on from the start although touches are off, so a layer that merely turns
    // touches on already keeps them from the nodes below.
    EXPECT_TRUE(layer->isSwallowsTouches());
    EXPECT_EQ(layer->getTouchListener(), nullptr);
}

// --- touches --------------------------------------------------------------------------------------------

struct LayerTouchCase {
    const char* name;
    // Runs once the layer and the lower listener are in place and before the tap.
    std::function<void(Layer*, EventDispatcher*)> arrange;
    std::vector<std::string> expected;
};

class LayerTouchTable : public LayerTest, public ::testing::WithParamInterface<LayerTouchCase> {};

TEST_P(LayerTouchTable, ATapReachesTheHandlersAsTheSettingsSay) {
    TracedLayer* layer = layerOverLower();
    GetParam().arrange(layer, dispatcher());

    testkit::tapAt(kSomewhere);

    EXPECT_EQ(recorder.trace, GetParam().expected);
}

// The lower listener hears nothing at all, not even the end of the touch.
const Trace kLayerSwallows{"layer:b", "layer:e"};
// Each phase reaches both before the next phase starts, the layer first.
const Trace kBothTake{"layer:b", "lower:b", "layer:e", "lower:e"};
const Trace kOnlyLower{"lower:b", "lower:e"};

INSTANTIATE_TEST_SUITE_P(
    Layer, LayerTouchTable,
    ::testing::Values(
        LayerTouchCase{"OnSwallows", [](Layer* l, EventDispatcher*) { l->setTouchEnabled(true); }, kLayerSwallows},
        LayerTouchCase{"NotSwallowingSetBefore",
                       [](Layer* l, EventDispatcher*) {
                           // No listener exists yet, so the layer has to remember the setting and
                           // apply it when touches are turned on.
                           l->setSwallowsTouches(false);
                           l->setTouchEnabled(true);
                       },
                       kBothTake},
        LayerTouchCase{"NotSwallowingSetWhileOn",
                       [](Layer* l, EventDispatcher*) {
                           // The reverse order: the listener is already registered, so the change
                           // has to reach it there.
                           l->setTouchEnabled(true);
                           l->setSwallowsTouches(false);
                       },
                       kBothTake},
        LayerTouchCase{"TurnedOff",
                       [](Layer* l, EventDispatcher*) {
                           l->setTouchEnabled(true);
                           l->setTouchEnabled(false);
                       },
                       kOnlyLower},
        LayerTouchCase{"OnTwiceRegistersOnce",
                       [](Layer* l, EventDispatcher*) {
                           // Swallowing is off so that a double registration can show. With it on,
                           // the first registration would take the touch and hide a second one;
                           // here a second one would add another "layer:b".
                           l->setSwallowsTouches(false);
                           l->setTouchEnabled(true);
                           l->setTouchEnabled(true);
                       },
                       kBothTake},
        LayerTouchCase{"RemovedFromOutsideThenOnAgain",
                       [](Layer* l, EventDispatcher* d) {
                           l->setTouchEnabled(true);
                           // Goes past the layer, whose own switch still stands at on. The next
                           // setTouchEnabled(true) must register again here, although in the case
                           // above the same repeated call must add nothing.
                           d->removeEventListener(l->getTouchListener());
                           l->setTouchEnabled(true);
                       },
                       kLayerSwallows},
        LayerTouchCase{"AllAtOnceRegistersNothing",
                       [](Layer* l, EventDispatcher*) {
                           // In this mode turning touches on registers no listener, so the tap
                           // goes to the lower one alone.
                           l->setTouchMode(Touch::DispatchMode::ALL_AT_ONCE);
                           l->setTouchEnabled(true);
                       },
                       kOnlyLower}),
    testkit::CaseName());

struct HandleCase {
    const char* name;
    // Takes the RefPtr by reference, so that a case can reset the test's own pointer and so
    // destroy the layer.
    std::function<void(RefPtr<Layer>&)> letGo;
};

class LayerHandleTable : public LayerTest, public ::testing::WithParamInterface<HandleCase> {};

TEST_P(LayerHandleTable, WhateverTheHandleHoldsIsRemovedWhenTheLayerLetsGo) {
    RefPtr<Layer> layer(Layer::create());
    RefPtr<EventListenerTouchOneByOne> replaced(EventListenerTouchOneByOne::create());
    // The listeners are registered directly with the dispatcher and then handed to the layer, so
    // the test covers listeners the layer did not make itself.
    dispatcher()->addEventListenerWithFixedPriority(replaced.get(), 1);
    layer->setTouchListener(replaced.get());
    RefPtr<EventListenerTouchOneByOne> own(EventListenerTouchOneByOne::create());
    dispatcher()->addEventListenerWithFixedPriority(own.get(), 1);
    // Setting a second listener must take the first out of the dispatcher, not just forget it.
    layer->setTouchListener(own.get());
    step();  // only the holders above keep the objects

    EXPECT_FALSE(dispatcher()->hasEventListener(replaced.get()));
    // Needed for the last check to mean something: the listener has to be registered up to the
    // moment the layer lets go.
    EXPECT_TRUE(dispatcher()->hasEventListener(own.get()));
    GetParam().letGo(layer);
    EXPECT_FALSE(dispatcher()->hasEventListener(own.get()));
}

// This test never turns touches on, so turning them off must remove the held listener even though
// the switch does not change. The other case drops the last reference to the layer, which leaves
// the work to its destructor.
INSTANTIATE_TEST_SUITE_P(
    Layer, LayerHandleTable,
    ::testing::Values(HandleCase{"TouchesOff", [](RefPtr<Layer>& l) { l->setTouchEnabled(false); }},
                      HandleCase{"Destruction", [](RefPtr<Layer>& l) { l.reset(); }}),
    testkit::CaseName());

TEST_F(LayerTest, TheDefaultCancelErasesFromTheTouchList) {
    TracedLayer* layer = layerOverLower();
    layer->listsTouches = true;
    layer->setTouchEnabled(true);

    testkit::touchDown(0, kSomewhere);
    testkit::touchDown(1, kSomewhere);
    // Fetched while the second touch is down, to be compared by address after the first one is
    // cancelled.
    Touch* second = engine::TouchInput::getInstance()->getTouch(1);
    ASSERT_EQ(layer->getTouchCount(), 2);
    testkit::touchCancel(0);
    ASSERT_EQ(layer->getTouchCount(), 1);
    // The count alone would also fit if the wrong entry had gone. The one left must be the second
    // touch.
    EXPECT_EQ(layer->getTouches()[0].get(), second);
    testkit::touchCancel(1);
    EXPECT_EQ(layer->getTouchCount(), 0);
    // Shows that the log is still free of the message, so the check at the end can only be met by
    // the last cancel.
    EXPECT_FALSE(engineLogContains("eraseTouch"));

    // With listing off the list stays empty, and the default cancel runs into the empty-list
    // branch, which logs.
    layer->listsTouches = false;
    testkit::touchDown(0, kSomewhere);
    testkit::touchCancel(0);
    EXPECT_TRUE(engineLogContains("eraseTouch : eraseTouch is called when m_touches is empty."));
}

// --- touch list -------------------------------------------------------------------------------------------

struct EraseCase {
    const char* name;
    int erased;  // index into the three touches listed; 3 = a touch not in the list
    // Indices of the touches left, in list order, so the cases check the order as well.
    std::vector<int> remaining;
};

class LayerEraseTable : public LayerTest, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(LayerEraseTable, EraseRemovesTheEntryOfTheTouchGiven) {
    RefPtr<Layer> layer(Layer::create());
    std::vector<RefPtr<Touch>> touches;
    // Four touches are made and three are listed. Index 3 is thus a real touch that the list does
    // not hold.
    for (int i = 0; i < 4; ++i) touches.emplace_back(Touch::create());
    for (int i = 0; i < 3; ++i) layer->addTouch(touches[i].get(), nullptr);

    layer->eraseTouch(touches[GetParam().erased].get(), nullptr);

    // Turns the entries left back into indices by comparing pointers. Erasing index 1 from {0, 1,
    // 2} must give {0, 2}.
    std::vector<int> remaining;
    for (const RefPtr<Touch>& entry : layer->getTouches()) {
        for (int i = 0; i < 4; ++i) {
            if (entry == touches[i].get()) remaining.push_back(i);
        }
    }
    EXPECT_EQ(remaining, GetParam().remaining);
}

INSTANTIATE_TEST_SUITE_P(Layer, LayerEraseTable,
                         ::testing::Values(EraseCase{"First", 0, {1, 2}}, EraseCase{"Middle", 1, {0, 2}},
                                           EraseCase{"Last", 2, {0, 1}}, EraseCase{"NotListed", 3, {0, 1, 2}}),
                         testkit::CaseName());

TEST_F(LayerTest, ClearingEmptiesTheListAndErasingFromAnEmptyListOnlyLogs) {
    RefPtr<Layer> layer(Layer::create());
    RefPtr<Touch> touch(Touch::create());
    layer->addTouch(touch.get(), nullptr);
    // The same touch is added a second time, and a single clear must still bring the count to 0.
    layer->addTouch(touch.get(), nullptr);

    layer->clearTouches();
    EXPECT_EQ(layer->getTouchCount(), 0);
    // Clearing must not log, which also ties the message checked below to the eraseTouch call that
    // follows.
    EXPECT_FALSE(engineLogContains("eraseTouch"));
    layer->eraseTouch(touch.get(), nullptr);

    EXPECT_EQ(layer->getTouchCount(), 0);
    EXPECT_TRUE(engineLogContains("eraseTouch : eraseTouch is called when m_touches is empty."));
}

// --- keyboard --------------------------------------------------------------------------------------------

TEST_F(LayerTest, KeyboardOnCallsTheKeyHandlersUntilTurnedOff) {
    TracedLayer* layer = layerOverLower();
    layer->setKeyboardEnabled(true);
    EventKeyboard back(EventKeyboard::KeyCode::KEY_BACK, true);

    dispatcher()->dispatchEvent(&back);
    layer->setKeyboardEnabled(false);
    // The same event again, now with the keyboard off. The trace must still hold the one entry
    // from the first dispatch.
    dispatcher()->dispatchEvent(&back);

    EXPECT_EQ(recorder.trace, (Trace{"layer:pressed 6"}));
    EXPECT_FALSE(layer->isKeyboardEnabled());
}

}  // namespace
