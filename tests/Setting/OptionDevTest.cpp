// The developer menu: the identifiers with the user key wrapped at 17 and 34, the language switch between
// Japanese and Korean, the level reset asked of the development server on the menu's worker with the town
// reloaded after it however it ended, and the buttons that keep the menu or close it with the settings popup.
// The menu is built with the developer screens only.
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Data/StaticDataDownload.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/STR.h"
#include "Pennant/Classes/PennantManager.h"
#include "Setting/Option.h"
#include "Setting/OptionDev.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "Util/WorkerThread.h"
#include "devserver/Fault.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "tests/support/CommFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

// Forty characters, long enough for both breaks: A to Q is 17, R to 6 is 16, and 789abcd is the
// remaining 7.
const std::string kKey40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";

// The lengths of the text's lines.
std::vector<std::size_t> lineLengths(const std::string& text) {
    // getline drops the line breaks, so each entry counts the key's own characters in that line.
    std::vector<std::size_t> lengths;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) lengths.push_back(line.size());
    return lengths;
}

// Reads the raw bytes, so a stray line break after the language code would fail a comparison. A
// missing file reads as an empty string, which matches none of the expected codes.
std::string savedLang() {
    std::ifstream file(FileMgr::writablePath() + "lang", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(OptionDevKeyTest, TheUserKeyBreaksAt17AndAt34Only) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> lines;
    };
    // The second line has 16 characters, not 17, because the first break takes up a position
    // itself: 17 + 1 + 16 = 34. After that nothing is broken any more, so a key of 60 leaves 60 -
    // 17 - 16 = 27 on the last line.
    const Case cases[] = {
        {40, {17, 16, 7}}, {17, {17}}, {18, {17, 1}}, {34, {17, 16, 1}}, {60, {17, 16, 27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(lineLengths(OptionDev::wrapUserKey(std::string(c.length, 'k'))), c.lines);
    }
    EXPECT_EQ(OptionDev::wrapUserKey(""), "");
}

class OptionDevThreadTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        // The time-outs are static and outlast a test. They are kept here, before any test
        // shortens them, and put back in TearDown.
        _timeOuts = StaticDataDownload::getTimeOuts();
        // These values come back in the expectations: 12345 as the ID and in the path of the reset
        // request, 2001 as the HOME ID.
        EnvMgr::instance()->setLoginId(12345);
        EnvMgr::instance()->setUserId(2001);
        EnvMgr::instance()->setLoginUserKey(kKey40);
    }
    void TearDown() override {
        StaticDataDownload::setTimeOuts(_timeOuts);
        // The language tests change this global, so later tests must find "en" again.
        STR::g_locale = "en";
        CommFixture::TearDown();
    }

    // As the settings popup adds it; on the running scene without a town.
    OptionDev* openMenu() {
        OptionDev* menu = OptionDev::createByCCB();
        if (!menu) return nullptr;
        // With a town the menu becomes one of its screens; otherwise it goes straight on the
        // running scene. Tests choose the branch by calling makeStage before this.
        if (StageTown::instance()) {
            StageTown::instance()->addScreen(menu, ZLayer::kTop);
        } else {
            engine::Director::getInstance()->getRunningScene()->addChild(menu, ZLayer::kTop);
        }
        return menu;
    }

    // A missing button is a fatal failure that leaves just this helper; the calling test goes on
    // with its next line.
    static void press(OptionDev* menu, const char* button) {
        engine::Node* node = CommonUtil::findNodeByNameRecursive(menu, button);
        ASSERT_NE(node, nullptr) << button;
        testkit::tap(node);
    }

    // Frames until the menu has left its parent (at most about ten seconds of waiting on its worker).
    bool stepUntilGone(const engine::RefPtr<OptionDev>& menu) {
        // The caller's RefPtr keeps the menu alive after its removal, so its parent can still be
        // read here. The bound of 100 rounds ends the loop if the menu never leaves.
        for (int frame = 0; frame < 100 && menu->getParent(); ++frame) {
            WorkerThread::waitUntilIdle(std::chrono::milliseconds(100));
            step();
        }
        return menu->getParent() == nullptr;
    }

    // Null until a test calls makeStage, and left null by the tests that run without a town.
    comm_test::CountingStage* town = nullptr;

private:
    StaticDataTransfer::TimeOuts _timeOuts;
};

TEST_F(OptionDevThreadTest, TheIdentifiersShowTheLoginTheWrappedKeyTheTownAndThePhase) {
    OptionDev* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // The key appears in its wrapped form, 17, 16 and 7 characters, and the phase is taken from
    // the manager so that no fixed phase is assumed.
    const std::string expected =
        "ID:\n12345\n\nMID:\nABCDEFGHIJKLMNOPQ\nRSTUVWXYZ0123456\n789abcd\n\nHOME ID:\n2001\n\nPHASE:\n" +
        PennantManager::instance()->getPhase();
    EXPECT_EQ(menu->getIdLabel()->getString(), expected);
    EXPECT_EQ(dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(menu, "str_test_ui"))->getString(),
              "TestUI : GameCycleLobby");
    EXPECT_EQ(dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(menu, "str_plus_level"))->getString(),
              "TestUI : ToySetEvent");
}

