/*
 * Checks how the "member" entries of a layout file end up as pointers in a screen object. Each
 * layout test adds a small JSON layout under a file name and reads it with a library that knows
 * the Card class. The reader offers each member to an assigner, here a Card or the reader's own
 * hooks, and Card passes the name on to bindLayoutMember. The tests then look at the pointers, the
 * held members, the reference counts and the engine log. Reference counts mean something only
 * after a step, when the pool has let go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/MemberBinding.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/sprites/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LayoutFiles.h"

namespace {

using namespace engine;

// A screen binding its members through the helper, as the game's screens do.
class Card : public Layer, public MemberVariableAssigner {
public:
    ENGINE_CREATE_FUNC(Card)

    bool onAssignCCBMemberVariable(Ref* target, const char* name, Node* node) override {
        // Recorded before a binding is tried, so the list shows what the reader offered even if no
        // member takes it.
        assigned.push_back(name);
        // Stops at the first binding that handles the name, and returns false if none of the three
        // does.
        return bindLayoutMember(target, this, name, node, "board", board) ||
               bindLayoutMember(target, this, name, node, "title", title) ||
               bindLayoutMember(target, this, name, node, "card", card);
    }

    // Plain pointers that hold no reference. The node is kept alive by the owner's held-member
    // list, even after it has left the tree.
    Sprite* board = nullptr;
    Label* title = nullptr;
    Card* card = nullptr;
    std::vector<std::string> assigned;

protected:
    Card() = default;
};

// Changes only which node is made. Everything else about reading a layer comes from LayerLoader.
class CardLoader : public LayerLoader {
public:
    ENGINE_CREATE_FUNC(CardLoader)
    Node* createNode(Node*, LayoutReader*) override { return Card::create(); }

protected:
    CardLoader() = default;
};

// The reader's own assigner and listener, for targets and nodes that are none themselves.
class ReaderHooks : public MemberVariableAssigner, public NodeLoaderListener {
public:
    bool onAssignCCBMemberVariable(Ref*, const char* name, Node*) override {
        calls.push_back(std::string("assign ") + name);
        // Claims each name it is offered, so the calls list shows what reaches the reader's hooks.
        return true;
    }
    void onNodeLoaded(Node* node, NodeLoader*) override { calls.push_back("loaded " + node->getName()); }
    std::vector<std::string> calls;
};

class LayoutBindingTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->registerNodeLoader("Card", CardLoader::create());
    }
    void TearDown() override {
        // Lets go of the library and its loaders while the engine is still up, hence before the
        // base TearDown.
        library = nullptr;
        EngineTest::TearDown();
    }

    // Returns null both when reading fails and when the root is no Card, so callers assert on it
    // first. The owner is the object that members marked "bind": "owner" go to.
    Card* readCard(const std::string& json, Ref* owner = nullptr) {
        testkit::addLayoutFile("card.ccbi", json);
        return dynamic_cast<Card*>(testkit::readLayout("card.ccbi", library.get(), owner));
    }

    RefPtr<NodeLoaderLibrary> library;
};

TEST_F(LayoutBindingTest, BoundNodeIsHeldByTheOwnerAndRenamedAfterTheMember) {
    Card* card = readCard(R"({ "layout": 1, "root": { "kind": "Layer", "class": "Card", "children": [
        { "kind": "Sprite", "member": "board", "name": "something else" } ] } })");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->board, nullptr);
    // The card is in no scene, so without this reference the step below would free it together
    // with its children.
    const RefPtr<Card> keep(card);
    step();  // the pool lets go of what reading made

    // The file names the node "something else"; binding replaces that with the member's name.
    EXPECT_EQ(card->board->getName(), "board");
    EXPECT_EQ(card->getHeldMember("board"), card->board);
    // The tree and the held-member list each hold one reference.
    EXPECT_EQ(card->board->getReferenceCount(), 2u);
    // Takes away the tree's reference, 2 to 1. The pointer stays valid because the card still
    // holds the node as a member.
    card->removeAllChildren();
    EXPECT_EQ(card->board->getReferenceCount(), 1u);
}

TEST_F(LayoutBindingTest, NodeOfTheWrongClassIsNotBound) {
    Card* card = readCard(R"({ "layout": 1, "root": { "kind": "Layer", "class": "Card", "children": [
        { "kind": "Label", "member": "board" } ] } })");
    ASSERT_NE(card, nullptr);

    // A Label is no Sprite, so the pointer stays null, nothing is held, and the mismatch is
    // logged.
    EXPECT_EQ(card->board, nullptr);
    EXPECT_EQ(card->getHeldMember("board"), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: layout member 'board' is not of the member's class"));
}

TEST_F(LayoutBindingTest, SecondBindingReplacesAndReleasesTheFirstNode) {
    Card* card = readCard(R"({ "layout": 1, "root": { "kind": "Layer", "class": "Card", "children": [
        { "kind": "Sprite", "member": "board", "tag": 1 }, { "kind": "Sprite", "member": "board", "tag": 2 } ] } })");
    ASSERT_NE(card, nullptr);
    const RefPtr<Card> keep(card);
    step();

    // Both sprites stay in the tree, and their tags tell them apart since they were given the same
    // member name.
    Node* first = card->getChildByTag(1);
    Node* second = card->getChildByTag(2);
    // The later binding wins. The first sprite drops to the tree's one reference, while the second
    // has the tree's and the card's.
    EXPECT_EQ(card->board, second);
    EXPECT_EQ(card->getHeldMember("board"), second);
    EXPECT_EQ(first->getReferenceCount(), 1u);  // only the tree holds it now
    EXPECT_EQ(second->getReferenceCount(), 2u);
    EXPECT_TRUE(engineLogContains("Assert failed: layout member 'board' bound twice"));
}

TEST_F(LayoutBindingTest, HelperBindsOnlyForItsOwnerAndItsName) {
    struct Case {
        const char* name;
        bool targetIsOwner;
        const char* memberName;
        bool handled;
    };
    const Case cases[] = {
        {"owner and name", true, "board", true},
        {"another target", false, "board", false},
        {"another name", true, "boards", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* owner = Node::create();
        Node* other = Node::create();
        Sprite* node = Sprite::create();
        Sprite* member = nullptr;

        // Calls the helper directly, without a layout file. It binds only if the target is the
        // owner and the names match in full: "boards" does not match "board".
        const bool handled =
            bindLayoutMember(c.targetIsOwner ? owner : other, owner, c.memberName, node, "board", member);

        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(member, c.handled ? node : nullptr);
        // Looked up under the name that was asked for, so a refused call must not leave a held
        // node behind either.
        EXPECT_EQ(owner->getHeldMember(c.memberName), c.handled ? node : nullptr);
        // The matching rule for selectors has to give the same answer as the one for members.
        EXPECT_EQ(layoutSelectorMatches(c.targetIsOwner ? owner : other, owner, c.memberName, "board"), c.handled);
    }
}

TEST_F(LayoutBindingTest, SubFileMembersBindToTheSubFileRoot) {
    testkit::addLayoutFile("inner.ccbi", R"({ "layout": 1, "root": { "kind": "Layer", "class": "Card", "children": [
        { "kind": "Sprite", "member": "board" } ] }, "timelines": [ { "name": "inner", "duration": 1 } ] })");
    Card* outer = readCard(R"({ "layout": 1, "root": { "kind": "Layer", "class": "Card", "children": [
        { "kind": "File", "file": "inner.ccbi", "member": "card" } ] } })");
    ASSERT_NE(outer, nullptr);
    Card* inner = outer->card;
    ASSERT_NE(inner, nullptr);

    // Each Card is offered only the members of its own file: "card" goes to the outer one, "board"
    // to the inner one.
    EXPECT_EQ(outer->assigned, std::vector<std::string>{"card"});
    EXPECT_EQ(inner->assigned, std::vector<std::string>{"board"});
    EXPECT_NE(inner->board, nullptr);
    EXPECT_EQ(outer->board, nullptr);
    auto* innerManager = dynamic_cast<AnimationManager*>(inner->getUserObject());
    ASSERT_NE(innerManager, nullptr);
    // Every file read gets an animation manager of its own, so the sub-file's timeline "inner" is
    // number 0 in the inner manager.
    EXPECT_NE(innerManager, outer->getUserObject());
    EXPECT_EQ(innerManager->getSequenceId("inner"), 0);
}

TEST_F(LayoutBindingTest, OwnerMembersGoToTheReadersOwner) {
    const std::string json = R"({ "layout": 1, "root": { "kind": "Layer", "class": "Card", "children": [
        { "kind": "Sprite", "member": "board", "bind": "owner" } ] } })";
    // A separate Card that is not part of the layout, so binding to it cannot be mistaken for
    // binding to the root.
    Card* owner = Card::create();

    Card* withOwner = readCard(json, owner);
    Card* withoutOwner = readCard(json);

    ASSERT_NE(withOwner, nullptr);
    ASSERT_NE(withoutOwner, nullptr);
    EXPECT_NE(owner->board, nullptr);
    EXPECT_EQ(withOwner->board, nullptr);
    // Without an owner the member is dropped. It does not fall back to the root, which is not even
    // asked.
    EXPECT_TRUE(withoutOwner->assigned.empty());
}

TEST_F(LayoutBindingTest, ReaderHooksServeTargetsAndNodesThatAreNoListeners) {
    testkit::addLayoutFile("plain.ccbi", R"({ "layout": 1, "root": { "kind": "Node", "name": "root", "children": [
        { "kind": "Node", "member": "box", "name": "box" },
        { "kind": "Layer", "class": "Card", "member": "card", "name": "card", "children": [
          { "kind": "Node", "member": "board", "name": "board" } ] } ] } })");
    ReaderHooks hooks;
    // The same object serves as assigner and as listener. It lives on the stack and has to last
    // until reading is done.
    auto* reader = new LayoutReader(library.get(), &hooks, nullptr, &hooks);
    reader->autorelease();

    Node* root = reader->readNodeGraphFromFile("plain.ccbi");

    ASSERT_NE(root, nullptr);
    // Members bind to the file's root, a plain node here, whatever node lies in between.
    const std::vector<std::string> expected{"assign box",   "loaded box",  "assign card", "assign board",
                                            "loaded board", "loaded card", "loaded root"};
    // A node is offered as a member before its children are read, and reported as loaded after
    // them. So "assign card" comes before "assign board", and "loaded card" after "loaded board".
    EXPECT_EQ(hooks.calls, expected);
    auto* card = dynamic_cast<Card*>(root->getChildByName("card"));
    ASSERT_NE(card, nullptr);
    // The Card is an assigner too, but it is not the root of the file, so it is passed over and
    // the hooks get "board".
    EXPECT_TRUE(card->assigned.empty());
}

}  // namespace
