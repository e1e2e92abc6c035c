// The town's vehicles on the content map: the stage's moving objects, the train's cycle and depth, the
// car's roads, a drag that starts on the train, and where the map's named route points lie.
#include "TownObject/Train.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "TownObject/Car.h"
#include "Toy/Toy.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Town/StageFixture.h"
#include "tests/Town/Vec2Printer.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

using engine::Vec2;

namespace {

constexpr const char* kTrainLayout = "map_bg_railroad_train.ccbi";
constexpr const char* kCarLayout = "map_bg_car_01.ccbi";

// The tests add vehicles through the stage and read them back from the children of the map node,
// so they check what the stage really put on the map.
class TrainTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = townStage(false);
        map = stage->getTownMapLayer();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the map
        // without a null check.
        ASSERT_NE(map, nullptr);
    }

    template <class T>
    std::vector<T*> onMap() const { return testkit::childrenOf<T>(map->getMapNode()); }

    // Adds through the stage, then returns the last child of type T, or null when there is none.
    // Null tells of a failed add only if no T stood on the map before the call.
    template <class T>
    T* added(const char* kind, const char* file, const char* loader, const char* direction) {
        stage->addMoveObject(kind, file, loader, direction);
        const std::vector<T*> all = onMap<T>();
        return all.empty() ? nullptr : all.back();
    }

    // Works out a tile's centre without the named points: positionAt plus half a tile, with the
    // tile size divided by the content scale factor. A tile 64 wide at a factor of 2 would add 16
    // to x.
    Vec2 centre(int column, int row) const {
        const engine::Size tile = map->aTileSize();
        const float scale = engine::Director::getInstance()->getContentScaleFactor();
        return map->positionAt(static_cast<float>(column), static_cast<float>(row)) +
               Vec2(tile.width / 2.f / scale, tile.height / 2.f / scale);
    }

    // The vehicle tests take their expected places from this lookup, and the first test checks the
    // lookup itself against centre().
    Vec2 point(const char* name) const { return map->getMoveBuiltinObjectPos(name); }

    StageTown* stage = nullptr;
    TownMapLayer* map = nullptr;
};

TEST_F(TrainTest, TheMapsRoutePointsLandOnTheirTilesInsideTheMap) {
    const struct {
        const char* name;
        int column;
        int row;
    } points[] = {{"train_start", 1, 20},           {"train_pause", 15, 20},         {"train_end", 30, 20},
                  {"car_start_bottom_right", 29, 92}, {"car_end_bottom_right", 16, 60}, {"car_start_bottom_left", 2, 92},
                  {"car_end_bottom_left", 15, 60},  {"car_start_top_right", 29, 3},   {"car_end_top_right", 16, 40},
                  {"car_start_top_left", 2, 3},     {"car_end_top_left", 15, 40}};
    // The bounds are checked along with the position because centre() would also give a point for
    // a tile beyond the map. Tile (30, 20) needs at least 31 columns, and row 92 at least 93 rows.
    for (const auto& p : points) {
        SCOPED_TRACE(p.name);
        EXPECT_LT(p.column, static_cast<int>(map->getMapColumns()));
        EXPECT_LT(p.row, static_cast<int>(map->getMapRows()));
        EXPECT_EQ(point(p.name), centre(p.column, p.row));
    }
    // This check must come before the unknown name is asked for. It shows that the eleven lookups
    // above logged nothing, so the message found afterwards comes from the unknown name.
    EXPECT_FALSE(engineLogContains("Not Found Tiled Object Layer 1 Object."));
    point("no_such_point");
    EXPECT_TRUE(engineLogContains("Not Found Tiled Object Layer 1 Object."));
}

