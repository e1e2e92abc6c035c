// Reference counts through create, the tree and the pool; the retaining containers; the variant value.
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/ActionTween.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Map.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AutoreleasePool;
using engine::Node;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Tells a test when it is destroyed.
class Watched : public Node {
public:
    // Supplies the static create(), which hands back a node with a count of 1 that the autorelease
    // pool is due to release.
    ENGINE_CREATE_FUNC(Watched)
    ~Watched() override {
        if (destroyed) *destroyed = true;
    }
    // Must point to a flag that outlives the node. Left null, the destructor reports nothing.
    bool* destroyed = nullptr;
};

// Forces the failure path of create(), where the half-built object has to be deleted instead of
// pooled.
class FailingInit : public Node {
public:
    ENGINE_CREATE_FUNC(FailingInit)
    bool init() override { return false; }
};

using CoreRefTest = testkit::EngineTest;

// Follows one node through its owners: the pool holds 1, adding it to the scene makes 2, the drain
// in step() takes it back to 1, and removal from the parent drops the last reference.
TEST_F(CoreRefTest, CountsThroughCreateAddDrainAndRemove) {
    bool destroyed = false;
    Watched* node = Watched::create();
    node->destroyed = &destroyed;
    EXPECT_EQ(node->getReferenceCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(node));

    scene()->addChild(node);
    EXPECT_EQ(node->getReferenceCount(), 2u);
    step();
    EXPECT_EQ(node->getReferenceCount(), 1u);
    EXPECT_FALSE(AutoreleasePool::getInstance()->contains(node));

    node->removeFromParent();
    EXPECT_TRUE(destroyed);
}

TEST_F(CoreRefTest, AnUnusedCreatedObjectGoesAtTheDrain) {
    bool destroyed = false;
    // The flag is attached through the returned pointer at once, since nothing but the pool keeps
    // this node alive.
    Watched::create()->destroyed = &destroyed;
    EXPECT_FALSE(destroyed);
    step();
    EXPECT_TRUE(destroyed);
}

TEST_F(CoreRefTest, AutoreleasingTwiceGivesTwoReleasesAtTheDrain) {
    bool destroyed = false;
    Watched* node = Watched::create();
    node->destroyed = &destroyed;
    node->retain();
    // Autoreleasing queues a second release without changing the count. The two references, from
    // create and retain, are then matched by two pool entries, and a single drain takes 2 to 0.
    node->autorelease();
    EXPECT_EQ(node->getReferenceCount(), 2u);
    step();
    EXPECT_TRUE(destroyed);
}

TEST_F(CoreRefTest, InitFailureDeletesAndGivesNull) {
    // Compared against a baseline, because the fixture may already have live objects of its own.
    const std::size_t before = engine::debug::liveRefCount();
    EXPECT_EQ(FailingInit::create(), nullptr);
    EXPECT_EQ(engine::debug::liveRefCount(), before);
}

TEST_F(CoreRefTest, VectorRetainsOnInsertAndACopyHoldsItsOwnReferences) {
    Node* a = Node::create();
    Node* b = Node::create();
    {
        engine::Vector<Node*> nodes;
        nodes.pushBack(a);
        nodes.pushBack(b);
        // A null is skipped, not stored, so the size stays 2.
        nodes.pushBack(nullptr);
        EXPECT_EQ(nodes.size(), 2u);
        EXPECT_EQ(a->getReferenceCount(), 2u);

        // Copying retains each element again: pool, first vector and copy make 3.
        const engine::Vector<Node*> copy(nodes);
        EXPECT_EQ(a->getReferenceCount(), 3u);
        EXPECT_EQ(b->getReferenceCount(), 3u);

        nodes.eraseObject(a);
        EXPECT_EQ(a->getReferenceCount(), 2u);
        EXPECT_EQ(nodes.getIndex(a), -1);
        EXPECT_EQ(copy.getIndex(a), 0);
        // Erasing a moved b to index 0, so this replaces b: b falls from 3 to 2 while a rises from
        // 2 to 3.
        nodes.replace(0, a);
        EXPECT_EQ(b->getReferenceCount(), 2u);
        EXPECT_EQ(a->getReferenceCount(), 3u);
    }
    // Both containers are gone here and have released what they held, which leaves the pool's
    // reference.
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 1u);
}

