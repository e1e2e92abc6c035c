// The dispatcher: order of listeners, claims and swallowing, changes and dispatches from inside callbacks,
// running state, several fingers, keys and custom events.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Camera.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventTouch.h"
#include "engine/events/TouchInput.h"
#include "tests/engine/EventRecorder.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Event;
using engine::EventCustom;
using engine::EventDispatcher;
using engine::EventKeyboard;
using engine::EventListener;
using engine::EventListenerTouchOneByOne;
using engine::EventTouch;
using engine::Node;
using engine::RefPtr;
using engine::Touch;
using engine::Vec2;
using Trace = std::vector<std::string>;

const Vec2 kSomewhere(100.f, 100.f);

// For example {"min", "m1"} with "b" gives "min:b", "m1:b", the form in which the recorder writes.
Trace withSuffix(const std::vector<std::string>& names, const std::string& suffix) {
    Trace out;
    for (const std::string& name : names) out.push_back(name + ":" + suffix);
    return out;
}

class EventDispatcherTest : public testkit::EngineTest {
protected:
    EventDispatcher* dispatcher() const { return engine::Director::getInstance()->getEventDispatcher(); }

    // The node gets no size and no position, and touches still reach its listeners: the dispatcher
    // does no hit test, so a listener that cares about the place has to check it in its began
    // callback.
    Node* addNode(Node* parent, int z = 0) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    // By default the listener claims the touch and lets it pass on to those below. It is returned
    // so that a test can put its own callbacks in place of the recording ones.
    EventListenerTouchOneByOne* bind(const std::string& name, Node* node, bool claims = true, bool swallows = false) {
        EventListenerTouchOneByOne* listener = recorder.touchListener(name, claims, swallows);
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // Negative priorities come before the listeners bound to nodes and positive ones after them; 0
    // is refused, as a test further down shows.
    void fix(const std::string& name, int priority, bool claims = true, bool swallows = false) {
        dispatcher()->addEventListenerWithFixedPriority(recorder.touchListener(name, claims, swallows), priority);
    }

    // Down, one move, up with finger 0.
    void downMoveUp() { testkit::drag(kSomewhere, kSomewhere + Vec2(5.f, 0.f), 1); }

    eventtest::EventRecorder recorder;
};

// --- order -----------------------------------------------------------------------------------------

struct OrderTree {
    Node* a;
    Node* aBelow;  // child of a at z -1
    Node* aChild;  // child of a at z 0
    Node* b;       // z 1
    Node* c;       // z 0, added after b
};

struct OrderCase {
    const char* name;
    std::function<void(OrderTree&)> change;  // made after registration, without a frame in between
    // Just the listeners bound to nodes, topmost first; the test adds the fixed ones around them.
    std::vector<std::string> nodeOrder;
};

class EventOrderTable : public EventDispatcherTest, public ::testing::WithParamInterface<OrderCase> {};

// The bindings are made in a jumbled order on purpose of the check: arrival alone could not
// produce the expected trace. It does decide between equals, as with p1a before p1b and C1 before
// C2.
TEST_P(EventOrderTable, BeganVisitsFixedBelowZeroThenNodesTopmostFirstThenFixedAboveZero) {
    OrderTree tree{};
    tree.a = addNode(scene(), 0);
    tree.b = addNode(scene(), 1);
    tree.c = addNode(scene(), 0);
    tree.aChild = addNode(tree.a, 0);
    tree.aBelow = addNode(tree.a, -1);
    fix("p2", 2);
    fix("p1a", 1);
    bind("C1", tree.c);
    fix("m1", -1);
    bind("S", scene());
    bind("A", tree.a);
    bind("An", tree.aBelow);
    // The smallest int has to sort first. Comparing priorities by subtraction would overflow here
    // against the positive ones.
    fix("min", INT_MIN);
    bind("A1", tree.aChild);
    bind("B", tree.b);
    bind("C2", tree.c);
    fix("p1b", 1);
    // No frame runs between this change and the touch, so the dispatcher has to work out the order
    // when the event arrives and cannot rely on one from the last draw.
    GetParam().change(tree);

    testkit::touchDown(0, kSomewhere);

    Trace expected = withSuffix({"min", "m1"}, "b");
    for (const std::string& entry : withSuffix(GetParam().nodeOrder, "b")) expected.push_back(entry);
    for (const std::string& entry : withSuffix({"p1a", "p1b", "p2"}, "b")) expected.push_back(entry);
    EXPECT_EQ(recorder.trace, expected);
}

// The order is the draw order turned round. As built, the scene is drawn first, then An, A and A1,
// then c, then b, which gives B, C1, C2, A1, A, An, S. Listeners on one node are not turned round:
// they keep the order in which they were bound.
INSTANTIATE_TEST_SUITE_P(
    Event, EventOrderTable,
    ::testing::Values(
        OrderCase{"AsBuilt", [](OrderTree&) {}, {"B", "C1", "C2", "A1", "A", "An", "S"}},
        // The scene draws its children below z 0 before itself.
        OrderCase{"LocalZChangeSortsAtDispatch", [](OrderTree& t) { t.b->setLocalZOrder(-1); },
                  {"C1", "C2", "A1", "A", "An", "S", "B"}},
        // A new z is a new arrival: last among equals.
        OrderCase{"EqualZGoesByArrival", [](OrderTree& t) { t.c->setLocalZOrder(1); },
                  {"C1", "C2", "B", "A1", "A", "An", "S"}},
        OrderCase{"GlobalZComesFirst", [](OrderTree& t) { t.aBelow->setGlobalZOrder(1.f); },
                  {"An", "B", "C1", "C2", "A1", "A", "S"}}),
    testkit::CaseName());

// --- claims and swallowing ---------------------------------------------------------------------------

struct Claimer {
    // What the began callback returns: true makes the listener receive the rest of this touch.
    bool claims;
    // Counts only together with a claim; a listener that refuses the touch cannot hold it back
    // from others.
    bool swallows;
};

struct SwallowCase {
    const char* name;
    Claimer top, middle, bottom;
    std::vector<std::string> expected;
};

class EventSwallowTable : public EventDispatcherTest, public ::testing::WithParamInterface<SwallowCase> {};

// The listeners are bound from the bottom up, so being called from the top down comes from the z
// of their nodes and not from arrival.
TEST_P(EventSwallowTable, MovesAndEndsGoToTheClaimersUntilASwallowingOne) {
    const SwallowCase& c = GetParam();
    bind("bottom", addNode(scene(), 0), c.bottom.claims, c.bottom.swallows);
    bind("middle", addNode(scene(), 1), c.middle.claims, c.middle.swallows);
    bind("top", addNode(scene(), 2), c.top.claims, c.top.swallows);

    downMoveUp();

    EXPECT_EQ(recorder.trace, c.expected);
}

// In the second case top claims without swallowing, so middle is asked as well; middle swallows,
// and bottom hears nothing. In the third top refuses, so its swallowing has no effect, and it gets
// no moves or end, while the two below share the touch. When nobody claims, the touch is over
// after its began.
INSTANTIATE_TEST_SUITE_P(
    Event, EventSwallowTable,
    ::testing::Values(
        SwallowCase{"SwallowingClaimerKeepsIt", {true, true}, {true, false}, {true, false},
                    {"top:b", "top:m", "top:e"}},
        SwallowCase{"PassThroughClaimerShares", {true, false}, {true, true}, {true, false},
                    {"top:b", "middle:b", "top:m", "middle:m", "top:e", "middle:e"}},
        SwallowCase{"RefusingSwallowerPassesOn", {false, true}, {true, false}, {true, false},
                    {"top:b", "middle:b", "bottom:b", "middle:m", "bottom:m", "middle:e", "bottom:e"}},
        SwallowCase{"NobodyClaims", {false, false}, {false, true}, {false, false},
                    {"top:b", "middle:b", "bottom:b"}}),
    testkit::CaseName());

// The dispatcher does not look at visibility, neither the node's own nor its parent's. A control
// that should ignore touches while hidden has to refuse them in its own began callback.
TEST_F(EventDispatcherTest, AnInvisibleSwallowingListenerStillSwallows) {
    bind("bottom", addNode(scene(), 0));
    Node* hiddenParent = addNode(scene(), 1);
    hiddenParent->setVisible(false);
    Node* hidden = addNode(hiddenParent);
    hidden->setVisible(false);
    bind("hidden", hidden, true, true);

    testkit::tapAt(kSomewhere);

    EXPECT_EQ(recorder.trace, (Trace{"hidden:b", "hidden:e"}));
}

// --- running state --------------------------------------------------------------------------------

struct RunningCase {
    const char* name;
    // Either step may be null, which leaves the std::function empty; calling an empty one throws,
    // so the test asks first.
    std::function<void(Node* node, Node* scene)> beforeBinding;
    std::function<void(Node* node, Node* scene)> afterBinding;
    bool reached;
};

class EventRunningTable : public EventDispatcherTest, public ::testing::WithParamInterface<RunningCase> {};

TEST_P(EventRunningTable, OnlyListenersOfRunningUnpausedNodesAreReached) {
    // Held here because some cases take the node out of the scene, and the parent's reference goes
    // with that.
    RefPtr<Node> node(Node::create());
    scene()->addChild(node.get());
    if (GetParam().beforeBinding) GetParam().beforeBinding(node.get(), scene());
    bind("node", node.get());
    if (GetParam().afterBinding) GetParam().afterBinding(node.get(), scene());

    testkit::tapAt(kSomewhere);

    EXPECT_EQ(!recorder.trace.empty(), GetParam().reached);
}

// Removal without cleanup leaves the listener registered, merely out of reach while the node is
// not running. That is what lets the cases that put the node back hear the tap again.
void takeOut(Node* node, Node*) { node->removeFromParentAndCleanup(false); }
void putBack(Node* node, Node* scene) { scene->addChild(node); }

// What counts is the state at the moment of the tap: a listener bound while its node is outside
// the scene comes alive when the node enters, and one whose node left or was paused is skipped
// until it is back or resumed.
INSTANTIATE_TEST_SUITE_P(
    Event, EventRunningTable,
    ::testing::Values(RunningCase{"Running", nullptr, nullptr, true},
                      RunningCase{"NeverAdded", takeOut, nullptr, false},
                      RunningCase{"BoundBeforeItEnters", takeOut, putBack, true},
                      RunningCase{"TakenOutOfTheScene", nullptr, takeOut, false},
                      RunningCase{"PutBack", nullptr, [](Node* n, Node* s) { takeOut(n, s); putBack(n, s); }, true},
                      RunningCase{"Paused", nullptr, [](Node* n, Node*) { n->pause(); }, false},
                      RunningCase{"Resumed", nullptr, [](Node* n, Node*) { n->pause(); n->resume(); }, true}),
    testkit::CaseName());

// A node keeps being found by pause, resume and a subtree's removal while it has any listener left.
TEST_F(EventDispatcherTest, ANodeWithOneOfTwoListenersLeftIsStillPausedAndRemoved) {
    Node* parent = addNode(scene());
    // The node sits two levels below parent, with a node without listeners in between, so the
    // removal further down has to search the whole subtree and not stop at a level that has none.
    Node* node = addNode(addNode(parent));
    EventListener* first = bind("first", node);
    // Held so that the dispatcher can still be asked about this listener after it has been
    // removed.
    RefPtr<EventListener> second(bind("second", node));
    dispatcher()->removeEventListener(first);

    node->pause();
    testkit::tapAt(kSomewhere);
    EXPECT_TRUE(recorder.trace.empty());
    node->resume();
    testkit::tapAt(kSomewhere);
    EXPECT_EQ(recorder.trace, (Trace{"second:b", "second:e"}));

    // With true the children are included; the parent itself has no listener.
    dispatcher()->removeEventListenersForTarget(parent, true);
    EXPECT_FALSE(dispatcher()->hasEventListener(second.get()));
    // A fresh node is tried after the removal, to show that pausing still finds listeners bound
    // later.
    Node* again = addNode(scene());
    bind("again", again);
    again->pause();
    recorder.trace.clear();
    testkit::tapAt(kSomewhere);
    EXPECT_TRUE(recorder.trace.empty());
}

// --- changes during dispatch -------------------------------------------------------------------------

struct ChangeCase {
    const char* name;
    std::function<void(EventDispatcher*, EventListener* lower, Node* lowerNode)> change;
};

class EventChangeTable : public EventDispatcherTest, public ::testing::WithParamInterface<ChangeCase> {};

// The lower listener has claimed the touch before the change, so it would otherwise be due the
// move and the end. It gets neither, and no cancel in their place.
TEST_P(EventChangeTable, AListenerTakenAwayDuringAMoveGetsNothingMore) {
    Node* lowerNode = addNode(scene(), 0);
    EventListener* lower = bind("lower", lowerNode);
    EventListenerTouchOneByOne* top = bind("top", addNode(scene(), 1));
    // Runs in the middle of the dispatch, just before lower would have its turn. The drag must
    // have a single move: in the case that removes the node for good, lowerNode no longer exists
    // at a second call.
    top->onTouchMoved = [this, lower, lowerNode](Touch*, Event*) {
        recorder.write("top", "m");
        GetParam().change(dispatcher(), lower, lowerNode);
    };
    step();  // only the tree holds the nodes now

    downMoveUp();

    EXPECT_EQ(recorder.trace, (Trace{"top:b", "lower:b", "top:m", "top:e"}));
}

INSTANTIATE_TEST_SUITE_P(
    Event, EventChangeTable,
    ::testing::Values(
        ChangeCase{"Removed", [](EventDispatcher* d, EventListener* l, Node*) { d->removeEventListener(l); }},
        ChangeCase{"Disabled", [](EventDispatcher*, EventListener* l, Node*) { l->setEnabled(false); }},
        ChangeCase{"NodeRemovedForGood", [](EventDispatcher*, EventListener*, Node* n) { n->removeFromParent(); }},
        ChangeCase{"NodeListenersRemoved",
                   [](EventDispatcher* d, EventListener*, Node* n) { d->removeEventListenersForTarget(n); }}),
    testkit::CaseName());

TEST_F(EventDispatcherTest, AListenerAddedDuringADispatchTakesPartFromTheNextEvent) {
    EventListenerTouchOneByOne* top = bind("top", addNode(scene()));
    top->onTouchBegan = [this](Touch*, Event*) {
        recorder.write("top", "b");
        // The size is 1 only during the very first callback, so the new listener is added once.
        if (recorder.trace.size() == 1) fix("new", -5);
        return true;
    };

    testkit::tapAt(kSomewhere);
    testkit::tapAt(kSomewhere);

    // In the first tap "new" is silent even at the end, since it did not hear the began and so
    // claimed nothing. In the second tap its priority of -5 puts it ahead of the node's listener.
    EXPECT_EQ(recorder.trace, (Trace{"top:b", "top:e", "new:b", "top:b", "new:e", "top:e"}));
}

// The node takes itself out of the tree from its own callback, and with the frame run beforehand
// nobody else is known to hold it. The dispatcher therefore has to keep it alive until the
// callback returns, or the getParent call after the removal would read a destroyed node. The lower
// listener still gets its end.
TEST_F(EventDispatcherTest, ACallbackMayRemoveItsOwnNodeForGood) {
    bind("lower", addNode(scene(), 0));
    Node* top = addNode(scene(), 1);
    EventListenerTouchOneByOne* listener = bind("top", top);
    listener->onTouchEnded = [this, top](Touch*, Event* event) {
        recorder.write("top", event->getCurrentTarget() == top ? "e" : "wrong target");
        top->removeFromParent();
        recorder.write("top", top->getParent() ? "still in" : "out");
    };
    step();  // only the tree holds the nodes now

    testkit::tapAt(kSomewhere);

    EXPECT_EQ(recorder.trace, (Trace{"top:b", "lower:b", "top:e", "top:out", "lower:e"}));
}

// The menu above hands its touch to the list below from inside its moved handler.
TEST_F(EventDispatcherTest, ACancelThenBeganFromInsideAMoveHandsTheTouchOver) {
    bind("list", addNode(scene(), 0), true, true);
    EventListenerTouchOneByOne* menu = bind("menu", addNode(scene(), 1), true, true);
    // Makes the menu refuse the second began. Otherwise it would claim and swallow the touch
    // again, and the list would not get it.
    bool handedOver = false;
    menu->onTouchBegan = [this, &handedOver](Touch*, Event*) {
        recorder.write("menu", "b");
        return !handedOver;
    };
    menu->onTouchMoved = [this, &handedOver](Touch*, Event* event) {
        recorder.write("menu", "m");
        if (handedOver) return;
        // Set before the nested dispatches, because the second of them calls the menu's began
        // again from inside this callback.
        handedOver = true;
        // Copies are sent, so the move event that is still being dispatched keeps its own code.
        EventTouch cancelled(*static_cast<EventTouch*>(event));
        cancelled.setEventCode(EventTouch::EventCode::CANCELLED);
        dispatcher()->dispatchEvent(&cancelled);
        EventTouch began(*static_cast<EventTouch*>(event));
        began.setEventCode(EventTouch::EventCode::BEGAN);
        dispatcher()->dispatchEvent(&began);
    };

    // Two moves are made. During the first the menu gives up its claim, and the same move then
    // travels on to the list, which has just claimed the touch. So the list hears two moves and
    // the menu one.
    testkit::drag(kSomewhere, kSomewhere + Vec2(20.f, 0.f), 2);

    EXPECT_EQ(recorder.trace,
              (Trace{"menu:b", "menu:m", "menu:c", "menu:b", "list:b", "list:m", "list:m", "list:e"}));
}

// The camera is there for the length of the callback, so that a listener can turn the touch into
// its node's space, and is gone again after the dispatch. Returning false ends the touch for this
// listener, so the values are those of the began.
TEST_F(EventDispatcherTest, TouchCallbacksSeeTheSceneCameraAndTheirNode) {
    Node* node = addNode(scene());
    engine::Camera* seen = nullptr;
    Node* target = nullptr;
    EventListenerTouchOneByOne* listener = bind("node", node);
    listener->onTouchBegan = [&seen, &target](Touch*, Event* event) {
        seen = engine::Camera::getVisitingCamera();
        target = event->getCurrentTarget();
        return false;
    };

    testkit::tapAt(kSomewhere);

    EXPECT_EQ(seen, scene()->getDefaultCamera());
    EXPECT_EQ(target, node);
    EXPECT_EQ(engine::Camera::getVisitingCamera(), nullptr);
}

TEST_F(EventDispatcherTest, RefusesPriorityZeroAndASecondRegistration) {
    EventListenerTouchOneByOne* zero = recorder.touchListener("zero");
    dispatcher()->addEventListenerWithFixedPriority(zero, 0);
    EventListenerTouchOneByOne* twice = bind("twice", addNode(scene()));
    // The second registration is turned down and the first stays as it was: "twice" is written
    // once for each phase, from its place in the scene.
    dispatcher()->addEventListenerWithFixedPriority(twice, -1);

    testkit::tapAt(kSomewhere);

    EXPECT_FALSE(dispatcher()->hasEventListener(zero));
    EXPECT_EQ(recorder.trace, (Trace{"twice:b", "twice:e"}));
    // A refused registration shows up in the log and does not stop the program, so a caller that
    // does not look there just has a silent listener.
    EXPECT_TRUE(engineLogContains("Assert failed: addEventListenerWithFixedPriority"));
    EXPECT_TRUE(engineLogContains("Assert failed: addEventListener: the listener is already registered"));
}

// --- several fingers ------------------------------------------------------------------------------------

// Claims the touches that start on its side of x = 284 and writes "<side>:<code><finger>".
EventListenerTouchOneByOne* sideListener(eventtest::EventRecorder& recorder, const std::string& side, bool left) {
    // The recorder is captured by reference and has to outlive the listener; the name and the side
    // are copied, as the parameters are gone once this returns.
    auto* listener = EventListenerTouchOneByOne::create();
    const auto finger = [](Touch* t) { return std::to_string(t->getID()); };
    listener->onTouchBegan = [&recorder, side, left, finger](Touch* t, Event*) {
        // The touch is refused when its side differs from the listener's: x = 100 gives true and
        // suits the left one, x = 400 gives false and suits the right one. Exactly 284 counts as
        // right. The side is looked at here alone, so a claimed finger may cross the middle later.
        if ((t->getLocation().x < 284.f) != left) return false;
        recorder.write(side, "b" + finger(t));
        return true;
    };
    listener->onTouchMoved = [&recorder, side, finger](Touch* t, Event*) { recorder.write(side, "m" + finger(t)); };
    listener->onTouchEnded = [&recorder, side, finger](Touch* t, Event*) { recorder.write(side, "e" + finger(t)); };
    return listener;
}

TEST_F(EventDispatcherTest, TwoFingersAreRoutedToTheirOwnClaimers) {
    dispatcher()->addEventListenerWithSceneGraphPriority(sideListener(recorder, "left", true), addNode(scene()));
    dispatcher()->addEventListenerWithSceneGraphPriority(sideListener(recorder, "right", false), addNode(scene()));

    testkit::touchDown(0, Vec2(100.f, 100.f));
    testkit::touchDown(1, Vec2(400.f, 100.f));
    // Both fingers move in a single call, and each listener hears just the finger it claimed.
    engine::TouchInput::getInstance()->touchesInPoints(EventTouch::EventCode::MOVED,
                                                       {{0, Vec2(110.f, 100.f)}, {1, Vec2(390.f, 100.f)}});
    // Lifting the first finger must not end the second one's claim: finger 1 goes on with a move
    // and an end of its own.
    testkit::touchUp(0);
    testkit::touchMove(1, Vec2(380.f, 100.f));
    testkit::touchUp(1);

    EXPECT_EQ(recorder.trace, (Trace{"left:b0", "right:b1", "left:m0", "right:m1", "left:e0", "right:m1", "right:e1"}));
}

// --- keys ------------------------------------------------------------------------------------------------

TEST_F(EventDispatcherTest, KeysReachEveryListenerInOrderUntilOneStopsThem) {
    // Back and Escape share one value, so a listener cannot tell them apart, and a switch with a
    // label for each would not compile.
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK), 6);
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_ESCAPE), 6);
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_BACKSPACE), 7);
    // Registered first but called last: keys follow the same order as touches, with negative
    // priorities, then nodes, then positive ones. There is no claiming, so every listener hears
    // both the press and the release.
    dispatcher()->addEventListenerWithFixedPriority(recorder.keyListener("last"), 1);
    engine::EventListenerKeyboard* node = recorder.keyListener("node");
    dispatcher()->addEventListenerWithSceneGraphPriority(node, addNode(scene()));
    dispatcher()->addEventListenerWithFixedPriority(recorder.keyListener("first"), -1);

    EventKeyboard pressed(EventKeyboard::KeyCode::KEY_BACK, true);
    dispatcher()->dispatchEvent(&pressed);
    EventKeyboard released(EventKeyboard::KeyCode::KEY_BACK, false);
    dispatcher()->dispatchEvent(&released);
    // From here on the node's listener stops the event, so the third key reaches "first" and
    // "node" but not "last".
    node->onKeyPressed = [this](EventKeyboard::KeyCode, Event* event) {
        recorder.write("node", "stops");
        event->stopPropagation();
    };
    EventKeyboard stopped(EventKeyboard::KeyCode::KEY_BACKSPACE, true);
    dispatcher()->dispatchEvent(&stopped);

    EXPECT_EQ(recorder.trace, (Trace{"first:pressed", "node:pressed", "last:pressed", "first:released",
                                     "node:released", "last:released", "first:pressed", "node:stops"}));
}

