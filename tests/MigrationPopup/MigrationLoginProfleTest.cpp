// The migration profile popup: the panel filled from the answer's list (the last profile shown), numbers
// with separators, the portrait resolved from a number, an empty answer keeping the layout, and the buttons
// that only close it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Frame/STR.h"
#include "MigrationPopup/MigrationLoginProfle.h"
#include "MigrationPopup/MigrationLoginProfleInfo.h"
#include "PortraitMgr.h"
#include "UI/LayersAndTags.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/MigrationPopup/MigrationPopupFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace migration_test {
namespace {

// Hands hand-written JSON lists to the stage's openMigrationProfilePopup and reads the resulting
// popup back from the stage's children, with no server answer involved. Profile values are looked
// up below getUserInfo(), while the question and the button captions are looked up from the popup
// itself. Closing is tested by stepping frames after a tap and counting the popups left on the
// stage.
class MigrationLoginProfleTest : public MigrationPopupFixture {
protected:
    // As the town stage opens it for an answer.
    MigrationLoginProfle* openWith(const Json::Value& list) {
        stage->openMigrationProfilePopup(list);
        // The stage's call gives nothing back here, so the popup is searched for afterwards;
        // nullptr means that none was opened, which the broken-layout test relies on.
        return testkit::firstChildOf<MigrationLoginProfle>(stage);
    }
    static std::string panelText(MigrationLoginProfle* popup, const char* name) {
        return testkit::labelText(popup->getUserInfo(), name);
    }
    // Compares texture pointers, not pixels or file names, so it depends on the cache handing out
    // the same texture for the same file. A panel without an "image" sprite counts as not showing
    // the picture.
    static bool showsPicture(MigrationLoginProfle* popup, const std::string& file) {
        auto* image = CommonUtil::getChildByName<engine::Sprite>(popup->getUserInfo(), "image");
        return image && image->getTexture() == engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
    int popups() const { return static_cast<int>(testkit::childrenOf<MigrationLoginProfle>(stage).size()); }
};

TEST_F(MigrationLoginProfleTest, TheLastProfileOfTheListIsShownWithSeparators) {
    // The two entries differ in every displayed field, so a value left over from the first would
    // be noticed.
    MigrationLoginProfle* popup = openWith(testkit::json(R"([
        {"result": true, "img_url": "1", "town_name": "First", "user_level": 2, "coin": 10, "gem": 1, "star_point": 3},
        {"result": true, "img_url": "3", "town_name": "Linden Hollow", "user_level": 23, "coin": 1500000,
         "gem": 1234, "star_point": 12800}])"));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getUserInfo(), nullptr);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_EQ(running(popup), "data_select_confirm");
    // Separators appear from four digits on: 1500000 reads "1,500,000" and 1234 reads "1,234",
    // while level 23 stays as it is.
    const std::vector<std::pair<const char*, const char*>> shown{
        {"name", "Linden Hollow"}, {"level", "23"}, {"coin", "1,500,000"}, {"gem", "1,234"}, {"star", "12,800"}};
    for (const auto& [label, text] : shown) EXPECT_EQ(panelText(popup, label), text) << label;
    EXPECT_TRUE(showsPicture(popup, PortraitMgr::iconName(3)));
    // Together with the line above this rules out both portraits resolving to one shared texture,
    // in which case the first check would prove nothing.
    EXPECT_FALSE(showsPicture(popup, PortraitMgr::iconName(1)));
}

TEST_F(MigrationLoginProfleTest, EachElementOverwritesEveryFieldMissingOnesBecomingEmpty) {
    // The second entry has no town_name or user_level, so "First" and 9 must give way to an empty
    // name and "0". Its coin is a text, which must also replace the earlier 10 with "0".
    MigrationLoginProfle* popup = openWith(testkit::json(R"([
        {"town_name": "First", "user_level": 9, "coin": 10},
        {"coin": "lots", "gem": 7}])"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(panelText(popup, "name"), "");
    EXPECT_EQ(panelText(popup, "level"), "0");
    EXPECT_EQ(panelText(popup, "coin"), "0") << "a text where a number belongs reads as 0";
    EXPECT_EQ(panelText(popup, "gem"), "7");
}

TEST_F(MigrationLoginProfleTest, AnEmptyAnswerKeepsTheLayoutsTextsAndItsOwnAreFromTheStrings) {
    // Neither value holds an element, so the panel is never filled. That is why coin stays ""
    // here, whereas an element without a usable coin would turn it into "0".
    for (const char* value : {"null", "[]"}) {
        SCOPED_TRACE(value);
        MigrationLoginProfle* popup = openWith(testkit::json(value));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(panelText(popup, "coin"), "");
        EXPECT_EQ(testkit::labelText(popup, "info"), STR::getUIText("LOAD_ACCOUNT"));
        EXPECT_EQ(testkit::labelText(popup, "lbl_ok"), STR::getUIText("LOAD"));
        EXPECT_EQ(testkit::labelText(popup, "lbl_cancel"), STR::getUIText("CANCEL"));
        // Makes sure the string table really has this entry, so the caption check above does not
        // merely compare a key with itself.
        EXPECT_NE(STR::getUIText("LOAD_ACCOUNT"), "LOAD_ACCOUNT");
        popup->close();
    }
}

TEST_F(MigrationLoginProfleTest, BothButtonsAndTheBackdropOnlyCloseIt) {
    struct Case {
        const char* way;  // a button, or "backdrop"
        bool closes;
    };
    // All three closing ways act alike, the OK button included; a tap on the board leaves the
    // popup standing.
    const std::vector<Case> cases{{"btn_ok", true}, {"btn_cancel", true}, {"backdrop", true}, {"btn_board", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        MigrationLoginProfle* popup = openWith(testkit::json(R"([{"result": true, "town_name": "Linden"}])"));
        ASSERT_NE(popup, nullptr);
        stepPastTimeline();
        // Taken after the popup is open, so only requests queued by the tap itself could change
        // the number.
        const std::size_t posts = Comm::getRequestQueueSize();
        if (std::string(c.way) == "backdrop")
            testkit::tapAt(engine::Vec2(5.f, 5.f));
        else
            testkit::tap(named(popup, c.way));
        step(3);
        EXPECT_EQ(popups(), c.closes ? 0 : 1);
        EXPECT_EQ(Comm::getRequestQueueSize(), posts) << "nothing follows from a button";
        if (!c.closes) popup->close();
    }
}

TEST_F(MigrationLoginProfleTest, ABackdropTapDuringTheOpeningTimelineIsIgnored) {
    // A null list still opens the popup, only with an unfilled panel, and that is enough for
    // testing how it closes.
    MigrationLoginProfle* popup = openWith(Json::Value());
    ASSERT_NE(popup, nullptr);
    testkit::tapAt(engine::Vec2(5.f, 5.f));
    // One frame only, so the opening timeline is still running when the count is read; after it
    // has ended the same tap closes the popup.
    step();
    ASSERT_EQ(popups(), 1);
    stepPastTimeline();
    testkit::tapAt(engine::Vec2(5.f, 5.f));
    step(3);
    EXPECT_EQ(popups(), 0);
}

TEST_F(MigrationLoginProfleTest, ALayoutThatGivesNoProfilePopupOpensNothing) {
    // The first layout does not parse; the second parses but its root is a plain Layer, not the
    // profile popup.
    for (const char* json : {"{ not json", R"({"layout": 1, "root": {"kind": "Layer"}})"}) {
        SCOPED_TRACE(json);
        testkit::addLayoutFile(std::string("ccbi/") + MigrationLoginProfle::kLayoutFile, json);
        // The list itself would be accepted, so the missing popup is due to the layout alone.
        EXPECT_EQ(openWith(testkit::json(R"([{"result": true}])")), nullptr);
    }
    // The logged name is MigrationProfilePopup, not the class name, so a search of the log for the
    // class will not find this message.
    EXPECT_TRUE(engineLogContains("MigrationProfilePopup loading failed."));
}

}  // namespace
}  // namespace migration_test
