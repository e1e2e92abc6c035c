// The push settings popup as the settings popup opens it, over a logged-in town on the development
// server: the coupling of event and night push through real taps, the rows following event push, and all
// five switches reaching the server on every close, the server's confirmation passing them to the SDK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Setting/Option.h"
#include "Setting/OptionMessage.h"
#include "Setting/OptionMessageItem.h"
#include "Setting/OptionMessageTable.h"
#include "Setting/OptionMessageTableView.h"
#include "UI/LayersAndTags.h"
#include "devserver/ScriptedReply.h"
#include "engine/core/Director.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/support/CommFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

// Rows in the tests fill this by position, so the field order must stay. For example {true, false,
// true, false, true} means event on, night off, combi on, factory off, global on.
struct Switches {
    bool event, night, combi, factory, global;
};

class OptionMessageTest : public CommFixture {
protected:
    // The content is put in place before the login, and the stage that the login returns is the
    // town on which the popups are opened.
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        stage = logInAsDeveloper();
    }
    // Has to run before openPopup, so that the popup builds its buttons and rows from these
    // values.
    static void store(const Switches& s) {
        EnvMgr* env = EnvMgr::instance();
        env->setPushActivate(s.event);
        env->setPushNightActivate(s.night);
        env->setPushCombiComplete(s.combi);
        env->setPushToyFactoryComplete(s.factory);
        env->setPushGlobalMessage(s.global);
    }
    static Switches stored() {
        const EnvMgr* env = EnvMgr::instance();
        // Listed in the field order of Switches; swapping two getters would still compile and
        // quietly mix up the switches.
        return {env->getPushActivate(), env->getPushNightActivate(), env->getPushCombiComplete(),
                env->getPushToyFactoryComplete(), env->getPushGlobalMessage()};
    }
    // The popup as a child of the settings popup, open.
    OptionMessage* openPopup() {
        // The settings popup is created on the first call and reused after that, so a test can
        // open and close several message popups on the same parent.
        if (!settings) {
            settings = Option::createByCCB();
            EXPECT_TRUE(stage->addScreen(settings, ZLayer::kPopup, StageTag::kOption));
            settings->open();
        }
        OptionMessage* popup = OptionMessage::createByCCB();
        // An EXPECT with an explicit return, because GoogleTest's fatal assertions cannot be used
        // in a function that returns a value.
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        settings->addChild(popup);
        EXPECT_TRUE(popup->open());
        step();
        return popup;
    }
    // Compares addresses without reading through the pointer, so it can be asked about a popup
    // that has closed and may already be destroyed.
    bool isShown(const OptionMessage* popup) const {
        for (engine::Node* child : settings->getChildren()) {
            if (child == popup) return true;
        }
        return false;
    }
    // A real tap; the elastic button acts on the frame after.
    void press(engine::Node* root, const std::string& name) {
        // Looks below the given root alone. That matters for "btn_check", which is found in the
        // one row passed in and not in its neighbour.
        engine::Node* node = CommonUtil::getChildByName<engine::Node>(root, name);
        ASSERT_NE(node, nullptr) << name;
        testkit::tap(node);
        step(2);
    }
    static engine::Texture2D* picture(const char* file) {
        return engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
    // Any missing link, whether button or sprite, gives null. The comparison with the expected
    // picture then fails instead of crashing.
    static engine::Texture2D* normalTexture(engine::Node* root, const char* name) {
        auto* button = CommonUtil::getChildByName<engine::MenuItemImage>(root, name);
        auto* sprite = button ? dynamic_cast<engine::Sprite*>(button->getNormalImage()) : nullptr;
        return sprite ? sprite->getTexture() : nullptr;
    }
    // Finds the row afresh through the table on each call. Rows must not be kept across a switch
    // change, since the list is reloaded then. Null if the table, its view, the cell or the item
    // is missing.
    static OptionMessageItem* row(OptionMessage* popup, int index) {
        auto* table = CommonUtil::getChildByName<OptionMessageTable>(popup, "table_message_items");
        engine::TableViewCell* cell = table ? table->getTableView()->cellAtIndex(index) : nullptr;
        return cell ? dynamic_cast<OptionMessageItem*>(cell->getChildByTag(OptionMessageTable::kItemTag)) : nullptr;
    }
    static std::string timelineOf(LayoutAnimated* node) {
        engine::AnimationManager* manager = node ? node->getAnimationManager() : nullptr;
        const char* running = manager ? manager->getRunningSequenceName() : nullptr;
        // A null name is turned into an empty string, because building a std::string from a null
        // pointer is undefined.
        return running ? running : "";
    }
    // The switches of the count-th "user_push_config_set" posted, once it came.
    Switches sentSwitches(std::size_t count) {
        // Posts are counted from one over the whole test, so a test that closes several popups
        // passes 1, 2, 3 and so on. If the post does not come, the failure is recorded and all
        // switches come back false.
        if (!waitForAction("user_push_config_set", count)) {
            ADD_FAILURE() << "no user_push_config_set number " << count;
            return {};
        }
        // All five switches travel together in the first entry of the list. The count starts at
        // one and the array at zero, hence the minus one.
        const Json::Value sent = postedActions("user_push_config_set")[count - 1]["data"]["list"][0];
        return {sent["activate"].asBool(), sent["activate_night"].asBool(), sent["combi_complete"].asBool(),
                sent["toy_factory_complete"].asBool(), sent["global_message"].asBool()};
    }
    // Compared field by field so that a failure names the switch that is wrong.
    static void expectSwitches(const Switches& actual, const Switches& expected) {
        EXPECT_EQ(actual.event, expected.event);
        EXPECT_EQ(actual.night, expected.night);
        EXPECT_EQ(actual.combi, expected.combi);
        EXPECT_EQ(actual.factory, expected.factory);
        EXPECT_EQ(actual.global, expected.global);
    }

    CountingStage* stage = nullptr;
    // Null until openPopup is first called in a test.
    Option* settings = nullptr;
};