TEST_F(OptionDevThreadTest, TheLanguageSwitchesToJapaneseOrFromItToKoreanAndTheTownReloads) {
    struct Case {
        const char* from;
        const char* to;
    };
    town = makeStage();
    // Japanese is the one language here that leads to Korean; the other three lead to Japanese.
    const Case cases[] = {{"th", "ja"}, {"ja", "ko"}, {"ko", "ja"}, {"en", "ja"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        STR::g_locale = c.from;
        OptionDev* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        press(menu, "btn_change_language");
        // All three places change at the tap itself, with no call to step in between: the global
        // locale, the saved file and the director's language code.
        EXPECT_EQ(STR::g_locale, c.to);
        EXPECT_EQ(savedLang(), c.to);
        EXPECT_EQ(engine::Director::getInstance()->getLanguageCode(), c.to);
        // Taken away before the delayed reload is due, so these four rounds log no reload. The
        // zero count further down depends on it.
        menu->removeFromParent();
    }
    // The reload follows a tenth of a second later.
    STR::g_locale = "th";
    // Held by a RefPtr because the reload removes the menu from its parent and the test reads it
    // afterwards.
    engine::RefPtr<OptionDev> menu(openMenu());
    ASSERT_NE(menu.get(), nullptr);
    press(menu.get(), "btn_change_language");
    EXPECT_NE(menu->getParent(), nullptr);
    // Neither the four rounds above nor the tap just made has reloaded the town yet.
    EXPECT_EQ(loggedCount("reloginWithReplaceScene"), 0);
    stepSeconds(OptionDev::kLanguageReloadDelay);
    step();
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_EQ(loggedCount("reloginWithReplaceScene"), 1);
    EXPECT_EQ(STR::g_locale, "ja");
}

struct ResetCase {
    const char* name;
    bool faulted;
    // Used just when faulted is true. The "answered" row fills it with a status 500 that is never
    // injected.
    devserver::Fault fault;
    bool stalls;  // past the time-out
};

// Each ending on a town of its own: the reload of one would replace the town the next menu stands on.
class OptionDevResetTest : public OptionDevThreadTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(OptionDevResetTest, TheResetIsAPlainGetOnTheWorkerAndTheTownReloadsHoweverItEnds) {
    const ResetCase& c = GetParam();
    town = makeStage();
    // The server holds the "timedOut" answer for 3000 ms while the whole transfer may take 400 ms,
    // so that case ends by the time-out long before an answer could arrive.
    StaticDataTransfer::TimeOuts shortTimeOuts;
    shortTimeOuts.connectMs = 1000;
    shortTimeOuts.totalMs = 400;
    StaticDataDownload::setTimeOuts(shortTimeOuts);
    // The fault is set on the path without the user and level, and has to be in place before the
    // tap sends the request.
    if (c.faulted) server.injectFault("/api/reset_user/", c.fault);
    engine::RefPtr<OptionDev> menu(openMenu());
    ASSERT_NE(menu.get(), nullptr);
    press(menu.get(), "btn_reset_level");
    // True straight after the tap, before step is called.
    EXPECT_TRUE(menu->isResetRunning());
    step();
    // The frames go on while the request waits for the server.
    if (c.stalls) {
        EXPECT_NE(menu->getParent(), nullptr);
    }
    ASSERT_TRUE(stepUntilGone(menu));
    EXPECT_EQ(loggedCount("reloginWithReplaceScene"), 1);
    // The path ends in the login id and the level asked for. Exactly one request means that
    // neither the refusal nor the time-out is followed by a retry.
    const auto requests = server.requestsTo("/api/reset_user/12345/1");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].cookie, "");
    EXPECT_EQ(requests[0].body, "");
    // The server's own log line is expected just where the request was really carried out.
    if (!c.faulted) {
        EXPECT_TRUE(devserver::serverLog().contains("user 12345 reset to level 1"));
    }
}

// The last argument names each test by its case. GoogleTest wants such names unique and made of
// letters, digits or underscores, hence "timedOut" in one word.
INSTANTIATE_TEST_SUITE_P(Endings, OptionDevResetTest,
                         ::testing::Values(ResetCase{"answered", false, devserver::Fault::httpStatus(500), false},
                                           ResetCase{"refused", true, devserver::Fault::httpStatus(500), false},
                                           ResetCase{"timedOut", true,
                                                     devserver::Fault::delayed(std::chrono::milliseconds(3000)), true}),
                         [](const ::testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

TEST_F(OptionDevThreadTest, WithoutATownOnlyCloseTakesTheMenuAway) {
    // openMenu would otherwise attach the menu to a town and the buttons would have one to work
    // on.
    ASSERT_EQ(StageTown::instance(), nullptr);
    struct Case {
        const char* button;
        bool stays;
    };
    const Case cases[] = {{"btn_test_ui", true}, {"btn_plus_level", true}, {"btn_plus_level_1", true},
                          {"btn_charge", true},  {"btn_logout", true},     {"btn_close", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::RefPtr<OptionDev> menu(openMenu());
        ASSERT_NE(menu.get(), nullptr);
        press(menu.get(), c.button);
        step();
        // Being off its parent is what counts as closed. The RefPtr lets the closed menu be asked
        // as well.
        EXPECT_EQ(menu->getParent() != nullptr, c.stays);
        menu->removeFromParent();
    }
}

TEST_F(OptionDevThreadTest, PlusLevelClosesTheSettingsPopupAndTheMenu) {
    town = makeStage();
    Option* settings = Option::createByCCB();
    ASSERT_NE(settings, nullptr);
    // The tag is how the settings popup is looked up at the end. That lookup goes through the
    // town, as the plain pointer may no longer be valid after the popup has closed.
    town->addScreen(settings, ZLayer::kPopup, StageTag::kOption);
    settings->open();
    engine::RefPtr<OptionDev> menu(openMenu());
    ASSERT_NE(menu.get(), nullptr);
    press(menu.get(), "btn_plus_level");
    step();
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_EQ(town->getChildByTag(StageTag::kOption), nullptr);
}

}  // namespace
#endif