TEST_F(TrainTest, TheStageAddsAVehicleOfAKnownKindAndStartsACarOnlyOnAnExactDirection) {
    // The direction is matched by its exact spelling, "BottonRight" included: in lower case the
    // car is still added but stays where it was made. An unknown kind, a missing layout, or a
    // train asked for with the car's layout adds no vehicle.
    const struct {
        const char* kind;
        const char* file;
        const char* loader;
        const char* direction;
        int trains;
        int cars;
        const char* startedAt;  // null: stands where it was made
    } cases[] = {
        {"train", kTrainLayout, "Train", "", 1, 0, "train_start"},
        {"car", kCarLayout, "Car", "BottonRight", 0, 1, "car_start_bottom_right"},
        {"car", kCarLayout, "Car", "BottonLeft", 0, 1, "car_start_bottom_left"},
        {"car", kCarLayout, "Car", "TopLeft", 0, 1, "car_start_top_left"},
        {"car", kCarLayout, "Car", "TopRight", 0, 1, "car_start_top_right"},
        {"car", kCarLayout, "Car", "", 0, 1, nullptr},
        {"car", kCarLayout, "Car", "bottonright", 0, 1, nullptr},
        {"bus", kCarLayout, "Car", "TopRight", 0, 0, nullptr},
        {"car", "missing_car.ccbi", "Car", "TopRight", 0, 0, nullptr},
        {"train", kCarLayout, "Train", "", 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.file + " '" + c.direction + "'");
        stage->addMoveObject(c.kind, c.file, c.loader, c.direction);
        const std::vector<Train*> trains = onMap<Train>();
        const std::vector<Car*> cars = onMap<Car>();
        ASSERT_EQ(static_cast<int>(trains.size()), c.trains);
        ASSERT_EQ(static_cast<int>(cars.size()), c.cars);
        // The cast gives both arms of the conditional the common type Actor*. With no train the
        // first car is taken, and with no car either the result is null and the movement checks
        // are skipped.
        Actor* vehicle = trains.empty() ? static_cast<Actor*>(cars.empty() ? nullptr : cars[0]) : trains[0];
        if (vehicle) {
            // A copy, so the place before the half second can be compared with the place after it.
            const Vec2 at = vehicle->getPosition();
            if (c.startedAt) {
                EXPECT_EQ(at, point(c.startedAt));
            }
            stepSeconds(0.5);
            // One comparison covers both outcomes: a vehicle with a start point must have moved,
            // and one without must not have.
            EXPECT_EQ(vehicle->getPosition() != at, c.startedAt != nullptr) << "moving";
            // The cases share one map and count its vehicles, so a vehicle left here would make
            // the next case's counts wrong.
            map->removeObject(vehicle);
        }
    }
}

TEST_F(TrainTest, TheTrainPausesLeavesFiveSecondsLaterAndStartsAgainFiveSecondsAfterTheEnd) {
    Train* train = added<Train>("train", kTrainLayout, "Train", "");
    ASSERT_NE(train, nullptr);
    const Vec2 start = point("train_start");
    const Vec2 pause = point("train_pause");
    const Vec2 end = point("train_end");
    ASSERT_EQ(train->getPosition(), start);
    // Travel times come from the distance and the speed, so the test follows a change of either. A
    // stretch of 700 units at a speed of 100 would take 7 seconds.
    const double toPause = start.distance(pause) / Train::kSpeed;
    const double toEnd = pause.distance(end) / Train::kSpeed;

    stepSeconds(toPause - 0.2);
    EXPECT_GT(train->getPositionX(), start.x);
    EXPECT_LT(train->getPositionX(), pause.x);
    EXPECT_STREQ(train->getAnimationManager()->getRunningSequenceName(), "idle");
    // The steps add up to 0.1 s after the arrival at the pause point. The next two reach 4.7 s and
    // 5.3 s, on either side of the five second wait.
    stepSeconds(0.3);
    EXPECT_EQ(train->getPosition(), pause);
    stepSeconds(4.6);
    EXPECT_EQ(train->getPosition(), pause) << "still waiting";
    stepSeconds(0.6);
    EXPECT_GT(train->getPositionX(), pause.x) << "left after 5 s";

    // The train left about 0.3 s ago, so this step ends about 0.3 s after it reaches the end. The
    // following steps make that 4.9 s and then 5.5 s.
    stepSeconds(toEnd);
    EXPECT_EQ(train->getPosition(), end);
    stepSeconds(4.6);
    EXPECT_EQ(train->getPosition(), end) << "still waiting at the end";
    stepSeconds(0.6);
    EXPECT_GE(train->getPositionX(), start.x);
    // About half a second of the new run has passed by now, and the bound of 0.6 s leaves some
    // room for the length of a frame.
    EXPECT_LT(train->getPositionX(), start.x + 0.6f * Train::kSpeed) << "back at the start and rolling";
    stepSeconds(toPause);
    EXPECT_EQ(train->getPosition(), pause) << "the next cycle";
}

TEST_F(TrainTest, TheTrainIsDrawnJustBehindTheDepthObjectWhereverItIsElseByItsRow) {
    Train* free = added<Train>("train", kTrainLayout, "Train", "");
    ASSERT_NE(free, nullptr);
    step();
    Toy* beside = Actor::loadSpine<Toy>("bear.json", "bear.atlas");
    map->addObject(beside);
    // The toy is put on the train's spot after the frame, and no frame follows before the
    // comparison, so both depths belong to the same place.
    beside->setPosition(free->getPosition());
    EXPECT_EQ(free->getLocalZOrder(), beside->calcZOrder() + Train::kDepthAbove);
    map->removeObject(free);

    Json::Value records;
    SafeJson::parse(R"([{"object_id": 9001, "object_type": "DECORATION", "object_resource_code": "test_station"}])",
                    records);
    // The record and the layout have to be in place before addMapObject, which is given the record
    // looked up by id 9001.
    DataMgr::instance()->setTbObject(records);
    testkit::addMapObjectLayout("test_station", "map_deco", 2, 2);
    MapObject* station = map->addMapObject(DataMgr::instance()->getTbObject(9001), 0);
    ASSERT_NE(station, nullptr);
    // This id makes the station the depth object. From here on the expected order is the station's
    // less one, not one taken from the train's row.
    station->setClientActionId(Train::kDepthObjectId);
    station->setTilePos(20, 50);

    Train* behind = added<Train>("train", kTrainLayout, "Train", "");
    ASSERT_NE(behind, nullptr);
    // The steps add up, so the depth is read 0.1, 2.1 and 6.1 seconds after the train was added.
    for (double seconds : {0.1, 2.0, 4.0}) {
        SCOPED_TRACE(seconds);
        stepSeconds(seconds);
        EXPECT_EQ(behind->getLocalZOrder(), station->calcZOrder() - 1);
    }
}