TEST_F(OptionMessageTest, TheSwitchesFollowThePushCouplingRules) {
    struct Case {
        const char* name;
        Switches before;
        const char* button;
        Switches after;
    };
    // The first row traced: event and night are on, one tap on event turns both off, and combi,
    // factory and global keep true, false, true. The last three fields vary between the rows to
    // show that coupling stays between event and night.
    const Case cases[] = {
        {"event off takes night off",
         {true, true, true, false, true},
         "btn_eventpush",
         {false, false, true, false, true}},
        {"event on takes night on",
         {false, false, false, true, false},
         "btn_eventpush",
         {true, true, false, true, false}},
        {"night on takes event on",
         {false, false, true, true, true},
         "btn_nighteventpush",
         {true, true, true, true, true}},
        {"night off leaves event on",
         {true, true, false, false, false},
         "btn_nighteventpush",
         {true, false, false, false, false}},
        {"night on with event on",
         {true, false, false, false, false},
         "btn_nighteventpush",
         {true, true, false, false, false}},
        {"global alone",
         {false, false, false, false, false},
         "btn_globalmessagepush",
         {false, false, false, false, true}},
        {"global off alone", {true, true, true, true, true}, "btn_globalmessagepush", {true, true, true, true, false}},
    };
    EnvMgr::instance()->setCountryCode("KR");  // the night switch shows in Korea only
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored anew for each row, as the previous row's tap has changed the values.
        store(c.before);
        OptionMessage* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        press(popup, c.button);
        // Read before the popup closes: a tap is stored at once and does not wait for OK.
        expectSwitches(stored(), c.after);
        const auto shows = [](bool on) {
            return picture(on ? "common_button_option_on.png" : "common_button_option_off.png");
        };
        // All three pictures are checked after each tap, because the coupled button has to change
        // too although it was not the one tapped.
        EXPECT_EQ(normalTexture(popup, "btn_eventpush"), shows(c.after.event));
        EXPECT_EQ(normalTexture(popup, "btn_nighteventpush"), shows(c.after.night));
        EXPECT_EQ(normalTexture(popup, "btn_globalmessagepush"), shows(c.after.global));
        // The list is reloaded: its rows follow event push.
        for (int index = 0; index < OptionMessageItem::kRowCount; ++index) {
            OptionMessageItem* item = row(popup, index);
            ASSERT_NE(item, nullptr);
            auto* check = CommonUtil::getChildByName<engine::MenuItemImage>(item, "btn_check");
            ASSERT_NE(check, nullptr);
            // A row has to be both usable and drawn as such: the check button's enabled state and
            // the row's timeline are set separately and must agree.
            EXPECT_EQ(check->isEnabled(), c.after.event);
            EXPECT_EQ(timelineOf(item), c.after.event ? "default" : "disable");
        }
        // Closes through the handler directly, so that the next row starts with a new popup. The
        // closing itself is covered by the next test.
        popup->onBtnOk(nullptr);
    }
}

