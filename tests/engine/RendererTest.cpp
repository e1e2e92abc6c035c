// The draw order of a frame: global z first, tree order among equals, whether or not the commands
// arrive in order; and node transforms made from a parent matrix and a 2D affine part.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Mat4.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/LayerColor.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Affine2D;
using engine::Mat4;
using engine::Node;

class Drawn : public Node {
public:
    ENGINE_CREATE_FUNC(Drawn)
    void draw(engine::Renderer* renderer, const Mat4& transform, uint32_t) override {
        renderer->addCommand(this, transform, getGlobalZOrder());
    }
};

class RendererTest : public testkit::EngineTest {
protected:
    std::vector<Node*> drawn() const { return engine::Director::getInstance()->getRenderer()->getDrawnNodes(); }
};

TEST_F(RendererTest, FramesDrawByGlobalZThenTreeOrderEachOnItsOwn) {
    struct Case {
        const char* name;
        std::vector<float> globalZ;  // of siblings in tree order
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"all at zero", {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
        {"rising", {-2, -1, 0, 1, 2}, {0, 1, 2, 3, 4}},
        {"equal then rising", {0, 0, 1, 1, 2}, {0, 1, 2, 3, 4}},
        {"falling", {2, 1, 0, -1, -2}, {4, 3, 2, 1, 0}},
        {"two raised keep their order", {0, 3, 0, 3, 0}, {0, 2, 4, 1, 3}},
        {"the last one lowered", {0, 0, 0, 0, -1}, {4, 0, 1, 2, 3}},
        {"equal runs after a dip", {1, 1, 0, 1, 0}, {2, 4, 0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Node*> nodes;
        for (float z : c.globalZ) {
            nodes.push_back(Drawn::create());
            nodes.back()->setGlobalZOrder(z);
            scene()->addChild(nodes.back());
        }
        step();
        std::vector<Node*> expected;
        for (int index : c.expected) expected.push_back(nodes[index]);
        EXPECT_EQ(drawn(), expected);

        // What one frame sorted leaves no trace on the next.
        for (Node* node : nodes) node->setGlobalZOrder(0.f);
        step();
        EXPECT_EQ(drawn(), nodes);
        scene()->removeAllChildren();
    }
}

// A custom command's work, named in the trace when the frame renders it.
class Working : public Node {
public:
    static Working* create(std::vector<std::string>* trace, const std::string& name) {
        auto* node = new Working();
        node->init();
        node->autorelease();
        node->_command.func = [trace, name] { trace->push_back(name); };
        return node;
    }
    void draw(engine::Renderer* renderer, const Mat4& transform, uint32_t flags) override {
        _command.init(getGlobalZOrder(), transform, flags);
        renderer->addCommand(&_command);
    }

private:
    engine::CustomCommand _command;
};

// The render pass reads only the commands with work, among any number of plain draws: in draw order,
// whether the frame arrived in order or was sorted.
TEST_F(RendererTest, WorkAmongPlainDrawsRunsInDrawOrder) {
    struct Drawing {
        const char* work;  // null for a plain draw
        float globalZ;
    };
    struct Case {
        const char* name;
        std::vector<Drawing> tree;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"in order", {{nullptr, 0}, {"a", 0}, {nullptr, 0}, {nullptr, 1}, {"b", 1}}, {"a", "b"}},
        {"sorted", {{"a", 2}, {nullptr, 1}, {"b", -1}, {nullptr, -2}, {"c", 0}, {nullptr, 3}}, {"b", "c", "a"}},
        {"plain only", {{nullptr, 1}, {nullptr, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> trace;
        for (const Drawing& d : c.tree) {
            Node* node = d.work ? static_cast<Node*>(Working::create(&trace, d.work)) : Drawn::create();
            node->setGlobalZOrder(d.globalZ);
            scene()->addChild(node);
        }
        step();
        EXPECT_EQ(trace, c.expected);
        EXPECT_EQ(drawn().size(), c.tree.size());
        scene()->removeAllChildren();
    }
}

bool sameBits(const Mat4& a, const Mat4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

void expectNear(const Mat4& drawn, const Mat4& expected) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(drawn.m[i], expected.m[i], 1e-4f) << "element " << i;
}

// After each frame, a command holds its node's world transform and global z as that frame drew them, a
// custom command the transform it was given; a node moved, or its z changed, draws with the new ones.
TEST_F(RendererTest, ACommandHoldsTheTransformAndGlobalZItsFrameDrewWith) {
    Node* parent = Node::create();
    auto* layer = engine::LayerColor::create(engine::Color4B(10, 20, 30, 255), 40.f, 30.f);
    std::vector<std::string> trace;
    Working* working = Working::create(&trace, "work");
    parent->addChild(layer);
    parent->addChild(working);
    scene()->addChild(parent);
    layer->setPosition(engine::Vec2(10.f, 5.f));
    working->setPosition(engine::Vec2(-3.f, 7.f));
    const struct {
        const char* change;
        engine::Vec2 position;
        float scale;
        float globalZ;
    } frames[] = {{"first", {100.f, 50.f}, 2.f, 3.f}, {"moved, z back to 0", {-20.f, 8.f}, 0.5f, 0.f},
                  {"z below 0", {-20.f, 8.f}, 0.5f, -1.5f}, {"back to 0", {0.f, 0.f}, 1.f, 0.f}};
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.change);
        parent->setPosition(frame.position);
        parent->setScale(frame.scale);
        layer->setGlobalZOrder(frame.globalZ);
        working->setGlobalZOrder(frame.globalZ);
        step();
        const std::vector<engine::RenderCommand>& commands = engine::Director::getInstance()->getRenderer()->getCommands();
        ASSERT_EQ(commands.size(), 2u);
        EXPECT_EQ(commands[0].node, layer);
        expectNear(*commands[0].transform, layer->getNodeToWorldTransform());
        expectNear(*commands[1].transform, working->getNodeToWorldTransform());
        for (const engine::RenderCommand& command : commands) EXPECT_EQ(command.globalZOrder, frame.globalZ);
    }
}

TEST(Mat4Affine, ProductWithAnAffinePartHasTheBitsOfTheFullProduct) {
    Mat4 general;
    for (int i = 0; i < 16; ++i) general.m[i] = 0.1f * static_cast<float>(i + 1) * (i % 3 == 0 ? -1.f : 1.f);
    Mat4 negativeZeros;
    for (float& entry : negativeZeros.m) entry = entry == 0.f ? -0.f : entry;
    const std::vector<std::pair<const char*, Mat4>> parents = {
        {"identity", Mat4::identity()},
        {"translation", Mat4::translation(3.f, -4.f)},
        {"rotation and scale", Mat4::rotationClockwise(30.f) * Mat4::scaling(2.f, -0.5f)},
        {"every entry set", general},
        {"negative zeros", negativeZeros},
    };
    const std::vector<std::pair<const char*, Affine2D>> parts = {
        {"identity", Affine2D{}},
        {"general", Affine2D{0.5f, -0.25f, 0.75f, 2.f, 10.f, -20.f}},
        {"negative zeros", Affine2D{-0.f, 0.f, -0.f, -1.f, -0.f, -0.f}},
        {"turned a quarter", Affine2D{0.f, -1.f, 1.f, 0.f, 7.f, 0.3f}},
    };
    for (const auto& [parentName, parent] : parents) {
        for (const auto& [partName, part] : parts) {
            SCOPED_TRACE(std::string(parentName) + " x " + partName);
            EXPECT_TRUE(sameBits(parent * part, parent * part.toMat4()));
        }
    }
    // x' = a x + c y + tx, y' = b x + d y + ty.
    const engine::Vec2 mapped = Affine2D{2.f, 0.5f, -1.f, 3.f, 5.f, 7.f}.toMat4().transformPoint(engine::Vec2(1.f, 2.f));
    EXPECT_EQ(mapped, engine::Vec2(5.f, 13.5f));
}

}  // namespace
