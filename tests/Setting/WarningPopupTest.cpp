// The deletion warning popup: its texts and captions by kind, the kinds' timelines and columns, the paid-gem
// count read at open, the buttons running their callback before closing, and a layout that gives no popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/STR.h"
#include "Setting/WarningPopup.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// The popups here hang straight from the scene. The helpers build one there and read its nodes by
// name, so the tests depend on the node names of the layout file.
class WarningPopupTest : public town_test::StageFixture {
protected:
    // The scene is emptied before the base fixture goes down, so a popup left open by a test or by
    // a failed assertion is gone while the world it was built in still stands.
    void TearDown() override {
        scene()->removeAllChildren();
        StageFixture::TearDown();
    }
    // Gives a popup that is built and attached but not yet opened; the tests open it themselves,
    // because some of them change data or nodes in between. When the layout gives no popup the
    // result is null and the scene stays as it was.
    WarningPopup* build(WarningPopup::WarningType type, const std::string& yes = "", const std::string& no = "") {
        WarningPopup* popup = WarningPopup::createWithFormat(type, "first", "second", yes, no);
        if (popup) scene()->addChild(popup, ZLayer::kPopup);
        return popup;
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = CommonUtil::getChildByName<engine::Label>(root, name);
        return label ? label->getString() : "<none>";
    }
    // The fallback lies far below the column, so a missing node fails a check that wants it above
    // zero or above a node that was found.
    static float y(engine::Node* root, const char* name) {
        engine::Node* node = CommonUtil::findNodeByNameRecursive(root, name);
        return node ? node->getPositionY() : -1000.f;
    }
    int popups() const { return static_cast<int>(testkit::childrenOf<WarningPopup>(scene()).size()); }
};

TEST_F(WarningPopupTest, EachKindFillsItsOwnTextsAndRunsItsTimeline) {
    struct Case {
        WarningPopup::WarningType type;
        const char* timeline;  // empty: none runs
        const char* mainText;
        const char* gemText;
        const char* gemText2;
    };
    // The first three kinds put "first" into lbl_text and leave "second" unused. The lost-gem kind
    // leaves lbl_text empty and spreads the two texts over the gem labels.
    const std::vector<Case> cases{{WarningPopup::WARNING_PLAIN, "", "first", "", ""},
                                  {WarningPopup::WARNING_DELETE, "delete_account", "first", "", ""},
                                  {WarningPopup::WARNING_DELETE_LAST, "delete_account_2", "first", "", ""},
                                  {WarningPopup::WARNING_LOST_GEM, "lost_dia", "", "first", "second"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        WarningPopup* popup = build(c.type);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->isOpen());
        EXPECT_EQ(popup->getType(), c.type);
        EXPECT_EQ(text(popup, "lbl_text"), c.mainText);
        EXPECT_EQ(text(popup, "lbl_text_gem"), c.gemText);
        EXPECT_EQ(text(popup, "lbl_text_gem_2"), c.gemText2);
        ASSERT_TRUE(popup->open());
        // The name is null when no timeline runs, as with the plain kind; it is turned into an
        // empty string before the comparison.
        const char* running = popup->getAnimationManager()->getRunningSequenceName();
        EXPECT_EQ(std::string(running ? running : ""), c.timeline);
        EXPECT_FALSE(popup->open());  // already open
        popup->close();
    }
}

TEST_F(WarningPopupTest, AnEmptyCaptionKeepsTheLayoutsButtonText) {
    struct Case {
        const char* yes;
        const char* no;
        std::string shownYes;
        std::string shownNo;
    };
    // The two captions are independent: giving one leaves the other at the layout's text.
    const std::vector<Case> cases{{"", "", STR::getUIText("YES"), STR::getUIText("NO")},
                                  {"Cancel", "", "Cancel", STR::getUIText("NO")},
                                  {"", "Delete", STR::getUIText("YES"), "Delete"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.yes) + "/" + c.no);
        WarningPopup* popup = build(WarningPopup::WARNING_DELETE_LAST, c.yes, c.no);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup, "lbl_yes"), c.shownYes);
        EXPECT_EQ(text(popup, "lbl_no"), c.shownNo);
        // This popup was never opened, since captions are already set by building, so it is taken
        // off the scene directly.
        popup->removeFromParent();
    }
}

TEST_F(WarningPopupTest, TheLostGemWarningShowsThePaidGemsAtOpen) {
    // The currency ceiling is put above 1,234,567, the largest count of the cases.
    DataMgr::instance()->getTbFactor()->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 99999999})"));
    const std::vector<std::pair<int, const char*>> cases{{0, "0"}, {12345, "12,345"}, {1234567, "1,234,567"}};
    for (const auto& [paid, shown] : cases) {
        SCOPED_TRACE(paid);
        // 99 is a decoy: a popup that read the count while being built would show it. The 7 is
        // kept apart from the paid gems: with 12345 paid the label must say "12,345" and not the
        // sum, "12,352".
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 7, 99);
        WarningPopup* popup = build(WarningPopup::WARNING_LOST_GEM);
        ASSERT_NE(popup, nullptr);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 7, paid);  // after building, before opening
        ASSERT_TRUE(popup->open());
        EXPECT_EQ(text(popup, "lbl_paid_gem_count"), shown);
        popup->close();
    }
}

