// The language popup: its marks, the passive mode over the town (same language closes, a change asks once,
// cancel keeps the popup, a confirmed change saves, reloads the strings and reloads the town), and the
// first-run mode without a town (no way out but a confirmed choice, the box over the running scene, the
// voice following the choice, the login started again).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Frame/FileMgr.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Setting/OptionLanguage.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/App/AppTest.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// marked() reports names in this order, so expected lists of more than one name would have to
// follow it.
const char* const kButtons[] = {"btn_japanese", "btn_english", "btn_taiwan", "btn_thai", "btn_korean"};

// The bytes are compared as they are, without trimming. If nothing was saved the result is empty,
// and the comparison with a language code fails cleanly.
std::string savedLang() {
    std::ifstream file(FileMgr::writablePath() + "lang", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Compares texture pointers, which relies on the cache giving back the same texture for the same
// file name. An image that is no sprite, or a file that does not load, counts as not shown.
bool showsImage(engine::Node* image, const char* file) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(file);
    return sprite && texture && sprite->getTexture() == texture;
}

// The marked buttons' names, in button order.
std::vector<std::string> marked(engine::Node* popup) {
    std::vector<std::string> names;
    for (const char* name : kButtons) {
        // A button that is missing is passed over, so it can never appear as marked.
        auto* button = CommonUtil::getChildByName<engine::MenuItemImage>(popup, name);
        if (!button) continue;
        // A marked button carries the current image as its normal one and the plain image when
        // pressed; an unmarked button has the two swapped. The check below fails if a button has
        // changed one image but not the other.
        const bool on = showsImage(button->getNormalImage(), OptionLanguageItem::kCurrentImage);
        EXPECT_EQ(showsImage(button->getSelectedImage(),
                             on ? OptionLanguageItem::kNormalImage : OptionLanguageItem::kCurrentImage),
                  true)
            << name;
        if (on) names.push_back(name);
    }
    return names;
}

// The assertion ends this helper alone, so a test goes on after a missing button with the failure
// recorded.
void press(engine::Node* root, const char* name) {
    engine::Node* node = CommonUtil::findNodeByNameRecursive(root, name);
    ASSERT_NE(node, nullptr) << name;
    testkit::tap(node);
}

// --- passive mode, over the town ------------------------------------------------------------------------------

class OptionLanguageTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        town = townStage(false);
        // The start value differs from "ja", the language confirmed below, so a voice that wrongly
        // followed the choice would show.
        SoundMgr::g_voice = "ko";
    }
    void TearDown() override {
        // The popups go while the town fixture is still standing. The locale is global and is put
        // back for the tests that follow.
        scene()->removeAllChildren();
        STR::g_locale = "en";
        StageFixture::TearDown();
    }
    // As the settings popup opens it.
    OptionLanguage* openPassive(const char* locale) {
        // The locale has to be set before the popup is created, because the test expects the mark
        // on this language from the start.
        STR::g_locale = locale;
        OptionLanguage* popup = OptionLanguage::createByCCB();
        if (!popup) return nullptr;
        town->addScreen(popup, ZLayer::kCurrencyShop);
        popup->open();
        // Called once the popup is open. It is what separates this use from the first run, where
        // closing is refused.
        popup->setPassiveMode();
        return popup;
    }

    StageTown* town = nullptr;
};

TEST_F(OptionLanguageTest, TheCurrentLanguageIsMarkedAndOkWithItClosesWithoutAsking) {
    OptionLanguage* popup = openPassive("th");
    ASSERT_NE(popup, nullptr);
    // Comparing the whole list checks two things at once: the right button is marked, and no other
    // one is.
    EXPECT_EQ(marked(popup), std::vector<std::string>{"btn_thai"});
    EXPECT_FALSE(popup->isFirstRun());
    EXPECT_TRUE(CommonUtil::findNodeByNameRecursive(popup, "btn_close")->isVisible());

    // Choosing the language already in use must not clear its mark or count as a change, so OK has
    // nothing to ask.
    press(popup, "btn_thai");
    EXPECT_EQ(marked(popup), std::vector<std::string>{"btn_thai"});
    press(popup, "btn_ok");
    step();
    EXPECT_EQ(testkit::childrenOf<OptionLanguage>(town).size(), 0u);
    EXPECT_TRUE(testkit::childrenOf<MsgBox>(town).empty());
    EXPECT_EQ(STR::g_locale, "th");
}

