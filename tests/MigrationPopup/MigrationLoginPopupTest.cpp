// The account link popup: the kind's timeline (the country asked only for the account link), its texts,
// the messenger sign-in it starts while staying open, and the ways it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Frame/STR.h"
#include "MigrationPopup/MigrationLoginPopup.h"
#include "UI/LayersAndTags.h"
#include "tests/MigrationPopup/MigrationPopupFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace migration_test {
namespace {

class MigrationLoginPopupTest : public MigrationPopupFixture {
protected:
    // As the settings popup opens it.
    MigrationLoginPopup* openOfType(MigrationLoginPopup::MigrationType type) {
        MigrationLoginPopup* popup = MigrationLoginPopup::createByCCB();
        if (!popup) return nullptr;
        stage->addScreen(popup, ZLayer::kPopup, StageTag::kMigrationLogin);
        popup->setType(type);
        // A refused open() also comes back as nullptr, so one ASSERT_NE in the caller covers both
        // a popup that was not built and one that did not open.
        return popup->open() ? popup : nullptr;
    }
    int popups() const { return static_cast<int>(testkit::childrenOf<MigrationLoginPopup>(stage).size()); }
};

TEST_F(MigrationLoginPopupTest, TheKindAndTheDeviceCountryPickTheTimeline) {
    struct Case {
        int type;
        const char* country;
        const char* timeline;
        std::vector<const char*> shown;  // the provider buttons the timeline leaves visible
    };
    // The country is matched by exact case: type 1 gives AOS_KR for "KR" but AOS_GL for "kr", the
    // same as for "JP" or no country at all. Types 2 and 0 get the messenger-only timeline even in
    // "KR".
    const std::vector<Case> cases{
        {1, "KR", "AOS_KR", {"node_login_l", "node_login_g"}}, {1, "kr", "AOS_GL", {"node_login_g", "node_login_a"}},
        {1, "JP", "AOS_GL", {"node_login_g", "node_login_a"}}, {1, "", "AOS_GL", {"node_login_g", "node_login_a"}},
        {2, "KR", "ZELO_ACCOUNT_LINK", {"node_login_l"}},      {0, "KR", "ZELO_ACCOUNT_LINK", {"node_login_l"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " in '" + c.country + "'");
        // The order matters: reset, then country, then popup, so that the timeline is picked from
        // this row's country.
        resetGame();
        initialiseIn(c.country);
        MigrationLoginPopup* popup = openOfType(c.type);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(running(popup), c.timeline);
        int shown = 0;
        // Counts over all four provider nodes so that a surplus button fails too. For type 1 in
        // "KR" the sum must be 2; if node_login_n were also visible it would be 3, although both
        // expected buttons would still pass the loop below.
        for (const char* node : {"node_login_l", "node_login_n", "node_login_g", "node_login_a"})
            shown += testkit::shown(popup, node);
        EXPECT_EQ(shown, static_cast<int>(c.shown.size()));
        for (const char* node : c.shown) EXPECT_TRUE(testkit::shown(popup, node)) << node;
        popup->close();
    }
}

TEST_F(MigrationLoginPopupTest, EveryTextComesFromTheStrings) {
    // Neither setType() nor open() is called here, so the labels must already be filled when
    // createByCCB returns.
    MigrationLoginPopup* popup = MigrationLoginPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::pair<const char*, const char*>> texts{{"desc", "LINK_ACCOUNT_TEXT"},
                                                                 {"lbl_login_l", "LOGIN_ZELO"},
                                                                 {"lbl_login_n", "LOGIN_NAVER"},
                                                                 {"lbl_login_g", "LOGIN_GOOGLE"},
                                                                 {"lbl_login_a", "LOGIN_APPLE"}};
    for (const auto& [label, key] : texts) {
        // Guards the comparison below: if a missing string came back as its bare key, label and
        // lookup could agree and the test would pass without any real text.
        EXPECT_NE(STR::getUIText(key), key) << key << " has a text";
        EXPECT_EQ(testkit::labelText(popup, label), STR::getUIText(key)) << label;
    }
}

TEST_F(MigrationLoginPopupTest, TheMessengerButtonSignsInAndThePopupStaysForTheOutcome) {
    initialiseIn("KR");
    MigrationLoginPopup* popup = openOfType(MigrationLoginPopup::kMessengerLink);
    ASSERT_NE(popup, nullptr);
    stepPastTimeline();
    // Only the difference is checked, so sign-in calls recorded before the tap, for example while
    // the SDK started, do not matter.
    const std::size_t signIns = sdk().calls().callsNamed("AuthManager::signIn").size();
    testkit::tap(named(popup, "btn_login_l"));
    step(3);
    ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    EXPECT_EQ(sdk().calls().callsNamed("AuthManager::signIn").size(), signIns + 1);
    stepSeconds(0.2);
    // The signed-in messenger account goes to the game-backend login, which the player cancels here.
    EXPECT_EQ(activity->calls().callsNamed("thirdPartySDKLogin").size(), 1u);
    // The cancelled backend login leaves the popup both on the stage and open, so the player can
    // try again.
    EXPECT_EQ(popups(), 1);
    EXPECT_TRUE(popup->isOpen());
}

TEST_F(MigrationLoginPopupTest, WithoutThePlatformSdkTheMessengerButtonDoesNothing) {
    // initialiseIn is left out on purpose: the SDK is reset in SetUp and never started, which is
    // why the call list can be expected empty without a baseline.
    MigrationLoginPopup* popup = openOfType(MigrationLoginPopup::kMessengerLink);
    ASSERT_NE(popup, nullptr);
    stepPastTimeline();
    testkit::tap(named(popup, "btn_login_l"));
    step(3);
    EXPECT_TRUE(sdk().calls().callsNamed("AuthManager::signIn").empty());
    EXPECT_EQ(popups(), 1);
}

TEST_F(MigrationLoginPopupTest, OnlyCancelAndTheBackdropAfterTheTimelineClose) {
    // With "JP" the account link runs AOS_GL, the timeline that shows the Google and Apple buttons
    // tapped below.
    initialiseIn("JP");
    struct Case {
        const char* way;  // a button, or "backdrop"
        bool closes;
    };
    // btn_board stands for a tap on the panel itself, which must not count as a tap on the
    // backdrop behind it.
    const std::vector<Case> cases{
        {"btn_cancel", true}, {"backdrop", true}, {"btn_board", false}, {"btn_login_g", false}, {"btn_login_a", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        MigrationLoginPopup* popup = openOfType(MigrationLoginPopup::kAccountLink);
        ASSERT_NE(popup, nullptr);
        stepPastTimeline();
        if (std::string(c.way) == "backdrop")
            testkit::tapAt(engine::Vec2(5.f, 5.f));
        else
            testkit::tap(named(popup, c.way));
        step(3);
        EXPECT_EQ(popups(), c.closes ? 0 : 1);
        // Rows that leave the popup open close it by hand, because popups() counts every link
        // popup on the stage and the next row expects exactly its own.
        if (!c.closes) popup->close();
    }
    // Shows that the two provider taps reached their handlers; without this, a tap that missed its
    // button would also look like a popup that stays open.
    EXPECT_TRUE(engineLogContains("MigrationLoginPopup::onGoogleLogin"));
    EXPECT_TRUE(engineLogContains("MigrationLoginPopup::onAppleLogin"));
}

TEST_F(MigrationLoginPopupTest, ABackdropTapDuringTheOpeningTimelineIsIgnored) {
    MigrationLoginPopup* popup = openOfType(MigrationLoginPopup::kMessengerLink);
    ASSERT_NE(popup, nullptr);
    testkit::tapAt(engine::Vec2(5.f, 5.f));
    // A single frame keeps the check inside the opening timeline, which the running sequence below
    // confirms; the same tap closes the popup once the timeline has ended.
    step();
    ASSERT_EQ(popups(), 1);
    EXPECT_EQ(running(popup), "ZELO_ACCOUNT_LINK");
    stepPastTimeline();
    testkit::tapAt(engine::Vec2(5.f, 5.f));
    step(3);
    EXPECT_EQ(popups(), 0);
}

TEST_F(MigrationLoginPopupTest, ALayoutThatGivesNoLinkPopupBuildsNothing) {
    // Two ways to fail: text that does not parse, and a well-formed layout whose root is a plain
    // Layer instead of the popup.
    for (const char* json : {"{ not json", R"({"layout": 1, "root": {"kind": "Layer"}})"}) {
        SCOPED_TRACE(json);
        testkit::addLayoutFile(std::string("ccbi/") + MigrationLoginPopup::kLayoutFile, json);
        EXPECT_EQ(MigrationLoginPopup::createByCCB(), nullptr);
    }
    // Read once after both layouts, so it proves that the message was logged at least once, not
    // once per layout.
    EXPECT_TRUE(engineLogContains("MigrationLoginPopup loading failed."));
}

}  // namespace
}  // namespace migration_test
