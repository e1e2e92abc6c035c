// The town hall's and the toy box's edit bars on a town stage, read from their packaged layouts: the idle
// and construction panels, the countdown, the flip, the finish-now offer and the building's screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Hud/StageTownMoneyHud.h"
#include "MapEdit/ScreenBuildingEditUI.h"
#include "TownHall/TownHall.h"
#include "TownHall/TownHallEditUI.h"
#include "TownHall/TownHallUI.h"
#include "ToyBox/ToyBox.h"
#include "ToyBox/ToyBoxEditUI.h"
#include "ToyBox/ToyBoxUI.h"
#include "UI/CommonFinishPopup.h"
#include "UI/LayersAndTags.h"
#include "Util/TimeUtil.h"
#include "tests/EditBars/EditBarFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace editbars_test {
namespace {

// One of the two twins: its record, its bar and its screen button.
struct Twin {
    const char* label;
    int objectId;
    // A function rather than a stored pointer, so the bar is looked up on the stage in use at the
    // time of the call; one test replaces the stage.
    std::function<ScreenBuildingEditUI*(StageTown*)> bar;
    // Hides the building's concrete type from the loops, which work with both twins through
    // Building.
    std::function<Building*(EditBarFixture&, const Json::Value&)> place;
    const char* screenButton;
    int screenTag;
};

// Runs the same checks over the town hall and the toy box, whose bars share a base class. Each
// loop takes its building off the map before the next twin is placed, because both use the same
// tile and id.
class ScreenBuildingEditUITest : public EditBarFixture {
protected:
    template <class Kind>
    Building* put(int objectId, const Json::Value& state) {
        // Column 20 and client action id 700 serve both twins.
        return place<Kind>(objectId, 20, 700, state);
    }
    std::vector<Twin> twins() {
        return {
            {"town hall", kTownHall, [](StageTown* s) -> ScreenBuildingEditUI* { return s->getTownHallEditUI(); },
             [](EditBarFixture& f, const Json::Value& state) -> Building* {
                 // The cast down is valid because the tests pass *this. It is also required:
                 // place() is protected in the base, so this class may not call it through a plain
                 // EditBarFixture reference.
                 return static_cast<ScreenBuildingEditUITest&>(f).put<TownHall>(kTownHall, state);
             },
             "onTown", StageTag::kTownHall},
            {"toy box", kToyBox, [](StageTown* s) -> ScreenBuildingEditUI* { return s->getToyBoxEditUI(); },
             [](EditBarFixture& f, const Json::Value& state) -> Building* {
                 return static_cast<ScreenBuildingEditUITest&>(f).put<ToyBox>(kToyBox, state);
             },
             "onInventory", StageTag::kToyBox},
        };
    }
    ScreenBuildingEditUI* edit(const Twin& twin, Building* building) {
        ScreenBuildingEditUI* bar = twin.bar(stage);
        // A missing bar or building ends here, before the stage is asked to show anything. With
        // the visibility check below, the caller's one null check covers all three failures.
        if (!bar || !building) return nullptr;
        stage->showMapObjectEditUI(building);
        return bar->isVisible() ? bar : nullptr;
    }
    // A tap on the bar's screen button; it calls back a frame after the release.
    void pressScreen(const Twin& twin, ScreenBuildingEditUI* bar) {
        engine::Node* button = member(bar, twin.screenButton);
        // A fatal assertion leaves only this helper; the calling test carries on and fails again
        // at its own checks.
        ASSERT_NE(button, nullptr);
        testkit::tap(button);
        step(2);
    }
    // Asks for the update selector of the shared base class, the one that drives the countdown.
    static bool ticking(ScreenBuildingEditUI* bar) { return bar->isScheduled(schedule_selector(MapObjectEditUI::update)); }
};

TEST_F(ScreenBuildingEditUITest, AnOpenedBuildingShowsItsIdlePanelWithoutATimer) {
    for (const Twin& twin : twins()) {
        SCOPED_TRACE(twin.label);
        Building* building = twin.place(*this, Json::Value());
        ScreenBuildingEditUI* bar = edit(twin, building);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(running(bar), "deco_basic");
        // Nothing is counting down in an open building, so no update should be scheduled.
        EXPECT_FALSE(ticking(bar));
        stage->closeMapObjectEditUI();
        building->removeFromMap();
    }
}

TEST_F(ScreenBuildingEditUITest, TheTownHallsNameIsOnOneLineWithoutItsLevel) {
    const Twin twin = twins()[0];
    ScreenBuildingEditUI* bar = edit(twin, twin.place(*this, Json::Value()));
    ASSERT_NE(bar, nullptr);
    // The stored name is "Town\nhall". The break becomes a space, and no "Lv.1" follows as it does
    // on the showcase's bar.
    EXPECT_EQ(text(bar, "name"), "Town hall");
}

TEST_F(ScreenBuildingEditUITest, AConstructionCountsDownAndItsEndClosesTheBar) {
    for (const Twin& twin : twins()) {
        SCOPED_TRACE(twin.label);
        // The previous twin left the clock at kNow + 120. Without this reset the second
        // construction would already be over when its bar opens.
        EnvMgr::instance()->setCurrentTime(kNow);
        Building* building = twin.place(*this, underConstruction());
        ScreenBuildingEditUI* bar = edit(twin, building);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(running(bar), "deco_build");
        // The town hall's record has a flash_gem of 0 and the toy box's has none, yet the offer
        // does not drop to zero.
        EXPECT_EQ(text(bar, "cost_gem_count"), "1") << "at least one gem";
        EXPECT_FALSE(member(bar, "node_time")->isVisible()) << "the first tick shows it";
        step(3);
        EXPECT_TRUE(member(bar, "node_time")->isVisible());
        EXPECT_EQ(text(bar, "time"), TimeUtil::toString(120));
        // The remaining time is now exactly 0, which must already count as finished; no extra
        // second is needed.
        EnvMgr::instance()->setCurrentTime(kNow + 120);
        step(3);
        EXPECT_FALSE(bar->isVisible());
        EXPECT_FALSE(ticking(bar));
        // The showcase's bar differs here: it drops its object when the countdown ends.
        EXPECT_EQ(bar->getMapObject(), building) << "the bar keeps its building";
        building->removeFromMap();
    }
}

TEST_F(ScreenBuildingEditUITest, TheFlipButtonMirrorsTheBuilding) {
    for (const Twin& twin : twins()) {
        SCOPED_TRACE(twin.label);
        Building* building = twin.place(*this, Json::Value());
        ScreenBuildingEditUI* bar = edit(twin, building);
        ASSERT_NE(bar, nullptr);
        // Compared with the state read beforehand, so the test does not depend on which way a new
        // building faces.
        const bool before = building->isFlipped();
        bar->onFlip(nullptr);
        EXPECT_NE(building->isFlipped(), before);
        stage->closeMapObjectEditUI();
        building->removeFromMap();
    }
}

TEST_F(ScreenBuildingEditUITest, TheScreenButtonOpensTheBuildingsScreenAndEndsTheEdit) {
    for (const Twin& twin : twins()) {
        SCOPED_TRACE(twin.label);
        Building* building = twin.place(*this, Json::Value());
        ScreenBuildingEditUI* bar = edit(twin, building);
        ASSERT_NE(bar, nullptr);
        pressScreen(twin, bar);
        // The screen is a direct child of the stage, found under the tag that belongs to this
        // twin.
        engine::Node* screen = stage->getChildByTag(twin.screenTag);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isVisible());
        if (twin.objectId == kTownHall) {
            EXPECT_NE(dynamic_cast<TownHallUI*>(screen), nullptr);
            // The screen keeps its building in a static, so it must be this very object and not
            // just one of the right type.
            EXPECT_EQ(TownHallUI::getTownHall(), building);
        } else {
            EXPECT_NE(dynamic_cast<ToyBoxUI*>(screen), nullptr);
            EXPECT_EQ(ToyBoxUI::getToyBox(), building);
        }
        EXPECT_FALSE(bar->isVisible());
        // Hiding the bar is not enough: the building must also leave the movable state it has
        // during an edit.
        EXPECT_FALSE(building->inMovable());
        // The screen goes first because it refers to the building.
        screen->removeFromParent();
        building->removeFromMap();
    }
    // These statics outlive the test and would otherwise still point at buildings that were taken
    // off the map.
    TownHallUI::setTownHall(nullptr);
    ToyBoxUI::setToyBox(nullptr);
}