TEST_F(OptionMessageTest, EveryCloseSendsTheFiveSwitchesChangedOrNot) {
    struct Case {
        const char* name;
        Switches before;
        const char* check;  // a row button pressed before closing, or null
        Switches sent;
    };
    // Paired by position with the closings below: the first row uses the close button, the second
    // OK, the third the backdrop.
    const Case cases[] = {
        {"close button, nothing changed", {true, false, true, false, true}, nullptr, {true, false, true, false, true}},
        {"OK, cross complete checked", {true, true, false, true, false}, "0", {true, true, true, true, false}},
        {"backdrop, factory unchecked", {true, false, true, true, true}, "1", {true, false, true, false, true}},
    };
    // The empty name stands for a tap on the backdrop, which has no button to press.
    const std::vector<std::string> closings = {"btn_close", "btn_ok", ""};
    for (std::size_t i = 0; i < closings.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        store(c.before);
        OptionMessage* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        if (c.check) {
            // The text names the row by its digit: "0" - '0' gives row 0, "1" gives row 1. The
            // same text being null means that no row is touched.
            OptionMessageItem* item = row(popup, c.check[0] - '0');
            ASSERT_NE(item, nullptr);
            press(item, "btn_check");
            // Row 0 shows the combi switch and row 1 the factory switch. The expected picture
            // follows whichever of the two was tapped.
            const bool on = item->getIndex() == 0 ? c.sent.combi : c.sent.factory;
            EXPECT_EQ(normalTexture(item, "btn_check"),
                      picture(on ? "common_button_check_square_on.png" : "common_button_check_square_off.png"));
        }
        expectSwitches(stored(), c.sent);  // stored at once, before any close
        if (closings[i].empty()) {
            testkit::tapAt(engine::Vec2(10.f, 10.f));
        } else {
            press(popup, closings[i]);
        }
        // The popup must be gone at once, without waiting for the server's answer.
        EXPECT_FALSE(isShown(popup));
        // The i-th close is expected to bring post number i + 1. The first row changes nothing, so
        // a save that skipped unchanged switches would fail here already.
        expectSwitches(sentSwitches(i + 1), c.sent);
    }
    // One log line for each handler shows that the three ways of closing are really separate
    // paths.
    EXPECT_TRUE(logged("OptionMessage::onBtnClose"));
    EXPECT_TRUE(logged("OptionMessage::onBtnOk"));
    EXPECT_TRUE(logged("OptionMessage::onBg"));
}

TEST_F(OptionMessageTest, TheCountryPicksTheTimelineAndWhetherTheSdkGetsTheNightSwitch) {
    struct Case {
        const char* country;
        const char* timeline;
        bool nightShown;
        std::vector<std::string> sdkArguments;
    };
    // Both rows store event and night as on. In Korea the SDK gets "true" for both; elsewhere the
    // hidden night switch is passed as "false" whatever is stored.
    const Case cases[] = {{"KR", "korea_time", true, {"true", "true"}}, {"JP", "default", false, {"true", "false"}}};
    std::size_t closes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        EnvMgr::instance()->setCountryCode(c.country);
        store({true, true, false, false, false});
        // Emptied for each country, so that call number 0 below belongs to this round's close.
        activity->clearCalls();
        OptionMessage* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(timelineOf(popup), c.timeline);
        step(2);
        EXPECT_EQ(testkit::shown(popup, "btn_nighteventpush"), c.nightShown);
        // The night text is filled in for both countries, also where the button is hidden.
        EXPECT_EQ(testkit::labelText(popup, "lbl_nighteventpush"), "Night notifications\n(21:00 - 08:00)");
        popup->onBtnClose(nullptr);
        // Called for its wait and its failure message; the switches it returns are not needed
        // here.
        sentSwitches(++closes);
        // The SDK is told after the server has confirmed, which is later than the post, so frames
        // run until the call appears.
        ASSERT_TRUE(tickUntil([this] { return !activity->calls().callsNamed("setGamePotPushEnable").empty(); }));
        EXPECT_EQ(activity->calls().callsNamed("setGamePotPushEnable")[0].arguments, c.sdkArguments);
    }
}

TEST_F(OptionMessageTest, ARefusedSaveLeavesTheSdkSwitchesAlone) {
    // The refusal is scripted before the popup closes, as the close is what posts the action.
    server.scriptAction("user_push_config_set", devserver::ScriptedReply::refusal("NO"));
    store({true, true, true, true, true});
    // Drops calls recorded earlier, so that the empty list at the end speaks for this save alone.
    activity->clearCalls();
    OptionMessage* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // Event off takes night with it, so the post carries {false, false, true, true, true}.
    press(popup, "btn_eventpush");
    press(popup, "btn_ok");
    EXPECT_FALSE(isShown(popup));
    expectSwitches(sentSwitches(1), {false, false, true, true, true});
    // Waiting for the failure line comes first. Checked earlier, the missing SDK call could just
    // mean that the answer had not arrived yet.
    ASSERT_TRUE(tickUntil([this] { return logged("processSetUserPushConfig failure."); }));
    EXPECT_TRUE(activity->calls().callsNamed("setGamePotPushEnable").empty());
    expectSwitches(stored(), {false, false, true, true, true});  // the player's choice stays
}

