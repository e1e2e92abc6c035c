// Clearing obstacles through the removal panel: what it shows, what its question asks, what is paid and
// credited, and how the obstacle leaves the map.
#include <gtest/gtest.h>

#include "TownObject/MapExpand.h"
#include "Frame/EnvMgr.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/MapEdit/ObstacleFixture.h"

namespace mapedit_test {
namespace {

class ObstacleRemovalTest : public ObstacleFixture {
protected:
    void SetUp() override {
        ObstacleFixture::SetUp();
        buildStage();
        ASSERT_NE(_panel, nullptr);
    }

    bool loggedLine(const std::string& text) const { return engineLogContains(text); }
    // Standing on the map means being a child of its map node, so an obstacle kept alive by a
    // test's reference no longer counts once it has left.
    bool stands(MapObject* object) const { return object->getParent() == _stage->getTownMapLayer()->getMapNode(); }
};

// The tap selects and opens the panel, and the panel's OK only asks. Nothing is paid here, and the
// panel stays open behind the question.
TEST_F(ObstacleRemovalTest, TapShowsNameActionAndPriceAndAsksWithPriceAndReward) {
    Obstacle* stone = place(kStone, 12, 60);
    ASSERT_NE(stone, nullptr);
    stone->onTouched(nullptr);
    EXPECT_TRUE(_panel->isVisible());
    EXPECT_EQ(_panel->getMapObject(), stone);
    EXPECT_TRUE(stone->inMovable());
    EXPECT_EQ(text("lbl_btn"), "Clear");
    EXPECT_EQ(text("lbl_price"), "30");
    EXPECT_EQ(text("lbl_info"), "Clear this spot to make room in your town.");

    // 40 gems cover the price of 30, so OK leads to the question and not to a gem offer.
    setGems(40);
    _panel->onOk(nullptr);
    MsgBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMessage(), "Clear it for 30? You get 5 back as a reward.");
    EXPECT_EQ(box->getType(), MsgBox::TYPE_OK_CANCEL);
    EXPECT_TRUE(_panel->isVisible());
}

TEST_F(ObstacleRemovalTest, BelowTheUnlockLevelOnlyTheLevelShows) {
    // The object is handed to the panel directly, without a tap, so this covers the panel's
    // refresh alone.
    _panel->setMapObject(place(kLocked, 12, 60));
    _panel->refresh();
    EXPECT_EQ(text("lbl_unlock_level"), "Lv. 9");
    EXPECT_STREQ(_panel->getAnimationManager()->getRunningSequenceName(), "extend_lock");
    // The action label is not filled in for a locked obstacle, so it must not read "Clear" beside
    // the level.
    EXPECT_NE(text("lbl_btn"), "Clear");
}

// The stump costs 20 coins, then 12 gems, and gives 7 coins back. The panel has one price label,
// which ends up with the last price, while payment goes through both in order.
TEST_F(ObstacleRemovalTest, TwoPricesShowTheLastAreSpentApartAndTheFirstShortOneIsOffered) {
    Obstacle* stump = place(kStump, 12, 60);
    stump->onTouched(nullptr);
    EXPECT_EQ(text("lbl_price"), "12");

    // Short of the first price, not of the last: the coins are offered and nothing is paid.
    setCoins(5);
    setGems(50);
    confirm();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getMessage(), "15 more coins are needed.");
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(gems(), 50);
    EXPECT_TRUE(stands(stump));
    EXPECT_TRUE(_panel->isVisible());
    messageBox()->removeFromParent();

    // The log is emptied so that the spending lines found below can only come from the second
    // attempt.
    engine::engineLog().clear();
    setCoins(25);
    confirm();
    // 25 coins less 20 plus the reward of 7 leaves 12; the gems go from 50 to 38.
    EXPECT_EQ(coins(), 25 - 20 + 7);
    EXPECT_EQ(gems(), 38);
    EXPECT_TRUE(loggedLine("StageTown::showInput 2 -20 after 0.0 s"));
    // The second price is shown 0.6 s after the first, so the log also proves the order of the
    // price list.
    EXPECT_TRUE(loggedLine("StageTown::showInput 1 -12 after 0.6 s"));
    EXPECT_FALSE(_panel->isVisible());
}