TEST_F(ScreenBuildingEditUITest, OpeningTheScreenLeavesTheMoneyHudWithoutExperience) {
    // A home's stage, with its HUD.
    stage->removeFromParent();
    // The fixture's stage has been detached, and from here on the bars are looked up on this one.
    stage = townStage(true);
    ASSERT_NE(stage->getMoneyHud(), nullptr);
    for (const Twin& twin : twins()) {
        SCOPED_TRACE(twin.label);
        // Starts each twin from the home view. Otherwise the NO_EXP left by the first twin would
        // let the second pass without changing anything.
        stage->getMoneyHud()->showView(StageTownMoneyHud::HOME);
        Building* building = twin.place(*this, Json::Value());
        ScreenBuildingEditUI* bar = edit(twin, building);
        ASSERT_NE(bar, nullptr);
        pressScreen(twin, bar);
        EXPECT_EQ(stage->getMoneyHud()->getViewType(), StageTownMoneyHud::NO_EXP);
        stage->removeChildByTag(twin.screenTag, true);
        building->removeFromMap();
    }
    TownHallUI::setTownHall(nullptr);
    ToyBoxUI::setToyBox(nullptr);
}

TEST_F(ScreenBuildingEditUITest, TheTutorialsGemStepOpensTheFinishOffer) {
    // A bare root layer of the popup's class is enough here, as the test checks only that the
    // offer exists and is open. It must be registered before the offer is first asked for.
    testkit::addLayoutFile("common_finish_popup.ccbi",
                           R"({"layout": 1, "root": {"kind": "Layer", "class": "CommonFinishPopup"}})");
    for (const Twin& twin : twins()) {
        SCOPED_TRACE(twin.label);
        Building* building = twin.place(*this, underConstruction());
        ScreenBuildingEditUI* bar = edit(twin, building);
        ASSERT_NE(bar, nullptr);
        // One call both closes the bar and opens the offer, so the checks below cover the two
        // effects together.
        stage->costBuildingMapObjectEditUI();
        EXPECT_FALSE(bar->isVisible());
        auto* offer = dynamic_cast<CommonFinishPopup*>(stage->getChildByTag(StageTag::kCommonFinish));
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(offer->isOpen()) << "closing the bar leaves the offer open";
        // Removed so that the next twin's lookup by tag cannot find this offer again.
        offer->removeFromParent();
        building->removeFromMap();
    }
}

}  // namespace
}  // namespace editbars_test
