#include "UI/CheckButton.h"

#include "engine/menu/Menu.h"
#include "engine/sprites/Sprite.h"
#include "tests/UI/WidgetFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

const Vec2 kCentre(284.f, 160.f);

class CheckButtonTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        button = CheckButton::create();
        button->setNormalImage(engine::Sprite::create(kButtonPicture));
        button->setSelectedImage(engine::Sprite::create(kButtonPicture));
        button->setCallback([this](engine::Ref*) { ++calls; });
        button->setPosition(kCentre);
        engine::Menu* menu = engine::Menu::createWithItem(button);
        menu->setPosition(Vec2::ZERO);
        scene()->addChild(menu);
    }
    bool showsSelectedImage() const {
        return button->getSelectedImage()->isVisible() && !button->getNormalImage()->isVisible();
    }

    CheckButton* button = nullptr;
    int calls = 0;
};

TEST_F(CheckButtonTest, CheckedStateShowsThroughPressAndRelease) {
    struct Case {
        bool checked;
        bool selectedWhilePressed;
        bool selectedAfterRelease;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(c.checked ? "checked" : "unchecked");
        button->setChecked(c.checked);
        step(30);
        EXPECT_EQ(showsSelectedImage(), c.checked);
        testkit::touchDown(0, kCentre);
        EXPECT_EQ(showsSelectedImage(), c.selectedWhilePressed);
        testkit::touchUp(0);
        step(30);
        EXPECT_EQ(showsSelectedImage(), c.selectedAfterRelease);
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(CheckButtonTest, UncheckingBouncesToTheNormalImageWithoutCallingBack) {
    button->setChecked(true);
    button->setChecked(false);
    EXPECT_FALSE(showsSelectedImage());
    EXPECT_GT(button->getNumberOfRunningActions(), 0u);
    step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(button->isChecked());
}

}  // namespace
