// The node tree: transforms, child order, life cycle, cleanup, ownership and the colour cascade.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTween.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

// Shared by the tests that need a running scene. The geometry tests further down work on detached
// trees and do without it.
class NodeTest : public testkit::EngineTest {
protected:
    // Traced nodes write here; it outlives them, as they may exit only at the kit's reset.
    std::vector<std::string> trace;
};

// Returns a copy, so a list taken before a sort or a removal still shows the earlier order when it
// is compared.
std::vector<Node*> childrenOf(const Node* node) { return node->getChildren(); }

// --- transforms ------------------------------------------------------------------------------------

struct TransformCase {
    const char* name;
    // A fraction of the content size: (0.5, 0.5) on a 100 by 50 node is the point (50, 25).
    Vec2 anchor;
    // When set, the position places the node's (0, 0) and not its anchor. Scale and rotation still
    // turn about the anchor.
    bool ignoreAnchor;
    Vec2 position;
    float scaleX;
    float scaleY;
    // In degrees, clockwise with y pointing up: a quarter turn takes (10, 0) to (0, -10).
    float rotation;
    Vec2 localPoint;
    // Where localPoint must land, in the parent's space.
    Vec2 parentPoint;
};

// Nodes here need neither a scene nor a running director, so the table uses a plain parameterised
// test.
class NodeTransformTable : public ::testing::TestWithParam<TransformCase> {};

TEST_P(NodeTransformTable, MapsALocalPointIntoTheParent) {
    const TransformCase& c = GetParam();
    RefPtr<Node> node(Node::create());
    node->setContentSize(Size(100.f, 50.f));
    node->setAnchorPoint(c.anchor);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    node->setPosition(c.position);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);

    // The node has no parent. The transform is built from its own size, anchor, position, scale
    // and rotation alone.
    const Vec2 mapped = node->getNodeToParentTransform().transformPoint(c.localPoint);

    EXPECT_TRUE(mapped.equals(c.parentPoint)) << mapped.x << ", " << mapped.y;
}

// On the 100 by 50 node this anchor is (50, 25). Placed at (10, 20), the node's origin lands at
// (10 - 50, 20 - 25) = (-40, -5). At scale 2 the offset doubles, giving (-90, -30).
const Vec2 kMiddle(0.5f, 0.5f);
// A quarter turn maps an offset (x, y) from the anchor to (y, -x). For rotation90AboutAnchor,
// (100, 50) is (50, 25) from the anchor, turns to (25, -50) and lands at (225, 50). With the
// anchor ignored, (0, 0) is (-50, -25) from it, turns to (-25, 50), and adding the anchor's (50,
// 25) gives (25, 75).
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransformTable,
    ::testing::Values(
        TransformCase{"defaults", Vec2(), false, Vec2(10, 20), 1, 1, 0, Vec2(0, 0), Vec2(10, 20)},
        TransformCase{"anchorUsed", kMiddle, false, Vec2(10, 20), 1, 1, 0, Vec2(0, 0), Vec2(-40, -5)},
        TransformCase{"anchorIgnored", kMiddle, true, Vec2(10, 20), 1, 1, 0, Vec2(0, 0), Vec2(10, 20)},
        TransformCase{"scaleAboutAnchor", kMiddle, false, Vec2(10, 20), 2, 2, 0, Vec2(0, 0), Vec2(-90, -30)},
        TransformCase{"scalePerAxis", Vec2(), false, Vec2(5, 5), 2, 3, 0, Vec2(1, 1), Vec2(7, 8)},
        TransformCase{"rotation90Clockwise", Vec2(), false, Vec2(0, 0), 1, 1, 90, Vec2(10, 0), Vec2(0, -10)},
        TransformCase{"rotation90AboutAnchor", kMiddle, false, Vec2(200, 100), 1, 1, 90, Vec2(100, 50),
                      Vec2(225, 50)},
        TransformCase{"rotation90AnchorIgnored", kMiddle, true, Vec2(0, 0), 1, 1, 90, Vec2(0, 0), Vec2(25, 75)}),
    testkit::CaseName());

TEST(NodeGeometry, NestedTransformsMultiplyUpToTheRoot) {
    RefPtr<Node> parent(Node::create());
    parent->setPosition(100.f, 100.f);
    parent->setScale(2.f);
    Node* child = Node::create();
    child->setPosition(10.f, 0.f);
    parent->addChild(child);

    // The point is (11, 1) in the parent, doubles to (22, 2), and the parent's position brings it
    // to (122, 102). Adding the position before scaling would give another result.
    EXPECT_TRUE(child->convertToWorldSpace(Vec2(1.f, 1.f)).equals(Vec2(122.f, 102.f)));
}

