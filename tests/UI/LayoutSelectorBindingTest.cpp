// Resolving a layout's button selectors: the names of a class's table call its handlers, anything else
// leaves the button without one, and a class without buttons resolves nothing at all.
#include "UI/LayoutSelectorBinding.h"

#include <string>

#include "UI/LayoutFile.h"
#include "engine/menu/MenuItem.h"
#include "tests/UI/UILayerFixture.h"

// Global (not in a namespace): the popup's class name is its plain type name.
class ButtonPopup : public UILayerModal, public LayoutSelectorResolver {
public:
    ENGINE_CREATE_FUNC(ButtonPopup)
    int oks = 0;
    // Counted apart from the other handler, so a selector tied to the wrong one shows in the
    // numbers.
    int cancels = 0;

    void onOk(engine::Ref*) { ++oks; }
    void onCancel(engine::Ref*) { ++cancels; }

    // The layout reader asks here once it has a selector name for a button. The name "onNo" leads
    // to onCancel: the table's text decides, not the name of the method.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override {
        return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(ButtonPopup::onOk)},
                                                             {"onNo", menu_selector(ButtonPopup::onCancel)}});
    }

protected:
    ButtonPopup() = default;
};

// A popup whose layout has buttons but which connects none of them.
class SilentPopup : public UILayerModal, public LayoutSelectorResolver {
public:
    // Inherits the resolver but overrides nothing, so the inherited answers are what its test
    // sees.
    ENGINE_CREATE_FUNC(SilentPopup)

protected:
    SilentPopup() = default;
};

namespace {

constexpr const char* kFile = "button_popup.ccbi";

// Two of the selectors are in ButtonPopup's table and "onClose" is not, so one layout covers both
// outcomes.
std::string buttonsLayout(const char* className) {
    return popupLayout(className, R"(, {"kind": "Menu", "name": "menu", "children": [
        {"kind": "MenuItemImage", "name": "ok", "normal": "dummy.png", "selector": "onOk"},
        {"kind": "MenuItemImage", "name": "no", "normal": "dummy.png", "selector": "onNo"},
        {"kind": "MenuItemImage", "name": "close", "normal": "dummy.png", "selector": "onClose"}]})");
}

// A null popup, a missing menu or a child that is no menu item all give null, so the tests can
// assert on the result.
engine::MenuItem* button(engine::Node* popup, const char* name) {
    engine::Node* menu = popup ? popup->getChildByName("menu") : nullptr;
    return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByName(name)) : nullptr;
}

class LayoutSelectorBindingTest : public UILayerFixture {};

TEST_F(LayoutSelectorBindingTest, ButtonsOfTheTableCallTheirHandlersAndOthersStayUnconnected) {
    testkit::addLayoutFile(kFile, buttonsLayout("ButtonPopup"));
    auto* popup = LayoutFile::read<ButtonPopup>(kFile, {{"ButtonPopup", ProbeLoader<ButtonPopup>::loader()}});
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(button(popup, "ok"), nullptr);
    ASSERT_NE(button(popup, "no"), nullptr);
    ASSERT_NE(button(popup, "close"), nullptr);
    // Four activations in all: one for "onOk", two for "onNo" and one for the unconnected
    // "onClose", which must do nothing. That leaves the counters at 1 and 2.
    button(popup, "ok")->activate();
    button(popup, "no")->activate();
    button(popup, "no")->activate();
    button(popup, "close")->activate();
    EXPECT_EQ(popup->oks, 1);
    EXPECT_EQ(popup->cancels, 2);
    EXPECT_TRUE(engineLogContains("selector 'onClose' is not resolved"));
    // Checks that a selector that did resolve is not reported, so the log line marks real gaps
    // only.
    EXPECT_FALSE(engineLogContains("selector 'onOk' is not resolved"));
}

TEST_F(LayoutSelectorBindingTest, OnlyANameOfTheTableAskedForTheClassItselfIsResolved) {
    testkit::addLayoutFile(kFile, buttonsLayout("ButtonPopup"));
    auto* popup = LayoutFile::read<ButtonPopup>(kFile, {{"ButtonPopup", ProbeLoader<ButtonPopup>::loader()}});
    ASSERT_NE(popup, nullptr);
    // A live node from the same popup, used to show that a known name is refused when the target
    // is not the popup itself.
    engine::Node* other = button(popup, "ok");
    struct Case {
        const char* label;
        engine::Ref* target;
        const char* name;
        engine::SEL_MenuHandler expected;
    };
    const Case cases[] = {
        {"first name", popup, "onOk", menu_selector(ButtonPopup::onOk)},
        {"a name may call a handler of another name", popup, "onNo", menu_selector(ButtonPopup::onCancel)},
        {"unknown name", popup, "onClose", nullptr},
        {"names are compared exactly", popup, "onok", nullptr},
        {"no name", popup, nullptr, nullptr},
        {"another target", other, "onOk", nullptr},
        {"no target", nullptr, "onOk", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(popup->onResolveCCBCCMenuItemSelector(c.target, c.name), c.expected);
        // The control selectors are a separate question: the menu table is not consulted for them,
        // so even "onOk" gives null.
        EXPECT_EQ(popup->onResolveCCBCCControlSelector(c.target, c.name), nullptr);
    }
}

// Reading still succeeds when no button can be connected. Each selector is logged as unresolved,
// and asking the popup directly gives null as well.
TEST_F(LayoutSelectorBindingTest, AClassWithoutATableResolvesNoButton) {
    testkit::addLayoutFile(kFile, buttonsLayout("SilentPopup"));
    auto* popup = LayoutFile::read<SilentPopup>(kFile, {{"SilentPopup", ProbeLoader<SilentPopup>::loader()}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->onResolveCCBCCMenuItemSelector(popup, "onOk"), nullptr);
    EXPECT_EQ(popup->onResolveCCBCCControlSelector(popup, "onOk"), nullptr);
    EXPECT_TRUE(engineLogContains("selector 'onOk' is not resolved"));
    EXPECT_TRUE(engineLogContains("selector 'onClose' is not resolved"));
}

}  // namespace
