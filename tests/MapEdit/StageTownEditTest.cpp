/*
 * Drives the town stage through placing, moving, deleting and chaining map objects, and checks
 * which edit bar answers. An object is put on the map and handed to the stage, which picks a bar
 * by the object's class; later calls for confirming, closing, map taps and the gem button are
 * relayed to the bars in view. The last cases follow fences and roads, where a confirmed piece
 * brings the next one beside it. Those runs share a link memory of last piece and direction, which
 * is read through the stage class and emptied by clear().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryEditUI.h"
#include "Data/InventoryMgr.h"
#include "Data/TbInvenObject.h"
#include "TownObject/Fence.h"
#include "MapEdit/MapObjectDeleteUI.h"
#include "TownObject/Road.h"
#include "Shop/ShopUI.h"
#include "Showcase/Showcase.h"
#include "Showcase/ShowcaseEditUI.h"
#include "StorageBox/StorageBoxUI.h"
#include "TownHall/TownHall.h"
#include "UI/InfoUI.h"
#include "UI/LayersAndTags.h"
#include "TownHall/TownHallEditUI.h"
#include "ToyBox/ToyBox.h"
#include "ToyBox/ToyBoxEditUI.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyLab/ToyLab.h"
#include "ToyLab/ToyLabEditUI.h"
#include "ToyTower/ToyTower.h"
#include "ToyTower/ToyTowerEditUI.h"
#include "Hud/ScreenCenterInfo.h"
#include "Hud/StageTownHud.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/label/Label.h"
#include "tests/MapEdit/EditFlowFixture.h"
#include "tests/Town/HudLayouts.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"

namespace mapedit_test {
namespace {

using engine::Vec2;

// Each case starts with a freshly built stage. The helpers look at the stage from outside: its
// bars by name, how many are visible, which object has the focus and where an object appears on
// the screen.
class StageTownEditTest : public EditFlowFixture {
protected:
    void SetUp() override {
        EditFlowFixture::SetUp();
        buildStage();
    }

    // The bars the stage holds, by name, for the cases below.
    MapObjectEditUI* bar(const std::string& name) const {
        if (name == "showcase") return _stage->getShowcaseEditUI();
        if (name == "candy") return _stage->getCandyFactoryEditUI();
        if (name == "toylab") return _stage->getToyLabEditUI();
        if (name == "toybox") return _stage->getToyBoxEditUI();
        if (name == "townhall") return _stage->getTownHallEditUI();
        if (name == "toytower") return _stage->getToyTowerEditUI();
        // A name not listed above ends here as well, so a misspelt one would quietly test the
        // default bar.
        return _stage->getMapObjectEditUI();
    }
    std::vector<MapObjectEditUI*> bars() const {
        return {bar("showcase"), bar("toylab"), bar("default"), bar("candy"), bar("toybox"), bar("townhall"),
                bar("toytower")};
    }
    int visibleBars() const {
        int count = 0;
        // A stage can lack a bar whose layout failed to load, so a null entry counts as not
        // visible.
        for (MapObjectEditUI* each : bars()) count += each && each->isVisible() ? 1 : 0;
        return count;
    }
    // Null when nothing has the focus, or when the focused layer is not a map object.
    MapObject* focused() const { return dynamic_cast<MapObject*>(_stage->getFocusedLayer()); }

    // The two HUDs over the stage, the opening tutorial done.
    StageTownHud* addHuds() {
        // The tutorial state and the layouts have to be in place before initUI(), which builds the
        // HUDs from them.
        TutorialMgr::instance()->setOpeningCompleted(true);
        town_test::addHudLayouts();
        _stage->initUI();
        return _stage->getHud();
    }
    // Where the object stands on the screen.
    static Vec2 screenOf(const MapObject* object) {
        // An object's position is relative to its parent, so the parent converts it. The result
        // moves with the camera, which lets a test see the map scroll.
        return object->getParent()->convertToWorldSpace(object->getPosition());
    }
};

TEST_F(StageTownEditTest, EachFamilyGetsItsOwnBarAndEveryOtherObjectTheDefaultBar) {
    struct Case {
        const char* kind;
        std::function<MapObject*()> make;
        const char* bar;
    };
    // The seven buildings share one record, so it is the C++ class and not the record that decides
    // which bar opens.
    const Case cases[] = {
        {"showcase", [this] { return put<Showcase>(kShowcase, {5, 50}); }, "showcase"},
        {"toy factory", [this] { return put<ToyFactory>(kShowcase, {5, 50}); }, "showcase"},
        {"candy factory", [this] { return put<CandyFactory>(kShowcase, {5, 50}); }, "candy"},
        {"toy lab", [this] { return put<ToyLab>(kShowcase, {5, 50}); }, "toylab"},
        {"toy box", [this] { return put<ToyBox>(kShowcase, {5, 50}); }, "toybox"},
        {"town hall", [this] { return put<TownHall>(kShowcase, {5, 50}); }, "townhall"},
        {"toy tower", [this] { return put<ToyTower>(kShowcase, {5, 50}); }, "toytower"},
        {"decoration", [this] { return put<Decoration>(kDecoration, {5, 50}); }, "default"},
        {"fence", [this] { return put<Fence>(kFence, {5, 50}); }, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MapObject* object = c.make();
        _stage->showMapObjectEditUI(object);
        ASSERT_NE(bar(c.bar), nullptr);
        EXPECT_TRUE(bar(c.bar)->isVisible());
        EXPECT_EQ(bar(c.bar)->getMapObject(), object);
        // Exactly one visible bar shows that the family's own bar replaces the default one instead
        // of joining it.
        EXPECT_EQ(visibleBars(), 1);
        _stage->closeMapObjectEditUI();
        // Closing must bring the count back to zero, or the next case would start with this one's
        // bar still open.
        EXPECT_EQ(visibleBars(), 0);
        // The candy factory's, the toy box's and the town hall's bars keep their building until another is set.
        const std::string family = c.bar;
        const bool keeps = family == "candy" || family == "toybox" || family == "townhall";
        EXPECT_EQ(bar(c.bar)->getMapObject(), keeps ? object : nullptr);
    }
}

TEST_F(StageTownEditTest, FamilyWithoutItsBarFallsToTheDefaultBar) {
    // A second stage built without the showcase layout has no showcase bar.
    testkit::addLayoutFile("showcase_edit_message.ccbi", "not a layout");
    // The bars are made while the stage is built, so the broken layout takes effect only on a new
    // stage; the one from SetUp goes first.
    _stage->removeFromParent();
    buildStage();
    ASSERT_EQ(_stage->getShowcaseEditUI(), nullptr);
    Showcase* showcase = put<Showcase>(kShowcase, {5, 50});
    _stage->showMapObjectEditUI(showcase);
    EXPECT_TRUE(bar("default")->isVisible());
    EXPECT_EQ(bar("default")->getMapObject(), showcase);
    // The button positions are read from the showcase or candy bar. With the default bar standing
    // in, the answer is the zero point, even though a showcase is being edited.
    EXPECT_EQ(_stage->getOkBtnPosAtMapObjectEditUI(), Vec2(0.f, 0.f));
}

TEST_F(StageTownEditTest, ReselectingWhileTheBarIsOpenRepointsIt) {
    StageTownHud* hud = addHuds();
    ASSERT_NE(hud, nullptr);
    // Both well inside the map, where the scroll limits leave the camera free.
    Showcase* first = put<Showcase>(kShowcase, {14, 46});
    Showcase* second = put<Showcase>(kShowcase, {17, 50});
    _stage->showMapObjectEditUI(first);
    // Opening the first bar sends the HUD out. This is the state the second selection must not
    // trigger again.
    ASSERT_EQ(running(hud), "button_all_out");
    // The camera needs time to reach the object; where the first one then stands is taken as the
    // centre.
    stepSeconds(1.0);
    const Vec2 centre = screenOf(first);
    // The second showcase must be clearly away from the centre now, or the closeness checks below
    // would pass without any camera move.
    ASSERT_GT(std::abs(screenOf(second).x - centre.x) + std::abs(screenOf(second).y - centre.y), 20.f);

    // The HUD is not hidden again: a timeline it runs meanwhile plays on.
    hud->getAnimationManager()->runAnimationsForSequenceNamed("home");
    _stage->showMapObjectEditUI(second);
    EXPECT_EQ(running(hud), "home");
    stepSeconds(1.0);
    // The second object now appears where the first one did, so the camera moved over to it.
    EXPECT_NEAR(screenOf(second).x, centre.x, 1.f);
    EXPECT_NEAR(screenOf(second).y, centre.y, 1.f);
    EXPECT_TRUE(bar("showcase")->isVisible());
    EXPECT_EQ(bar("showcase")->getMapObject(), second);
    EXPECT_EQ(visibleBars(), 1);
    // A null object is ignored: the open bar keeps the one it has.
    _stage->showMapObjectEditUI(nullptr);
    EXPECT_EQ(bar("showcase")->getMapObject(), second);
}

TEST_F(StageTownEditTest, FinishedButUnopenedBuildingGetsNoBar) {
    // The building is finished but not yet opened by the player, and such a one is refused before
    // any bar is chosen.
    _stage->showMapObjectEditUI(put<UnopenedBuilding>(kShowcase, {5, 50}));
    EXPECT_EQ(visibleBars(), 0);
}

TEST_F(StageTownEditTest, RelaysReachOnlyTheVisibleBars) {
    _stage->showMapObjectEditUI(put<Showcase>(kShowcase, {5, 50}));
    _stage->showMapObjectEditUI(put<Decoration>(kDecoration, {9, 50}));
    // Showing an object of another family does not close the bar already open, so two bars are
    // visible and both must receive the relays.
    ASSERT_EQ(visibleBars(), 2);
    _stage->confirmMovableMapObjectEditUI(false);
    EXPECT_FALSE(okEnabled(bar("showcase")));
    EXPECT_FALSE(okEnabled(bar("default")));
    // The tower's bar is hidden, so the relay passes it by and its OK stays on.
    EXPECT_TRUE(okEnabled(bar("toytower")));
    _stage->confirmMovableMapObjectEditUI(true);
    EXPECT_TRUE(okEnabled(bar("showcase")));

    _stage->showMoveEditMapObjectEditUI();
    EXPECT_EQ(running(bar("default")), "move_deco_object");
    // An empty name means that no timeline runs on the hidden bar.
    EXPECT_EQ(running(bar("toytower")), "");

    _stage->closeMapObjectEditUI();
    EXPECT_EQ(visibleBars(), 0);
}

TEST_F(StageTownEditTest, MapTapVisitsTheShowcaseBarBeforeTheDefaultBar) {
    // The showcase bar's OK is on but its place is taken: its press is refused with a toast and it stays;
    // the default bar, visited after it, cancels, which closes every bar. The other way round nothing
    // would reach the showcase bar.
    put<Showcase>(kShowcase, {5, 50});
    Showcase* showcase = put<Showcase>(kShowcase, {5, 50});
    _stage->showMapObjectEditUI(showcase);
    // OK is switched on by hand although the tile is taken; left off, the map tap would cancel
    // this bar instead of pressing its OK.
    bar("showcase")->confirmMovable(true);
    _stage->showMapObjectEditUI(put<Decoration>(kDecoration, {9, 50}));
    // With OK off the tap counts as a cancel for this bar, and that cancel closes all of them.
    bar("default")->confirmMovable(false);
    _stage->closeMapObjectEditUIMapTouch(false);
    // The single toast is the proof that the showcase bar was reached before the default bar
    // closed everything.
    EXPECT_EQ(InfoUI::g_InfoUIs.size(), 1u);
    EXPECT_EQ(visibleBars(), 0);
}

TEST_F(StageTownEditTest, GemButtonIsPressedOnEveryVisibleBarButTheToyLabs) {
    struct Case {
        const char* bar;
        bool pressed;
    };
    for (const Case& c : {Case{"toylab", false}, Case{"default", true}, Case{"toytower", true}}) {
        SCOPED_TRACE(c.bar);
        // A new object in move mode: the gem button's cancel takes it off the map.
        MapObject* object = _stage->addMapObjectByTilePos(record(kDecoration), Vec2(5, 50), nullptr, 1, false);
        ASSERT_NE(object, nullptr);
        // The action makes the object one that still waits for its placement, so a cancel removes
        // it instead of putting it back.
        object->setActionAfterMove(engine::CallFunc::create([] {}));
        // Only the bar of the case shows the object.
        _stage->closeMapObjectEditUI();
        // The bar is filled and opened directly, since the stage would choose the default bar for
        // a decoration in every case.
        bar(c.bar)->setMapObject(object);
        bar(c.bar)->open();
        // A cancel takes the object off the map, which may drop its last reference; this one keeps
        // it valid for the parent check.
        engine::RefPtr<MapObject> held(object);
        _stage->costBuildingMapObjectEditUI();
        // A pressed button shows in two ways: the bar closes and the object has lost its parent.
        // For the toy lab's bar neither may happen.
        EXPECT_EQ(bar(c.bar)->isVisible(), !c.pressed);
        EXPECT_EQ(object->getParent() == nullptr, c.pressed);
        _stage->closeMapObjectEditUI();
        // The toy lab case leaves its object on the map, so it is cleared away to free the tile
        // for the next one.
        object->removeFromMap();
    }
}

TEST_F(StageTownEditTest, ButtonPositionsComeFromTheShowcaseBarThenTheCandyBar) {
    // Without a showcase or candy bar in view there is no button to point at, and the zero point
    // stands for that. The default bar opened next does not change it.
    EXPECT_EQ(_stage->getOkBtnPosAtMapObjectEditUI(), Vec2(0.f, 0.f));
    _stage->showMapObjectEditUI(put<Decoration>(kDecoration, {5, 50}));
    EXPECT_EQ(_stage->getOkBtnPosAtMapObjectEditUI(), Vec2(0.f, 0.f));
    EXPECT_EQ(_stage->getGemBtnPosAtMapObjectEditUI(), Vec2(0.f, 0.f));

    _stage->showMapObjectEditUI(put<CandyFactory>(kShowcase, {9, 50}));
    EXPECT_EQ(_stage->getOkBtnPosAtMapObjectEditUI(), Vec2(400.f, 30.f));
    EXPECT_EQ(_stage->getGemBtnPosAtMapObjectEditUI(), Vec2(100.f, 30.f));

    _stage->showMapObjectEditUI(put<Showcase>(kShowcase, {13, 50}));
    // Both bars have their buttons at the same place in the layout, so the showcase bar is raised
    // by 100. OK then reads 30 + 100 = 130, which shows that this bar wins over the candy bar
    // still open and that its own position is included.
    bar("showcase")->setPosition(Vec2(0.f, 100.f));
    EXPECT_EQ(_stage->getOkBtnPosAtMapObjectEditUI(), Vec2(400.f, 130.f));
    EXPECT_EQ(_stage->getGemBtnPosAtMapObjectEditUI(), Vec2(100.f, 130.f));
}

TEST_F(StageTownEditTest, MapTapSettlesRegisteredObjectsAndLeavesNewOnesUnlessForced) {
    // A registered decoration on a taken tile: OK is off, so the tap cancels and the bar closes.
    put<Decoration>(kDecoration, {5, 50});
    MapObject* moved = put<Decoration>(kDecoration, {5, 50});
    _stage->showMapObjectEditUI(moved);
    ASSERT_FALSE(okEnabled(bar("default")));
    _stage->closeMapObjectEditUIMapTouch(false);
    EXPECT_FALSE(bar("default")->isVisible());
    // Cancelling a registered object ends its move but keeps it on the map, unlike the new one
    // below.
    EXPECT_NE(moved->getParent(), nullptr);

    // A new one waiting for its first place stays until forced; then the cancel takes it away.
    MapObject* fresh = _stage->addMapObjectByTilePos(record(kDecoration), Vec2(5, 50), engine::CallFunc::create([] {}),
                                                     1, true);
    engine::RefPtr<MapObject> held(fresh);
    _stage->showMapObjectEditUI(fresh);
    // Registration mode is what makes an ordinary map tap leave the bar alone, so that a stray tap
    // does not throw away a new object.
    ASSERT_TRUE(bar("default")->getRegMode());
    _stage->closeMapObjectEditUIMapTouch(false);
    EXPECT_TRUE(bar("default")->isVisible());
    // The forced tap overrides that protection. The tile is taken, so the bar cancels, and an
    // object without a first place has nowhere to go back to.
    _stage->closeMapObjectEditUIMapTouch(true);
    EXPECT_FALSE(bar("default")->isVisible());
    EXPECT_EQ(fresh->getParent(), nullptr);
}

TEST_F(StageTownEditTest, DeletionRefreshesTheBottomHudAndLeavesTheObject) {
    StageTownHud* hud = addHuds();
    ASSERT_NE(hud, nullptr);
    MapObject* bench = put<Decoration>(kDecoration, {5, 50});
    // The HUD is put on another timeline first, so that a change to "home" can be told from no
    // change at all.
    hud->getAnimationManager()->runAnimationsForSequenceNamed("button_out");
    // A null object must not refresh the HUD.
    _stage->deleteMapObject(nullptr);
    EXPECT_EQ(running(hud), "button_out");
    _stage->deleteMapObject(bench);
    EXPECT_EQ(running(hud), "home");
    // The stage's part of a deletion is the HUD and the notice; taking the object off the map is
    // left to the caller.
    EXPECT_NE(bench->getParent(), nullptr);
}

TEST_F(StageTownEditTest, DeletionShowsTheRemovalNoticeAtTheTopCentreUntilItsTimelineEnds) {
    // The notices are looked up anew at each call, since they remove themselves from the stage
    // when their timeline ends.
    auto notices = [this] { return testkit::childrenOf<ScreenCenterInfo>(_stage); };
    _stage->deleteMapObject(nullptr);
    EXPECT_TRUE(notices().empty());
    MapObject* bench = put<Decoration>(kDecoration, {5, 50});
    _stage->deleteMapObject(bench);
    std::vector<ScreenCenterInfo*> shown = notices();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getText()->getString(), "-0");
    // Half of the 568 wide screen is 284, and 74 below the top edge of 320 gives a height of 246.
    EXPECT_EQ(shown[0]->getPosition(), Vec2(284, 320 - 74));
    EXPECT_EQ(shown[0]->getLocalZOrder(), ZLayer::kEffect);
    // A second deletion shows its own notice at the same spot; each goes with its own "play".
    stepSeconds(0.5);
    _stage->deleteMapObject(bench);
    EXPECT_EQ(notices().size(), 2u);
    // The first notice is now 1.3 s old and gone, the second 0.8 s old and still there. After
    // another 0.6 s the second has reached 1.4 s and is gone too.
    stepSeconds(0.8);
    EXPECT_EQ(notices().size(), 1u);
    stepSeconds(0.6);
    EXPECT_TRUE(notices().empty());
}

TEST_F(StageTownEditTest, RemovalBarTakesAnObjectOnceAndClosesOnce) {
    MapObjectDeleteUI* removal = _stage->getMapObjectDeleteUI();
    ASSERT_NE(removal, nullptr);
    MapObject* obstacle = put<Decoration>(kDecoration, {5, 50});
    // A null object must not open the bar.
    _stage->showMapObjectDeleteUI(nullptr);
    EXPECT_FALSE(removal->isVisible());

    _stage->showMapObjectDeleteUI(obstacle);
    EXPECT_TRUE(removal->isVisible());
    EXPECT_EQ(removal->getMapObject(), obstacle);
    // The same obstacle again while it shows changes nothing; another one is taken over.
    _stage->showMapObjectDeleteUI(obstacle);
    EXPECT_EQ(removal->getMapObject(), obstacle);
    MapObject* other = put<Decoration>(kDecoration, {9, 50});
    _stage->showMapObjectDeleteUI(other);
    EXPECT_EQ(removal->getMapObject(), other);

    _stage->closeMapObjectDeleteUI();
    EXPECT_FALSE(removal->isVisible());
    // Closing a bar that is already closed has to be harmless, so the second call repeats the
    // first.
    _stage->closeMapObjectDeleteUI();
    EXPECT_FALSE(removal->isVisible());
}

TEST_F(StageTownEditTest, StoredRecordGivesItsOwnLevelAndSlotsWhateverLevelIsPassed) {
    // The stored record carries level 3 and 4 slots. The calls below pass 1 as the level, so a 3
    // on the object can only come from the record.
    TbInvenObject stored(record(kDecoration), 3, 4, 0);
    struct Case {
        const char* overload;
        std::function<MapObject*()> add;
    };
    const Case cases[] = {
        {"screen point", [&] { return _stage->addMapObject(true, &stored, Vec2(284, 160), nullptr, 1, false); }},
        {"tile", [&] { return _stage->addMapObjectByTilePos(&stored, Vec2(7, 41), nullptr, 1, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overload);
        MapObject* object = c.add();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getLevel(), 3);
        EXPECT_EQ(object->getSlotCount(), 4);
        // An object out of storage was paid for before, so it must not enter buy mode.
        EXPECT_FALSE(object->getBuyMode());
    }
    // The tile overload must also put the object on exactly the tile it was given.
    EXPECT_EQ(_stage->addMapObjectByTilePos(&stored, Vec2(7, 41), nullptr, 1, false)->getTilePos(), Vec2(7, 41));
}

TEST_F(StageTownEditTest, NoRecordOrNoMapMakesNothing) {
    // The wrapper itself exists but holds no record, a case that a null check on the wrapper alone
    // would miss.
    TbInvenObject empty(nullptr, 1, 1, 0);
    // The casts pick the overload, since a bare nullptr would fit both record types.
    EXPECT_EQ(_stage->addMapObject(true, static_cast<TbObject*>(nullptr), Vec2(), nullptr, 1, true), nullptr);
    EXPECT_EQ(_stage->addMapObject(true, &empty, Vec2(), nullptr, 1, true), nullptr);
    EXPECT_EQ(_stage->addMapObjectByTilePos(static_cast<TbInvenObject*>(nullptr), Vec2(), nullptr, 1, true), nullptr);

    // This stage is created without the fixture's building steps, so it has no town map to put an
    // object on, even with a good record.
    StageTown* bare = StageTown::create();
    scene()->addChild(bare);
    EXPECT_EQ(bare->addMapObject(false, record(kDecoration), Vec2(), nullptr, 1, false), nullptr);
    EXPECT_EQ(bare->addMapObjectByTilePos(record(kDecoration), Vec2(5, 50), nullptr, 1, false), nullptr);
    // With neither map nor HUD the call has nothing to act on; getting past it is the whole check.
    bare->deleteMapObject(nullptr);
}

// --- fence and road runs ------------------------------------------------------------------------------------

TEST_F(StageTownEditTest, BoughtFencesRunOnOneBesideTheOtherUntilOneIsCancelled) {
    // Each piece costs 10 coins; the player has enough for them all.
    Json::Value factors;
    factors["USER_MAX_CURRENCY"] = 1000000;
    DataMgr::instance()->loadFactor(factors);
    // 100 coins are enough for ten pieces, so the run ends through the cancel and not through a
    // lack of money.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 100, 0);
    ShopUI* shop = ShopUI::create();
    shop->placeObjectByTilePos(kFence, Vec2(5, 50));
    auto* first = dynamic_cast<Fence*>(focused());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getBuyMode());
    const Vec2 start = first->getTilePos();
    // Rows are staggered, so the step to a diagonal neighbour depends on whether the row is even.
    // The tiles expected below hold for an even start: from (5, 50) the run goes to (4, 51) and
    // then (4, 52).
    ASSERT_EQ(static_cast<int>(start.y) % 2, 0);

    // Confirming a piece pays for it, places it and moves the focus to the next one.
    ASSERT_TRUE(first->confirmMovable());
    auto* second = dynamic_cast<Fence*>(focused());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->getBuyMode());
    // Down-left of an even row: (x - 1, y + 1).
    EXPECT_EQ(second->getTilePos(), Vec2(start.x - 1, start.y + 1));

    ASSERT_TRUE(second->confirmMovable());
    auto* third = dynamic_cast<Fence*>(focused());
    ASSERT_NE(third, nullptr);
    // Straight on: down-left of an odd row is (x, y + 1).
    EXPECT_EQ(third->getTilePos(), Vec2(start.x - 1, start.y + 2));

    // Two confirmed pieces cost 20 of the 100 coins. The third is on the map but not yet paid for,
    // so cancelling it later returns nothing.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 80);
    engine::RefPtr<Fence> held(third);
    third->revertMovable();
    EXPECT_EQ(third->getParent(), nullptr);
    EXPECT_NE(first->getParent(), nullptr);
    EXPECT_NE(second->getParent(), nullptr);
    // The memory names the last piece that was confirmed; the cancelled third leaves no trace in
    // it.
    EXPECT_EQ(StageTown::getLinkMemory().lastFence, second->getClientActionId());
    EXPECT_EQ(StageTown::getLinkMemory().fenceDirection, 1);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 80);
}

TEST_F(StageTownEditTest, StoredFencesRunOnUntilStorageIsEmpty) {
    InventoryMgr* inventory = InventoryMgr::instance();
    // Two fences lie in storage, so the run must end after the second placement.
    ASSERT_TRUE(inventory->setObjectCount(kFence, 0, 0, 2, 2, 0, 0));
    TbInvenObject stored(record(kFence), 0, 0, 0);
    StorageBoxUI::create()->placeObject(&stored);
    auto* piece = dynamic_cast<Fence*>(focused());
    ASSERT_NE(piece, nullptr);
    EXPECT_FALSE(piece->getBuyMode());
    // The bar is opened by hand for each piece, so that the closed bars at the end mean the run
    // closed them.
    _stage->showMapObjectEditUI(piece);

    // Each placement takes one piece out of storage before the run goes on.
    ASSERT_TRUE(piece->confirmMovable());
    // The count is already down when the next piece appears. Were it taken later, the run would
    // offer a piece that storage no longer has.
    EXPECT_EQ(counts(kFence).mappable, 1);
    auto* next = dynamic_cast<Fence*>(focused());
    ASSERT_NE(next, piece);
    EXPECT_FALSE(next->getBuyMode());
    _stage->showMapObjectEditUI(next);

    ASSERT_TRUE(next->confirmMovable());
    EXPECT_EQ(counts(kFence).mapped, 2);
    EXPECT_EQ(counts(kFence).mappable, 0);
    // Storage is empty, so no new piece takes the focus and the last one placed keeps it.
    EXPECT_EQ(focused(), next);
    EXPECT_EQ(visibleBars(), 0);
    int fences = 0;
    // Counted on the map itself, to catch an extra piece that was added without getting the focus.
    for (MapObject* object : _stage->getTownMapLayer()->getMapObjects()) fences += dynamic_cast<Fence*>(object) ? 1 : 0;
    EXPECT_EQ(fences, 2);
}

TEST_F(StageTownEditTest, RoadWithEveryNeighbourBlockedGetsItsNextPieceOnTheFourthTileMarkedInvalid) {
    // Columns 8 to 11 of rows 30 to 37 are taken on "Meta".
    Road* placed = put<Road>(kRoad, {9, 33});
    // The run is continued directly from a placed road, without a purchase. From (9, 33) the tiles
    // tried are (9, 34), (10, 32), (9, 32) and (10, 34), all inside the taken block.
    _stage->addLinkMapObject(placed, true);
    auto* next = dynamic_cast<Road*>(focused());
    ASSERT_NE(next, nullptr);
    // Tried down-left, up-right, up-left, then down-right of the odd row.
    EXPECT_EQ(next->getTilePos(), Vec2(10, 34));
    _stage->showMapObjectEditUI(next);
    // The piece is still put down on the last tile tried, but OK stays off until the player moves
    // it to a free one.
    EXPECT_FALSE(okEnabled(bar("default")));
    EXPECT_EQ(StageTown::getLinkMemory().roadDirection, 1);
    // The memory holds the road that was placed, not the piece still waiting for its tile.
    EXPECT_EQ(StageTown::getLinkMemory().lastRoad, placed->getClientActionId());
}

TEST_F(StageTownEditTest, NothingButFencesAndRoadsRunOn) {
    _stage->addLinkMapObject(nullptr, true);
    _stage->addLinkMapObject(put<Decoration>(kDecoration, {5, 50}), true);
    // The fence made here has the right class but no record, so there is nothing to make a next
    // piece from.
    _stage->addLinkMapObject(testkit::makeKind<Fence>(nullptr), true);
    EXPECT_EQ(focused(), nullptr);
    // The refused calls must leave the memory untouched as well, or a later run would start from a
    // piece that never began one.
    EXPECT_EQ(StageTown::getLinkMemory().lastFence, 0);
}

TEST_F(StageTownEditTest, LinkMemoryHoldsIdsSurvivesItsPieceAndIsEmptiedByClear) {
    Fence* placed = put<Fence>(kFence, {5, 50});
    _stage->addLinkMapObject(placed, true);
    // The memory keeps the piece's id and not a pointer, so removing the piece cannot leave it
    // pointing at a destroyed object.
    ASSERT_EQ(StageTown::getLinkMemory().lastFence, placed->getClientActionId());
    ASSERT_NE(StageTown::getLinkMemory().fenceDirection, -1);

    // The remembered piece leaves the map; the next run finds no last piece and goes on from its memory.
    placed->removeFromMap();
    Fence* another = put<Fence>(kFence, {20, 60});
    _stage->addLinkMapObject(another, true);
    // The lookup of the removed piece fails without stopping the run, and the new piece takes its
    // place as the last one.
    EXPECT_EQ(StageTown::getLinkMemory().lastFence, another->getClientActionId());

    // The memory belongs to no single stage, so clear() has to reset it, or the next town would
    // continue an old run. Empty is 0 for the ids and -1 for the directions.
    _stage->clear();
    EXPECT_EQ(StageTown::getLinkMemory().lastFence, 0);
    EXPECT_EQ(StageTown::getLinkMemory().fenceDirection, -1);
    EXPECT_EQ(StageTown::getLinkMemory().lastRoad, 0);
    EXPECT_EQ(StageTown::getLinkMemory().roadDirection, -1);
}

}  // namespace
}  // namespace mapedit_test