TEST(NodeGeometry, BoundingBoxOfARotatedNodeIsAxisAligned) {
    RefPtr<Node> node(Node::create());
    node->setContentSize(Size(100.f, 50.f));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(200.f, 100.f);
    node->setRotation(90.f);
    // Turned by a quarter, the 100 by 50 node covers 50 by 100 around its anchor at (200, 100), so
    // the box starts at (200 - 25, 100 - 50).
    EXPECT_TRUE(node->getBoundingBox().equals(Rect(175.f, 50.f, 50.f, 100.f)));

    node->setContentSize(Size(100.f, 100.f));
    node->setRotation(45.f);
    const Rect box = node->getBoundingBox();
    // A square of side 100 turned by 45 degrees is as wide as its diagonal, 100 times the square
    // root of 2. It stays centred on x = 200 because the anchor is its middle.
    EXPECT_NEAR(box.size.width, 141.421f, 1e-2);
    EXPECT_NEAR(box.getMidX(), 200.f, 1e-3);
}

TEST(NodeGeometry, WorldAndNodeSpaceRoundTrip) {
    // Parent and child both rotate and the child scales unevenly, so a mapping that applied the
    // steps in a wrong order, or inverted only one node, would not come back to the start.
    RefPtr<Node> root(Node::create());
    root->setPosition(30.f, -12.f);
    root->setRotation(30.f);
    Node* child = Node::create();
    child->setContentSize(Size(40.f, 20.f));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(15.f, 7.f);
    child->setScale(1.5f, 0.5f);
    child->setRotation(-75.f);
    root->addChild(child);

    for (const Vec2& world : {Vec2(0.f, 0.f), Vec2(123.f, -45.f), Vec2(-7.5f, 300.f)}) {
        // The tolerance allows for float rounding through two rotations and a scale, forwards and
        // back.
        EXPECT_TRUE(child->convertToWorldSpace(child->convertToNodeSpace(world)).equals(world, 1e-3f));
        EXPECT_TRUE(child->convertToWorldSpaceAR(child->convertToNodeSpaceAR(world)).equals(world, 1e-3f));
    }
    // The anchor itself is the origin of the anchor-relative space.
    EXPECT_TRUE(child->convertToNodeSpaceAR(child->convertToWorldSpace(Vec2(20.f, 10.f))).equals(Vec2(), 1e-3f));
}

// Draws nothing; keeps the transform of its last draw. Its content size may come from outside the node,
// as a scroll view's comes from its container, and as there it is asked at every visit.
class DrawnNode : public Node {
public:
    static DrawnNode* create() {
        auto* node = new DrawnNode();
        node->init();
        // An outside size changes without a setter being called on this node, so the node has to
        // ask for its size at each visit to notice.
        node->askContentSizeAtVisit();
        node->autorelease();
        return node;
    }
    // Visits under the identity leave the node's world transform here, so mapping (0, 0) through
    // it tells where the node's origin was drawn.
    void draw(engine::Renderer*, const engine::Mat4& transform, uint32_t) override {
        drawnWith = transform;
        if (drawOrder) drawOrder->push_back(getName());
    }
    // Gives out a reference to the outside size itself, so that object has to live as long as the
    // node is visited.
    const Size& getContentSize() const override { return outsideSize ? *outsideSize : Node::getContentSize(); }

    engine::Mat4 drawnWith;
    // Null means that the node's own content size counts.
    const Size* outsideSize = nullptr;
    std::vector<std::string>* drawOrder = nullptr;  // the names of the nodes drawn, when set
};

struct TransformChange {
    const char* name;
    // The outside size is passed by reference, so a case can change it without touching the node.
    std::function<void(Node* parent, DrawnNode* child, Size& outside)> change;
    Vec2 drawnOrigin;  // where the child's (0, 0) is drawn afterwards
};

