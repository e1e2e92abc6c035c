// The mission screen over a logged-in town, through real taps: the tab it opens on, the tabs' buttons,
// lists and captions, the marks' counts, its attribution event and its closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mission/MissionUI.h"
#include "UI/LayersAndTags.h"
#include "UI/NewMarkLabel.h"
#include "UI/NewMarkLabelRepeat.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/Mission/MissionTownFixture.h"
#include "tests/support/TouchInjector.h"

namespace mission_test {
namespace {

class MissionUITest : public MissionTownFixture {
protected:
    // n missions of the kind, the first `ready` of them claimable.
    static void missionsOf(MissionInfo::MISSION_INFO_TYPE kind, int count, int ready) {
        std::vector<Json::Value> definitions;
        std::vector<Json::Value> entries;
        for (int i = 1; i <= count; ++i) {
            definitions.push_back(definition(i, MissionInfo::FEED_TOY_COUNT, i));
            entries.push_back(entry(i, i, 1, i <= ready ? 1 : 0));
        }
        setList(kind, definitions, entries);
    }
    MissionUI* open() {
        stage->openMissionUI();
        step(20);
        return dynamic_cast<MissionUI*>(stage->getChildByTag(StageTag::kMission));
    }
    template <class Node>
    static Node* part(MissionUI* screen, const std::string& name) {
        return CommonUtil::getChildByName<Node>(screen, name);
    }
    // The count a tab's mark shows; empty while it is hidden.
    static std::string markText(MissionUI* screen, const char* mark) {
        auto* label = part<NewMarkLabel>(screen, mark);
        if (!label || !label->isVisible() || !label->getRepeat()) return "";
        return label->getRepeat()->getCountLabel()->getString();
    }
    // What each tab shows: its list, the on caption, the off caption and whether its button can be pressed.
    static std::string tabsOf(MissionUI* screen) {
        std::string shown;
        for (const char* tab : {"1", "2"}) {
            const std::string number = tab;
            shown += part<engine::Node>(screen, "node_table" + number)->isVisible() ? "L" : "-";
            shown += part<engine::Node>(screen, "lbl_tab_on" + number)->isVisible() ? "N" : "-";
            shown += part<engine::Node>(screen, "lbl_tab_off" + number)->isVisible() ? "F" : "-";
            shown += part<engine::MenuItem>(screen, "btn_tab" + number)->isEnabled() ? "B " : "- ";
        }
        return shown;
    }
};

TEST_F(MissionUITest, ItOpensOnTheAchievementsOnlyWhenTheyAloneHaveAClaimableMission) {
    struct Case {
        const char* name;
        int dailyReady, achieveReady;
        int tab;
    };
    for (const Case& c : {Case{"nothing claimable", 0, 0, 0}, Case{"achievements only", 0, 2, 1}, Case{"both", 1, 1, 0},
                          Case{"daily only", 2, 0, 0}}) {
        SCOPED_TRACE(c.name);
        missionsOf(MissionInfo::DAILY, 3, c.dailyReady);
        missionsOf(MissionInfo::ACHIEVE, 3, c.achieveReady);
        const std::size_t events = platform::attributionRecorder().callsNamed("trackEvent").size();
        MissionUI* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getTab(), c.tab);
        EXPECT_EQ(tabsOf(screen), c.tab == 0 ? "LN-- --FB " : "--FB LN-- ");
        EXPECT_EQ(platform::attributionRecorder().callsNamed("trackEvent").size(), events + 1) << "game event 11";
        screen->close();
        step(20);
        ASSERT_EQ(stage->getChildByTag(StageTag::kMission), nullptr);
    }
}

TEST_F(MissionUITest, TheTabsSwitchOnATapAndTheMarksCountTheClaimableMissions) {
    missionsOf(MissionInfo::DAILY, 150, 150);
    missionsOf(MissionInfo::ACHIEVE, 3, 0);
    MissionUI* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(markText(screen, "icon_new1"), "99+");
    EXPECT_EQ(markText(screen, "icon_new2"), "") << "no claimable achievement: hidden";

    testkit::tap(part<engine::Node>(screen, "btn_tab2"));
    step(2);
    EXPECT_EQ(screen->getTab(), 1);
    EXPECT_EQ(tabsOf(screen), "--FB LN-- ");
    testkit::tap(part<engine::Node>(screen, "btn_tab2"));
    step(2);
    EXPECT_EQ(screen->getTab(), 1) << "the selected tab's button takes no tap";
    testkit::tap(part<engine::Node>(screen, "btn_tab1"));
    step(2);
    EXPECT_EQ(tabsOf(screen), "LN-- --FB ");

    // A taken reward redraws the marks at once; the list sorts at the next full refresh.
    MissionMgr::instance()->takeReward(MissionMgr::instance()->getMissionDataByIndex(MissionInfo::DAILY, 0));
    EXPECT_EQ(markText(screen, "icon_new1"), "99+");
    EXPECT_EQ(order(MissionInfo::DAILY).front(), 1);
    screen->refresh();
    EXPECT_EQ(order(MissionInfo::DAILY).back(), 1);
}

TEST_F(MissionUITest, TheCloseButtonClosesTheScreen) {
    MissionUI* screen = open();
    ASSERT_NE(screen, nullptr);
    testkit::tap(part<engine::Node>(screen, "btn_close"));
    step(20);
    EXPECT_EQ(stage->getChildByTag(StageTag::kMission), nullptr);
}

}  // namespace
}  // namespace mission_test
