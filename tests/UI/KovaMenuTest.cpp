/*
 * Checks a menu that remembers which camera was being visited when a touch began, and when it
 * accepts or refuses touches. Some touches go through the injector as in play; others are handed
 * straight to onTouchBegan so that a test can choose the visiting camera, or have none. ProbeMenu
 * opens the remembered camera to the tests, and the fixture counts item activations in calls,
 * which tells whether a touch was claimed.
 */
#include "UI/KovaMenu.h"

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"
#include "engine/menu/MenuItemImage.h"
#include "tests/UI/WidgetFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

const Vec2 kCentre(284.f, 160.f);

// Shows the camera the menu remembers.
class ProbeMenu : public KovaMenu {
public:
    // Built by hand because the inherited create functions give a plain KovaMenu. autorelease
    // hands the menu to the pool, so a test must add it to a parent to keep it beyond the frame.
    static ProbeMenu* create(engine::MenuItem* item) {
        auto* menu = new ProbeMenu();
        menu->initWithArray(engine::Vector<engine::MenuItem*>{item});
        menu->autorelease();
        return menu;
    }
    const engine::Camera* rememberedCamera() const { return _beganCamera; }
};

class KovaMenuTest : public WidgetFixture {
protected:
    engine::MenuItemImage* makeItem() {
        engine::MenuItemImage* item = engine::MenuItemImage::create(kButtonPicture, kButtonPicture);
        item->setCallback([this](engine::Ref*) { ++calls; });
        item->setPosition(kCentre);
        return item;
    }
    ProbeMenu* addMenu(engine::Node* parent = nullptr) {
        ProbeMenu* menu = ProbeMenu::create(makeItem());
        // A menu at the origin keeps the item, placed at kCentre in menu coordinates, under the
        // tap.
        menu->setPosition(Vec2::ZERO);
        (parent ? parent : scene())->addChild(menu);
        return menu;
    }

    int calls = 0;
};

TEST_F(KovaMenuTest, SecondTouchIsRefusedButItsCameraIsRemembered) {
    ProbeMenu* menu = addMenu();
    testkit::touchDown(0, kCentre);
    EXPECT_EQ(menu->rememberedCamera(), scene()->getDefaultCamera());

    engine::Camera* other = engine::Camera::create();
    engine::Touch* second = engine::Touch::create();
    second->setTouchInfo(1, kCentre, kCentre);
    engine::EventTouch event;
    {
        // Makes the other camera the visiting one for this block alone, so the remembered camera
        // can be told apart from the default one stored by the first touch.
        engine::Camera::VisitingScope visiting(other);
        EXPECT_FALSE(menu->onTouchBegan(second, &event));
    }
    // The camera is stored before the touch is refused: the menu keeps the second touch's camera
    // although it does not follow that touch.
    EXPECT_EQ(menu->rememberedCamera(), other);

    // The first touch is still being followed and activates its item. The call comes with the
    // release itself, with no frame stepped.
    testkit::touchUp(0);
    EXPECT_EQ(calls, 1);
}

TEST_F(KovaMenuTest, TouchIsRefusedWhereTheMenuCannotBeUsed) {
    struct Case {
        const char* name;
        bool menuVisible;
        bool menuEnabled;
        bool parentVisible;
        bool claimed;
    };
    // Each refused case turns off exactly one of the three conditions, so a failure points to the
    // check that is missing. The last one needs the menu to look at its ancestors, as the menu
    // itself is visible and enabled.
    const std::vector<Case> cases = {
        {"usable", true, true, true, true},
        {"invisible", false, true, true, false},
        {"disabled", true, false, true, false},
        {"under an invisible parent", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and would carry over from the case before.
        calls = 0;
        engine::Node* parent = engine::Node::create();
        parent->setVisible(c.parentVisible);
        scene()->addChild(parent);
        ProbeMenu* menu = addMenu(parent);
        menu->setVisible(c.menuVisible);
        menu->setEnabled(c.menuEnabled);
        testkit::tapAt(kCentre);
        EXPECT_EQ(calls, c.claimed ? 1 : 0);
        // Takes the menu away with its parent, so that it cannot claim the next case's tap at the
        // same point.
        parent->removeFromParent();
    }
}

TEST_F(KovaMenuTest, TouchWithoutAVisitingCameraIsRefused) {
    ProbeMenu* menu = addMenu();
    engine::Touch* touch = engine::Touch::create();
    touch->setTouchInfo(0, kCentre, kCentre);
    engine::EventTouch event;
    // Called outside a camera visit. The touch would hit the item, so the refusal comes from the
    // missing camera, and null is what gets remembered.
    EXPECT_FALSE(menu->onTouchBegan(touch, &event));
    EXPECT_EQ(menu->rememberedCamera(), nullptr);
}

TEST_F(KovaMenuTest, CreateFunctionsTakeTheirItems) {
    EXPECT_EQ(KovaMenu::create()->getChildrenCount(), 0u);
    EXPECT_EQ(KovaMenu::createWithItem(makeItem())->getChildrenCount(), 1u);
    // The list of items ends at the null pointer, which is not counted as an item.
    EXPECT_EQ(KovaMenu::create(makeItem(), makeItem(), nullptr)->getChildrenCount(), 2u);
    EXPECT_EQ(KovaMenu::createWithArray({makeItem(), makeItem(), makeItem()})->getChildrenCount(), 3u);
}

}  // namespace