TEST_F(OptionLanguageTest, TheLastChoiceIsMarkedAndAConfirmedChangeSavesAndReloadsTheTown) {
    OptionLanguage* popup = openPassive("en");
    ASSERT_NE(popup, nullptr);
    // Two choices in a row: the mark has to move from Korean to Japanese instead of staying on
    // both.
    press(popup, "btn_korean");
    press(popup, "btn_japanese");
    EXPECT_EQ(marked(popup), std::vector<std::string>{"btn_japanese"});
    EXPECT_EQ(popup->getSelectedLang(), "ja");
    EXPECT_EQ(STR::g_locale, "en");  // nothing is applied before the confirmation

    press(popup, "btn_ok");
    step();
    // Over a town the question is a child of the town, in front at ZLayer::kMessage.
    std::vector<MsgBox*> boxes = testkit::childrenOf<MsgBox>(town);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getMessage(), STR::getUIText("CHANGE_LANGUAGE"));
    EXPECT_EQ(boxes[0]->getLocalZOrder(), ZLayer::kMessage);

    // Button 0 confirms and button 1 cancels, as the next test uses it.
    testkit::tap(testkit::messageBoxButton(boxes[0], 0));
    step();
    // Confirming applies the language at once in the locale, the saved file and the director. The
    // popup itself stays until the reload.
    EXPECT_EQ(STR::g_locale, "ja");
    EXPECT_EQ(savedLang(), "ja");
    EXPECT_EQ(engine::Director::getInstance()->getLanguageCode(), "ja");
    EXPECT_EQ(SoundMgr::g_voice, "ko");  // the voice follows the choice only on the first run
    EXPECT_EQ(testkit::childrenOf<OptionLanguage>(town).size(), 1u);        // the reload waits its delay

    // The extra 0.05 seconds carry the clock past the delay, so the result does not hang on the
    // exact frame in which it ends.
    stepSeconds(OptionLanguage::kReloadDelay + 0.05);
    EXPECT_EQ(testkit::childrenOf<OptionLanguage>(town).size(), 0u);
    EXPECT_TRUE(engineLogContains("OptionLanguage::onOk"));
}

TEST_F(OptionLanguageTest, CancellingTheBoxKeepsThePopupAsItWas) {
    OptionLanguage* popup = openPassive("en");
    ASSERT_NE(popup, nullptr);
    press(popup, "btn_taiwan");
    press(popup, "btn_ok");
    step();
    std::vector<MsgBox*> boxes = testkit::childrenOf<MsgBox>(town);
    ASSERT_EQ(boxes.size(), 1u);
    testkit::tap(testkit::messageBoxButton(boxes[0], 1));
    step();
    // Waits as long as a confirmed change would need. Had cancelling still started the delayed
    // reload, the popup would be gone after this.
    stepSeconds(OptionLanguage::kReloadDelay + 0.05);
    EXPECT_TRUE(testkit::childrenOf<MsgBox>(town).empty());
    ASSERT_EQ(testkit::childrenOf<OptionLanguage>(town).size(), 1u);
    EXPECT_TRUE(popup->isOpen());
    // The choice remains marked in the popup while the locale is untouched, so pressing OK again
    // could still ask for it.
    EXPECT_EQ(popup->getSelectedLang(), "zh-tw");
    EXPECT_EQ(STR::g_locale, "en");
}

TEST_F(OptionLanguageTest, ThePassivePopupClosesByItsButtonAndByTheBackdrop) {
    // Each way gets a popup of its own, since the first one is closed by the time the second is
    // tried.
    for (const char* way : {"button", "backdrop"}) {
        SCOPED_TRACE(way);
        OptionLanguage* popup = openPassive("en");
        ASSERT_NE(popup, nullptr);
        if (std::string(way) == "button")
            press(popup, "btn_close");
        else
            testkit::tapAt(engine::Vec2(5.f, 5.f));
        step();
        EXPECT_EQ(testkit::childrenOf<OptionLanguage>(town).size(), 0u);
    }
    // The two log lines show that the taps went through two different handlers and not twice
    // through the same one.
    EXPECT_TRUE(engineLogContains("OptionLanguage::onClose"));
    EXPECT_TRUE(engineLogContains("OptionLanguage::onBg"));
}