TEST_F(ObstacleRemovalTest, ShortageOfAnEarlierObstacleIsForgotten) {
    Obstacle* stone = place(kStone, 12, 60);
    Obstacle* bare = place(kBare, 14, 60);
    // It leaves the map at once, having no removal timeline.
    engine::RefPtr<Obstacle> held(bare);
    // 10 gems are too few for the stone's 30, which leaves the panel with a shortage to forget
    // before the bare obstacle is shown.
    setGems(10);
    stone->onTouched(nullptr);
    _panel->onOk(nullptr);
    ASSERT_NE(messageBox(), nullptr);
    messageBox()->removeFromParent();
    _panel->close();

    // Reports are compared with the count taken before, so events recorded earlier do not disturb
    // the check.
    const std::size_t reportsBefore = platform::analyticsRecorder().eventsNamed("te_area_cleared").size();
    bare->onTouched(nullptr);
    EXPECT_FALSE(shown("lbl_price"));
    _panel->onOk(nullptr);
    ASSERT_NE(messageBox(), nullptr);
    // With neither price nor reward the question has no text, yet it still has to be confirmed
    // before the obstacle goes.
    EXPECT_EQ(messageBox()->getMessage(), "");
    pressOk(messageBox());
    // A shortage remembered from the stone would open a gem offer here and leave the bare obstacle
    // in place.
    EXPECT_EQ(messageBoxes(), 0);
    EXPECT_EQ(bare->getRemoveState(), 1);
    EXPECT_EQ(gems(), 10);
    EXPECT_FALSE(_panel->isVisible());
    // Without prices there is no removal report.
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_area_cleared").size(), reportsBefore);
}

TEST_F(ObstacleRemovalTest, RemovalPlaysItsTimelineThenLeavesAndASecondTapOpensNothing) {
    Obstacle* stone = place(kStone, 12, 60);
    // The reference keeps the obstacle readable after it leaves the map; without it the last check
    // could touch a destroyed object.
    engine::RefPtr<Obstacle> held(stone);
    setGems(40);
    const std::size_t reportsBefore = platform::analyticsRecorder().eventsNamed("te_area_cleared").size();
    stone->onTouched(nullptr);
    confirm();
    // The remove state changes as soon as the removal is confirmed, while the obstacle still
    // stands on the map playing "remove". From then on it can be neither deleted nor selected
    // again.
    EXPECT_EQ(stone->getRemoveState(), 1);
    EXPECT_FALSE(stone->isDeletable());
    EXPECT_FALSE(stone->inMovable());
    EXPECT_TRUE(stands(stone));
    EXPECT_STREQ(stone->getAnimationManager()->getRunningSequenceName(), "remove");
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_area_cleared").size(), reportsBefore + 1);

    // Tapped in the middle of its timeline, the obstacle must not reopen the panel, or it could be
    // paid for twice.
    stone->onTouched(nullptr);
    EXPECT_FALSE(_panel->isVisible());
    EXPECT_FALSE(stone->inMovable());

    // One second is enough for the "remove" timeline to finish, and its end is what takes the
    // obstacle off the map.
    stepSeconds(1.0);
    EXPECT_EQ(stone->getParent(), nullptr);
}

TEST_F(ObstacleRemovalTest, RemovalWithoutItsTimelineLeavesAtOnce) {
    Obstacle* bare = place(kBare, 12, 60);
    engine::RefPtr<Obstacle> held(bare);
    bare->onTouched(nullptr);
    confirm();
    // No frame is stepped before this check: the obstacle is gone within the confirmation itself.
    EXPECT_EQ(bare->getParent(), nullptr);
    EXPECT_TRUE(loggedLine("has no \"remove\" timeline: it leaves at once."));
    // Only the camera's move to the obstacle held the touches.
    stepSeconds(1.0);
    EXPECT_FALSE(_stage->isAllTouchLocked());
    EXPECT_FALSE(_panel->isVisible());
    // The layer's own obstacle list must let go of it too, not just the node tree.
    EXPECT_TRUE(_stage->getTownMapLayer()->getObstacleObjectList().empty());
}

