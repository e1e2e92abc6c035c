/*
 * Reads layouts through LayoutReader and checks the order of its calls, the nodes and properties
 * it makes, what it logs for bad input, and how often it loads a file. The traced nodes and
 * loaders write to one shared list, and each loader labels its nodes, so a trace line tells who
 * was called. Most layouts are added as files by the test helper; the two tests about changed
 * files write to a real folder instead. The count of files read is always compared with a value
 * taken earlier in the same test, never with a fixed number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LabelTTFLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/MenuItemImageLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/sprites/LayerColor.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/SpriteFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LayoutFiles.h"

namespace {

using namespace engine;

// One list for the whole program, shared by nodes and loaders that do not know each other. It
// outlives a test, so SetUp has to clear it.
std::vector<std::string>& trace() {
    static std::vector<std::string> lines;
    return lines;
}

// A screen that implements all three reader interfaces and records every call.
class TracedLayer : public Layer, public MemberVariableAssigner, public SelectorResolver, public NodeLoaderListener {
public:
    ENGINE_CREATE_FUNC(TracedLayer)

    bool onAssignCCBMemberVariable(Ref* target, const char* memberName, Node*) override {
        // A target other than this layer adds a suffix to the line, so a member offered with the
        // wrong target breaks the expected trace.
        trace().push_back(label + " assigns " + memberName + (target == this ? "" : " for another target"));
        return true;
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref*, const char* selectorName) override {
        trace().push_back(label + " resolves " + selectorName);
        // Knows a single name, "onOk". Any other gives null, which the reader treats as not
        // resolved.
        return std::string(selectorName) == "onOk" ? menu_selector(TracedLayer::onOk) : nullptr;
    }
    SEL_ControlHandler onResolveCCBCCControlSelector(Ref*, const char*) override { return nullptr; }
    void onNodeLoaded(Node*, NodeLoader*) override {
        // The child count proves when the call comes: the children must already be attached.
        trace().push_back(label + " loaded with " + std::to_string(getChildrenCount()) + " children");
    }

    void onOk(Ref* sender) { okSenders.push_back(sender); }

    std::string label;
    // Used for comparing pointers only; the senders are not retained.
    std::vector<Ref*> okSenders;

protected:
    TracedLayer() = default;
};

// Adds the loaded callback to a node class that lacks it. Its x position shows up in the trace, so
// a call made before the position is set would read 0 instead of 284.
template <class Base>
class TracedNode : public Base, public NodeLoaderListener {
public:
    ENGINE_CREATE_FUNC(TracedNode)
    // The built-in properties are set by then.
    void onNodeLoaded(Node*, NodeLoader*) override {
        // The base class depends on the template parameter, so getPositionX is found only through
        // this->.
        trace().push_back(label + " loaded at x " + std::to_string(static_cast<int>(this->getPositionX())));
    }
    std::string label;

protected:
    TracedNode() = default;
};

// Makes a traced node and records its creation and custom properties under the registered name.
template <class NodeClass, class LoaderBase>
class TracingLoader : public LoaderBase {
public:
    // Written out by hand because it takes a label. The loader is autoreleased, so it lasts only
    // if someone, such as the library it is registered with, retains it.
    static TracingLoader* create(const std::string& label) {
        auto* loader = new TracingLoader();
        loader->_label = label;
        loader->autorelease();
        return loader;
    }
    Node* createNode(Node*, LayoutReader*) override {
        // Traced before the node exists, so this line comes ahead of anything the node itself may
        // write.
        trace().push_back("create " + _label);
        NodeClass* node = NodeClass::create();
        // Set right after creation, because the later callbacks of the node put it in front of
        // their lines.
        node->label = _label;
        return node;
    }
    void onHandlePropTypeString(Node*, Node*, const char* name, const char* value, LayoutReader*) override {
        // The property handlers use the loader's label, not the node's. Both are the same text, as
        // createNode copies it.
        trace().push_back(_label + " string " + name + "=" + value);
    }
    void onHandlePropTypeInteger(Node*, Node*, const char* name, int value, LayoutReader*) override {
        trace().push_back(_label + " int " + name + "=" + std::to_string(value));
    }
    void onHandlePropTypeFloat(Node*, Node*, const char* name, float value, LayoutReader*) override {
        // std::to_string writes six decimals, so 0.5 appears as "0.500000" in the expected trace.
        trace().push_back(_label + " float " + name + "=" + std::to_string(value));
    }
    void onHandlePropTypeCheck(Node*, Node*, const char* name, bool value, LayoutReader*) override {
        trace().push_back(_label + " bool " + name + "=" + (value ? "true" : "false"));
    }

private:
    std::string _label;
};

using TracedLabel = TracedNode<Label>;
using TracedButton = TracedNode<MenuItemImage>;
using LayerTracer = TracingLoader<TracedLayer, LayerLoader>;
using LabelTracer = TracingLoader<TracedLabel, LabelTTFLoader>;
using ButtonTracer = TracingLoader<TracedButton, MenuItemImageLoader>;

// The root has five children, and the tests rely on their order: the menu is at index 3 and the
// nested file comes last. The button sits one level down, inside the menu, yet its member and its
// selector must go to the root.
constexpr const char* kMessageBox = R"({ "layout": 1,
  "root": { "kind": "Layer", "class": "MsgBox",
    "custom": [ {"name": "class_id", "type": "string", "value": "MsgBox"} ],
    "children": [
      { "kind": "LayerColor", "member": "bg_custom", "color": [0, 0, 0], "opacity": 160, "size": [568, 320] },
      { "kind": "Scale9Sprite", "member": "board", "position": [284, 160], "size": [360, 200],
        "insets": [20, 20, 20, 20], "visible": false },
      { "kind": "Label", "class": "UITextLabel", "member": "lbl_text", "position": [284, 176],
        "systemFont": "Helvetica", "fontSize": 15, "dimensions": [300, 0],
        "custom": [ {"name": "uiText", "type": "string", "value": "SESSION_DISCONNECTED"} ] },
      { "kind": "Menu", "position": [0, 0], "children": [
        { "kind": "MenuItemImage", "class": "JellButton", "member": "btn_ok", "tag": 1,
          "position": [284, 100], "selector": "onOk",
          "custom": [ {"name": "min_scale", "type": "float", "value": 0.5},
                      {"name": "elastic_cnt", "type": "int", "value": 2},
                      {"name": "auto_btn", "type": "bool", "value": false},
                      {"name": "sound", "type": "string", "value": "ui_button.mp3"} ] } ] },
      { "kind": "File", "member": "eff_tag", "file": "eff_tag.ccbi", "position": [420, 230] } ] },
  "timelines": [ { "name": "ok", "duration": 0.25 } ] })";

// The position [1, 2] is there to be overruled by the one that the message box gives its File
// entry.
constexpr const char* kEventTag = R"({ "layout": 1,
  "root": { "kind": "Layer", "class": "EventTag", "position": [1, 2],
    "children": [ { "kind": "Sprite", "member": "tag_bg" } ] },
  "timelines": [ { "name": "new", "duration": 0.5 } ] })";

class LayoutReaderTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Drops the lines of earlier tests, which the exact comparison would otherwise trip over.
        trace().clear();
        library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        // The label repeats the registered name. The test that replaces a registration uses a
        // different label to show which loader ran.
        library->registerNodeLoader("MsgBox", LayerTracer::create("MsgBox"));
        library->registerNodeLoader("EventTag", LayerTracer::create("EventTag"));
        library->registerNodeLoader("UITextLabel", LabelTracer::create("UITextLabel"));
        library->registerNodeLoader("JellButton", ButtonTracer::create("JellButton"));
        testkit::addLayoutFile("message_box.ccbi", kMessageBox);
        testkit::addLayoutFile("eff_tag.ccbi", kEventTag);
    }
    void TearDown() override {
        // The library goes first, while the engine that its loaders belong to is still running.
        library = nullptr;
        EngineTest::TearDown();
    }

    RefPtr<NodeLoaderLibrary> library;
};

TEST_F(LayoutReaderTest, CallsLoadersHandlersAssignersAndListenersInReadingOrder) {
    ASSERT_NE(testkit::readLayout("message_box.ccbi", library.get()), nullptr);

    const std::vector<std::string> expected{
        "create MsgBox",
        "MsgBox string class_id=MsgBox",
        "MsgBox assigns bg_custom",
        "MsgBox assigns board",
        "create UITextLabel",
        "UITextLabel string uiText=SESSION_DISCONNECTED",
        "MsgBox assigns lbl_text",
        "UITextLabel loaded at x 284",
        "create JellButton",
        "MsgBox resolves onOk",
        "JellButton float min_scale=0.500000",
        "JellButton int elastic_cnt=2",
        "JellButton bool auto_btn=false",
        "JellButton string sound=ui_button.mp3",
        "MsgBox assigns btn_ok",
        "JellButton loaded at x 284",
        "create EventTag",
        "EventTag assigns tag_bg",
        "EventTag loaded with 1 children",
        "MsgBox assigns eff_tag",
        "MsgBox loaded with 5 children",
    };
    // The button shows the order within a node: create, resolve the selector, custom properties in
    // file order, assign, loaded. The sub-file is finished with its own root as target before that
    // root is offered to the message box as "eff_tag". The plain sprites and the menu have no
    // tracing of their own, so at most their assign lines appear. The outer root comes last, with
    // its 5 children.
    EXPECT_EQ(trace(), expected);
}

TEST_F(LayoutReaderTest, EveryFileHasItsOwnManagerAsItsRootsUserObject) {
    // The reader is made here, not by the helper, because the test asks it for its animation
    // manager afterwards.
    auto* reader = new LayoutReader(library.get());
    reader->autorelease();
    const unsigned long long filesRead = debug::layoutFilesRead();
    Node* root = reader->readNodeGraphFromFile("message_box.ccbi");
    ASSERT_NE(root, nullptr);
    // The file and its sub-layout.
    EXPECT_EQ(debug::layoutFilesRead(), filesRead + 2);
    // The sub-file is the last entry in the file, so its root is the last child.
    auto* tag = dynamic_cast<TracedLayer*>(root->getChildren().back());
    ASSERT_NE(tag, nullptr);

    auto* rootManager = dynamic_cast<AnimationManager*>(root->getUserObject());
    auto* tagManager = dynamic_cast<AnimationManager*>(tag->getUserObject());
    ASSERT_NE(rootManager, nullptr);
    ASSERT_NE(tagManager, nullptr);
    // After reading a nested file the reader must hand out the outer manager again, not the one it
    // used last.
    EXPECT_EQ(reader->getAnimationManager(), rootManager);
    EXPECT_NE(tagManager, rootManager);
    EXPECT_EQ(rootManager->getRootNode(), root);
    EXPECT_EQ(tagManager->getRootNode(), tag);
    EXPECT_EQ(rootManager->getSequenceId("ok"), 0);
    // Timeline names belong to their file: "ok" exists in the message box only. Both files number
    // from 0.
    EXPECT_EQ(tagManager->getSequenceId("ok"), Timeline::NO_TIMELINE);
    EXPECT_EQ(tagManager->getSequenceId("new"), 0);
    // The File node's position replaces the sub-file root's own.
    EXPECT_EQ(tag->getPosition(), Vec2(420.f, 230.f));
}

TEST_F(LayoutReaderTest, ResolvedSelectorCallsTheRootsHandlerWithTheItem) {
    auto* root = dynamic_cast<TracedLayer*>(testkit::readLayout("message_box.ccbi", library.get()));
    ASSERT_NE(root, nullptr);
    // Index 3 is the menu, and tag 1 is the button in it.
    auto* button = dynamic_cast<MenuItem*>(root->getChildren()[3]->getChildByTag(1));
    ASSERT_NE(button, nullptr);

    button->activate();

    // Exactly one call, with the item itself as the sender.
    EXPECT_EQ(root->okSenders, std::vector<Ref*>{button});
}

TEST_F(LayoutReaderTest, UnresolvedSelectorLeavesTheItemWithoutCallback) {
    // The root is given as a Menu but names the class MsgBox, whose loader makes a traced layer.
    // The registered class thus wins over the kind, and there is a resolver that can refuse
    // "onMissing".
    testkit::addLayoutFile("buttons.ccbi", R"({ "layout": 1, "root": { "kind": "Menu", "class": "MsgBox",
        "children": [ { "kind": "MenuItemImage", "tag": 7, "selector": "onMissing" } ] } })");
    auto* root = dynamic_cast<TracedLayer*>(testkit::readLayout("buttons.ccbi", library.get()));
    ASSERT_NE(root, nullptr);

    // The item has no callback now, and activating it must do nothing rather than call through
    // null.
    dynamic_cast<MenuItem*>(root->getChildByTag(7))->activate();

    EXPECT_TRUE(root->okSenders.empty());
    EXPECT_TRUE(engineLogContains("selector 'onMissing' is not resolved"));
}

TEST_F(LayoutReaderTest, LoaderIsTheRegisteredClassOrElseTheKinds) {
    struct Case {
        const char* name;
        void (*arrange)(NodeLoaderLibrary*);
        const char* expectedLabel;  // "" when the kind's loader made a plain layer
    };
    const Case cases[] = {
        {"registered", [](NodeLoaderLibrary*) {}, "MsgBox"},
        {"replaced by a later registration",
         [](NodeLoaderLibrary* l) { l->registerNodeLoader("MsgBox", LayerTracer::create("Second")); },
         "Second"},
        {"unregistered", [](NodeLoaderLibrary* l) { l->unregisterNodeLoader("MsgBox"); }, ""},
    };
    testkit::addLayoutFile("plain.ccbi", R"({ "layout": 1, "root": { "kind": "Layer", "class": "MsgBox" } })");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a library of its own, because two of them change the registrations.
        RefPtr<NodeLoaderLibrary> own = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        own->registerNodeLoader("MsgBox", LayerTracer::create("MsgBox"));
        c.arrange(own.get());

        Node* root = testkit::readLayout("plain.ccbi", own.get());

        // Holds for a traced layer and for a plain one, so it checks the fallback to the kind as
        // well.
        ASSERT_NE(dynamic_cast<Layer*>(root), nullptr);
        auto* traced = dynamic_cast<TracedLayer*>(root);
        // A plain layer has no label and counts as "", which is what the unregistered case
        // expects.
        EXPECT_EQ(traced ? traced->label : std::string(), c.expectedLabel);
    }
    // Comes from the last case: the class is unknown there, so the kind's loader steps in and says
    // so.
    EXPECT_TRUE(engineLogContains("class 'MsgBox' has no registered loader; it is read as a Layer"));
}

TEST_F(LayoutReaderTest, DefaultLibraryBuildsEveryBuiltInKind) {
    testkit::addLayoutFile("kinds.ccbi", R"({ "layout": 1, "root": { "kind": "Node", "children": [
        { "kind": "Layer" }, { "kind": "LayerColor" }, { "kind": "Sprite" }, { "kind": "Scale9Sprite" },
        { "kind": "Label" }, { "kind": "Menu" }, { "kind": "MenuItemImage" }, { "kind": "ParticleSystem" } ] } })");

    Node* root = testkit::readLayout("kinds.ccbi");

    ASSERT_NE(root, nullptr);
    const auto& children = root->getChildren();
    // Checked with an assert because the lines below index all eight children. They have the order
    // of the file, as none is given a z.
    ASSERT_EQ(children.size(), 8u);
    EXPECT_NE(dynamic_cast<Layer*>(children[0]), nullptr);
    EXPECT_NE(dynamic_cast<LayerColor*>(children[1]), nullptr);
    EXPECT_NE(dynamic_cast<Sprite*>(children[2]), nullptr);
    EXPECT_NE(dynamic_cast<Scale9Sprite*>(children[3]), nullptr);
    EXPECT_NE(dynamic_cast<Label*>(children[4]), nullptr);
    EXPECT_NE(dynamic_cast<Menu*>(children[5]), nullptr);
    EXPECT_NE(dynamic_cast<MenuItemImage*>(children[6]), nullptr);
    EXPECT_NE(dynamic_cast<ParticleSystem*>(children[7]), nullptr);
}

TEST_F(LayoutReaderTest, ParticleSystemReadsItsFileAndKeepsTheLayoutsAnchor) {
    FileUtils::getInstance()->addOverlayFile("fire.plist",
                                             "<plist><dict><key>duration</key><real>1</real></dict></plist>");
    // The anchor [0, 0] has to survive the loading of the particle file. The image does not exist,
    // and that must not stop the rest from being read.
    testkit::addLayoutFile("fire.ccbi", R"({ "layout": 1, "root": { "kind": "ParticleSystem", "anchor": [0, 0],
        "particle": "fire.plist", "texture": "missing.png" } })");

    auto* system = dynamic_cast<ParticleSystem*>(testkit::readLayout("fire.ccbi"));

    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getFile(), "fire.plist");
    EXPECT_EQ(system->getAnchorPoint(), Vec2(0.f, 0.f));
    // The emitter keeps the texture it had, so a bad image name does not leave it without one.
    EXPECT_NE(system->getTexture(), nullptr);
    EXPECT_TRUE(engineLogContains("no image 'missing.png'; the emitter keeps its texture"));
}

TEST_F(LayoutReaderTest, ASpritesFrameComesWithItsSheetAndLeavesTheSheetsOtherFramesByName) {
    // The sheet measures 16 by 8 and holds two frames of 8 by 8 side by side, the second starting
    // at x 8.
    spritefixtures::addPngFile("sheet/marks.png", 16, 8);
    spritefixtures::addAtlasFile("sheet/marks.plist", "marks.png",
                                 {{"first.png", "{{0,0},{8,8}}", "", false, ""}, {"second.png", "{{8,0},{8,8}}", "", false, ""}});
    testkit::addLayoutFile("marks.ccbi", R"({ "layout": 1, "root": { "kind": "Sprite", "frame": "first.png",
        "sheet": "sheet/marks.plist" } })");

    auto* sprite = dynamic_cast<Sprite*>(testkit::readLayout("marks.ccbi"));

    ASSERT_NE(sprite, nullptr);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    EXPECT_TRUE(sprite->isFrameDisplayed(frames->getSpriteFrameByName("first.png")));
    // The layout never mentions this frame. Finding it by name shows that naming the sheet brought
    // in all its frames, not just the one used.
    sprite->setSpriteFrame("second.png");
    EXPECT_TRUE(sprite->isFrameDisplayed(frames->getSpriteFrameByName("second.png")));
    // A failed lookup is reported in the log, so the log has to be free of such words too.
    EXPECT_FALSE(engineLogContains("not found"));
    EXPECT_FALSE(engineLogContains("unknown"));
}

TEST_F(LayoutReaderTest, BuiltInPropertiesAreSetOnTheNodes) {
    // Sets properties away from what a test would see by chance, and writes the scale both ways:
    // as a pair for x and y, and as a single number.
    testkit::addLayoutFile("props.ccbi", R"({ "layout": 1, "root": { "kind": "Node", "children": [
        { "kind": "Node", "anchor": [0.5, 0.25], "ignoreAnchor": true, "position": [10, 20], "size": [30, 40],
          "scale": [2, 3], "rotation": 45, "visible": false, "tag": 9, "name": "box", "z": -2,
          "color": [1, 2, 3], "opacity": 128 },
        { "kind": "Node", "scale": 0.5, "z": 4 },
        { "kind": "Label", "text": "Hi", "systemFont": "Helvetica", "fontSize": 20, "dimensions": [100, 50],
          "align": ["center", "bottom"], "textColor": [10, 20, 30, 40], "outline": [0, 0, 0, 255, 2] },
        { "kind": "Scale9Sprite", "size": [60, 70], "insets": [1, 2, 3, 4] },
        { "kind": "MenuItemImage", "enabled": false } ] } })");

    Node* root = testkit::readLayout("props.ccbi");
    ASSERT_NE(root, nullptr);
    Node* box = root->getChildByTag(9);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getAnchorPoint(), Vec2(0.5f, 0.25f));
    EXPECT_TRUE(box->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(box->getPosition(), Vec2(10.f, 20.f));
    EXPECT_EQ(box->getContentSize(), Size(30.f, 40.f));
    EXPECT_EQ(box->getScaleX(), 2.f);
    EXPECT_EQ(box->getScaleY(), 3.f);
    EXPECT_EQ(box->getRotation(), 45.f);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->getName(), "box");
    EXPECT_EQ(box->getLocalZOrder(), -2);
    EXPECT_EQ(box->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(box->getOpacity(), 128);

    // Children are added with their own z: the file's second node comes last.
    root->sortAllChildren();
    // After sorting, z decides first and file order second. The box with z -2 is first and the
    // node with z 4 last, so the label, the nine-part sprite and the menu item move up to indices
    // 1, 2 and 3.
    const auto& children = root->getChildren();
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children.front(), box);
    // Only the second node has this scale, so it identifies the node and shows that a single
    // number also sets y.
    EXPECT_EQ(children.back()->getScaleY(), 0.5f);

    auto* label = dynamic_cast<Label*>(children[1]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hi");
    EXPECT_EQ(label->getSystemFontName(), "Helvetica");
    EXPECT_EQ(label->getSystemFontSize(), 20.f);
    EXPECT_EQ(label->getDimensions(), Size(100.f, 50.f));
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getTextColor(), Color4B(10, 20, 30, 40));
    EXPECT_TRUE(label->isOutlineEnabled());

    auto* patch = dynamic_cast<Scale9Sprite*>(children[2]);
    ASSERT_NE(patch, nullptr);
    // For this kind the layout's size becomes the preferred size.
    EXPECT_EQ(patch->getPreferredSize(), Size(60.f, 70.f));
    // The four insets are read in the order left, top, right, bottom.
    EXPECT_EQ(patch->getInsetLeft(), 1.f);
    EXPECT_EQ(patch->getInsetTop(), 2.f);
    EXPECT_EQ(patch->getInsetRight(), 3.f);
    EXPECT_EQ(patch->getInsetBottom(), 4.f);

    auto* item = dynamic_cast<MenuItem*>(children[3]);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
}

TEST_F(LayoutReaderTest, SizeOfAContentSizedKindIsIgnoredWithALog) {
    testkit::addLayoutFile("label.ccbi", R"({ "layout": 1, "root": { "kind": "Label", "size": [500, 500] } })");

    Node* root = testkit::readLayout("label.ccbi");

    ASSERT_NE(root, nullptr);
    // The label is read all the same; just the size is left out, and the log tells why.
    EXPECT_NE(root->getContentSize(), Size(500.f, 500.f));
    EXPECT_TRUE(engineLogContains("'size' ignored: a Label takes its size from its content"));
}

TEST_F(LayoutReaderTest, SceneVariantWrapsTheRoot) {
    auto* reader = new LayoutReader(library.get());
    reader->autorelease();

    Scene* scene = reader->readSceneFromFile("message_box.ccbi");

    ASSERT_NE(scene, nullptr);
    // The root is the scene's single child, still of the class that its loader made.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<TracedLayer*>(scene->getChildren().front()), nullptr);
    // An unreadable file gives null, not an empty scene, so callers can test for it.
    EXPECT_EQ(reader->readSceneFromFile("nowhere.ccbi"), nullptr);
}

TEST_F(LayoutReaderTest, UnreadableFileGivesNullAndALog) {
    struct Case {
        const char* name;
        std::string text;  // empty: no such file
        const char* logged;
    };
    // 300 levels of arrays, closed properly, so depth is the one thing the parser can object to
    // before it looks at the content.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    // Each text is the part of the log line that matters. Faults inside a document are named by
    // their path, such as root.children[0].position for the first child's position.
    const Case cases[] = {
        {"missing", "", "layout 'bad.ccbi' not found"},
        {"not JSON", "{ \"layout\": 1, ", "layout 'bad.ccbi' is malformed: (document): not JSON"},
        {"nested too deeply", deep, "layout 'bad.ccbi' is malformed: (document): not JSON: nested too deeply"},
        {"no version", R"({ "root": { "kind": "Node" } })", "malformed: layout: missing"},
        {"other version", R"({ "layout": 2, "root": { "kind": "Node" } })", "layout: unknown version 2"},
        {"no root", R"({ "layout": 1 })", "root: missing"},
        {"unknown kind", R"({ "layout": 1, "root": { "kind": "Button" } })", "root.kind: unknown kind 'Button'"},
        {"wrong type deep down",
         R"({ "layout": 1, "root": { "kind": "Node", "children": [ { "kind": "Node", "position": "left" } ] } })",
         "root.children[0].position: expected [x, y]"},
        {"opacity out of range", R"({ "layout": 1, "root": { "kind": "Node", "opacity": 300 } })",
         "root.opacity: expected an integer from 0 to 255"},
        {"custom type unknown",
         R"({ "layout": 1, "root": { "kind": "Node", "custom": [ {"name": "a", "type": "text", "value": "b"} ] } })",
         "root.custom[0].type: unknown type 'text'"},
        {"custom value of the wrong type",
         R"({ "layout": 1, "root": { "kind": "Node", "custom": [ {"name": "a", "type": "int", "value": 1.5} ] } })",
         "root.custom[0].value: expected an integer"},
        {"timeline without duration", R"({ "layout": 1, "root": { "kind": "Node" }, "timelines": [ {"name": "a"} ] })",
         "timelines[0].duration: missing"},
        {"a File root", R"({ "layout": 1, "root": { "kind": "File", "file": "x.ccbi" } })",
         "root: a file's root cannot be a File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise a message from an earlier case could satisfy the check of this one.
        engineLog().clear();
        // Takes away the text of the case before, so that an empty text really means that no such
        // file exists.
        FileUtils::getInstance()->removeOverlayFile("bad.ccbi");
        if (!c.text.empty()) testkit::addLayoutFile("bad.ccbi", c.text);
        // A new reader for each case, so a manager found afterwards could only come from this
        // read.
        auto* reader = new LayoutReader(library.get());
        reader->autorelease();

        EXPECT_EQ(reader->readNodeGraphFromFile("bad.ccbi"), nullptr);
        // A failed read leaves no half-built manager behind.
        EXPECT_EQ(reader->getAnimationManager(), nullptr);
        EXPECT_TRUE(engineLogContains(c.logged));
    }
}

TEST_F(LayoutReaderTest, UnreadableSubFileIsSkippedAndTheRestIsRead) {
    // One nested file does not exist and another is this file itself. The plain node between them
    // shows that reading goes on after the first failure.
    testkit::addLayoutFile("holder.ccbi", R"({ "layout": 1, "root": { "kind": "Node", "children": [
        { "kind": "File", "file": "absent.ccbi", "member": "sub" }, { "kind": "Node", "tag": 2 },
        { "kind": "File", "file": "holder.ccbi" } ] } })");
    const unsigned long long filesRead = debug::layoutFilesRead();

    Node* root = testkit::readLayout("holder.ccbi");

    ASSERT_NE(root, nullptr);
    // Neither the missing file nor the file again inside itself was loaded.
    EXPECT_EQ(debug::layoutFilesRead(), filesRead + 1);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(root->getChildren().front()->getTag(), 2);
    EXPECT_TRUE(engineLogContains("sub-layout 'absent.ccbi' could not be read"));
    EXPECT_TRUE(engineLogContains("layout 'holder.ccbi' includes itself"));
}

// Cells and objects read one file again and again: it is parsed once, and a change on disk shows only
// once the engine purges its file caches or is reset.
TEST_F(LayoutReaderTest, AFileIsParsedOnceUntilAPurgeOrTheEngineReset) {
    // A real folder, because the test has to change the file on disk behind the engine's back.
    const std::string folder = FileUtils::getInstance()->getWritablePath() + "layouts/";
    std::filesystem::create_directories(folder);
    auto writeWithTag = [&folder](int tag) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next read.
        std::ofstream(folder + "kept.ccbi") << R"({ "layout": 1, "root": { "kind": "Node", "tag": )" << tag << " } }";
    };
    auto tagRead = [] {
        Node* root = testkit::readLayout("kept.ccbi");
        // A failed read gives INVALID_TAG, which shows up as a wrong tag instead of a crash on
        // null.
        return root ? root->getTag() : Node::INVALID_TAG;
    };
    FileUtils::getInstance()->addSearchPath(folder, true);
    writeWithTag(1);
    const unsigned long long filesRead = debug::layoutFilesRead();

    EXPECT_EQ(tagRead(), 1);
    writeWithTag(2);
    // The file says 2 by now, but the parsed copy from the first read is used, so the tag is still
    // 1 and the count has gone up by one.
    EXPECT_EQ(tagRead(), 1);
    EXPECT_EQ(debug::layoutFilesRead(), filesRead + 1);

    // Drops the parsed copy along with the cached file entries, so the next read loads the file
    // again.
    FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ(tagRead(), 2);

    writeWithTag(3);
    resetEngine();
    // The search path is added again after the reset, so that the file can be found.
    FileUtils::getInstance()->addSearchPath(folder, true);
    EXPECT_EQ(tagRead(), 3);
    // Three loads in all: the first read, the one after the purge and the one after the reset. The
    // counter runs on through the reset.
    EXPECT_EQ(debug::layoutFilesRead(), filesRead + 3);
}

// A screen parsed ahead is only built when read: its file and the sub-layouts nested in it (a file that
// includes itself once) are not loaded again, and a missing sub-layout is logged and skipped.
TEST_F(LayoutReaderTest, FileParsedAheadIsReadWithoutLoadingItOrItsSubLayoutsAgain) {
    // Covers nesting below a plain node, a file that does not exist, and two loops: one direct,
    // and one through inner.ccbi, which includes this file again.
    testkit::addLayoutFile("ahead.ccbi", R"({ "layout": 1, "root": { "kind": "Node", "children": [
        { "kind": "Node", "children": [ { "kind": "File", "file": "inner.ccbi" } ] },
        { "kind": "File", "file": "absent.ccbi" }, { "kind": "File", "file": "ahead.ccbi" } ] } })");
    testkit::addLayoutFile("inner.ccbi", R"({ "layout": 1, "root": { "kind": "Node", "tag": 5, "children": [
        { "kind": "File", "file": "ahead.ccbi" } ] } })");
    const unsigned long long filesRead = debug::layoutFilesRead();

    LayoutReader::parseAhead("ahead.ccbi");
    // Two files are loaded, this one and inner.ccbi. The loops add nothing, and a file that is not
    // found does not count.
    EXPECT_EQ(debug::layoutFilesRead(), filesRead + 2);
    EXPECT_TRUE(engineLogContains("layout 'absent.ccbi' not found"));

    Node* root = testkit::readLayout("ahead.ccbi");
    ASSERT_NE(root, nullptr);
    // Unchanged since parsing ahead, so building the nodes loaded nothing.
    EXPECT_EQ(debug::layoutFilesRead(), filesRead + 2);
    // Of the three entries just the plain node is left; the absent file and the inclusion of
    // itself are skipped.
    ASSERT_EQ(root->getChildrenCount(), 1u);
    ASSERT_EQ(root->getChildren().front()->getChildrenCount(), 1u);
    // The root of inner.ccbi, two levels down, which shows that nested files were parsed ahead and
    // then built.
    EXPECT_EQ(root->getChildren().front()->getChildren().front()->getTag(), 5);
}

// Every home sets the game's whole search list again: the same list keeps what was parsed, another does not.
TEST_F(LayoutReaderTest, TheSameSearchPathsSetAgainKeepTheParsedFiles) {
    FileUtils* files = FileUtils::getInstance();
    const std::string folder = files->getWritablePath() + "layouts/";
    std::filesystem::create_directories(folder);
    auto writeWithTag = [&folder](int tag) {
        std::ofstream(folder + "kept.ccbi") << R"({ "layout": 1, "root": { "kind": "Node", "tag": )" << tag << " } }";
    };
    auto tagRead = [] {
        Node* root = testkit::readLayout("kept.ccbi");
        return root ? root->getTag() : Node::INVALID_TAG;
    };
    // The second entry takes no part in finding the file. It is there so that a shorter list can
    // be set later that still finds the file.
    files->setSearchPaths({folder, "elsewhere"});
    writeWithTag(1);
    const unsigned long long filesRead = debug::layoutFilesRead();
    EXPECT_EQ(tagRead(), 1);

    writeWithTag(2);
    files->setSearchPaths({folder, "elsewhere"});
    // Setting an equal list counts as no change, so the parsed copy stays and the new text on disk
    // goes unnoticed.
    EXPECT_EQ(tagRead(), 1);
    EXPECT_EQ(debug::layoutFilesRead(), filesRead + 1);

    // A different list could lead the same name to another file, so the parsed copies are dropped,
    // even though this name still leads to the same folder.
    files->setSearchPaths({folder});
    EXPECT_EQ(tagRead(), 2);
    // Two loads: the first read and the one after the list changed.
    EXPECT_EQ(debug::layoutFilesRead(), filesRead + 2);
}

}  // namespace
