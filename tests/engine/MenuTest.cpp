/*
 * Drives a menu with injected touches and compares the strings its items log, so an expectation
 * pins both which hooks ran and in what order. The recording items and their callbacks write to
 * one list owned by the fixture, and tests clear it between gestures. Touch points are computed in
 * world space from the items themselves. A second fixture checks which child image a menu item
 * shows for each state, and how replacing an image changes the item's size and children.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/render/SpriteFrame.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/SpriteFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::Node;
using engine::Size;
using engine::Vec2;

// Writes "<name> selected", "<name> unselected", "<name> activate" and "<name> called" to a shared list.
class RecordingItem : public MenuItem {
public:
    // The callback keeps its own copy of the name but only a pointer to the list, so the list must
    // outlive the item. The result is autoreleased: a parent has to take it for it to last.
    static RecordingItem* create(const std::string& name, std::vector<std::string>* events) {
        auto* item = new RecordingItem();
        item->initWithCallback([name, events](engine::Ref*) { events->push_back(name + " called"); });
        // With b placed 60 to the right of a, a width of 40 leaves a gap of 20 between the two, so
        // a touch point hits one item at most.
        item->setContentSize(Size(40, 20));
        item->_label = name;
        item->_events = events;
        item->autorelease();
        return item;
    }
    // The text is written before the base call. For activate this puts "a activate" ahead of "a
    // called", since the base method is what runs the callback.
    void selected() override {
        _events->push_back(_label + " selected");
        MenuItem::selected();
    }
    void unselected() override {
        _events->push_back(_label + " unselected");
        MenuItem::unselected();
    }
    void activate() override {
        _events->push_back(_label + " activate");
        MenuItem::activate();
    }

private:
    RecordingItem() = default;
    std::string _label;
    std::vector<std::string>* _events = nullptr;
};

using Events = std::vector<std::string>;

// A menu at the window centre with item "a" at (0,0) and item "b" at (60,0) of the menu.
class MenuTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        menu = Menu::create();
        a = RecordingItem::create("a", &events);
        b = RecordingItem::create("b", &events);
        b->setPosition(60, 0);
        menu->addChild(a);
        menu->addChild(b);
        scene()->addChild(menu);
    }
    // Takes half the content size in the node's own space, (20, 10) for a 40 by 20 item, and maps
    // it to the world point the touch helpers expect.
    Vec2 centreOf(const Node* node) const {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }

    Events events;
    Menu* menu = nullptr;
    RecordingItem* a = nullptr;
    RecordingItem* b = nullptr;
};

TEST_F(MenuTest, StandsAtTheWindowCentreWithTheWindowSize) {
    // Half of the 568 by 320 window. As the anchor is ignored, the menu's own (0, 0) lies at this
    // point, and item positions count from the centre of the window.
    EXPECT_EQ(menu->getPosition(), Vec2(284, 160));
    EXPECT_EQ(menu->getContentSize(), Size(568, 320));
    EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
    EXPECT_NE(menu->getTouchListener(), nullptr);
}

TEST_F(MenuTest, TapActivatesOnceOnRelease) {
    testkit::touchDown(0, centreOf(a));
    EXPECT_EQ(events, Events({"a selected"}));
    EXPECT_TRUE(a->isSelected());
    testkit::touchUp(0);
    // The item is unselected before it activates, so a callback runs with the selection already
    // undone.
    EXPECT_EQ(events, Events({"a selected", "a unselected", "a activate", "a called"}));
    EXPECT_FALSE(a->isSelected());

    events.clear();
    testkit::tap(b);
    EXPECT_EQ(events, Events({"b selected", "b unselected", "b activate", "b called"}));
}

TEST_F(MenuTest, LeavingAndComingBackReselectsOnlyTheBeganItem) {
    testkit::touchDown(0, centreOf(a));
    // Moving onto b unselects a but selects nothing, moving back selects a again, and the small
    // move inside a logs nothing. That gives the three entries before the release adds its own
    // three.
    testkit::touchMove(0, centreOf(b));
    testkit::touchMove(0, centreOf(a));
    testkit::touchMove(0, centreOf(a) + Vec2(1, 0));
    testkit::touchUp(0);
    EXPECT_EQ(events, Events({"a selected", "a unselected", "a selected", "a unselected", "a activate",
                              "a called"}));

    events.clear();
    testkit::touchDown(0, centreOf(a));
    testkit::touchMove(0, centreOf(b));
    testkit::touchUp(0);
    EXPECT_EQ(events, Events({"a selected", "a unselected"})) << "releasing over another item activates nothing";
}

TEST_F(MenuTest, CancelNeverActivates) {
    testkit::touchDown(0, centreOf(a));
    // A cancel undoes the selection just as a release does, but without the activate step.
    testkit::touchCancel(0);
    EXPECT_EQ(events, Events({"a selected", "a unselected"}));
    testkit::tap(a);
    EXPECT_EQ(events.back(), "a called") << "the menu waits again after a cancel";
}

TEST_F(MenuTest, RefusedTouchesSelectNothing) {
    // The fixture's own items write to the same list and stand near the tapped point, so their
    // menu has to go first.
    menu->removeFromParent();
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing and get what
        // they change as arguments.
        void (*arrange)(Node* parent, Menu* menu, MenuItem* item);
    };
    const Case cases[] = {
        {"disabled item", [](Node*, Menu*, MenuItem* item) { item->setEnabled(false); }},
        {"invisible item", [](Node*, Menu*, MenuItem* item) { item->setVisible(false); }},
        {"disabled menu", [](Node*, Menu* menu, MenuItem*) { menu->setEnabled(false); }},
        {"invisible menu", [](Node*, Menu* menu, MenuItem*) { menu->setVisible(false); }},
        {"invisible ancestor", [](Node* parent, Menu*, MenuItem*) { parent->setVisible(false); }},
        {"outside every item", [](Node*, Menu*, MenuItem* item) { item->setPosition(-200, -100); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        Node* parent = Node::create();
        Menu* refusing = Menu::create();
        RecordingItem* item = RecordingItem::create("item", &events);
        refusing->addChild(item);
        parent->addChild(refusing);
        scene()->addChild(parent);
        // Runs after the whole branch is in the scene, so each refusal comes from a state set on
        // nodes that are already running.
        c.arrange(parent, refusing, item);
        // The window centre is the origin of the refusing menu, where its item stands by default.
        // The last case moves the item to (-200, -100), which is (84, 60) in the window and far
        // from the tap.
        testkit::tapAt(Vec2(284, 160));
        EXPECT_TRUE(events.empty());
        // Without this the menus of earlier cases would still be in the scene for the next tap.
        scene()->removeChild(parent);
    }
}

TEST_F(MenuTest, TheLastItemInDrawOrderTakesAnOverlap) {
    b->setPosition(10, 0);  // b overlaps the right part of a
    // In a's space b now covers x from 10 to 50 while a covers 0 to 40, so x = 35 lies in both.
    const Vec2 overlap = a->convertToWorldSpace(Vec2(35, 10));
    testkit::tapAt(overlap);
    EXPECT_EQ(events.back(), "b called");

    // Both items had the same z and b won by being added later. Now b is drawn first and a is on
    // top.
    b->setLocalZOrder(-1);
    events.clear();
    testkit::tapAt(overlap);
    EXPECT_EQ(events.back(), "a called");

    a->setEnabled(false);
    events.clear();
    testkit::tapAt(overlap);
    EXPECT_EQ(events.back(), "b called") << "a disabled item on top lets the one below take the touch";
}

TEST_F(MenuTest, HoldsTheSelectedItemWhileTracking) {
    // Only a rise is checked below, not an exact count, so the test does not depend on how many
    // references the menu takes.
    const unsigned int held = a->getReferenceCount();
    testkit::touchDown(0, centreOf(a));
    EXPECT_GT(a->getReferenceCount(), held);
    a->removeFromParent();  // the menu's own references keep it alive
    testkit::touchUp(0);
    EXPECT_EQ(events.back(), "a called");
}

TEST_F(MenuTest, StaysAliveWhileAnItemRemovesIt) {
    // Keeps the menu alive after the scene lets it go, so that its parent and count can still be
    // read. This reference is part of the count taken next.
    engine::RefPtr<Menu> watched(menu);
    const unsigned int before = menu->getReferenceCount();
    a->setCallback([this](engine::Ref*) { menu->removeFromParent(); });
    testkit::tap(a);
    EXPECT_EQ(menu->getParent(), nullptr);
    // Only the scene's reference may be missing. A higher count would mean the menu still holds
    // itself after the touch.
    EXPECT_EQ(menu->getReferenceCount(), before - 1) << "the menu lets its own reference go after the call";
    // The new callback replaced the recording one, so no "a called" follows.
    EXPECT_EQ(events.back(), "a activate");
}

// The three files differ in size, so the content size of an item tells which image it was taken
// from.
class MenuItemImageTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        spritefixtures::addPngFile("menu/normal.png", 40, 20);
        spritefixtures::addPngFile("menu/selected.png", 44, 24);
        spritefixtures::addPngFile("menu/disabled.png", 20, 20);
    }
};

TEST_F(MenuItemImageTest, ShowsTheImageOfItsState) {
    auto* item = engine::MenuItemImage::create("menu/normal.png", "menu/selected.png", "menu/disabled.png");
    ASSERT_NE(item, nullptr);
    // The 40 by 20 pixel file measures 20 by 10 here, and the item takes the size of its normal
    // image.
    EXPECT_EQ(item->getContentSize(), Size(20, 10));
    for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getParent(), item);
        EXPECT_EQ(image->getPosition(), Vec2::ZERO);
        EXPECT_EQ(image->getAnchorPoint(), Vec2::ZERO);
    }

    struct Case {
        bool selected;
        bool enabled;
        Node* shown;
    };
    const Case cases[] = {
        {false, true, item->getNormalImage()},
        {true, true, item->getSelectedImage()},
        {false, false, item->getDisabledImage()},
        {true, false, item->getDisabledImage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selected " << c.selected << ", enabled " << c.enabled);
        // One item goes through all the cases, so each starts from the state the previous one
        // left. The last case selects an item that is already disabled, and the disabled image
        // must still win.
        item->setEnabled(c.enabled);
        c.selected ? item->selected() : item->unselected();
        for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
            // Checks all three images, so that exactly one is visible in each state.
            EXPECT_EQ(image->isVisible(), image == c.shown);
        }
    }
}

TEST_F(MenuItemImageTest, MissingImagesFallBackToTheNormalOne) {
    auto* item = engine::MenuItemImage::create("menu/normal.png", "menu/absent.png");
    ASSERT_NE(item, nullptr);
    // A file that cannot be found leaves the image null instead of failing the whole item.
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    item->selected();
    EXPECT_TRUE(item->getNormalImage()->isVisible());

    auto* empty = engine::MenuItemImage::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
}

TEST_F(MenuItemImageTest, ImagesAreReplacedBySpritesOrFrames) {
    auto* item = engine::MenuItemImage::create("menu/normal.png", "menu/selected.png");
    // The item drops its image when it is replaced, so a reference is needed to look at the old
    // one afterwards.
    engine::RefPtr<Node> oldNormal(item->getNormalImage());
    // The frame's rectangle gives the size directly: the item goes from 20 by 10 to 6 by 4.
    item->setNormalSpriteFrame(engine::SpriteFrame::create("menu/disabled.png", engine::Rect(0, 0, 6, 4)));
    EXPECT_EQ(oldNormal->getParent(), nullptr);
    EXPECT_EQ(item->getContentSize(), Size(6, 4));
    item->setNormalSpriteFrame(nullptr);
    EXPECT_EQ(item->getContentSize(), Size(6, 4)) << "a null frame keeps the image";

    engine::Sprite* selected = engine::Sprite::create("menu/normal.png");
    item->setSelectedImage(selected);
    EXPECT_EQ(item->getSelectedImage(), selected);
    // The item is not selected, so an image set now starts hidden.
    EXPECT_FALSE(selected->isVisible());
    // The normal and the selected image. A replaced image left among the children would make this
    // 3 or more.
    EXPECT_EQ(item->getChildrenCount(), 2u);
}

}  // namespace