TEST_F(OptionMessageTest, TheListIsLockedWhileBothRowsFitAndRowsRefuseABadIndex) {
    store({true, false, true, false, false});
    OptionMessage* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    auto* table = CommonUtil::getChildByName<OptionMessageTable>(popup, "table_message_items");
    ASSERT_NE(table, nullptr);
    OptionMessageTableView* view = table->getTableView();
    ASSERT_NE(view, nullptr);
    // With its normal height the table shows both rows, so there is nothing to scroll.
    EXPECT_TRUE(view->isTouchLocked());
    EXPECT_EQ(testkit::labelText(row(popup, 0), "lbl_item"), "Toy-lab cross complete");
    // Event push is on, yet the text is read from the label for the disabled state: a row fills
    // that one in as well.
    EXPECT_EQ(testkit::labelText(row(popup, 1), "lbl_item_disable"), "Toy factory complete");
    const engine::Size full = table->getContentSize();
    table->setContentSize(engine::Size(full.width, 40.f));  // shorter than two rows
    // The lock is worked out again here after the height has changed, so both calls belong
    // together.
    table->adjustAlign();
    EXPECT_FALSE(view->isTouchLocked());
    table->setContentSize(full);
    table->adjustAlign();
    // Going back to the full height locks the list again, so the lock works in both directions.
    EXPECT_TRUE(view->isTouchLocked());

    OptionMessageItem* item = row(popup, 1);
    ASSERT_NE(item, nullptr);
    // The nearest values on either side of the valid rows 0 and 1. Each is refused with a log line
    // and the row keeps its index 1.
    for (int bad : {-1, 2}) {
        SCOPED_TRACE(bad);
        item->setInfo(bad);
        EXPECT_EQ(item->getIndex(), 1);
    }
    // One line for each of the two bad indexes. The zero below shows that the regular layout does
    // contain the check button.
    EXPECT_EQ(loggedCount("Invalid index."), 2);
    EXPECT_EQ(loggedCount("btn is nullptr."), 0);
}

TEST_F(OptionMessageTest, ABrokenRowLayoutLeavesThePopupUsable) {
    struct Case {
        const char* name;
        const char* rowLayout;
        const char* failedCheck;
        bool listBuilt;
    };
    // In the first row the layout's root names no class, so what is loaded is not an
    // OptionMessageItem and no list is built. In the second the class is right but "btn_check" is
    // missing, so the list stands with a row that cannot be checked.
    const Case cases[] = {
        {"a row of another class", R"({"layout": 1, "root": {"kind": "Layer", "size": [360, 36]}})",
         "Failed to load OptionMessageItem.", false},
        {"a row without its check button",
         R"({"layout": 1, "root": {"kind": "Layer", "class": "OptionMessageItem", "size": [360, 36], "children": [
             {"kind": "Scale9Sprite", "texture": "dummy.png", "position": [180, 18], "size": [356, 34]},
             {"kind": "Label", "member": "lbl_item", "name": "lbl_item", "systemFont": "Helvetica", "fontSize": 10}]}})",
         "btn is nullptr.", true},
    };
    // The night button is tapped at the end of each case and is shown for Korea.
    EnvMgr::instance()->setCountryCode("KR");
    std::size_t closes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the row layout before the popup is opened, since the rows are read while the
        // popup is being built.
        testkit::addLayoutFile(OptionMessageItem::kLayoutFile, c.rowLayout);
        engine::LayoutReader::forgetParsedFiles();  // the case's row, not the one read before
        store({false, false, false, false, false});
        // The log is not emptied between the cases, so the growth of the count is what matters. It
        // may grow by more than one, for instance once for each row.
        const int checksBefore = loggedCount(c.failedCheck);
        OptionMessage* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_GT(loggedCount(c.failedCheck), checksBefore);
        auto* table = CommonUtil::getChildByName<OptionMessageTable>(popup, "table_message_items");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getTableView() != nullptr, c.listBuilt);
        if (c.listBuilt) {
            OptionMessageItem* item = row(popup, 0);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(testkit::labelText(item, "lbl_item"), "Toy-lab cross complete");
            // Called directly, as the row has no button to tap.
            item->onBtnCheck(nullptr);  // nothing to show it on: nothing changes
            EXPECT_FALSE(EnvMgr::instance()->getPushCombiComplete());
        }
        // Even with a broken list the popup's own buttons work: night on takes event on, so {true,
        // true, false, false, false} is sent when it closes.
        press(popup, "btn_nighteventpush");
        press(popup, "btn_close");
        expectSwitches(sentSwitches(++closes), {true, true, false, false, false});
    }
}

}  // namespace
}  // namespace comm_test
