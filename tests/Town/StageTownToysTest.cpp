// The stage's toy services over its real map layer: the buildings found for a toy, starting a toy and the
// no-slot alert with its delayed factory upgrade, the guide arrows towards the buildings a toy may go to,
// and the toy moves and placements the stage hands on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json/value.h>

#include "Comm/CommRecords.h"
#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Frame/SafeJson.h"
#include "Frame/STR.h"
#include "Shop/ShopUI.h"
#include "Showcase/Showcase.h"
#include "StorageBox/StorageBoxUI.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBox/ToyBox.h"
#include "ToyBuilding/ToyBuilding.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyFactory/ToyFactoryUpgradePopup.h"
#include "TownHall/TownHall.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/CommonAlertObjectPopup.h"
#include "UI/GuideArrow.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/label/Label.h"
#include "tests/Town/StageFixture.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/support/JsonText.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

// These ids match the rows of the tables loaded in SetUp. A building made with an id that has no
// row there would have no record to tell its type.
constexpr int kShowcaseId = 11;
constexpr int kFactoryId = 12;
constexpr int kTownHallId = 13;
constexpr int kToyBoxId = 14;
constexpr int kToyBallId = 501;
constexpr int kToyId = 31;
// Where no scroll limit stops a camera move.
constexpr int kColumn = 22;
constexpr int kRow = 72;
const Vec2 kGround(400.f, 250.f);

using testkit::json;

// The queued server actions of that name, oldest first.
std::vector<Json::Value> queued(const std::string& name) {
    // The actions are copied out, so a list taken earlier keeps its contents while the queue
    // grows. With no match the list is empty.
    std::vector<Json::Value> found;
    for (const _INPUT_DATA& request : Comm::viewQueues().requests)
        if (SafeJson::getString(request.action, "name") == name) found.push_back(request.action);
    return found;
}

// A toy building or factory whose opening and whose taste in toys the test sets.
template <class Kind>
class TestKind : public Kind {
public:
    // The record comes from the object table, so that has to be loaded first. The client action id
    // identifies this building in server requests, in its toys and in the delayed upgrade, so
    // buildings standing at the same time need different ones.
    static TestKind* make(int objectId, int slots, long clientActionId) {
        TestKind* object = Kind::created(new TestKind());
        object->setObject(DataMgr::instance()->getTbObject(objectId));
        object->setSlotCount(slots);
        object->setClientActionId(clientActionId);
        object->setLevel(1);
        return object;
    }
    // Reads the plain flag below, so a test can close a building at any moment by setting it to
    // false.
    bool isOpened() const override { return opened; }
    bool opened = true;
};

class TestShowcase : public TestKind<Showcase> {
public:
    // The inherited make would build a TestKind<Showcase>, which has no `accepts` switch, so this
    // class needs its own.
    static TestShowcase* make(int slots, long clientActionId) {
        TestShowcase* showcase = created(new TestShowcase());
        showcase->setObject(DataMgr::instance()->getTbObject(kShowcaseId));
        showcase->setSlotCount(slots);
        showcase->setClientActionId(clientActionId);
        return showcase;
    }
    // Only kToyId is ever accepted, so kToyId + 1 stands for a toy that no showcase wants. Room is
    // a separate matter, set by the slot count.
    bool isValidToy(int toyId) const override { return accepts && toyId == kToyId; }
    bool accepts = true;
};

using TestFactory = TestKind<ToyFactory>;
using TestTownHall = TestKind<TownHall>;
using TestToyBox = TestKind<ToyBox>;