// Each change after a first visit shows in the next one, and in the hit test's world-to-node mapping.
TEST(NodeGeometry, TheNextVisitDrawsAndHitsWithEveryChangeOfTheNodeOrItsParents) {
    // The parent is at (100, 100) and the child at (10, 0), so the unchanged origin is (110, 100).
    // Scaling the parent by 2 gives 100 + 2 * 10 = 120 in x, and turning it by 90 degrees takes
    // (10, 0) to (0, -10), giving (100, 90). Anchoring the 10 by 4 child in its middle moves the
    // origin by (-5, -2) to (105, 98).
    const std::vector<TransformChange> changes = {
        {"nothing", [](Node*, DrawnNode*, Size&) {}, Vec2(110.f, 100.f)},
        {"parentMoved", [](Node* parent, DrawnNode*, Size&) { parent->setPosition(50.f, 60.f); }, Vec2(60.f, 60.f)},
        {"parentScaled", [](Node* parent, DrawnNode*, Size&) { parent->setScale(2.f); }, Vec2(120.f, 100.f)},
        {"parentScaledInX", [](Node* parent, DrawnNode*, Size&) { parent->setScaleX(3.f); }, Vec2(130.f, 100.f)},
        {"parentRotated", [](Node* parent, DrawnNode*, Size&) { parent->setRotation(90.f); }, Vec2(100.f, 90.f)},
        {"childMoved", [](Node*, DrawnNode* child, Size&) { child->setPositionY(5.f); }, Vec2(110.f, 105.f)},
        {"childAnchored", [](Node*, DrawnNode* child, Size&) { child->setAnchorPoint(Vec2(0.5f, 0.5f)); },
         Vec2(105.f, 98.f)},
        {"childResized",
         [](Node*, DrawnNode* child, Size&) {
             // The outside size would hide the one set below. With it gone, the 20 by 40 node
             // starts 10 left of and 20 below (110, 100).
             child->outsideSize = nullptr;
             child->setAnchorPoint(Vec2(0.5f, 0.5f));
             child->setContentSize(Size(20.f, 40.f));
         },
         Vec2(100.f, 80.f)},
        {"childSizedFromOutside",
         [](Node*, DrawnNode* child, Size& outside) {
             child->setAnchorPoint(Vec2(0.5f, 0.5f));
             // No setter runs for the size. The next visit must find 30 by 30 by asking, which
             // puts the origin at (110 - 15, 100 - 15).
             outside = Size(30.f, 30.f);
         },
         Vec2(95.f, 85.f)},
        {"anchorIgnored",
         [](Node*, DrawnNode* child, Size&) {
             child->setAnchorPoint(Vec2(0.5f, 0.5f));
             // This undoes the offset of the middle anchor, so the origin is back where the
             // unchanged case has it.
             child->setIgnoreAnchorPointForPosition(true);
         },
         Vec2(110.f, 100.f)},
    };
    for (const TransformChange& c : changes) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh tree, so no change carries over to the next.
        RefPtr<Node> root(Node::create());
        Node* parent = Node::create();
        parent->setPosition(100.f, 100.f);
        root->addChild(parent);
        DrawnNode* child = DrawnNode::create();
        child->setPosition(10.f, 0.f);
        child->setContentSize(Size(10.f, 4.f));
        Size outside(10.f, 4.f);
        child->outsideSize = &outside;
        parent->addChild(child);
        // This visit gives every node a computed transform. One that was kept although the change
        // made it stale would show in the second visit.
        root->visit(nullptr, engine::Mat4::identity(), 0);

        c.change(parent, child, outside);
        root->visit(nullptr, engine::Mat4::identity(), 0);
        EXPECT_TRUE(child->drawnWith.transformPoint(Vec2()).equals(c.drawnOrigin, 1e-4f));
        // The inverse mapping, as a hit test uses it, must agree with what was drawn: the drawn
        // origin maps back to (0, 0).
        EXPECT_TRUE(child->convertToNodeSpace(c.drawnOrigin).equals(Vec2(), 1e-4f));
    }
}

TEST(NodeGeometry, ATreeVisitedUnderAnotherTransformDrawsUnderIt) {
    RefPtr<Node> root(Node::create());
    DrawnNode* child = DrawnNode::create();
    child->setPosition(10.f, 20.f);
    root->addChild(child);
    root->visit(nullptr, engine::Mat4::identity(), 0);
    EXPECT_TRUE(child->drawnWith.transformPoint(Vec2()).equals(Vec2(10.f, 20.f)));

    // No node changes between these visits. Only the transform handed in from above differs, and
    // the child must follow it to (10 + 5, 20 - 5) and back again.
    root->visit(nullptr, engine::Mat4::translation(5.f, -5.f), 0);
    EXPECT_TRUE(child->drawnWith.transformPoint(Vec2()).equals(Vec2(15.f, 15.f)));
    root->visit(nullptr, engine::Mat4::identity(), 0);
    EXPECT_TRUE(child->drawnWith.transformPoint(Vec2()).equals(Vec2(10.f, 20.f)));
}

// A node drawn on its own under another transform (as a render texture draws one), or moved to another
// parent, draws under its parent's transform again at the next visit of the tree.
TEST(NodeGeometry, ANodeDrawnOnItsOwnOrMovedDrawsUnderItsParentAgain) {
    RefPtr<Node> root(Node::create());
    Node* left = Node::create();
    left->setPosition(100.f, 0.f);
    Node* right = Node::create();
    right->setPosition(0.f, 200.f);
    root->addChild(left);
    root->addChild(right);
    DrawnNode* child = DrawnNode::create();
    child->setPosition(10.f, 20.f);
    left->addChild(child);
    root->visit(nullptr, engine::Mat4::identity(), 0);
    EXPECT_TRUE(child->drawnWith.transformPoint(Vec2()).equals(Vec2(110.f, 20.f)));

    // Visited directly, the child takes the given transform in place of its parent's: (10 + 1, 20
    // + 1).
    child->visit(nullptr, engine::Mat4::translation(1.f, 1.f), 0);
    EXPECT_TRUE(child->drawnWith.transformPoint(Vec2()).equals(Vec2(11.f, 21.f)));
    // Nothing was set on the child since its own visit, yet the tree visit must not reuse the
    // transform left by it.
    root->visit(nullptr, engine::Mat4::identity(), 0);
    EXPECT_TRUE(child->drawnWith.transformPoint(Vec2()).equals(Vec2(110.f, 20.f)));

    // Removal drops the old parent's reference, so this one carries the child over until the new
    // parent holds it.
    child->retain();
    child->removeFromParent();
    right->addChild(child);
    child->release();
    root->visit(nullptr, engine::Mat4::identity(), 0);
    // The child keeps its own position (10, 20), now counted from the right node at (0, 200).
    EXPECT_TRUE(child->drawnWith.transformPoint(Vec2()).equals(Vec2(10.f, 220.f)));
}