TEST_F(CoreRefTest, MapRetainsAndReleasesWhatItReplaces) {
    Node* a = Node::create();
    Node* b = Node::create();
    {
        engine::Map<std::string, Node*> byName;
        byName.insert("x", a);
        EXPECT_EQ(a->getReferenceCount(), 2u);
        // Inserting under a used key overwrites it, so a is released back to 1 as b is retained.
        byName.insert("x", b);
        EXPECT_EQ(a->getReferenceCount(), 1u);
        EXPECT_EQ(byName.at("x"), b);
        EXPECT_EQ(byName.at("missing"), nullptr);

        engine::Map<std::string, Node*> copy = byName;
        EXPECT_EQ(b->getReferenceCount(), 3u);
        // Erasing from one map leaves the copy's reference in place: b goes from 3 to 2, and to 1
        // when the copy dies at the end of the scope.
        byName.erase("x");
        EXPECT_EQ(b->getReferenceCount(), 2u);
    }
    EXPECT_EQ(b->getReferenceCount(), 1u);
}

TEST_F(CoreRefTest, ResetLeavesNoLiveObjects) {
    Node* parent = Node::create();
    scene()->addChild(parent);
    // Gives each child several holders at once: the parent, a running action, the scheduler and an
    // attached user object. The action lasts 10 s, so it is still running when the reset comes.
    for (int i = 0; i < 5; ++i) {
        Node* child = Node::create();
        parent->addChild(child, i);
        child->runAction(engine::MoveBy::create(10.0, engine::Vec2(5.f, 0.f)));
        child->scheduleUpdate();
        child->setUserObject(Node::create());
    }
    Node::create();  // only the pool holds it
    step(2);

    engine::resetEngine();

    // Zero, not a baseline: the reset must also release the running scene. The director can still
    // be asked for afterwards and reports no scene.
    EXPECT_EQ(engine::debug::liveRefCount(), 0u);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
}

// One row of the conversion table: a value and what each accessor should give for it. The float
// result has no column, as it is derived from the double.
struct ConversionCase {
    const char* name;
    Value value;
    int asInt;
    double asDouble;
    bool asBool;
    std::string asString;
};

class CoreValueConversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(CoreValueConversions, ConvertWithoutThrowing) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(c.value.asInt(), c.asInt);
    EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
    EXPECT_FLOAT_EQ(c.value.asFloat(), static_cast<float>(c.asDouble));
    EXPECT_EQ(c.value.asBool(), c.asBool);
    EXPECT_EQ(c.value.asString(), c.asString);
}

// The rows fix the edge rules. Doubles are cut towards zero (-2.5 gives -2) and clamped to the int
// range (1e20 gives 2147483647). Text that isn't a number gives 0 yet counts as true, while
// "false" and "0" count as false. A list falls back to zero, false and empty text. Literals must
// be stored as text: a char pointer converts to bool implicitly, and "12" would then read back as
// "true".
INSTANTIATE_TEST_SUITE_P(
    Values, CoreValueConversions,
    ::testing::Values(ConversionCase{"none", Value(), 0, 0.0, false, ""},
                      ConversionCase{"integer", Value(42), 42, 42.0, true, "42"},
                      ConversionCase{"negativeDouble", Value(-2.5), -2, -2.5, true, "-2.5"},
                      ConversionCase{"float", Value(1.5f), 1, 1.5, true, "1.5"},
                      ConversionCase{"boolTrue", Value(true), 1, 1.0, true, "true"},
                      ConversionCase{"numericText", Value("12"), 12, 12.0, true, "12"},
                      ConversionCase{"decimalText", Value("3.75"), 3, 3.75, true, "3.75"},
                      ConversionCase{"wordText", Value("abc"), 0, 0.0, true, "abc"},
                      ConversionCase{"falseText", Value("false"), 0, 0.0, false, "false"},
                      ConversionCase{"zeroText", Value("0"), 0, 0.0, false, "0"},
                      ConversionCase{"hugeDouble", Value(1e20), 2147483647, 1e20, true, "1e+20"},
                      ConversionCase{"list", Value(ValueVector{Value(1)}), 0, 0.0, false, ""}),
    testkit::CaseName());

TEST(CoreValue, ListAndMapFormsCopyDeeply) {
    ValueMap properties;
    properties["name"] = Value("gate");
    properties["points"] = Value(ValueVector{Value(1), Value(2)});
    const Value original(properties);

    Value copy = original;
    // Writes through the copy's mutable map. If the two shared storage, the original's name would
    // change as well.
    copy.asValueMap()["name"] = Value("wall");

    EXPECT_EQ(original.asValueMap().at("name").asString(), "gate");
    EXPECT_EQ(copy.asValueMap().at("points").asValueVector().size(), 2u);
    // Asking for a form the value doesn't hold gives an empty container, not an error.
    EXPECT_TRUE(Value(5).asValueMap().empty());
    EXPECT_TRUE(Value("x").asValueVector().empty());
    EXPECT_NE(copy, original);
    // Restoring the name makes the two equal again, so equality compares nested contents and not
    // identity.
    copy.asValueMap()["name"] = Value("gate");
    EXPECT_EQ(copy, original);
}

}  // namespace