TEST_F(TrainTest, ACarDrivesItsRoadWaitsASecondAndRestartsAndASecondStartTakesTheNewRoad) {
    Car* car = added<Car>("car", kCarLayout, "Car", "TopRight");
    ASSERT_NE(car, nullptr);
    const Vec2 start = point("car_start_top_right");
    const Vec2 end = point("car_end_top_right");
    const double drive = start.distance(end) / Car::kSpeed;
    step(2);
    EXPECT_STREQ(car->getAnimationManager()->getRunningSequenceName(), "idle_02");

    // Leaves the car about 0.2 s into its wait. The next steps bring it to 0.8 s, still waiting,
    // and to 1.1 s, about 0.1 s into the new drive.
    stepSeconds(drive + 0.2);
    EXPECT_EQ(car->getPosition(), end);
    stepSeconds(0.6);
    EXPECT_EQ(car->getPosition(), end) << "waiting";
    stepSeconds(0.3);
    EXPECT_LT(car->getPosition().distance(start), 0.3f * Car::kSpeed) << "back at the start and driving";

    Toy* beside = Actor::loadSpine<Toy>("bear.json", "bear.atlas");
    map->addObject(beside);
    beside->setPosition(car->getPosition());
    EXPECT_EQ(car->calcZOrder(), beside->calcZOrder() + Car::kDepthAbove);
    step();
    // The car has moved on during the frame, so the toy is placed again before the order set on
    // the car is compared.
    beside->setPosition(car->getPosition());
    EXPECT_EQ(car->getLocalZOrder(), beside->calcZOrder() + Car::kDepthAbove);

    // The second start comes in the middle of a drive and places the car at once, before a frame
    // passes. If the first road were still running, the car would be drawn away from the new start
    // in the frames below.
    car->bottom_left();
    EXPECT_EQ(car->getPosition(), point("car_start_bottom_left"));
    step(2);
    EXPECT_STREQ(car->getAnimationManager()->getRunningSequenceName(), "idle_back");
    EXPECT_LT(car->getPosition().distance(point("car_start_bottom_left")), 20.f) << "the first road is left";
}

TEST_F(TrainTest, ADragThatStartsOnTheTrainStillScrollsTheMap) {
    Train* train = added<Train>("train", kTrainLayout, "Train", "");
    ASSERT_NE(train, nullptr);
    step();
    engine::Node* bound = train->getBoundNode();
    ASSERT_NE(bound, nullptr);
    const Vec2 screenCentre(284.f, 160.f);
    const Vec2 boundCentre(bound->getContentSize().width / 2.f, bound->getContentSize().height / 2.f);
    // Shifts the map by the gap between the train and the screen centre, half of 568 by 320, to
    // bring the train under the finger.
    map->setMapPosition(map->getMapPosition() + (screenCentre - bound->convertToWorldSpace(boundCentre)));
    train->removeAllPath();  // holds still under the finger
    // Computed again because the shift moved the train on the screen. The check below stops the
    // test if the train is still outside the screen.
    const Vec2 onTrain = bound->convertToWorldSpace(boundCentre);
    ASSERT_TRUE(engine::Rect(0.f, 0.f, 568.f, 320.f).containsPoint(onTrain)) << testing::PrintToString(onTrain);
    ASSERT_TRUE(train->isSelected(onTrain));
    EXPECT_FALSE(train->isSelected(onTrain + Vec2(0.f, 200.f)));

    const Vec2 before = map->getMapPosition();
    testkit::drag(onTrain, onTrain + Vec2(-120.f, -60.f), 6);
    const Vec2 moved = map->getMapPosition() - before;
    // The finger travels 120 to the left, and half of that is enough here. For the 60 downwards
    // just the direction is checked.
    EXPECT_LT(moved.x, -60.f) << testing::PrintToString(moved);
    EXPECT_LT(moved.y, 0.f) << testing::PrintToString(moved);
}

}  // namespace