// A parent passes over children that are bare empty nodes once it has seen them so; each change that
// gives it a child that draws shows in the next visit, in its place.
TEST(NodeGeometry, ChildrenOnceSeenAsEmptyMarkersDrawAgainWhenTheyCanDraw) {
    struct MarkerChange {
        const char* name;
        // The visit function lets a change run whole visits between its steps, so that the parent
        // can learn a state that the next step then breaks.
        std::function<void(Node* parent, Node* marker, DrawnNode* drawn, const std::function<void()>& visit)> change;
        std::vector<std::string> drawOrder;  // of the last visit
    };
    const std::vector<MarkerChange> changes = {
        {"nothing", [](Node*, Node*, DrawnNode*, const std::function<void()>&) {}, {"parent"}},
        {"markerGainsADrawnChild",
         [](Node*, Node* marker, DrawnNode* drawn, const std::function<void()>&) { marker->addChild(drawn); },
         {"parent", "drawn"}},
        {"markerGainsABareChildThatGainsADrawnChild",
         [](Node*, Node* marker, DrawnNode* drawn, const std::function<void()>& visit) {
             // The drawing node ends up two levels below the parent. The two visits let the inner
             // bare node be seen as empty too before it gains its child.
             Node* bare = Node::create();
             marker->addChild(bare);
             visit();
             visit();
             bare->addChild(drawn);
         },
         {"parent", "drawn"}},
        {"drawnChildComesBesideTheMarkers",
         [](Node* parent, Node*, DrawnNode* drawn, const std::function<void()>&) { parent->addChild(drawn, -1); },
         {"drawn", "parent"}},
        {"markerReorderedBelowTheParentThenGainsADrawnChild",
         [](Node* parent, Node* marker, DrawnNode* drawn, const std::function<void()>& visit) {
             // A negative z puts the marker before its parent's own drawing, so the child it gains
             // later must be drawn first.
             parent->reorderChild(marker, -1);
             visit();
             marker->addChild(drawn);
         },
         {"drawn", "parent"}},
        {"markerHiddenAndShownThenGainsADrawnChild",
         [](Node*, Node* marker, DrawnNode* drawn, const std::function<void()>& visit) {
             // Hiding and showing again must not leave the marker passed over once it has
             // something to draw.
             marker->setVisible(false);
             visit();
             marker->setVisible(true);
             visit();
             marker->addChild(drawn);
         },
         {"parent", "drawn"}},
        {"markersOnlyAfterTheDrawnChildGoesThenOneGainsIt",
         [](Node* parent, Node* marker, DrawnNode* drawn, const std::function<void()>& visit) {
             parent->addChild(drawn);
             visit();
             // The extra reference spans the time without a parent. The visit in between sees a
             // parent with bare children only.
             drawn->retain();
             drawn->removeFromParent();
             visit();
             marker->addChild(drawn);
             drawn->release();
         },
         {"parent", "drawn"}},
        {"markerLosesItsDrawnChild",
         [](Node*, Node* marker, DrawnNode* drawn, const std::function<void()>& visit) {
             marker->addChild(drawn);
             visit();
             // The opposite direction: a marker that did draw something becomes bare again, and
             // nothing of its former child may be drawn.
             marker->removeAllChildren();
         },
         {"parent"}},
        {"markerRemovedAndAnotherBareNodeWithADrawnChildAdded",
         [](Node* parent, Node* marker, DrawnNode* drawn, const std::function<void()>&) {
             // Swaps one bare node for another that already has its drawing child when it arrives,
             // so what was learned about the old one must not be applied to the new.
             marker->removeFromParent();
             Node* holder = Node::create();
             holder->addChild(drawn);
             parent->addChild(holder);
         },
         {"parent", "drawn"}},
    };
    for (const MarkerChange& c : changes) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> drawOrder;
        RefPtr<Node> root(Node::create());
        // The parent draws too, so the list shows whether a child came before or after it.
        DrawnNode* parent = DrawnNode::create();
        parent->setName("parent");
        parent->drawOrder = &drawOrder;
        root->addChild(parent);
        Node* marker = Node::create();
        parent->addChild(marker);
        // A second bare node that no change touches, so the parent still has an empty child beside
        // the one that changes.
        parent->addChild(Node::create());
        // Not every change puts this node into the tree, so the test holds it itself.
        RefPtr<DrawnNode> drawn(DrawnNode::create());
        drawn->setName("drawn");
        drawn->drawOrder = &drawOrder;
        const std::function<void()> visit = [&] {
            // Clearing here means that the list holds the last visit alone, however many visits a
            // change runs.
            drawOrder.clear();
            root->visit(nullptr, engine::Mat4::identity(), 0);
        };
        // The first visit learns the markers are bare, the second passes them over.
        visit();
        visit();
        c.change(parent, marker, drawn.get(), visit);
        visit();
        EXPECT_EQ(drawOrder, c.drawOrder);
    }
}

