// The language popup's reading and the delegate's developer entry that opens it over the running scene.
#include <string>

#include "Setting/OptionLanguage.h"
#include "UI/UILayerMgr.h"
#include "tests/App/AppTest.h"
#include "tests/support/LayoutFiles.h"

namespace app_test {
namespace {

class LangSelectionThread : public AppTest {
protected:
    // The null check matters for the test that resets the director and so ends without a running
    // scene.
    void TearDown() override {
        // Popups leave before the reset ends the screen log they write their exit to.
        if (engine::Scene* running = scene()) running->removeAllChildren();
        AppTest::TearDown();
    }
};

TEST_F(LangSelectionThread, CreateByCCBGivesAClosedPopupHoldingItsAnimationManager) {
    OptionLanguage* popup = OptionLanguage::createByCCB();
    ASSERT_NE(popup, nullptr);
    // Creating the popup neither attaches nor opens it; those are separate steps that
    // showLangSelection is expected to take.
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_NE(popup->getAnimationManager(), nullptr);
    EXPECT_NE(popup->getBoard(), nullptr);
}

TEST_F(LangSelectionThread, ShowLangSelectionOpensThePopupOnTopOfTheRunningScene) {
    delegate().showLangSelection();
    ASSERT_EQ(childrenOfType<OptionLanguage>(), 1);
    // The popup is fetched from the layer manager and its parent is then compared with the scene.
    // This proves that the one popup is both registered as the top modal layer and attached to the
    // running scene.
    auto* popup = dynamic_cast<OptionLanguage*>(UILayerMgr::instance()->getTopUiLayerModal());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), scene());
    EXPECT_TRUE(popup->isOpen());
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(LangSelectionThread, ALayoutThatIsNotTheLanguagePopupShowsNothing) {
    struct Case {
        const char* name;
        const char* json;
        const char* logged;
    };
    // The first layout fails while being parsed. The second parses well but has a root of kind
    // "Layer", so it fails at the class check. Each has its own log text, so the second round
    // cannot pass on the message left by the first.
    const Case cases[] = {
        {"not JSON", "{ not json", "layout 'setting_language.ccbi' cannot be read"},
        {"root of another class", R"({"layout": 1, "root": {"kind": "Layer"}})",
         "the root of layout 'setting_language.ccbi' is of another class"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written under "ccbi/", the search path that the base fixture adds, and to the same name
        // in each round, so the popup's loader meets this content.
        testkit::addLayoutFile(std::string("ccbi/") + OptionLanguage::kLayoutFile, c.json);
        delegate().showLangSelection();
        EXPECT_EQ(childrenOfType<OptionLanguage>(), 0);
        EXPECT_EQ(UILayerMgr::instance()->getTopUiLayerModal(), nullptr);
        EXPECT_TRUE(engineLogContains(c.logged));
    }
}

TEST_F(LangSelectionThread, WithoutARunningSceneShowLangSelectionOnlySaysSo) {
    // Resetting the director removes the running scene, which is the condition under test.
    engine::Director::getInstance()->reset();
    delegate().showLangSelection();
    EXPECT_TRUE(engineLogContains("RunningScene is nullptr in AppDelegate::showLangSelection."));
    EXPECT_EQ(UILayerMgr::instance()->getTopUiLayerModal(), nullptr);
}

}  // namespace
}  // namespace app_test