// Buildings are put on the stage's real map layer with chosen slots, ids and tiles. The tests then
// call the stage's services and read the outcome in three places: the request queue, the stage's
// children and where a building ends up on the screen.
class StageTownToysTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        // object_type is what makes a record a showcase, a factory, a town hall or a toy box for
        // the stage's lookups, whatever the C++ class of the object holding it.
        data->setTbObject(json(R"([
            {"object_id": 11, "object_type": "SHOWCASE", "object_resource_code": "test_showcase"},
            {"object_id": 12, "object_type": "TOY_FACTORY", "object_resource_code": "test_factory"},
            {"object_id": 13, "object_type": "TOWN_HALL", "object_resource_code": "test_hall"},
            {"object_id": 14, "object_type": "TOY_BOX", "object_resource_code": "test_box"}])"));
        data->setTbItem(json(R"([{"item_id": 501, "type": "TOY_BALL", "make_time": 600}])"));
        // The toy's link_item_id ties it to the ball, so making ball 501 yields toy 31.
        data->setTbToy(json(R"([{"toy_id": 31, "grade": "A", "link_item_id": 501, "toy_resource_code": "bear"}])"));
        STR::setLangInfo(json(R"({"langinfo": [
            {"id": "TOY_FACTORY_NO_SLOT_POPUP_TITLE", "name": "No slot", "type": "UI"},
            {"id": "TOY_FACTORY_NO_SLOT_POPUP_TEXT", "name": "Every factory is busy", "type": "UI"},
            {"id": "TOY_PLACEMENT_NOT_ENOUGH", "name": "Nowhere to put it", "type": "UI"},
            {"id": "TOY_PLACEMENT_NOT_ENOUGH_2", "name": "That building is full", "type": "UI"}]})"));
        stage = townStage(false);
        ASSERT_NE(stage->getTownMapLayer(), nullptr);
        // On the home tile, as a home leaves it, so that no scroll limit stops a camera move.
        stage->getTownMapLayer()->setMapPosToCenter(0.f);
    }

    // The factory's next level can be bought.
    static void upgradable(int level) {
        // The factories here are made at level 1, so a row for level 2 is their next step. Each
        // call replaces the whole upgrade table.
        DataMgr::instance()->setTbObjectUpgrade(json(
            R"([{"object_id": 12, "object_level": )" + std::to_string(level) + R"(, "currency_type_id": 2, "currency_value": 100}])"));
    }

    template <class Object>
    Object* put(Object* object, int column, int row) {
        // The object joins the map before it gets its tile. Its own type is returned so that the
        // result can be kept without a cast.
        testkit::putOnMap(stage->getTownMapLayer(), object);
        object->setTilePos(column, row);
        return object;
    }
    TestFactory* factory(int slots, long id, int column = kColumn, int row = kRow) {
        return put(TestFactory::make(kFactoryId, slots, id), column, row);
    }
    TestShowcase* showcase(int slots, long id, int column, int row) { return put(TestShowcase::make(slots, id), column, row); }

    // A factory whose every slot holds a toy.
    TestFactory* fullFactory(long id) {
        // One slot and one toy make it full. Filling it queues a tb_map_toy_make request of its
        // own, so a test that counts those requests has to start counting after this. Every full
        // factory starts on the same tile, and a test that needs another one moves it.
        TestFactory* full = factory(1, id, kColumn - 2, kRow + 4);
        full->makeToy(ball(), true);
        return full;
    }

    static TbItem* ball() { return const_cast<TbItem*>(DataMgr::instance()->getTbItem(kToyBallId)); }
    Toy* toyIn(ToyBuilding* building, long clientActionId) {
        // The toy is registered with the manager under the building's client action id and then
        // added to the building itself, so both sides agree on where it is.
        Toy* toy = ToyMgr::instance()->addToy(clientActionId, kToyId, 0, 1, -1, 0, 0, 0, 0, building->getClientActionId(), 0);
        building->addToy(toy, false);
        return toy;
    }

    // An open screen of the current-screen slot, as the stage's openers leave it.
    template <class Screen>
    Screen* openScreen(int z) {
        // The screen is made a child of the stage before openUI makes it the current one. Callers
        // choose the z-order because the shop and the storage box use different ones.
        Screen* screen = Screen::create();
        stage->addChild(screen, z);
        stage->openUI(screen);
        return screen;
    }

    CommonAlertObjectPopup* alert() const { return testkit::firstChildOf<CommonAlertObjectPopup>(stage); }
    MsgBox* messageBox() const { return testkit::firstChildOf<MsgBox>(stage); }
    ToyFactoryUpgradePopup* upgradePopup() const {
        return dynamic_cast<ToyFactoryUpgradePopup*>(stage->getChildByTag(StageTag::kToyFactoryUpgrade));
    }
    // Counts the children one by one, since getChildByTag returns a single child and would hide a
    // second popup.
    int upgradePopups() const {
        int count = 0;
        for (engine::Node* child : stage->getChildren()) count += child->getTag() == StageTag::kToyFactoryUpgrade;
        return count;
    }
    static std::string label(engine::Node* root, const char* name) {
        auto* found = CommonUtil::getChildByName<engine::Label>(root, name);
        return found ? found->getString() : "<none>";
    }

    static Vec2 designCentre() {
        const engine::Size design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
        return Vec2(design.width / 2.f, design.height / 2.f);
    }
    // Goes through the parent, so the result follows the map as the camera moves while the
    // object's own tile stays the same.
    static Vec2 onScreen(engine::Node* object) { return object->getParent()->convertToWorldSpace(object->getPosition()); }
    // Half a unit of tolerance absorbs float rounding in the conversions.
    static bool centred(engine::Node* object) { return onScreen(object).distance(designCentre()) < 0.5f; }
    // Both conditions are needed: a toy building keeps its arrow as a hidden child, so finding one
    // does not mean it is shown.
    static bool arrowed(MapObject* object) {
        auto* arrow = dynamic_cast<GuideArrow*>(object->getChildByTag(StageTown::kGuideArrowTag));
        return arrow && arrow->isVisible();
    }

    StageTown* stage = nullptr;
};