// --- order -----------------------------------------------------------------------------------------

TEST_F(NodeTest, ChildrenSortLazilyByZThenArrival) {
    Node* parent = Node::create();
    scene()->addChild(parent);
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    // a and c share z 0, so their order of arrival has to decide between them.
    parent->addChild(a, 0);
    parent->addChild(b, -1);
    parent->addChild(c, 0);
    parent->addChild(d, 1);

    // New children are listed at the end until the next visit sorts them.
    EXPECT_EQ(childrenOf(parent), (std::vector<Node*>{a, b, c, d}));
    // A frame visits the scene, and the visit is what sorts the children.
    step();
    EXPECT_EQ(childrenOf(parent), (std::vector<Node*>{b, a, c, d}));

    // A new z makes the child last among its equals.
    c->setLocalZOrder(1);
    EXPECT_EQ(childrenOf(parent), (std::vector<Node*>{b, a, c, d}));
    step();
    EXPECT_EQ(childrenOf(parent), (std::vector<Node*>{b, a, d, c}));
    // a joins d and c at z 1 and goes behind both, although it was added first: a reorder counts
    // as a new arrival.
    parent->reorderChild(a, 1);
    // Sorts at once, without a visit.
    parent->sortAllChildren();
    EXPECT_EQ(childrenOf(parent), (std::vector<Node*>{b, d, c, a}));
}

// A frame's few walkers are put back in place one by one, a larger shuffle sorted whole: both give the
// order by z, then by arrival.
TEST_F(NodeTest, FewOrManyReorderedChildrenSortByZThenArrival) {
    // A fixed seed makes every run shuffle in the same way, so a failure can be repeated.
    std::mt19937 random(20261228);
    for (const int moves : {1, 5, 64, 65, 400}) {
        SCOPED_TRACE(testing::Message() << moves << " moves");
        Node* parent = Node::create();
        scene()->addChild(parent);
        // With 300 children on 40 z values many of them must share one, so the order of arrival is
        // tested as well.
        for (int i = 0; i < 300; ++i) parent->addChild(Node::create(), static_cast<int>(random() % 40));
        parent->sortAllChildren();
        for (int m = 0; m < moves; ++m) {
            // Picks by place in the current list, so the same child can be moved more than once
            // before the sort.
            Node* child = parent->getChildren()[random() % parent->getChildrenCount()];
            parent->reorderChild(child, static_cast<int>(random() % 40));
        }
        parent->sortAllChildren();
        const std::vector<Node*> sorted = childrenOf(parent);
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            // Comparing neighbours is enough, because the order carries over from pair to pair.
            // The assert stops at the first wrong place.
            ASSERT_TRUE(Node::lessInDrawOrder(sorted[i - 1], sorted[i])) << "at " << i;
        }
        parent->removeFromParent();
    }
}

// Between two sorts children come, go and are reordered, some twice or removed after a reorder; the sort
// gives the order by z, then by arrival, of the children there are.
TEST_F(NodeTest, ChildrenAddedRemovedAndReorderedBetweenSortsSortByZThenArrival) {
    std::mt19937 random(20261231);
    for (const int changes : {1, 3, 30, 64, 65, 200}) {
        SCOPED_TRACE(testing::Message() << changes << " changes");
        Node* parent = Node::create();
        scene()->addChild(parent);
        for (int i = 0; i < 100; ++i) parent->addChild(Node::create(), static_cast<int>(random() % 10));
        parent->sortAllChildren();
        std::vector<RefPtr<Node>> kept;  // the removed children stay alive, so that none is mistaken for another
        for (int c = 0; c < changes; ++c) {
            Node* child = parent->getChildren()[random() % parent->getChildrenCount()];
            // One change in four adds a child, one removes a child, one reorders a child twice and
            // one reorders it once.
            switch (random() % 4) {
                case 0: parent->addChild(Node::create(), static_cast<int>(random() % 10)); break;
                case 1:
                    // The reference is taken before the removal, which could otherwise free the
                    // child.
                    kept.emplace_back(child);
                    parent->removeChild(child);
                    break;
                case 2:
                    parent->reorderChild(child, static_cast<int>(random() % 10));
                    // The second z replaces the first. The child must still appear once, at its
                    // final place.
                    parent->reorderChild(child, static_cast<int>(random() % 10));
                    break;
                default: parent->reorderChild(child, static_cast<int>(random() % 10)); break;
            }
        }
        // Taken before the sort, to check afterwards that sorting neither lost nor doubled a
        // child.
        std::vector<Node*> members = childrenOf(parent);
        parent->sortAllChildren();
        std::vector<Node*> sorted = childrenOf(parent);
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            ASSERT_TRUE(Node::lessInDrawOrder(sorted[i - 1], sorted[i])) << "at " << i;
        }
        // Both lists are put in order of address, so that the comparison looks at membership and
        // not at draw order.
        std::sort(members.begin(), members.end());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, members);
        parent->removeFromParent();
    }
}