TEST_F(ObstacleRemovalTest, DeletionWithoutARecordSendsNothing) {
    // An obstacle made without a record has no object id to send, so the deletion must give up
    // before it changes the state or queues a request.
    Obstacle* loose = testkit::makeKind<Obstacle>(nullptr);
    EXPECT_FALSE(loose->deleteObject(false));
    EXPECT_TRUE(loggedLine("Assert failed: m_tbObject is nullptr."));
    for (const _INPUT_DATA& queued : Comm::viewQueues().requests) EXPECT_NE(queued.action["name"].asString(), "tb_object_delete");
    EXPECT_EQ(loose->getRemoveState(), 0);
}

TEST_F(ObstacleRemovalTest, AnAreaOverTheObstaclesTileTakesTheTouch) {
    // The area's footprint from (12, 82) covers (12, 84); (9, 60) is far from it.
    place<MapExpand>(kPlot, 12, 82);
    Obstacle* under = place(kStone, 12, 84);
    Obstacle* free = place(kStone, 9, 60);
    struct Case {
        Obstacle* obstacle;
        bool selected;
    };
    for (const Case& c : {Case{under, false}, Case{free, true}}) {
        SCOPED_TRACE(c.selected);
        // The selection depends on the tile the stage holds as touched, so that is set first, as a
        // touch would, and checked before the obstacle is asked.
        _stage->refreshTouchedTilePos(screenOfTile(c.obstacle->getTilePos()));
        ASSERT_EQ(_stage->getTouchedTilePos(), c.obstacle->getTilePos());
        // Both obstacles are probed at the same offset from their own top node, so the area over
        // the tile is what makes the results differ.
        const engine::Vec2 point = c.obstacle->getTopNode()->convertToWorldSpace(engine::Vec2(0.f, 8.f));
        EXPECT_EQ(c.obstacle->isSelected(point), c.selected);
    }
}

TEST_F(ObstacleRemovalTest, MovableOnlyInEditMode) {
    Obstacle* stone = place(kStone, 12, 60);
    EXPECT_FALSE(stone->isMovable());
    EnvMgr::instance()->setEditMode(true);
    EXPECT_TRUE(stone->isMovable());
}

TEST_F(ObstacleRemovalTest, ARewardArrivesInItsOwnCurrency) {
    Obstacle* stump = place(kStump, 12, 60);
    setCoins(100);
    setGems(100);
    stump->onTouched(nullptr);
    confirm();
    // The 7 coins go back to the coins, 100 - 20 + 7 = 87, and the gems only lose their 12,
    // leaving 88.
    EXPECT_EQ(coins(), 100 - 20 + 7);
    EXPECT_EQ(gems(), 100 - 12);
}

TEST_F(ObstacleRemovalTest, AnAreaWithoutItsPanelIsAnUnknownState) {
    // The area is placed but its own panel is not opened, so the removal panel has nothing to take
    // the area's state from and reports it.
    _panel->setMapObject(place<MapExpand>(kPlot, 12, 82));
    _panel->refresh();
    EXPECT_TRUE(loggedLine("Assert failed: Unknown state."));
}

TEST_F(ObstacleRemovalTest, ShowingAnotherObjectStopsTheGlowOfTheAreaShownBefore) {
    MapExpand* first = place<MapExpand>(kPictured, 12, 60);
    MapExpand* second = place<MapExpand>(kPictured, 20, 60);
    _panel->setMapObject(first);
    _panel->refresh();
    first->startBling();
    stepSeconds(0.2);
    // The glow must have begun, or the zero expected at the end would prove nothing.
    ASSERT_GT(first->getBlingValue(), 0.f);

    _panel->setMapObject(second);
    _panel->refresh();
    // Time passes after the switch, so a glow still running on the first area would show a value
    // above zero again.
    stepSeconds(0.2);
    EXPECT_EQ(first->getBlingValue(), 0.f);
}

}  // namespace
}  // namespace mapedit_test