// --- custom events ---------------------------------------------------------------------------------------

TEST_F(EventDispatcherTest, CustomEventsGoInRegistrationOrderWithTheirUserData) {
    int payload = 0;
    Trace trace;
    // Makes a callback for one name. The name is copied into it because the parameter ends with
    // this call; the trace and the payload are locals of the test and outlast the dispatches. The
    // user data is compared by address, so the very pointer that was sent has to arrive.
    const auto record = [&trace, &payload](const std::string& name) {
        return [&trace, &payload, name](EventCustom* event) {
            trace.push_back(name + (event->getUserData() == &payload ? "" : " without data"));
        };
    };
    dispatcher()->addCustomEventListener("x", record("a"));
    dispatcher()->addCustomEventListener("y", record("y"));
    dispatcher()->addCustomEventListener("x", record("b"));

    dispatcher()->dispatchCustomEvent("x", &payload);
    // An event sent while the dispatcher is off is dropped and not kept for later: "a" and "b"
    // appear once, although the event is sent twice before their removal.
    dispatcher()->setEnabled(false);
    dispatcher()->dispatchCustomEvent("x", &payload);
    dispatcher()->setEnabled(true);
    // Removal goes by event name, so "y" still hears its own event afterwards.
    dispatcher()->removeCustomEventListeners("x");
    dispatcher()->dispatchCustomEvent("x", &payload);
    dispatcher()->dispatchCustomEvent("y", &payload);

    EXPECT_EQ(trace, (Trace{"a", "b", "y"}));
}