// The generation changes with the children's membership and their sorted order, and with nothing else.
TEST_F(NodeTest, TheChildrenGenerationFollowsMembershipAndSortsAndTheReorderCountEffectiveReorders) {
    Node* parent = Node::create();
    Node* other = Node::create();
    // Two nodes without children already differ, so a remembered generation also tells one parent
    // from another.
    EXPECT_NE(parent->getChildrenGeneration(), other->getChildrenGeneration());
    scene()->addChild(parent);
    Node* a = Node::create();
    Node* b = Node::create();
    unsigned long long seen = parent->getChildrenGeneration();
    // Compares with the generation seen last and then remembers the new one, so each call reports
    // on the steps since the previous call.
    auto changed = [&] {
        const bool differs = parent->getChildrenGeneration() != seen;
        seen = parent->getChildrenGeneration();
        return differs;
    };
    parent->addChild(a, 1);
    EXPECT_TRUE(changed());
    parent->addChild(b, 0);
    EXPECT_TRUE(changed());
    // The counter is not tied to one node, so the test looks at the difference and not at its
    // value.
    const unsigned long long reorders = engine::debug::reorderChildCalls();
    parent->reorderChild(a, 2);
    parent->reorderChild(other, 3);  // not its child: no reorder
    EXPECT_EQ(engine::debug::reorderChildCalls(), reorders + 1);
    // Until the sort the list is as it was.
    EXPECT_FALSE(changed());
    // A lookup only reads the list. It must not sort it, although a reorder is waiting.
    parent->getChildByTag(5);
    EXPECT_FALSE(changed());
    parent->sortAllChildren();
    EXPECT_TRUE(changed());
    // With nothing waiting, a second sort leaves the generation as it is, so a cache keyed on it
    // stays valid.
    parent->sortAllChildren();
    EXPECT_FALSE(changed());
    parent->removeChild(b, true);
    EXPECT_TRUE(changed());
    // b is no longer a child here, so removing it again has no effect and must not look like a
    // change.
    parent->removeChild(b, true);
    EXPECT_FALSE(changed());
}

TEST_F(NodeTest, LookUpsGiveTheFirstMatchInTheCurrentOrder) {
    Node* late = Node::create();
    Node* early = Node::create();
    // Both children carry tag 7. late comes first in the list until a sort puts early, with the
    // lower z, in front, so the answer to the same lookup changes.
    scene()->addChild(late, 5, 7);
    scene()->addChild(early, 0, 7);
    EXPECT_EQ(scene()->getChildByTag(7), late);
    step();
    EXPECT_EQ(scene()->getChildByTag(7), early);

    Node* named = Node::create();
    // The third argument may be a name in place of a tag.
    scene()->addChild(named, 0, "board");
    EXPECT_EQ(scene()->getChildByName("board"), named);
    EXPECT_EQ(scene()->getChildByName("nothing"), nullptr);
}

// --- life cycle --------------------------------------------------------------------------------------

// Records its hooks, as game code does: the base hook first, then its own work.
class Traced : public Node {
public:
    static Traced* create(const std::string& name, std::vector<std::string>* trace) {
        Traced* node = new Traced();
        node->init();
        node->autorelease();
        node->setName(name);
        // Set before the node can be added anywhere, because the hooks write through this pointer
        // without checking it.
        node->_trace = trace;
        return node;
    }
    void onEnter() override {
        Node::onEnter();
        record("enter", isRunning());
        // The base hook has run, so the node is already running and a child added now enters at
        // once. Clearing the pointer keeps a second entry from adding the child again.
        if (childOnEnter) {
            addChild(childOnEnter);
            childOnEnter = nullptr;
        }
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        record("entered", isRunning());
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        record("exitStart", isRunning());
    }
    void onExit() override {
        Node::onExit();
        record("exit", isRunning());
    }

    Node* childOnEnter = nullptr;  // added from onEnter

private:
    // The suffix is added when the node no longer runs, as in "exit:G (not running)". The expected
    // lists thereby pin the running state at each hook as well as the order.
    void record(const char* hook, bool running) {
        _trace->push_back(std::string(hook) + ":" + getName() + (running ? "" : " (not running)"));
    }
    std::vector<std::string>* _trace = nullptr;
};