TEST_F(WarningPopupTest, EachKindLaysItsColumnOutTopDownAroundTheMiddle) {
    WarningPopup* popup = build(WarningPopup::WARNING_DELETE);
    ASSERT_NE(popup, nullptr);
    popup->open();
    EXPECT_GT(y(popup, "sp_warning"), 0.f);
    EXPECT_LT(y(popup, "lbl_text"), y(popup, "sp_warning"));
    popup->close();

    popup = build(WarningPopup::WARNING_DELETE_LAST);
    ASSERT_NE(popup, nullptr);
    popup->open();
    EXPECT_GT(y(popup, "node_warning"), y(popup, "lbl_text"));
    // The holder itself has no height, so the order above cannot come from its own content size;
    // the same goes for node_gem_area below.
    EXPECT_EQ(CommonUtil::findNodeByNameRecursive(popup, "node_warning")->getContentSize().height, 0.f);
    popup->close();

    popup = build(WarningPopup::WARNING_LOST_GEM);
    ASSERT_NE(popup, nullptr);
    popup->open();
    EXPECT_GT(y(popup, "sp_warning_gem"), y(popup, "lbl_text_gem"));
    EXPECT_GT(y(popup, "lbl_text_gem"), y(popup, "node_gem_area"));
    EXPECT_GT(y(popup, "node_gem_area"), y(popup, "lbl_text_gem_2"));
    EXPECT_EQ(CommonUtil::findNodeByNameRecursive(popup, "node_gem_area")->getContentSize().height, 0.f);
    popup->close();
}

TEST_F(WarningPopupTest, AMissingNodeLeavesTheLayoutWhereItWas) {
    WarningPopup* popup = build(WarningPopup::WARNING_DELETE);
    ASSERT_NE(popup, nullptr);
    // The node is taken out after building and before opening, because the column is laid out at
    // open. The popup must still open, with the text at its old height.
    CommonUtil::findNodeByNameRecursive(popup, "sp_warning")->removeFromParent();
    const float before = y(popup, "lbl_text");
    ASSERT_TRUE(popup->open());
    EXPECT_EQ(y(popup, "lbl_text"), before);
}

TEST_F(WarningPopupTest, AButtonRunsItsCallbackThenClosesAndTheBackdropRunsNone) {
    struct Case {
        const char* way;
        int oks;
        int cancels;
    };
    for (const Case& c : std::vector<Case>{{"btn_yes", 1, 0}, {"btn_no", 0, 1}, {"backdrop", 0, 0}}) {
        SCOPED_TRACE(c.way);
        int oks = 0;
        int cancels = 0;
        int popupsDuringCallback = 0;
        WarningPopup* popup = build(WarningPopup::WARNING_DELETE);
        ASSERT_NE(popup, nullptr);
        // The callbacks capture locals of this pass by reference, so the popup has to be gone
        // before the pass ends; the count of zero popups below checks that.
        popup->setSelector(engine::CallFunc::create([&] {
                               ++oks;
                               popupsDuringCallback = popups();
                           }),
                           engine::CallFunc::create([&] { ++cancels; }));
        ASSERT_TRUE(popup->open());
        // The point near the corner lies beside the board. Such a tap closes this popup too, but
        // runs neither callback.
        if (std::string(c.way) == "backdrop")
            testkit::tapAt(engine::Vec2(5.f, 5.f));
        else
            testkit::tap(CommonUtil::findNodeByNameRecursive(popup, c.way));
        step(3);
        EXPECT_EQ(oks, c.oks);
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_EQ(popups(), 0);
        if (c.oks) { EXPECT_EQ(popupsDuringCallback, 1); }  // the callback runs before the close
    }
}

TEST_F(WarningPopupTest, ButtonsWithoutCallbacksOnlyClose) {
    WarningPopup* popup = build(WarningPopup::WARNING_PLAIN);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->open());
    // Called directly, without a sender and with no selector set: the missing callback is skipped
    // and the popup is gone at once, with no frame stepped.
    popup->onOk(nullptr);
    EXPECT_EQ(popups(), 0);
}

TEST_F(WarningPopupTest, ALayoutThatGivesNoWarningPopupBuildsNothing) {
    // The first text does not parse at all; the second parses, but its root is a plain layer and
    // not a warning popup. Both must end in null.
    for (const char* json : {"{ not json", R"({"layout": 1, "root": {"kind": "Layer"}})"}) {
        SCOPED_TRACE(json);
        testkit::addLayoutFile(std::string("ccbi/") + WarningPopup::kLayoutFile, json);
        EXPECT_EQ(WarningPopup::createWithFormat(WarningPopup::WARNING_DELETE, "a", "", "", ""), nullptr);
    }
    EXPECT_TRUE(engineLogContains("WarningPopup loading failed."));
}

}  // namespace
