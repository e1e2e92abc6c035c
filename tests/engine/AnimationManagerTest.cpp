/*
 * Plays timelines of small layout files and checks when their keys apply, when they complete and
 * what the completion callback sees. A layout's root carries its AnimationManager as user object,
 * and playback depends on that root being in the running scene and not paused. The fixture's
 * load() reads the shared layout and hooks up a recorder, which notes the manager's state at each
 * completion and may then act on it. The last tests cover parking, where a loop's keys wait until
 * the manager takes it back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LayoutFiles.h"

namespace {

using namespace engine;

// The box starts hidden, so the time-0 key of "open" is visible in its effect. Only "intro" names
// its id; the others get their place in the list. The second "open", of 3 seconds, is there to
// show that a look-up finds the first, "flash" completes without needing any time, and "loop"
// follows itself.
constexpr const char* kTimelines = R"({ "layout": 1,
  "root": { "kind": "Node", "children": [ { "kind": "Node", "id": "box", "visible": false } ] },
  "timelines": [
    { "name": "open", "duration": 0.5,
      "keys": [ {"at": 0, "node": "box", "visible": true},
                {"at": 0.25, "node": "box", "position": [10, 0]},
                {"at": 0.5, "node": "box", "scale": 2} ] },
    { "name": "intro", "id": 7, "duration": 0.25, "next": "idle",
      "keys": [ {"at": 0, "node": "box", "opacity": 100} ] },
    { "name": "idle", "duration": 1.0, "keys": [ {"at": 0, "node": "box", "rotation": 90} ] },
    { "name": "open", "duration": 3.0 },
    { "name": "flash", "duration": 0 },
    { "name": "loop", "duration": 0.5, "next": "loop" } ] })";

// What the completion callback saw, each time it ran.
struct Completion {
    std::string running;  // "" when none
    std::string lastCompleted;
    float boxRotation;
};

// Derives from Ref so that it can be the target of a selector callback. The manager and box
// pointers hold no reference and are good only as long as the loaded root.
class CompletionRecorder : public Ref {
public:
    void onCompleted() {
        // Null means that no timeline is running; it must not reach the std::string.
        const char* running = manager->getRunningSequenceName();
        completions.push_back({running ? running : "", manager->getLastCompletedSequenceName(), box->getRotation()});
        // Has to stay last: it may destroy the root, after which `manager` and `box` dangle.
        if (then) then();
    }

    AnimationManager* manager = nullptr;
    Node* box = nullptr;
    std::vector<Completion> completions;
    std::function<void()> then;  // what the callback does next
};

class AnimationManagerTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        recorder = new CompletionRecorder();
        // Gives up the reference from `new`, leaving the RefPtr as the recorder's only holder.
        recorder->release();
        testkit::addLayoutFile("anim.ccbi", kTimelines);
    }
    void TearDown() override {
        recorder = nullptr;
        EngineTest::TearDown();
    }

    // Reads the layout, puts its root in the running scene and listens for completions.
    void load(bool addToScene = true) {
        // Until it gets a parent, the root lives on the pool's reference alone. A test that loads
        // without adding it to the scene must hold it before the next step.
        root = testkit::readLayout("anim.ccbi");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(root, nullptr);
        manager = dynamic_cast<AnimationManager*>(root->getUserObject());
        ASSERT_NE(manager, nullptr);
        box = root->getChildren().front();
        recorder->manager = manager;
        recorder->box = box;
        // Set anew for each load, since every root comes with its own manager.
        manager->setAnimationCompletedCallback(recorder.get(), callfunc_selector(CompletionRecorder::onCompleted));
        if (addToScene) scene()->addChild(root);
    }

    std::string running() const {
        const char* name = manager->getRunningSequenceName();
        return name ? name : "";
    }

    RefPtr<CompletionRecorder> recorder;
    Node* root = nullptr;
    AnimationManager* manager = nullptr;
    Node* box = nullptr;
};

TEST_F(AnimationManagerTest, CompletesInTheFirstFrameWhereTimeReachesTheDuration) {
    struct Case {
        float dt;
        int completingFrame;
    };
    // The duration is 0.5: five frames of 0.1 reach it exactly, two of 0.3 overshoot to 0.6, and
    // one of 0.5 is enough, which makes the step before it a step of no frames.
    for (const Case& c : {Case{1.f / 60.f, 30}, Case{0.25f, 2}, Case{0.1f, 5}, Case{0.3f, 2}, Case{0.5f, 1}}) {
        SCOPED_TRACE(c.dt);
        load();
        manager->runAnimationsForSequenceNamed("open");
        step(c.completingFrame - 1, c.dt);
        EXPECT_EQ(running(), "open");
        EXPECT_TRUE(recorder->completions.empty());

        step(1, c.dt);

        ASSERT_EQ(recorder->completions.size(), 1u);
        // "open" has no follower, so nothing is running any more by the time the callback looks.
        EXPECT_EQ(recorder->completions[0].running, "");
        EXPECT_EQ(manager->getLastCompletedSequenceName(), "open");
        EXPECT_EQ(box->getScaleX(), 2.f);  // the last key, applied before the callback
        // Takes this round's root away and empties the record, so the next frame time starts from
        // a fresh load.
        root->removeFromParent();
        recorder->completions.clear();
    }
}

TEST_F(AnimationManagerTest, KeysApplyWhenTheTimelinesTimePassesThem) {
    load();
    manager->runAnimationsForSequenceNamed("open");
    EXPECT_TRUE(box->isVisible());  // time-0 keys at once

    // 0.2 is short of the key at 0.25; the next 0.05 reaches it. The scale key at 0.5 is still to
    // come, so the scale stays 1.
    step(1, 0.2f);
    EXPECT_EQ(box->getPosition(), Vec2(0.f, 0.f));
    step(1, 0.05f);
    EXPECT_EQ(box->getPosition(), Vec2(10.f, 0.f));
    EXPECT_EQ(box->getScaleX(), 1.f);
}

TEST_F(AnimationManagerTest, TimelineStartsInTheFrameAfterItWasRun) {
    load();
    manager->runAnimationsForSequenceNamed("flash");
    EXPECT_EQ(running(), "flash");

    // Even a duration of 0 needs a frame to complete, but that frame may have a dt of 0.
    step(1, 0.f);

    EXPECT_EQ(recorder->completions.size(), 1u);
    EXPECT_EQ(running(), "");
}

TEST_F(AnimationManagerTest, ChainedTimelineRunsBeforeTheCallbackAndCompletesInTurn) {
    load();
    manager->runAnimationsForSequenceNamed("intro");
    EXPECT_EQ(box->getOpacity(), 100);

    step(1, 0.25f);
    ASSERT_EQ(recorder->completions.size(), 1u);
    // The follower is started before the callback runs: "idle" is already running and has turned
    // the box to 90, while "intro" is what was last completed.
    EXPECT_EQ(recorder->completions[0].running, "idle");
    EXPECT_EQ(recorder->completions[0].lastCompleted, "intro");
    EXPECT_EQ(recorder->completions[0].boxRotation, 90.f);  // the follower's time-0 key came first

    // Half of the follower's one second; its completion is reported only with the second half.
    step(1, 0.5f);
    EXPECT_EQ(recorder->completions.size(), 1u);
    step(1, 0.5f);
    ASSERT_EQ(recorder->completions.size(), 2u);
    EXPECT_EQ(recorder->completions[1].running, "");
    EXPECT_EQ(recorder->completions[1].lastCompleted, "idle");
}

TEST_F(AnimationManagerTest, CallbackRunsAfterEveryCompletedRunWhileSet) {
    load();
    manager->runAnimationsForSequenceNamed("loop");
    // Each step is one full round of 0.5, so three steps give three completions while the loop
    // goes on.
    step(3, 0.5f);
    EXPECT_EQ(recorder->completions.size(), 3u);
    EXPECT_EQ(running(), "loop");

    manager->clearAnimationCompletedCallback();
    // The rounds still complete and are noted as last completed; only the calls have ended.
    step(2, 0.5f);
    EXPECT_EQ(recorder->completions.size(), 3u);
    EXPECT_EQ(manager->getLastCompletedSequenceName(), "loop");
}

TEST_F(AnimationManagerTest, ReplacedRunNeverCompletes) {
    load();
    manager->runAnimationsForSequenceNamed("open");
    step(1, 0.4f);
    // Without the restart the second 0.4 would bring the time to 0.8, past the end. Restarted, the
    // timeline completes only when 0.4 + 0.1 reaches 0.5.
    manager->runAnimationsForSequenceNamed("open");  // the same name restarts from 0
    step(1, 0.4f);
    EXPECT_TRUE(recorder->completions.empty());
    step(1, 0.1f);
    EXPECT_EQ(recorder->completions.size(), 1u);

    manager->runAnimationsForSequenceNamed("idle");
    step(1, 0.5f);
    // "idle" is replaced halfway. The next 1.5 seconds would cover its other half, yet only
    // "flash" is added to the record.
    manager->runAnimationsForSequenceNamed("flash");
    step(3, 0.5f);
    ASSERT_EQ(recorder->completions.size(), 2u);
    EXPECT_EQ(recorder->completions[1].lastCompleted, "flash");
}

TEST_F(AnimationManagerTest, PlaybackStopsSilentlyWithItsRoot) {
    // rootSurvives decides whether the test holds the root as well; the last case needs its
    // removal to be the end of it.
    struct Case {
        const char* name;
        std::function<void(Node* root, AnimationManager* manager)> stop;
        bool rootSurvives;
    };
    // The last case removes without cleanup, so there it is the root's destruction that has to end
    // the playback.
    const Case cases[] = {
        {"root's actions stopped", [](Node* r, AnimationManager*) { r->stopAllActions(); }, true},
        {"root removed with cleanup", [](Node* r, AnimationManager*) { r->removeFromParentAndCleanup(true); }, true},
        {"root cleared", [](Node*, AnimationManager* m) { m->setRootNode(nullptr); }, true},
        {"root destroyed", [](Node* r, AnimationManager*) { r->removeFromParentAndCleanup(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        // Lets the manager be asked after its root, which otherwise keeps it alive, is gone.
        const RefPtr<AnimationManager> keepManager(manager);
        // Left null for the destroyed case, since a reference here would keep that root alive.
        RefPtr<Node> keepRoot(c.rootSurvives ? root : nullptr);
        manager->runAnimationsForSequenceNamed("open");
        step(2, 0.1f);

        c.stop(root, manager);
        step(10, 0.1f);

        EXPECT_TRUE(recorder->completions.empty());
        EXPECT_EQ(running(), "");
        EXPECT_EQ(manager->getLastCompletedSequenceName(), "");
        // The manager forgets its root in two cases: when it was cleared by hand and when the root
        // was destroyed. Stopped actions or a removal leave the pointer in place.
        EXPECT_EQ(manager->getRootNode() != nullptr, c.rootSurvives && c.name != std::string("root cleared"));
        // Some cases leave the root in the scene; it is taken out before the next load.
        if (keepRoot && keepRoot->getParent()) keepRoot->removeFromParent();
    }
}

TEST_F(AnimationManagerTest, DestroyedRootIsNeverTouchedAgain) {
    load();
    const RefPtr<AnimationManager> keep(manager);
    manager->runAnimationsForSequenceNamed("open");
    root->removeFromParent();
    step();  // the pool's reference goes: the root and its nodes are destroyed

    EXPECT_EQ(manager->getRootNode(), nullptr);
    // With no root this only logs. Nothing starts, so nothing is running after the 60 frames
    // either.
    manager->runAnimationsForSequenceNamed("open");
    step(60);
    EXPECT_EQ(running(), "");
    EXPECT_TRUE(engineLogContains("AnimationManager: no root node to play 'open' on"));
}

TEST_F(AnimationManagerTest, PlaybackFollowsTheRootsPauseAndRunningState) {
    load(false);
    // The root has no parent yet, and the first step drains the pool's reference.
    const RefPtr<Node> keep(root);
    manager->runAnimationsForSequenceNamed("open");
    // One second in all, twice the duration: time passing outside the running scene does not count
    // for the timeline.
    step(5, 0.2f);
    EXPECT_EQ(running(), "open");  // not in the running scene

    scene()->addChild(root);
    root->pause();
    step(5, 0.2f);
    EXPECT_EQ(running(), "open");

    root->resume();
    // Three steps of 0.2 make 0.6, enough for the 0.5 that could not advance before.
    step(3, 0.2f);
    EXPECT_EQ(recorder->completions.size(), 1u);
}

TEST_F(AnimationManagerTest, MovedRootCarriesTheRunningTimeline) {
    load();
    Node* other = Node::create();
    scene()->addChild(other);
    manager->runAnimationsForSequenceNamed("open");
    step(1, 0.25f);

    // The quarter second already played goes along to the new root, so another 0.25 completes the
    // timeline. Stopping the old root's actions no longer affects it.
    manager->setRootNode(other);
    root->stopAllActions();
    step(1, 0.25f);

    EXPECT_EQ(recorder->completions.size(), 1u);
    EXPECT_EQ(box->getScaleX(), 2.f);  // keys still act on the file's nodes
}

TEST_F(AnimationManagerTest, AutoPlayTimelineStartsWhenTheFileHasLoaded) {
    testkit::addLayoutFile("auto.ccbi", R"({ "layout": 1,
        "root": { "kind": "Node", "children": [ { "kind": "Node", "id": "box", "visible": false } ] },
        "timelines": [ { "name": "idle", "duration": 1 },
                       { "name": "open", "duration": 0.5, "keys": [ {"at": 0, "node": "box", "visible": true} ] } ],
        "autoPlay": "open" })");

    Node* autoRoot = testkit::readLayout("auto.ccbi");

    ASSERT_NE(autoRoot, nullptr);
    auto* autoManager = dynamic_cast<AnimationManager*>(autoRoot->getUserObject());
    ASSERT_NE(autoManager, nullptr);
    // Neither timeline names an id, so "open" gets its place in the list, counted from 0.
    EXPECT_EQ(autoManager->getAutoPlaySequenceId(), 1);
    ASSERT_NE(autoManager->getRunningSequenceName(), nullptr);
    EXPECT_EQ(std::string(autoManager->getRunningSequenceName()), "open");
    // The time-0 key has been applied by the time the reader returns, before the root is in any
    // scene.
    EXPECT_TRUE(autoRoot->getChildren().front()->isVisible());
    scene()->addChild(autoRoot);
    step(1, 0.5f);
    EXPECT_EQ(autoManager->getLastCompletedSequenceName(), "open");
}

TEST_F(AnimationManagerTest, TimelinesKeepFileOrderAndLookUpsTakeTheFirstOfAName) {
    load();
    const std::vector<Timeline>& timelines = manager->getSequences();
    ASSERT_EQ(timelines.size(), 6u);
    EXPECT_EQ(timelines[1].getName(), "intro");
    EXPECT_EQ(timelines[1].getSequenceId(), 7);
    // The file chains by name; the timeline keeps the id that "idle" got from its place, 2.
    EXPECT_EQ(timelines[1].getChainedSequenceId(), 2);
    EXPECT_EQ(timelines[3].getSequenceId(), 3);
    // Name look-ups stop at the first "open", with id 0 and 0.5 seconds; the one with id 3 and 3
    // seconds is not reached by name.
    EXPECT_EQ(manager->getSequenceId("open"), 0);
    EXPECT_EQ(manager->getSequenceDuration("open"), 0.5);
    EXPECT_EQ(manager->getAutoPlaySequenceId(), Timeline::NO_TIMELINE);

    manager->runAnimationsForSequenceNamed("open");
    // Half a second completes it, so playing by name takes the first one as well.
    step(1, 0.5f);
    EXPECT_EQ(recorder->completions.size(), 1u);
}

TEST_F(AnimationManagerTest, UnknownNamesLogAndChangeNothing) {
    load();
    EXPECT_EQ(manager->getSequenceId("nope"), Timeline::NO_TIMELINE);
    EXPECT_EQ(manager->getSequenceDuration("nope"), 0.0);
    manager->runAnimationsForSequenceNamed("open");

    // Neither failed request may disturb the running "open", which still completes on time below.
    manager->runAnimationsForSequenceNamed("nope");
    manager->runAnimationsForSequenceIdTweenDuration(42, 0.3f);

    EXPECT_TRUE(engineLogContains("AnimationManager: no timeline named 'nope'"));
    EXPECT_TRUE(engineLogContains("AnimationManager: no timeline with id 42"));
    EXPECT_EQ(running(), "open");
    step(1, 0.5f);
    EXPECT_EQ(recorder->completions.size(), 1u);
}

TEST_F(AnimationManagerTest, CallbackMayRunAnotherTimelineOrDestroyTheRoot) {
    load();
    // The first completion ("intro") starts "flash" from inside the callback; the second ("flash")
    // removes the root while its manager is still completing a timeline.
    recorder->then = [this] {
        if (recorder->completions.size() == 1) manager->runAnimationsForSequenceNamed("flash");
        else root->removeFromParent();  // the root, and with it the manager, go at once
    };
    manager->runAnimationsForSequenceNamed("intro");
    // This step also drains the pool, leaving the scene as the root's only holder, so that the
    // removal in the second callback destroys it.
    step(1, 0.25f);
    EXPECT_EQ(running(), "flash");  // replaced the chained "idle"

    step(1, 0.f);

    EXPECT_EQ(recorder->completions.size(), 2u);
    // A few more frames, to show that nothing left behind reaches for the destroyed root or
    // manager.
    step(3);
}

TEST_F(AnimationManagerTest, SubFileKeysStayWithTheSubFilesManager) {
    // "box" is a node of the inner file, so the outer file's key for it finds nothing and is
    // logged. The inner root, known here as "inner", can be moved by the outer timeline.
    testkit::addLayoutFile("outer.ccbi", R"({ "layout": 1,
        "root": { "kind": "Node", "children": [ { "kind": "File", "file": "anim.ccbi", "id": "inner" } ] },
        "timelines": [ { "name": "hide", "duration": 1, "keys": [ {"at": 0, "node": "box", "visible": false},
                                                                   {"at": 0, "node": "inner", "scale": 3} ] } ] })");
    Node* outer = testkit::readLayout("outer.ccbi");
    ASSERT_NE(outer, nullptr);
    Node* inner = outer->getChildren().front();
    auto* outerManager = dynamic_cast<AnimationManager*>(outer->getUserObject());
    auto* innerManager = dynamic_cast<AnimationManager*>(inner->getUserObject());
    ASSERT_NE(outerManager, nullptr);
    ASSERT_NE(innerManager, nullptr);

    // Shows the box. If the outer "hide" reached into the sub-file, it would hide the box again.
    innerManager->runAnimationsForSequenceNamed("open");
    outerManager->runAnimationsForSequenceNamed("hide");

    EXPECT_EQ(inner->getScaleX(), 3.f);
    EXPECT_TRUE(inner->getChildren().front()->isVisible());
    EXPECT_TRUE(engineLogContains("timeline 'hide' has a key for the unknown node 'box'"));
}

}  // namespace

namespace {

// A loop that moves its box at three points of its round.
constexpr const char* kKeyedLoop = R"({ "layout": 1,
  "root": { "kind": "Node", "children": [ { "kind": "Node", "id": "box" } ] },
  "timelines": [
    { "name": "sway", "duration": 0.8, "next": "sway",
      "keys": [ {"at": 0, "node": "box", "position": [0, 0]}, {"at": 0.2, "node": "box", "position": [4, 0]},
                {"at": 0.5, "node": "box", "position": [4, 6]} ] } ] })";

}  // namespace

TEST_F(AnimationManagerTest, OnlyARunningLoopOnItselfWithoutACallbackParks) {
    load();
    struct Case {
        const char* timeline;  // null: none running
        bool callback;
        bool parks;
    };
    // Parking needs a timeline that follows itself and has no callback: "open" ends, "intro" goes
    // on to another timeline, and with a callback each round has to be reported.
    const Case cases[] = {
        {"loop", false, true},  {"loop", true, false}, {"open", false, false},
        {"intro", false, false},  // chained to another timeline
        {nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.timeline ? c.timeline : "none") << (c.callback ? " with a callback" : ""));
        // One manager serves all the cases, so what the previous case left running has to go
        // first.
        manager->stopRunningSequence();
        if (c.callback) {
            manager->setAnimationCompletedCallback(recorder.get(), callfunc_selector(CompletionRecorder::onCompleted));
        } else {
            // load() and the end of the previous case both leave a callback set.
            manager->clearAnimationCompletedCallback();
        }
        if (c.timeline) manager->runAnimationsForSequenceNamed(c.timeline);
        EXPECT_EQ(manager->park(), c.parks);
        EXPECT_EQ(manager->isParked(), c.parks);
        // A parked loop still counts as running and keeps its name.
        EXPECT_EQ(running(), c.timeline ? c.timeline : "");
        // A callback set while parked takes it back: every completion from then on calls back.
        manager->setAnimationCompletedCallback(recorder.get(), callfunc_selector(CompletionRecorder::onCompleted));
        EXPECT_FALSE(manager->isParked());
    }
}

// Parked at different points of their rounds, clocks that change places when one of them goes keep their
// own times: taken back, each shows what one stepped all along shows.
TEST_F(AnimationManagerTest, ParkedLoopsComeBackWhereSteppedOnesAreWhateverGoesMeanwhile) {
    testkit::addLayoutFile("sway.ccbi", kKeyedLoop);
    // Two copies of the same layout started together: one gets parked, the other steps all along
    // and shows where the first should be.
    struct Pair {
        Node* parked;
        Node* stepped;
    };
    const auto managerOf = [](Node* root) { return dynamic_cast<AnimationManager*>(root->getUserObject()); };
    const auto boxOf = [](Node* root) { return root->getChildren().front(); };
    std::vector<Pair> pairs;
    for (int i = 0; i < 4; ++i) {
        Pair pair{testkit::readLayout("sway.ccbi"), testkit::readLayout("sway.ccbi")};
        ASSERT_NE(pair.parked, nullptr);
        ASSERT_NE(pair.stepped, nullptr);
        scene()->addChild(pair.parked);
        scene()->addChild(pair.stepped);
        managerOf(pair.parked)->runAnimationsForSequenceNamed("sway");
        managerOf(pair.stepped)->runAnimationsForSequenceNamed("sway");
        pairs.push_back(pair);
        // The growing gaps of 7, 10, 13 and 16 frames spread the pairs over the round of 0.8. When
        // they are parked the pairs have run for 46, 39, 29 and 16 frames.
        step(7 + 3 * i, 1.f / 60.f);
    }
    for (const Pair& pair : pairs) ASSERT_TRUE(managerOf(pair.parked)->park());
    const Vec2 parkedAt = boxOf(pairs[1].parked)->getPosition();
    // After 39 frames (0.65 s) the second pair's box is at (4, 6). At 62 frames (1.03 s) its loop
    // is 0.23 into the next round, where a stepped box is back at (4, 0), so a parked box that has
    // not moved really is waiting.
    step(23, 1.f / 60.f);
    EXPECT_EQ(boxOf(pairs[1].parked)->getPosition(), parkedAt) << "a parked loop's keys wait";
    // The first goes: the last clock moves into its place.
    pairs.front().parked->removeFromParent();
    pairs.front().stepped->removeFromParent();
    // The pointers of the removed pair must not be used again.
    pairs.erase(pairs.begin());
    // About 0.84 s, more than a whole round, in steps of another size, so a clock counting frames
    // instead of seconds would come out wrong.
    step(61, 0.0137f);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(i);
        // Taking the loop back applies the keys it has missed, so the box must match its stepped
        // twin before any further frame.
        managerOf(pairs[i].parked)->unpark();
        EXPECT_FALSE(managerOf(pairs[i].parked)->isParked());
        EXPECT_EQ(boxOf(pairs[i].parked)->getPosition(), boxOf(pairs[i].stepped)->getPosition());
    }
    for (int frame = 0; frame < 100; ++frame) {
        // Uneven steps over more than two rounds: a clock that came back slightly off would pass a
        // key in another frame than its twin and be caught there.
        step(1, frame % 2 ? 1.f / 60.f : 0.021f);
        for (const Pair& pair : pairs) ASSERT_EQ(boxOf(pair.parked)->getPosition(), boxOf(pair.stepped)->getPosition()) << frame;
    }
}