// The buildings are put down in an order that places the unsuitable ones first, so each lookup has
// to skip something before it reaches its answer.
TEST_F(StageTownToysTest, LookupsTakeTheFirstOpenedBuildingWithRoomOfTheirKind) {
    TestFactory* closed = factory(2, 901, kColumn, kRow);
    closed->opened = false;
    TestFactory* full = fullFactory(902);
    TestFactory* free = factory(2, 903, kColumn + 2, kRow + 4);
    TestShowcase* refusing = showcase(2, 911, kColumn - 2, kRow);
    refusing->accepts = false;
    TestShowcase* excluded = showcase(2, 912, kColumn - 2, kRow + 4);
    TestShowcase* taking = showcase(2, 913, kColumn - 2, kRow + 8);
    TestTownHall* hall = put(TestTownHall::make(kTownHallId, 2, 921), kColumn + 6, kRow);

    // The first factory is closed and the second is full, which leaves the third. The upgrade
    // lookup below ignores room and stops at the second.
    EXPECT_EQ(stage->getValidToyFactory(), free);
    EXPECT_EQ(stage->getUpgradeValidToyFactory(), nullptr) << "no upgrade rows";
    upgradable(2);
    EXPECT_EQ(stage->getUpgradeValidToyFactory(), full) << "full or not, the first opened one";
    EXPECT_EQ(stage->getValidShowcase(excluded, kToyId), taking);
    // With nothing excluded the second showcase wins because it was put down before `taking`; the
    // first one refuses the toy.
    EXPECT_EQ(stage->getValidShowcase(nullptr, kToyId), excluded);
    EXPECT_EQ(stage->getValidShowcase(nullptr, kToyId + 1), nullptr);
    // No showcase wants this toy and the free factory is passed over, so the answer is the town
    // hall.
    EXPECT_EQ(stage->getValidToyBuilding(nullptr, kToyId + 1), hall) << "of any kind";
    EXPECT_EQ(stage->getValidToyBuilding(excluded, kToyId), taking);

    // A showcase whose record is of another type is no showcase here.
    taking->setObject(DataMgr::instance()->getTbObject(kTownHallId));
    EXPECT_EQ(stage->getValidShowcase(excluded, kToyId), nullptr);
}