// --- first-run mode, before any town -----------------------------------------------------------------------

class OptionLanguageFirstRunThread : public app_test::AppTest {
protected:
    void TearDown() override {
        // The running scene may be null here, so it is checked before its children are removed.
        if (engine::Scene* running = scene()) running->removeAllChildren();
        STR::g_locale = "en";
        AppTest::TearDown();
    }
    // Goes through the application's own entry and then looks the popup up on the scene, so the
    // mode is the one the application sets. Gives null if no popup was put there.
    OptionLanguage* openFirstRun(const char* locale) {
        STR::g_locale = locale;
        delegate().showLangSelection();
        return testkit::firstChildOf<OptionLanguage>(scene());
    }
};

TEST_F(OptionLanguageFirstRunThread, OnlyAConfirmedChoiceLeavesTheFirstRunPopup) {
    OptionLanguage* popup = openFirstRun("en");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isFirstRun());
    EXPECT_FALSE(CommonUtil::findNodeByNameRecursive(popup, "btn_close")->isVisible());
    // The close button is hidden in this mode, so its handler is called directly to show that it
    // refuses as well. The tap near the corner tries the backdrop.
    popup->onClose(nullptr);
    testkit::tapAt(engine::Vec2(5.f, 5.f));
    step();
    EXPECT_EQ(testkit::childrenOf<OptionLanguage>(scene()).size(), 1u);
    EXPECT_TRUE(popup->isOpen());

    // Even the current language asks, and without a town the box stands on the running scene.
    press(popup, "btn_ok");
    step();
    std::vector<MsgBox*> boxes = testkit::childrenOf<MsgBox>(scene());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getLocalZOrder(), ZLayer::kMessage);
    EXPECT_TRUE(boxes[0]->isOpen());
}

TEST_F(OptionLanguageFirstRunThread, TheFirstRunChoiceSetsTheVoiceSavesAndStartsTheLoginAgain) {
    struct Case {
        const char* button;
        const char* code;
        const char* voice;
    };
    // The voice is not simply the chosen code: Taiwanese and Japanese give "ja", while Thai and
    // Korean give "en".
    for (const Case& c : std::vector<Case>{{"btn_taiwan", "zh-tw", "ja"},
                                           {"btn_thai", "th", "en"},
                                           {"btn_japanese", "ja", "ja"},
                                           {"btn_korean", "ko", "en"}}) {
        SCOPED_TRACE(c.code);
        // The log is emptied for each round. Otherwise the "AppDelegate::initialize" line of an
        // earlier round would satisfy the check at the end.
        engine::engineLog().clear();
        // Each round starts from "en", which none of the choices is, so locale and file must
        // really change.
        OptionLanguage* popup = openFirstRun("en");
        ASSERT_NE(popup, nullptr);
        press(popup, c.button);
        press(popup, "btn_ok");
        step();
        std::vector<MsgBox*> boxes = testkit::childrenOf<MsgBox>(scene());
        ASSERT_EQ(boxes.size(), 1u);
        testkit::tap(testkit::messageBoxButton(boxes[0], 0));
        step();
        // Voice, file and locale are all set by the confirmation, ahead of the delay after which
        // the popup goes and the login starts.
        EXPECT_EQ(SoundMgr::g_voice, c.voice);
        EXPECT_EQ(savedLang(), c.code);
        EXPECT_EQ(STR::g_locale, c.code);
        stepSeconds(OptionLanguage::kReloadDelay + 0.05);
        EXPECT_EQ(testkit::childrenOf<OptionLanguage>(scene()).size(), 0u);
        EXPECT_TRUE(engineLogContains("AppDelegate::initialize"));
        scene()->stopAllActions();  // the login itself is not this test's
    }
}

}  // namespace