TEST_F(EventDispatcherTest, CustomListenersRemovedDuringADispatchAreNotCalled) {
    Trace trace;
    // Both pointers are declared ahead and captured by reference, because the callback is written
    // before either listener exists; they are filled in by the time of the first dispatch.
    engine::EventListenerCustom* c = nullptr;
    engine::EventListenerCustom* a = nullptr;
    a = dispatcher()->addCustomEventListener("x", [this, &trace, &a, &c](EventCustom*) {
        trace.push_back("a");
        // At this moment c is still waiting for its turn in the same dispatch and has to be passed
        // over. The listener then removes itself while its callback is running.
        dispatcher()->removeEventListener(c);
        dispatcher()->removeEventListener(a);
    });
    dispatcher()->addCustomEventListener("x", [&trace](EventCustom*) { trace.push_back("b"); });
    c = dispatcher()->addCustomEventListener("x", [&trace](EventCustom*) { trace.push_back("c"); });

    dispatcher()->dispatchCustomEvent("x");
    dispatcher()->dispatchCustomEvent("x");

    // The first event gives "a" and "b", the second just "b". Since "a" is not called again, the
    // two pointers are not used after their listeners were removed.
    EXPECT_EQ(trace, (Trace{"a", "b", "b"}));
}

}  // namespace