TEST_F(StageTownToysTest, AFreeFactoryStartsTheToyCentresTheMapAndClosesTheShop) {
    TestFactory* free = factory(2, 903);
    ShopUI* shop = openScreen<ShopUI>(ZLayer::kShopScreen);
    // Makes sure that the factory starts off centre. Otherwise the last check would pass without
    // any camera move.
    ASSERT_FALSE(centred(free));

    // With no factory given, the stage looks for a free one itself.
    EXPECT_TRUE(stage->makeToy(ball(), nullptr, true));
    // This has to be read before the next step(), which drains the autorelease pool and could free
    // the closed screen.
    EXPECT_EQ(shop->getParent(), nullptr) << "closed";
    EXPECT_EQ(alert(), nullptr);
    const std::vector<Json::Value> made = queued("tb_map_toy_make");
    ASSERT_EQ(made.size(), 1u);
    const Json::Value& record = made[0]["data"]["map_toy_list"][0];
    EXPECT_EQ(SafeJson::getInt(record, "toy_id"), kToyId);
    EXPECT_EQ(SafeJson::getInt(record, "slot_id"), 0);
    EXPECT_EQ(SafeJson::getInt64(record, "map_object_client_action_id"), 903);
    // Slightly longer than the camera move, which takes about 0.3 s.
    stepSeconds(0.35);
    EXPECT_TRUE(centred(free));
}