TEST_F(NodeTest, EnterRunsParentsFirstAndExitChildrenFirst) {
    Traced* parent = Traced::create("P", &trace);
    Traced* first = Traced::create("C1", &trace);
    first->addChild(Traced::create("G", &trace));
    parent->addChild(first);
    parent->addChild(Traced::create("C2", &trace));
    // Building a detached tree calls no hook. The nodes enter only once the top one joins the
    // running scene.
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(first->isRunning());

    scene()->addChild(parent);
    // Each node records after its base hook, and still P comes before C1, so the base onEnter
    // cannot be what enters the children. The whole tree enters before the first "entered" is
    // sent.
    EXPECT_EQ(trace, (std::vector<std::string>{"enter:P", "enter:C1", "enter:G", "enter:C2", "entered:P",
                                               "entered:C1", "entered:G", "entered:C2"}));
    EXPECT_TRUE(first->isRunning());

    trace.clear();
    // The scene held the tree. This reference keeps it readable after the removal.
    RefPtr<Node> keep(parent);
    parent->removeFromParentAndCleanup(false);
    // The first hook still sees running nodes, while in the second each node has already stopped.
    EXPECT_EQ(trace, (std::vector<std::string>{"exitStart:G", "exitStart:C1", "exitStart:C2", "exitStart:P",
                                               "exit:G (not running)", "exit:C1 (not running)",
                                               "exit:C2 (not running)", "exit:P (not running)"}));
    EXPECT_FALSE(first->isRunning());
}

TEST_F(NodeTest, AChildAddedFromItsParentsOnEnterEntersOnce) {
    Traced* parent = Traced::create("P", &trace);
    parent->childOnEnter = Traced::create("late", &trace);
    scene()->addChild(parent);
    // "late" receives both of its hooks while P is still entering, so its "entered" comes before
    // P's. The walk over P's children that follows must not enter it a second time.
    EXPECT_EQ(trace, (std::vector<std::string>{"enter:P", "enter:late", "entered:late", "entered:P"}));
}

TEST_F(NodeTest, AddingANodeThatHasAParentAssertsAndDoesNothing) {
    Node* child = Node::create();
    Node* other = Node::create();
    scene()->addChild(child);
    scene()->addChild(other);
    // The failed assertion is logged and the call returns, so the test can go on to check that
    // neither parent changed.
    other->addChild(child);
    EXPECT_TRUE(engineLogContains("Assert failed: addChild: the child already has a parent"));
    EXPECT_EQ(child->getParent(), scene());
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(NodeTest, RawParentSetterChangesOnlyTheLink) {
    Node* child = Node::create();
    Node* other = Node::create();
    scene()->addChild(child);
    scene()->addChild(other);
    const unsigned int count = child->getReferenceCount();

    // Moves no list entry and no reference: the scene still has the child among its children and
    // still owns it.
    child->setParent(other);

    EXPECT_EQ(child->getParent(), other);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(scene()->getChildrenCount(), 2u);
    EXPECT_EQ(child->getReferenceCount(), count);
    EXPECT_TRUE(child->isRunning());
    // The scene finds the child in its own list, so the removal works even though the child names
    // another parent.
    scene()->removeChild(child);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
}

TEST_F(NodeTest, CleanupStopsActionsAndSchedulesWhileDetachingKeepsThemPaused) {
    RefPtr<Node> kept(Node::create());
    RefPtr<Node> cleaned(Node::create());
    int keptFires = 0;
    int cleanedFires = 0;
    for (Node* node : {kept.get(), cleaned.get()}) {
        scene()->addChild(node);
        // Moves 60 points in one second, so one frame of a sixtieth of a second moves the node by
        // 1.
        node->runAction(engine::MoveBy::create(1.0, Vec2(60.f, 0.f)));
    }
    kept->schedule([&](float) { ++keptFires; }, "tick");
    cleaned->schedule([&](float) { ++cleanedFires; }, "tick");
    step(1);

    // Without cleanup the action and the schedule stay registered but paused. The plain removal of
    // the other node drops both.
    kept->removeFromParentAndCleanup(false);
    cleaned->removeFromParent();
    step(5);

    EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(cleaned->isScheduled("tick"));
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(kept->isScheduled("tick"));
    // Still the 1 point of the first frame: the five frames outside the scene moved nothing.
    EXPECT_NEAR(kept->getPositionX(), 1.f, 1e-3);
    EXPECT_EQ(keptFires, 1);

    scene()->addChild(kept.get());
    step(1);
    // Back in the scene the action goes on from where it stopped, with one more frame and no
    // catching up.
    EXPECT_NEAR(kept->getPositionX(), 2.f, 1e-3);
    EXPECT_EQ(keptFires, 2);
    EXPECT_EQ(cleanedFires, 1);
}

TEST_F(NodeTest, PausedNodeKeepsItsActionsStill) {
    Node* node = Node::create();
    scene()->addChild(node);
    node->runAction(engine::MoveBy::create(1.0, Vec2(60.f, 0.f)));
    node->pause();
    step(3);
    EXPECT_EQ(node->getPositionX(), 0.f);
    node->resume();
    // The three paused frames are not made up for: the first frame after resuming moves the node
    // by 1 and not by 4.
    step(1);
    EXPECT_NEAR(node->getPositionX(), 1.f, 1e-3);
}

TEST_F(NodeTest, RemovingANodeFromInsideItsOwnCallbackIsSafe) {
    Node* node = Node::create();
    scene()->addChild(node);
    int after = 0;
    // The delay of 0.05 seconds is about three frames, so five are enough to reach the removal.
    // The cleanup it brings stops the sequence while it is running, so the callback after it must
    // not run. The null pointer ends the argument list.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.05), engine::CallFunc::create([node] { node->removeFromParent(); }),
        engine::CallFunc::create([&after] { ++after; }), nullptr));

    step(5);

    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    EXPECT_EQ(after, 0);
}

