/*
 * Drives the decoration edit bar of a town stage the way a player would and checks what becomes of
 * the bar, the object, the holdings and the popups. A test puts an object on the map, gets the bar
 * to take it by showing it, starting a move or adding a new object, then taps a button or calls
 * the bar's handler directly. Results are read back from the running timeline, the labels, the
 * object's tile and parent, and the inventory counts. Storing and selling need a second tap, on
 * the message box the first one opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "Building/Building.h"
#include "Data/InventoryMgr.h"
#include "TownObject/Fence.h"
#include "TownObject/Obstacle.h"
#include "TownObject/Road.h"
#include "UI/CommonFinishPopup.h"
#include "UI/InfoUI.h"
#include "UI/MsgBox.h"
#include "tests/MapEdit/EditFlowFixture.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"

namespace mapedit_test {
namespace {

using engine::Vec2;

class MapObjectEditUITest : public EditFlowFixture {
protected:
    // The base set-up has to run first: it registers the layouts and records that buildStage needs
    // to create the bar.
    void SetUp() override {
        EditFlowFixture::SetUp();
        buildStage();
        _bar = _stage->getMapObjectEditUI();
        ASSERT_NE(_bar, nullptr);
    }

    // The stage's one message box, or null.
    MsgBox* messageBox() const { return testkit::firstChildOf<MsgBox>(_stage); }
    void show(MapObject* object) { _stage->showMapObjectEditUI(object); }
    // Looked up by tag on the stage at each call, so a popup that has been removed reads as null
    // instead of a stale pointer.
    CommonFinishPopup* finishPopup() const {
        return dynamic_cast<CommonFinishPopup*>(_stage->getChildByTag(StageTag::kCommonFinish));
    }

    MapObjectEditUI* _bar = nullptr;
};

// The same kind of object gets different timelines depending on whether it is registered, what its
// record allows and how it is paid for. A new road bought for 2 gems gets the caution variant,
// while the same road out of storage, or a fence bought for 10 coins, gets the plain one.
TEST_F(MapObjectEditUITest, TimelineFollowsTheObjectsStateAndRecord) {
    struct Case {
        const char* what;
        int id;
        bool fresh;
        bool buying;
        const char* timeline;
    };
    const Case cases[] = {
        {"storable and sellable", kDecoration, false, false, "deco_basic"},
        {"storable only", kKeepOnly, false, false, "deco_no_delete"},
        {"neither", kNoButtons, false, false, "deco_no_btn"},
        {"new decoration", kDecoration, true, false, "move_deco_object"},
        {"new fence bought for coins", kFence, true, true, "move_deco_road"},
        {"new road bought for gems", kRoad, true, true, "move_deco_road_caution"},
        {"new road from storage", kRoad, true, false, "move_deco_road"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapObject* object = put<Decoration>(c.id, {5, 50}, c.fresh);
        object->setBuyMode(c.buying);
        show(object);
        EXPECT_EQ(running(_bar), c.timeline);
        // Registration mode mirrors `fresh`: put() gives a client action id only to objects that
        // were placed before.
        EXPECT_EQ(_bar->getRegMode(), c.fresh);
        _stage->closeMapObjectEditUI();
    }

    // Not a building: a decoration is one.
    MapObject* unknown = testkit::makeKind<Obstacle>(nullptr);
    Json::Value placed;
    // The id makes the obstacle count as already placed. It gets no record through setObject, so
    // the name label has to come out empty.
    placed["client_action_id"] = 900;
    unknown->deserialize(placed);
    show(unknown);
    EXPECT_EQ(running(_bar), "deco_basic");
    auto* name = dynamic_cast<engine::Label*>(member(_bar, "name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "");
}

// This building is neither done nor opened, yet has no time left to pay for; the gem price still
// stays at 1 and does not drop to 0.
TEST_F(MapObjectEditUITest, BuildingUnderConstructionShowsItsGemPriceOfAtLeastOne) {
    show(put<BuildingUnderConstruction>(kDecoration, {5, 50}));
    EXPECT_EQ(running(_bar), "object_build");
    auto* gems = dynamic_cast<engine::Label*>(member(_bar, "cost_gem_count"));
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->getString(), "1");
    EXPECT_FALSE(member(_bar, "grade")->isVisible());
    // Its opening time has passed but the construction is not reported done: only the time goes.
    EXPECT_FALSE(member(_bar, "time")->isVisible());
    EXPECT_TRUE(_bar->isVisible());
}

TEST_F(MapObjectEditUITest, GemButtonUndoesTheMoveThenOffersToFinishAndClosingTheBarClosesTheOffer) {
    MapObject* site = put<RunningConstruction>(kDecoration, {5, 50});
    // Starting a move is enough for the bar to take the object; no show() call is needed. The
    // shift to column 9 is not confirmed, so it can still be undone.
    site->setMovable();
    site->setTilePos(9, 50);
    ASSERT_EQ(_bar->getMapObject(), site);
    // One tap does three things: it hides the bar, puts the site back from column 9 to 5 with the
    // move ended, and opens the offer.
    press(_bar, "cost_btn");
    EXPECT_FALSE(_bar->isVisible());
    EXPECT_EQ(site->getTilePos(), Vec2(5, 50));
    EXPECT_FALSE(site->inMovable());
    CommonFinishPopup* popup = finishPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->getLocalZOrder(), 7);

    // The next bar that closes takes the offer with it.
    show(put<Decoration>(kDecoration, {13, 50}));
    // Showing the bar for another object leaves the offer standing; it is the close below that
    // removes it.
    EXPECT_NE(finishPopup(), nullptr);
    _stage->closeMapObjectEditUI();
    EXPECT_EQ(finishPopup(), nullptr);
}

TEST_F(MapObjectEditUITest, GemButtonWithNothingToFinishLeavesNoOffer) {
    // A new object has no building to finish; a stored one has left the map, and the bar forgets it.
    MapObject* fresh =
        _stage->addMapObjectByTilePos(record(kDecoration), Vec2(5, 50), engine::CallFunc::create([] {}), 1, false);
    ASSERT_EQ(_bar->getMapObject(), fresh);
    _bar->buildingCost();
    EXPECT_EQ(finishPopup(), nullptr);

    show(put<Decoration>(kDecoration, {9, 50}));
    press(_bar, "keepBtn");
    MsgBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    pressMessageBoxOk(box);
    ASSERT_FALSE(_bar->isVisible());
    // The bar is hidden now and cannot be tapped, so the handler is called directly; it has to
    // cope with holding no object.
    _bar->buildingCost();
    EXPECT_EQ(finishPopup(), nullptr);
}

TEST_F(MapObjectEditUITest, DragTimelinePlaysOncePerShowing) {
    show(put<Decoration>(kBuiltin, {5, 50}));
    _stage->showMoveEditMapObjectEditUI();
    EXPECT_EQ(running(_bar), "move_deco_road");
    // Another timeline is started as a marker: if the second drag call played its timeline again,
    // the marker would be replaced.
    _bar->getAnimationManager()->runAnimationsForSequenceNamed("deco_basic");
    _stage->showMoveEditMapObjectEditUI();
    EXPECT_EQ(running(_bar), "deco_basic");

    // Closing and showing again lets the drag timeline play once more, this time the one for a
    // plain decoration.
    _stage->closeMapObjectEditUI();
    show(put<Decoration>(kDecoration, {9, 50}));
    _stage->showMoveEditMapObjectEditUI();
    EXPECT_EQ(running(_bar), "move_deco_object");
}

TEST_F(MapObjectEditUITest, OkOnATakenPlaceShowsTheInvalidPositionToastAndKeepsTheBar) {
    // This first bench occupies the tile, so the second one put there stands on a taken place.
    put<Decoration>(kDecoration, {5, 50});
    MapObject* moved = put<Decoration>(kDecoration, {5, 50});
    moved->setMovable();
    ASSERT_EQ(_bar->getMapObject(), moved);
    // The map has finished centring on the object, so its output position holds still.
    stepSeconds(1.0);
    // OK is switched on by hand so the tap gets through and the refusal has to come from the OK
    // handler's own check of the place.
    _bar->confirmMovable(true);
    press(_bar, "okBtn");
    ASSERT_EQ(InfoUI::g_InfoUIs.size(), 1u);
    InfoUI* toast = InfoUI::g_InfoUIs.front().get();
    EXPECT_EQ(toast->getParent(), _stage);
    EXPECT_EQ(toast->getText(), "Cannot place here.");
    EXPECT_EQ(toast->getPosition(), moved->getOutputPos() + Vec2(0.f, 10.f));
    EXPECT_TRUE(_bar->isVisible());
    EXPECT_EQ(_bar->getMapObject(), moved);

    // A free place: the object is placed and the bar closes.
    moved->setTilePos(9, 50);
    // The toast count stays at 1 afterwards: that is the one from the refused attempt, and a
    // successful placement adds none.
    press(_bar, "okBtn");
    EXPECT_FALSE(_bar->isVisible());
    EXPECT_EQ(InfoUI::g_InfoUIs.size(), 1u);
}

TEST_F(MapObjectEditUITest, CancelTakesANewObjectOffTheMapAndFlipMirrors) {
    MapObject* fresh =
        _stage->addMapObjectByTilePos(record(kDecoration), Vec2(5, 50), engine::CallFunc::create([] {}), 1, false);
    ASSERT_NE(fresh, nullptr);
    // Cancelling takes the object off the map, which may drop its last reference; this one keeps
    // it alive for the getParent() check.
    engine::RefPtr<MapObject> held(fresh);
    ASSERT_EQ(_bar->getMapObject(), fresh);
    press(_bar, "flipBtn");
    EXPECT_TRUE(fresh->isFlipped());
    press(_bar, "flipBtn");
    EXPECT_FALSE(fresh->isFlipped());

    press(_bar, "cancelBtn");
    EXPECT_EQ(fresh->getParent(), nullptr);
    EXPECT_FALSE(_bar->isVisible());
    EXPECT_EQ(_bar->getMapObject(), nullptr);
}

TEST_F(MapObjectEditUITest, KeepAsksThenStoresTheObject) {
    // Holdings are set up beforehand because counts() gives -1 for a kind that has none.
    ASSERT_TRUE(InventoryMgr::instance()->setObjectCount(kDecoration, 0, 1, 0, 1, 0, 0));
    // Off the map the bar lets the object go; the test keeps it to look at it.
    engine::RefPtr<MapObject> bench(put<Decoration>(kDecoration, {5, 50}));
    show(bench.get());
    press(_bar, "keepBtn");
    MsgBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), MsgBox::TYPE_OK_CANCEL);
    // OBJECT_1 stands in for the name, as the test's text table has no entry for this object.
    EXPECT_EQ(box->getMessage(), "Put OBJECT_1 into storage?");
    EXPECT_NE(bench->getParent(), nullptr);

    pressMessageBoxOk(box);
    EXPECT_EQ(bench->getParent(), nullptr);
    EXPECT_FALSE(_bar->isVisible());
    // Storing moves the one bench from mapped to mappable; it is still owned.
    EXPECT_EQ(counts(kDecoration).mapped, 0);
    EXPECT_EQ(counts(kDecoration).mappable, 1);
}

// The test layout has every button whatever the record allows, so the tap reaches the handler,
// which must check the record itself.
TEST_F(MapObjectEditUITest, KeepOrSellThatTheRecordForbidsShowsTheErrorAndKeepsTheObject) {
    struct Case {
        int id;
        const char* button;
    };
    for (const Case& c : {Case{kNoButtons, "keepBtn"}, Case{kKeepOnly, "deleteBtn"}}) {
        SCOPED_TRACE(c.button);
        MapObject* object = put<Decoration>(c.id, {5, 50});
        show(object);
        press(_bar, c.button);
        MsgBox* box = messageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getType(), MsgBox::TYPE_OK);
        EXPECT_EQ(box->getMessage(), "Something went wrong.");
        // This OK only dismisses the error. It is pressed before the next case because
        // messageBox() returns the first box on the stage.
        pressMessageBoxOk(box);
        EXPECT_NE(object->getParent(), nullptr);
        EXPECT_TRUE(_bar->isVisible());
        _stage->closeMapObjectEditUI();
    }
}

TEST_F(MapObjectEditUITest, SellAsksWithTheCoinPriceThenLeavesTheMapAndTheHoldings) {
    ASSERT_TRUE(InventoryMgr::instance()->setObjectCount(kDecoration, 0, 1, 0, 1, 0, 0));
    engine::RefPtr<MapObject> bench(put<Decoration>(kDecoration, {5, 50}));
    show(bench.get());
    press(_bar, "deleteBtn");
    MsgBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    // The record has two coin sell prices, 30 and 20; the question quotes 30, neither the other
    // one nor their sum of 50.
    EXPECT_EQ(box->getMessage(), "Sell it for 30 coins?");

    pressMessageBoxOk(box);
    EXPECT_EQ(bench->getParent(), nullptr);
    EXPECT_FALSE(_bar->isVisible());
    EXPECT_EQ(counts(kDecoration).mapped, 0);
    // Unlike storing, a sale lowers the maximum too, so nothing is left to place again.
    EXPECT_EQ(counts(kDecoration).max, 0);
}

// The record's one sell price is 5 gems, so there is no coin amount to fill in and the text
// without a number is used.
TEST_F(MapObjectEditUITest, SaleWithoutACoinPriceAsksPlainlyAndStillGoesAhead) {
    engine::RefPtr<MapObject> tree(put<Decoration>(kSellNoCoins, {5, 50}));
    show(tree.get());
    press(_bar, "deleteBtn");
    MsgBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMessage(), "Sell it?");
    pressMessageBoxOk(box);
    EXPECT_EQ(tree->getParent(), nullptr);
}

TEST_F(MapObjectEditUITest, MapTapPressesOkWhenEnabledAndCancelOtherwise) {
    MapObject* bench = put<Decoration>(kDecoration, {5, 50});
    bench->setMovable();
    ASSERT_TRUE(okEnabled(_bar));
    bench->setTilePos(9, 50);
    // With OK enabled this acts as OK: column 9 becomes the confirmed place, without a toast.
    _bar->curStatusAction();
    EXPECT_FALSE(_bar->isVisible());
    EXPECT_TRUE(InfoUI::g_InfoUIs.empty());
    EXPECT_FALSE(bench->inMovable());
    EXPECT_EQ(bench->getTilePos(), Vec2(9, 50));

    // OK off: the move is undone.
    bench->setMovable();
    bench->setTilePos(13, 50);
    _bar->confirmMovable(false);
    EXPECT_FALSE(okEnabled(_bar));
    _bar->curStatusAction();
    EXPECT_FALSE(_bar->isVisible());
    EXPECT_TRUE(InfoUI::g_InfoUIs.empty());
    // The undo goes from column 13 back to 9, the last confirmed tile, and not to 5, where the
    // bench first stood.
    EXPECT_EQ(bench->getTilePos(), Vec2(9, 50));
}

}  // namespace
}  // namespace mapedit_test