// Here the caller names the factory. A refusal then just returns false, without the alert that
// comes up when the stage searches and finds no free factory.
TEST_F(StageTownToysTest, ARefusedToyReturnsFalseWithoutCentringOrClosing) {
    const struct {
        const char* label;
        bool nullBall;
    } cases[] = {{"full factory", false}, {"no toy ball", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestFactory* given = fullFactory(902);
        // Counted after fullFactory has queued its own request, so any increase would come from
        // the refused call.
        const std::size_t made = queued("tb_map_toy_make").size();
        ShopUI* shop = openScreen<ShopUI>(ZLayer::kShopScreen);
        const Vec2 before = onScreen(given);
        EXPECT_FALSE(stage->makeToy(c.nullBall ? nullptr : ball(), given, true));
        stepSeconds(0.35);
        // Compared exactly, because without a camera move the position must not change at all.
        EXPECT_EQ(onScreen(given), before);
        EXPECT_TRUE(shop->isOpen());
        EXPECT_EQ(alert(), nullptr);
        EXPECT_EQ(queued("tb_map_toy_make").size(), made) << "only the one that filled it";
        if (c.nullBall) {
            EXPECT_TRUE(engineLogContains("Assert failed: item is NULL!"));
        }
        shop->close();
        given->removeFromParent();
    }
}

// No free factory: the screens close and the alert offers the first upgradable factory, which opens 0.5 s
// after OK, the camera on it first and touches refused until the popup is up.
TEST_F(StageTownToysTest, NoFreeFactoryAlertsAndItsOkOpensTheUpgradeAfterTheCameraMove) {
    const struct {
        const char* label;
        bool storage;
        bool upgradeRow;
    } cases[] = {{"from the shop, upgradable", false, true}, {"from the storage box, nothing to upgrade", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Empties the table that the previous case may have filled, so the second case really has
        // nothing to upgrade.
        DataMgr::instance()->setTbObjectUpgrade(json("[]"));
        if (c.upgradeRow) upgradable(2);
        // The closed factory is put down first, so the upgrade has to pass over it to reach the
        // full one.
        TestFactory* closed = factory(2, 901, kColumn, kRow);
        closed->opened = false;
        TestFactory* full = fullFactory(902);
        // The two screens are unrelated pointer types to the conditional operator, so one side is
        // cast to their common base and the other converts to it.
        UILayer* screen = c.storage ? static_cast<UILayer*>(openScreen<StorageBoxUI>(ZLayer::kStorageScreen))
                                    : openScreen<ShopUI>(ZLayer::kShopScreen);

        EXPECT_FALSE(stage->makeToy(ball(), nullptr, true));
        EXPECT_EQ(screen->getParent(), nullptr) << "closed";
        CommonAlertObjectPopup* shown = alert();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getLocalZOrder(), ZLayer::kTop);
        EXPECT_EQ(label(shown, "lbl_title"), "No slot");
        EXPECT_EQ(label(shown, "lbl_msg"), "Every factory is busy");
        EXPECT_FALSE(shown->isMove());

        step();
        testkit::tap(CommonUtil::findNodeByNameRecursive(shown, "btn_ok"));
        step();  // the button calls back a frame after the release
        EXPECT_EQ(alert(), nullptr);
        if (!c.upgradeRow) {
            // Twice the 0.5 s delay, so a popup that was merely late would be seen.
            stepSeconds(1.0);
            EXPECT_EQ(upgradePopup(), nullptr);
            EXPECT_FALSE(stage->isAllTouchLocked());
        } else {
            // Locked while the camera moves, and again from 0.3 s until the popup is up. The camera's
            // last step comes a frame before 0.3 s and lifts its own lock for that one frame.
            constexpr int kCameraEndFrame = 17;
            // A step is a sixtieth of a second, so 30 frames make 0.5 s and the camera's end at
            // frame 17 is about 0.28 s. The limit of 120 frames turns a popup that never comes
            // into a failed check instead of an endless loop.
            int frames = 0;
            while (!upgradePopup() && frames < 120) {
                if (frames != kCameraEndFrame) {
                    EXPECT_TRUE(stage->isAllTouchLocked()) << "frame " << frames;
                }
                // Frame 24 is 0.4 s in: the camera has stopped and the popup is not up yet, so
                // this tap tests the second lock.
                if (frames == 24) {
                    testkit::tapAt(kGround);
                    EXPECT_TRUE(engineLogContains("All touch is locked."));
                }
                step();
                ++frames;
            }
            ASSERT_NE(upgradePopup(), nullptr);
            EXPECT_NEAR(frames, 30, 1) << "0.5 s";
            EXPECT_EQ(upgradePopup()->getObject(), full);
            EXPECT_EQ(upgradePopup()->getLocalZOrder(), ZLayer::kPopup);
            EXPECT_TRUE(upgradePopup()->isOpen());
            EXPECT_TRUE(centred(full));
            EXPECT_FALSE(stage->isAllTouchLocked());
            upgradePopup()->close();
        }
        // Both factories go, as the next case puts new ones on the same tiles with the same ids.
        closed->removeFromParent();
        full->removeFromParent();
    }
}

// The requests are 0.2 s apart, so two independent delays would end at 0.5 s and 0.7 s. The check
// comes at 1.2 s, after both. It also covers the touch lock, which two overlapping openings must
// not leave on.
TEST_F(StageTownToysTest, TwoDelayedOpeningsWithinHalfASecondOpenOne) {
    TestFactory* full = fullFactory(902);
    stage->openToyFactoryUpgradePopup(full, true);
    stepSeconds(0.2);
    stage->openToyFactoryUpgradePopup(full, true);
    stepSeconds(1.0);
    EXPECT_EQ(upgradePopups(), 1);
    EXPECT_FALSE(stage->isAllTouchLocked());
    stage->openToyFactoryUpgradePopup(full, false);
    EXPECT_EQ(upgradePopups(), 1) << "nothing while one is open";
}

// The factory is found again by its client action id when the popup is due.
TEST_F(StageTownToysTest, AFactoryRemovedBeforeTheUpgradeOpensOpensNothing) {
    const struct {
        const char* label;
        bool throughTheAlert;
    } cases[] = {{"during the delay", false}, {"while the alert is up", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        upgradable(2);
        TestFactory* full = fullFactory(902);
        if (c.throughTheAlert) {
            EXPECT_FALSE(stage->makeToy(ball(), nullptr, true));
            ASSERT_NE(alert(), nullptr);
            full->removeFromMap();
            step();
            testkit::tap(CommonUtil::findNodeByNameRecursive(alert(), "btn_ok"));
            step();
            EXPECT_EQ(alert(), nullptr);
        } else {
            stage->openToyFactoryUpgradePopup(full, true);
            // Still inside the 0.5 s delay, so the factory disappears just before the popup is
            // due.
            stepSeconds(0.4);
            full->removeFromMap();
        }
        stepSeconds(1.0);
        EXPECT_EQ(upgradePopup(), nullptr);
        // The delay has to give back its touch lock even when it opens nothing, or the town would
        // stay unresponsive.
        EXPECT_FALSE(stage->isAllTouchLocked());
    }
}

TEST_F(StageTownToysTest, ArrowsGoOnEveryBuildingThatTakesTheToyAndTheBestIsCentred) {
    // Used as an index into `targets` further down, so both have to keep the same order.
    enum Target { kNear, kFar, kHall, kBox };
    const struct {
        const char* label;
        bool showcasesTake;
        bool hallTakes;
        Target centred;
    } cases[] = {{"two showcases: the nearer to the factory", true, true, kNear},
                 {"a town hall and a toy box: the town hall", false, true, kHall},
                 {"only a toy box", false, false, kBox}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestFactory* source = fullFactory(902);
        // Distances are measured from here. `nearer` is 2 columns and 4 rows away and `far` is 4
        // and 12, and `far` is put down first, so taking the first match would centre the wrong
        // one.
        source->setTilePos(kColumn, kRow);
        TestShowcase* far = showcase(2, 911, kColumn - 4, kRow - 12);
        TestShowcase* nearer = showcase(2, 912, kColumn + 2, kRow + 4);
        // This one and the showcase without slots stand closer to the factory than any other, so
        // picking by distance alone would choose one of them.
        TestShowcase* closed = showcase(2, 913, kColumn + 1, kRow + 2);
        closed->opened = false;
        TestShowcase* full = showcase(0, 914, kColumn, kRow + 2);
        // With no slots the hall has no room and gets no arrow. When it has room it is centred
        // ahead of the toy box, although the box is nearer: 1 column and 6 rows against 4 and 6.
        // Kind comes before distance.
        TestTownHall* hall = put(TestTownHall::make(kTownHallId, c.hallTakes ? 2 : 0, 921), kColumn - 4, kRow + 6);
        TestToyBox* box = put(TestToyBox::make(kToyBoxId, 2, 931), kColumn + 1, kRow - 6);
        for (TestShowcase* showcase : {far, nearer}) showcase->accepts = c.showcasesTake;

        stage->showGuideArrows(ToyBuildingGuideArrowData(source, 0), kToyId);
        EXPECT_TRUE(stage->isGuideArrowsShown());
        EXPECT_EQ(arrowed(far), c.showcasesTake);
        EXPECT_EQ(arrowed(nearer), c.showcasesTake);
        EXPECT_FALSE(arrowed(closed));
        EXPECT_FALSE(arrowed(full));
        EXPECT_EQ(arrowed(hall), c.hallTakes);
        EXPECT_TRUE(arrowed(box));
        // A toy still in a factory is remembered by that factory and its slot number, which the
        // arrow needs later to fetch it.
        EXPECT_EQ(box->getGuideArrowTarget().factory, source);
        EXPECT_EQ(box->getGuideArrowTarget().slot, 0);
        EXPECT_EQ(messageBox(), nullptr);
        stepSeconds(0.35);
        MapObject* targets[] = {nearer, far, hall, box};
        // Exactly one target may be centred, so the other three are checked to be off centre as
        // well.
        for (MapObject* target : targets) EXPECT_EQ(centred(target), target == targets[c.centred]);

        for (MapObject* object : std::vector<MapObject*>{source, far, nearer, closed, full, hall, box})
            object->removeFromParent();
    }
}

TEST_F(StageTownToysTest, ArrowsForAToyMovedOutLeaveItsBuildingAndANewCallTakesTheOldOnesOff) {
    TestShowcase* from = showcase(2, 911, kColumn, kRow);
    TestShowcase* to = showcase(2, 912, kColumn + 2, kRow + 4);
    // The second form of the data names the building that the toy leaves and the toy's client
    // action id, in place of a factory and a slot. That building has room and accepts the toy, but
    // must not be offered as its own target.
    stage->showGuideArrows(ToyBuildingGuideArrowData(from, 77), kToyId);
    EXPECT_FALSE(arrowed(from));
    ASSERT_TRUE(arrowed(to));
    EXPECT_EQ(to->getGuideArrowTarget().building, from);
    EXPECT_EQ(to->getGuideArrowTarget().toyClientActionId, 77);
    stepSeconds(0.35);
    EXPECT_TRUE(centred(to)) << "the nearest showcase to the building the toy leaves";

    // The same move the other way round: the arrow changes sides, and the building that had it
    // also drops the target stored with it.
    stage->showGuideArrows(ToyBuildingGuideArrowData(to, 78), kToyId);
    EXPECT_TRUE(arrowed(from));
    EXPECT_FALSE(arrowed(to));
    EXPECT_EQ(to->getGuideArrowTarget().building, nullptr) << "forgotten with its arrow";
}

TEST_F(StageTownToysTest, NoBuildingTakesTheToyShowsTheMessageAndTheFlagStaysUntilTheNextTap) {
    // Without slots this showcase has no room, and the only other building is the full factory
    // itself, so no arrow can be placed.
    TestShowcase* full = showcase(0, 914, kColumn, kRow);
    stage->showGuideArrows(ToyBuildingGuideArrowData(fullFactory(902), 0), kToyId);
    EXPECT_FALSE(arrowed(full));
    MsgBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMessage(), "Nowhere to put it");
    EXPECT_EQ(box->getTitle(), "");
    EXPECT_EQ(box->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_TRUE(box->isOpen());
    // The flag goes up even though no arrow was placed. It comes down with the next tap, as it
    // does when arrows are shown.
    EXPECT_TRUE(stage->isGuideArrowsShown());
    // The message closes first, so the tap reaches the town and not the box.
    box->close();
    step();
    testkit::tapAt(kGround);
    EXPECT_FALSE(stage->isGuideArrowsShown());
}

TEST_F(StageTownToysTest, OneArrowRunsItsActionOnATapAndCentresTheMap) {
    TestShowcase* first = showcase(2, 911, kColumn, kRow);
    stage->showGuideArrows(ToyBuildingGuideArrowData(fullFactory(902), 0), kToyId);
    ASSERT_TRUE(arrowed(first));
    TestTownHall* hall = put(TestTownHall::make(kTownHallId, 2, 921), kColumn - 4, kRow + 6);
    int runs = 0;
    // The action is held by the arrow and counts into a local variable, so it may only run while
    // this test does.
    stage->showGuideArrow(hall, engine::CallFunc::create([&runs] { ++runs; }));
    EXPECT_FALSE(arrowed(first)) << "the earlier arrows go";
    auto* arrow = dynamic_cast<GuideArrow*>(hall->getChildByTag(StageTown::kGuideArrowTag));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getLocalZOrder(), 0);
    EXPECT_TRUE(arrow->isVisible());
    stepSeconds(0.35);
    EXPECT_TRUE(centred(hall));
    // The click is called directly, so the test does not depend on where the arrow is drawn.
    arrow->onClick();
    EXPECT_EQ(runs, 1);

    // Without an object the call still takes the earlier arrow off and leaves the flag set.
    stage->showGuideArrow(nullptr, nullptr);
    EXPECT_TRUE(stage->isGuideArrowsShown());
    // a toy building keeps its arrow for the next time, hidden and without an action
    EXPECT_FALSE(arrowed(hall));
    EXPECT_EQ(arrow->getSelector(), nullptr);

    // Pointed at again, the building shows the arrow it kept, with the new action.
    stage->showGuideArrows(ToyBuildingGuideArrowData(fullFactory(903), 0), kToyId);
    // The call before this one gave the hall's arrow an action for the toy, and this one has to
    // replace it. The new action adds 10 where the first added 1, so 1 + 10 = 11 shows that only
    // the new one ran.
    stage->showGuideArrow(hall, engine::CallFunc::create([&runs] { runs += 10; }));
    // One child under the tag means that the kept arrow was used again and no second one was added
    // beside it.
    int arrows = 0;
    for (engine::Node* child : hall->getChildren()) arrows += child->getTag() == StageTown::kGuideArrowTag;
    EXPECT_EQ(arrows, 1);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_TRUE(arrow->isEnabledClick());
    arrow->onClick();
    EXPECT_EQ(runs, 11);
}

TEST_F(StageTownToysTest, MovesAndPlacementsGoToTheBuildingsAndTheServer) {
    TestShowcase* from = showcase(2, 911, kColumn, kRow);
    // A single slot, so the first move that succeeds also fills it for the refusal further down.
    TestShowcase* to = showcase(1, 912, kColumn + 2, kRow + 4);
    Toy* toy = toyIn(from, 5001);

    // Neither of these calls may queue a request: the first has no building to take from, and
    // `from` holds no toy with id 5999.
    stage->moveToy(nullptr, to, 5001);
    stage->moveToy(from, to, 5999);
    EXPECT_TRUE(queued("tb_toy_map_object_move").empty()) << "no building, or a toy it does not hold";
    stage->moveToy(from, to, 5001);
    // The toy's own link and the old building's list both have to change, or the toy would count
    // in two places.
    EXPECT_EQ(toy->getBuilding(), to);
    EXPECT_TRUE(from->getToys().empty());
    const std::vector<Json::Value> moved = queued("tb_toy_map_object_move");
    ASSERT_EQ(moved.size(), 1u);
    const Json::Value& move = moved[0]["data"]["map_object_toy_list"][0];
    EXPECT_EQ(SafeJson::getInt64(move, "toy_client_action_id"), 5001);
    EXPECT_EQ(SafeJson::getInt64(move, "from_map_object_client_action_id"), 911);
    EXPECT_EQ(SafeJson::getInt64(move, "to_map_object_client_action_id"), 912);

    // The target is full now: the message, and the toy stays.
    toyIn(from, 5002);
    // The single slot went to toy 5001, so this move is refused with a message and 5002 stays
    // where it is.
    stage->moveToy(from, to, 5002);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getMessage(), "That building is full");
    EXPECT_EQ(from->getToys().size(), 1u);
    // Closed so that the next message found is a new one and not this one.
    messageBox()->close();

    TestFactory* maker = factory(2, 903, kColumn - 4, kRow);
    // The toy lands in slot 0, the slot that the gather calls below name.
    ASSERT_TRUE(maker->makeToy(ball(), true));
    // Without a factory or without a target nothing is gathered: the queue stays empty and the toy
    // stays in its slot for the valid call below.
    stage->gatherToy(nullptr, 0, from);
    stage->gatherToy(maker, 0, nullptr);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getMessage(), "That building is full");
    EXPECT_TRUE(queued("tb_map_toy_gather").empty());
    stage->gatherToy(maker, 0, from);
    // Toy 5002 is still here, so the gathered one takes the second of the two slots.
    EXPECT_EQ(from->getToys().size(), 2u);
    // getEmptySlot gives the first free slot, so 0 means that the gathered toy has left the
    // factory.
    EXPECT_EQ(maker->getEmptySlot(), 0) << "the slot is free again";
    const std::vector<Json::Value> gathered = queued("tb_map_toy_gather");
    ASSERT_EQ(gathered.size(), 1u);
    const Json::Value& gather = gathered[0]["data"]["map_toy_list"][0];
    EXPECT_EQ(SafeJson::getInt64(gather, "from_map_object_client_action_id"), 903);
    EXPECT_EQ(SafeJson::getInt64(gather, "to_map_object_client_action_id"), 911);
}

}  // namespace
