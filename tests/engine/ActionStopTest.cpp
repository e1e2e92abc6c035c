// Stopping a run from inside its own callbacks: the rest of the sequence never runs, and the node
// lives until its step is over.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::Node;
using engine::Sequence;
using engine::Vec2;

// Tells the test when it is destroyed.
class WatchedNode : public Node {
public:
    // The pool holds the only reference until something else retains the node. The flag must
    // outlive the node, because the destructor writes through the pointer.
    static WatchedNode* create(bool* destroyed) {
        auto* node = new WatchedNode(destroyed);
        node->autorelease();
        return node;
    }
    ~WatchedNode() override { *_destroyed = true; }

private:
    explicit WatchedNode(bool* destroyed) : _destroyed(destroyed) {}
    bool* _destroyed;
};

class ActionStop : public testkit::EngineTest {
protected:
    // A node held by the scene alone, once the creation's pending release is drained.
    WatchedNode* addWatchedNode() {
        WatchedNode* node = WatchedNode::create(&destroyed);
        scene()->addChild(node);
        // Without this drain the pool would still hold a reference, and a removal could not
        // destroy the node within the step.
        engine::AutoreleasePool::getInstance()->clear();
        return node;
    }

    CallFunc* record(const std::string& name) {
        return CallFunc::create([this, name] { calls.push_back(name); });
    }

    bool destroyed = false;
    std::vector<std::string> calls;
};

TEST_F(ActionStop, StoppingFromInsideACallbackStopsTheRestOfTheSequenceAtOnce) {
    // stopFromCallback gets the node and the running sequence; destroyedAfterTheFrame tells
    // whether the scene's reference was the last to go.
    struct Case {
        const char* name;
        std::function<void(Node*, engine::Action*)> stopFromCallback;
        bool destroyedAfterTheFrame;
    };
    const std::vector<Case> cases = {
        {"stop all actions", [](Node* n, engine::Action*) { n->stopAllActions(); }, false},
        {"stop that action", [](Node* n, engine::Action* a) { n->stopAction(a); }, false},
        {"stop by tag", [](Node* n, engine::Action*) { n->stopActionByTag(7); }, false},
        {"cleanup", [](Node* n, engine::Action*) { n->cleanup(); }, false},
        {"remove from the parent with cleanup", [](Node* n, engine::Action*) { n->removeFromParent(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        destroyed = false;
        WatchedNode* node = addWatchedNode();
        engine::Action* sequence = nullptr;
        // `sequence` is captured by reference because it is still null here; it is assigned below,
        // before the first step can call this.
        CallFunc* stopper = CallFunc::create([&, node] {
            calls.push_back("stopper");
            c.stopFromCallback(node, sequence);
            // Still alive: the manager holds the node through its step.
            node->setPosition(Vec2(1.f, 2.f));
        });
        sequence = Sequence::create(record("before"), stopper, record("after"), DelayTime::create(0.1),
                                    record("later"), nullptr);
        // The tag that the "stop by tag" case looks for.
        sequence->setTag(7);
        node->runAction(sequence);
        step(1);
        EXPECT_EQ(calls, (std::vector<std::string>{"before", "stopper"}));
        EXPECT_EQ(destroyed, c.destroyedAfterTheFrame);
        // After the removing case `node` dangles, so it may be touched only while the flag is
        // unset.
        if (!destroyed) {
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
            node->removeFromParent();
        }
        // Ten frames at 1/60 come to about 0.17 s, past the 0.1 s delay, so "later" would be
        // recorded here if any of the sequence were still running.
        step(10);
        EXPECT_EQ(calls.size(), 2u);
    }
}

TEST_F(ActionStop, RemoveSelfTakesTheNodeOutWithCleanup) {
    WatchedNode* node = addWatchedNode();
    Node* child = Node::create();
    node->addChild(child);
    // Gives the subtree a running action of its own, so the removal has more to clean up than the
    // node's sequence.
    child->runAction(engine::MoveBy::create(1.0, Vec2(100.f, 0.f)));
    node->runAction(Sequence::create(DelayTime::create(0.1), engine::RemoveSelf::create(), record("after"), nullptr));
    // The 0.1 s delay takes six frames of 1/60: after five the node is still in the scene, and the
    // sixth removes and destroys it.
    step(5);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(node->getParent(), scene());
    step(1);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ActionStop, RemoveSelfWithOtherHoldersKeepsTheNodeButStopsItsActions) {
    WatchedNode* node = addWatchedNode();
    // Stands for another holder. Once the scene lets go this is the last reference, so the release
    // at the end destroys the node at once.
    node->retain();
    node->runAction(Sequence::create(engine::RemoveSelf::create(), record("after"), nullptr));
    // Run second, so it would step after the removal in the same frame. The x position of 0 checks
    // that it does not get even that one step.
    node->runAction(engine::MoveBy::create(1.0, Vec2(100.f, 0.f)));
    step(10);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 0.f);
    EXPECT_TRUE(calls.empty());
    node->release();
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionStop, CallFunctionsRunOnTheirNodeOrDirectlyWithoutOne) {
    struct Owner : engine::Ref {
        void onDone() { ++calls; }
        void onDoneWith(Node* node) { nodes.push_back(node); }
        int calls = 0;
        std::vector<Node*> nodes;
    };
    // Declared before the two actions, so it is destroyed after them and their target pointer
    // stays valid for their whole life.
    Owner owner;
    const engine::RefPtr<CallFunc> plain(CallFunc::create(&owner, callfunc_selector(Owner::onDone)));
    const engine::RefPtr<engine::CallFuncN> withNode(
        engine::CallFuncN::create(&owner, callfuncN_selector(Owner::onDoneWith)));
    Node* node = Node::create();
    scene()->addChild(node);
    node->runAction(Sequence::create(plain.get(), withNode.get(), nullptr));
    step(1);
    // Run by hand after the sequence is over: the counter reaches 2, and the node variant passes
    // null because it has no target any more.
    plain->execute();
    withNode->execute();
    EXPECT_EQ(owner.calls, 2);
    EXPECT_EQ(owner.nodes, (std::vector<Node*>{node, nullptr}));
}

TEST_F(ActionStop, CallFunctionThatReleasesItsLastHolderFinishesSafely) {
    CallFunc* held = nullptr;
    int calls = 0;
    held = CallFunc::create([&held, &calls] {
        held->release();
        ++calls;
    });
    held->retain();
    // Leaves the retain above as the only reference, so the release inside the callback is the
    // last one.
    engine::AutoreleasePool::getInstance()->clear();
    // The callback counts up after giving away the last reference, through a captured reference.
    // The function object must therefore outlive its own call, or that capture would be read from
    // freed memory.
    held->execute();
    EXPECT_EQ(calls, 1);
}

}  // namespace