// --- ownership -------------------------------------------------------------------------------------

TEST_F(NodeTest, DestructionReleasesChildrenHeldMembersUserObjectAndListeners) {
    Node* owner = Node::create();
    // The frame below empties the pool, so the owner needs a reference of its own to last until
    // its release.
    owner->retain();
    Node* button = Node::create();
    Node* earlier = Node::create();
    Node* child = Node::create();
    Node* user = Node::create();
    // One reference each from the test, so that the counts can still be read after the owner is
    // gone.
    for (Node* n : {button, earlier, child, user}) n->retain();
    owner->addChild(child);
    owner->setUserObject(user);
    owner->holdMember("m_button", earlier);
    // The same name again: the owner lets the earlier node go and holds this one in its place.
    owner->holdMember("m_button", button);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    RefPtr<engine::EventListenerTouchOneByOne> listenerRef(listener);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, owner);
    step();  // the pool lets go of everything created above

    EXPECT_EQ(earlier->getReferenceCount(), 1u);
    // One reference from the test and one from the owner.
    EXPECT_EQ(button->getReferenceCount(), 2u);
    // Holding a node under a name also gives the node that name.
    EXPECT_EQ(button->getName(), "m_button");
    EXPECT_EQ(owner->getHeldMember("m_button"), button);
    EXPECT_EQ(user->getReferenceCount(), 2u);

    // The last reference, so the owner is destroyed here. The listener attached to it must not
    // have kept it alive.
    owner->release();

    for (Node* n : {button, child, user}) EXPECT_EQ(n->getReferenceCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_FALSE(dispatcher->hasEventListener(listener));
    for (Node* n : {button, earlier, child, user}) n->release();
}

TEST_F(NodeTest, UserObjectIsRetainedAndTheReplacedOneReleased) {
    RefPtr<Node> node(Node::create());
    RefPtr<Node> first(Node::create());
    RefPtr<Node> second(Node::create());
    node->setUserObject(first.get());
    EXPECT_EQ(first->getReferenceCount(), 3u);  // pool, holder, node
    node->setUserObject(second.get());
    // The pool and the holder remain. The node gave up its own reference when the object was
    // replaced.
    EXPECT_EQ(first->getReferenceCount(), 2u);
    EXPECT_EQ(node->getUserObject(), second.get());
}

// --- colour ----------------------------------------------------------------------------------------

TEST_F(NodeTest, DisplayedColourAndOpacityCascadeWhereTheParentEnablesIt) {
    using engine::Color3B;
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);

    parent->setColor(Color3B(128, 255, 0));
    parent->setOpacity(128);
    child->setColor(Color3B(255, 128, 255));

    // Each channel is the child's value times the parent's over 255: red 255 * 128 / 255 = 128,
    // green 128 * 255 / 255 = 128, blue 255 * 0 / 255 = 0. The opacity follows the same rule, and
    // the child's own colour stays as it was set.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getColor(), Color3B(255, 128, 255));
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B::WHITE);  // the child does not cascade

    child->setCascadeColorEnabled(true);
    // Turning the cascade on reaches the grandchild at once, without a visit. Its own colour is
    // white, so it shows exactly what the child displays.
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B(128, 128, 0));

    // The child falls back to its own colour and, as it still cascades, hands that colour down to
    // the grandchild.
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 128, 255));
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B(255, 128, 255));
}

TEST_F(NodeTest, DefaultsAndTheSceneOfANode) {
    Node* node = Node::create();
    EXPECT_EQ(node->getAnchorPoint(), Vec2());
    EXPECT_EQ(node->getContentSize(), Size());
    EXPECT_FALSE(node->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(node->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(node->getName(), "");
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 255);
    // The scene is found through the parents, so a node that has none gets null.
    EXPECT_EQ(node->getScene(), nullptr);

    scene()->addChild(node);
    EXPECT_EQ(node->getScene(), scene());
    EXPECT_EQ(scene()->getContentSize(), Size(568.f, 320.f));
    // A scene has its anchor in the middle but ignores it for its position, so its origin stays at
    // its position while scaling and rotation work about the centre.
    EXPECT_EQ(scene()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(scene()->isIgnoreAnchorPointForPosition());
}

}  // namespace
