/*
 * Puts map objects on a town map and checks what touches, move mode, records, purchases, requests
 * and the glow do to them. An object from make() has no id yet and counts as not registered, while
 * placed() feeds it a server record and so gives it an id and a tile. Most paths then go through
 * setMovable(), a change of tile or flip, and a confirm, a revert or a lost touch. The outcome is
 * read from the object, the map, the currencies and the names in the request queue. The managers
 * are shared singletons, so the fixtures load their tables before an object is made.
 */
#include "Town/MapObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/MsgBox.h"
#include "devserver/Fault.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "tests/support/CommFixture.h"
#include "tests/Town/MapObjectFixtures.h"
#include "tests/Util/NodeUtilFixtures.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"

namespace comm_test {
namespace {

using engine::Vec2;

// These ids have to match the object_id values loaded in SetUp(), because the record found there
// sets the type and with it the family of request. kPriced is a plain decoration until the
// purchase fixture adds prices to its record.
constexpr int kDecoration = 10;
constexpr int kShowcase = 11;
constexpr int kToyBox = 12;
constexpr int kTownHall = 13;
constexpr int kToyLab = 14;
constexpr int kRoad = 15;
constexpr int kPriced = 16;

using mapobject_test::TestObject;

// Starts a touch with its finger at the given point; later setTouchInfo() calls on the same touch
// move the finger. The caller keeps the RefPtr for as long as it hands out get().
engine::RefPtr<engine::Touch> touchAt(const Vec2& at) {
    engine::RefPtr<engine::Touch> touch(engine::Touch::create());
    touch->setTouchInfo(0, at, at);
    return touch;
}

// Fixture with a logged-in user, a small object table and a stage with its map. Tests get raw
// pointers to objects that hang on the map, so a test that reads an object after its removal must
// hold it in a RefPtr.
class MapObjectThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        // Queued actions stay in the queue while they are read.
        server.injectFault("/api/version", devserver::Fault::delayed(std::chrono::milliseconds(5000)));
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        // The user id comes back as user_id in a serialized record, where the record test expects
        // 77.
        EnvMgr::instance()->setLoginId(77);
        EnvMgr::instance()->setUserId(77);
        // One record for each type the tests tell apart. The table must be in place before make()
        // or placed() looks up an id in it.
        DataMgr::instance()->setTbObject(json(R"([
            {"object_id": 10, "object_type": "DECORATION", "object_resource_code": "deco_bench"},
            {"object_id": 11, "object_type": "SHOWCASE", "object_resource_code": "showcase_a"},
            {"object_id": 12, "object_type": "TOY_BOX", "object_resource_code": "toy_box"},
            {"object_id": 13, "object_type": "TOWN_HALL", "object_resource_code": "town_hall"},
            {"object_id": 14, "object_type": "TOY_LABORATORY", "object_resource_code": "toy_lab"},
            {"object_id": 15, "object_type": "DECORATION_LINK", "object_resource_code": "deco_road_a"},
            {"object_id": 16, "object_type": "DECORATION", "object_resource_code": "deco_fountain"}])"));
        _stage = makeStage();
        _map = _stage->getTownMapLayer();
        // A fatal failure in SetUp() makes googletest skip the test body, so the tests use _map
        // without checking it again.
        ASSERT_NE(_map, nullptr);
    }

    // A new object of the record with a 40 x 40 opaque sprite under its top node, on the map.
    TestObject* make(int objectId, int width = 1, int height = 1) {
        // The footprint is passed in by the test and does not come from the record, which holds no
        // size.
        TestObject* object = TestObject::withTopNode(objectId, width, height);
        testkit::putOnMap(_map, object);
        return object;
    }

    // An object the server knows, standing at the tile.
    TestObject* placed(int objectId, int column, int row, int width = 1, int height = 1, int64_t id = 500) {
        // Starts as an unregistered object and becomes a registered one through deserialize(), the
        // same way a server record is read. The default id is 500; a test that needs a second
        // object beside the first passes 501.
        TestObject* object = make(objectId, width, height);
        Json::Value record(Json::objectValue);
        record["client_action_id"] = static_cast<Json::Int64>(id);
        record["reg_time"] = 1000;
        record["pos_x"] = column;
        record["pos_y"] = row;
        // EXPECT and not ASSERT: googletest's fatal assertions return without a value, which does
        // not compile in a function that returns a pointer.
        EXPECT_TRUE(object->deserialize(record));
        return object;
    }

    // Where the node of an object on the tile is, on the screen.
    Vec2 screenOf(MapObject* object) const { return _map->getObjectPosOnLayer(object); }

    // Names in queue order, the newest last. The delayed version answer set up in SetUp() keeps
    // the entries waiting, so a test can compare the whole list.
    std::vector<std::string> queuedNames() const {
        std::vector<std::string> names;
        for (const _INPUT_DATA& entry : Comm::viewQueues().requests) names.push_back(entry.action["name"].asString());
        return names;
    }

    // Both are set by SetUp(); the map is taken from the stage and is not made separately.
    StageTown* _stage = nullptr;
    TownMapLayer* _map = nullptr;
};

// --- touches and move mode -----------------------------------------------------------------------------

TEST_F(MapObjectThread, DragMovesOnlyPastThreePointsAndSnapsToTheTileUnderTheFinger) {
    TestObject* object = placed(kDecoration, 10, 10);
    // The probe spares the test any projection arithmetic: its screen position is the point that
    // belongs to tile (12, 14).
    TestObject* probe = placed(kDecoration, 12, 14, 1, 1, 501);  // where the finger goes
    const Vec2 target = screenOf(probe);
    object->setMovable();
    const Vec2 start = screenOf(object);
    engine::RefPtr<engine::Touch> touch = touchAt(start);
    ASSERT_TRUE(object->quonTouchBegan(touch.get()));

    // Exactly 3 points is still inside the limit. The move is consumed, yet the object is not
    // dragged and stays on tile (10, 10).
    touch->setTouchInfo(0, start + Vec2(3.f, 0.f), start + Vec2(3.f, 0.f));
    EXPECT_TRUE(object->quonTouchMoved(touch.get()));
    EXPECT_FALSE(object->isMoving());
    EXPECT_EQ(object->getTilePos(), Vec2(10.f, 10.f));

    touch->setTouchInfo(0, target, target);
    EXPECT_TRUE(object->quonTouchMoved(touch.get()));
    EXPECT_TRUE(object->isMoving());
    EXPECT_EQ(object->getTilePos(), Vec2(12.f, 14.f));
    // Equal positions show that the object snapped to its tile and did not stop at a raw finger
    // position. Both footprints are 1 x 1, so the same tile means the same point.
    EXPECT_EQ(object->getPosition(), probe->getPosition());

    // In move mode the end of a touch is no tap, hence false. It ends the drag but not the move
    // mode, which waits for a confirm or a revert.
    EXPECT_FALSE(object->quonTouchEnded(touch.get()));
    EXPECT_FALSE(object->isMoving());
    EXPECT_TRUE(object->inMovable());
}

TEST_F(MapObjectThread, TouchOutsideMoveModeIsATapOnlyWithinTheTapLimit) {
    // The kit's view has 160 points to the inch: the limit of 0.04375 inch is 7 points.
    const struct {
        const char* label;
        float drift;
        int taps;
    } cases[] = {{"still", 0.f, 1}, {"six points", 6.f, 1}, {"eight points", 8.f, 0}};
    // With the limit at 7 points, a drift of 6 still counts as a tap and 8 does not. At 8 the move
    // already returns false, and the end of the touch then leaves the tap counter at 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestObject* object = placed(kDecoration, 10, 10);
        const Vec2 start = screenOf(object);
        engine::RefPtr<engine::Touch> touch = touchAt(start);
        ASSERT_TRUE(object->quonTouchBegan(touch.get()));
        touch->setTouchInfo(0, start + Vec2(0.f, c.drift), start + Vec2(0.f, c.drift));
        EXPECT_EQ(object->quonTouchMoved(touch.get()), c.taps == 1);
        EXPECT_EQ(object->quonTouchEnded(touch.get()), c.taps == 1);
        EXPECT_EQ(object->touched, c.taps);
        EXPECT_EQ(object->getTilePos(), Vec2(10.f, 10.f));
        // Frees tile (10, 10) and id 500, which the next case uses again.
        object->removeFromMap();
    }
}

TEST_F(MapObjectThread, ConfirmSendsAMoveOnlyWhenTileOrFlipChanged) {
    const struct {
        const char* label;
        Vec2 to;
        bool flip;
        std::vector<std::string> sent;
    } cases[] = {
        {"unchanged", Vec2(10.f, 10.f), false, {}},
        {"moved", Vec2(11.f, 12.f), false, {"tb_deco_object_move"}},
        {"flipped", Vec2(10.f, 10.f), true, {"tb_deco_object_move"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The queue is not emptied between cases, so each one counts from its own start: the
        // flipped case begins with the move of the case before it already queued.
        const std::size_t before = Comm::viewQueues().requests.size();
        TestObject* object = placed(kDecoration, 10, 10);
        object->setMovable();
        // The change comes after setMovable(), because the confirmation compares with the tile and
        // flip the object had before the move.
        object->setTilePos(static_cast<int>(c.to.x), static_cast<int>(c.to.y));
        object->setFlip(c.flip);
        EXPECT_TRUE(object->confirmMovable());
        EXPECT_FALSE(object->inMovable());
        std::vector<std::string> names = queuedNames();
        names.erase(names.begin(), names.begin() + static_cast<long>(before));
        EXPECT_EQ(names, c.sent);
        // Confirmed: the same confirmation again sends nothing more.
        object->setMovable();
        // A confirmation makes the current tile and flip the new base for the comparison. Without
        // that, the moved case would send a second move from tile (11, 12).
        EXPECT_TRUE(object->confirmMovable());
        EXPECT_EQ(queuedNames().size(), before + c.sent.size());
        object->removeFromMap();
    }
}

TEST_F(MapObjectThread, CancelReturnsAPlacedObjectAndRemovesANewOneWithoutARequest) {
    TestObject* existing = placed(kDecoration, 10, 10);
    existing->setMovable();
    existing->setTilePos(14, 16);
    existing->setFlip(true);
    // Both changes are undone together: the tile goes from (14, 16) back to (10, 10) and the flip
    // from true back to false.
    existing->revertMovable();
    EXPECT_FALSE(existing->inMovable());
    EXPECT_EQ(existing->getTilePos(), Vec2(10.f, 10.f));
    EXPECT_FALSE(existing->isFlipped());

    // The revert takes this object off the map, so the RefPtr keeps it alive for the getParent()
    // check. It came from make() and has no registered place to return to, which is why it is
    // removed and not moved back.
    engine::RefPtr<TestObject> bought(make(kDecoration));
    bool ran = false;
    bought->setActionAfterMove(engine::CallFunc::create([&ran]() { ran = true; }));
    bought->setTilePos(12, 12);
    bought->setMovable();
    bought->revertMovable();
    EXPECT_EQ(bought->getParent(), nullptr);
    // The one object left on the map is the existing one. The action meant for a finished
    // placement does not run on a cancel.
    EXPECT_EQ(_map->getMapObjects().size(), 1u);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(queuedNames().empty());
}

TEST_F(MapObjectThread, NewObjectPlacedWithoutBuyOrStorageGetsItsIdsAndRunsItsActionButSendsNothing) {
    // The counter holds the next id to hand out: set to 40, it gives 40 to the object confirmed
    // below.
    EnvMgr::instance()->setClientActionId(40);
    TestObject* object = make(kDecoration);
    int ran = 0;
    object->setActionAfterMove(engine::CallFunc::create([&ran]() { ++ran; }));
    object->setTilePos(0, 0);
    object->setMovable();
    EXPECT_FALSE(object->confirmMovable());  // tile (0, 0) is no place
    // A refused confirmation leaves the object in move mode, so it can be put on another tile and
    // confirmed again without a new setMovable().
    EXPECT_TRUE(object->inMovable());
    object->setTilePos(8, 9);
    EXPECT_TRUE(object->confirmMovable());
    EXPECT_EQ(object->getClientActionId(), 40);
    EXPECT_FALSE(object->isBeforeReg());
    // The action has run by the time confirmMovable() returns, as no step lies between. It ran
    // once, so the refused attempt did not start it.
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(queuedNames().empty());
}

TEST_F(MapObjectThread, MoveModeRaisesTheDepthAndKeepsItRaisedWhileDragged) {
    // In these numbers one column adds 1 to the depth and one row adds 1000: column 3 to 4 gives
    // 10999 to 11000, and row 10 to 12 below adds 2000.
    const struct {
        int column;
        int depth;
    } cases[] = {{3, 10999}, {4, 11000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        TestObject* object = placed(kDecoration, c.column, 10, 2, 2);
        EXPECT_EQ(object->calcZOrder(), c.depth);
        EXPECT_EQ(object->getLocalZOrder(), c.depth);
        object->setMovable();
        // The raise is added to the tile's own depth and does not replace it, so an object in move
        // mode keeps following its row while it is dragged. The revert takes off both the raise
        // and the 2000 of the two rows.
        EXPECT_EQ(object->getLocalZOrder(), c.depth + MapObject::kMoveModeDepth);
        object->setTilePos(c.column, 12);
        EXPECT_EQ(object->getLocalZOrder(), c.depth + 2000 + MapObject::kMoveModeDepth);
        object->revertMovable();
        EXPECT_EQ(object->getLocalZOrder(), c.depth);
        object->removeFromMap();
    }
}

TEST_F(MapObjectThread, FlipSwapsTheFootprintAndMirrorsTheAnchorsOnce) {
    TestObject* object = make(kDecoration, 2, 3);
    engine::Node* output = engine::Node::create();
    engine::Node* ui = engine::Node::create();
    engine::Node* effect = engine::Node::create();
    // Hands the three anchor nodes over by member name. All start at x = 10, so a mirrored one is
    // told by x = -10.
    for (auto member : {std::make_pair("output_pos", output), std::make_pair("ui_pos", ui), std::make_pair("effect_pos", effect)}) {
        member.second->setPosition(10.f, 5.f);
        object->addChild(member.second);
        object->onAssignCCBMemberVariable(object, member.first, member.second);
    }
    object->setFlip(true);
    EXPECT_EQ(object->getTileSize(), Vec2(3.f, 2.f));
    EXPECT_EQ(object->getTopNode()->getScaleX(), -1.f);
    EXPECT_EQ(output->getPosition(), Vec2(-10.f, 5.f));
    EXPECT_EQ(ui->getPosition(), Vec2(-10.f, 5.f));
    // The effect anchor keeps its x, unlike the output and ui anchors.
    EXPECT_EQ(effect->getPosition(), Vec2(10.f, 5.f));

    object->setFlip(true);  // the same state: only the scale is set again
    // Swapping and mirroring depend on a change of state. If they ran on every call, this second
    // one would turn the footprint back to 2 x 3 and the anchor back to x = 10.
    EXPECT_EQ(object->getTileSize(), Vec2(3.f, 2.f));
    EXPECT_EQ(output->getPosition(), Vec2(-10.f, 5.f));

    object->setFlip(false);
    EXPECT_EQ(object->getTileSize(), Vec2(2.f, 3.f));
    EXPECT_EQ(output->getPosition(), Vec2(10.f, 5.f));
    EXPECT_EQ(object->getTopNode()->getScaleX(), 1.f);
}

TEST_F(MapObjectThread, HitTestNeedsTheTopNodeThePixelAndATouchedTileNearby) {
    TestObject* home = placed(kDecoration, 10, 10);
    TestObject* far = placed(kDecoration, 16, 10, 1, 1, 501);
    // isSelected() also looks at the tile the stage last recorded as touched, so that tile has to
    // be set before the hit tests.
    _stage->refreshTouchedTilePos(screenOf(home));
    ASSERT_EQ(_stage->getTouchedTilePos(), Vec2(10.f, 10.f));
    EXPECT_TRUE(home->isSelected(screenOf(home)));
    // The touched tile is still the object's own here, so the pixel decides: 60 points aside is
    // far beyond the 20 points from the middle of the 40-point sprite to its edge.
    EXPECT_FALSE(home->isSelected(screenOf(home) + Vec2(60.f, 0.f)));  // beside its sprite
    // The reverse case: the point lies on the sprite, but the object's tile (16, 10) is too far
    // from the touched tile (10, 10).
    EXPECT_FALSE(far->isSelected(screenOf(far)));                       // six tiles from the touch
    home->setVisible(false);
    EXPECT_FALSE(home->isSelected(screenOf(home)));

    // Made without withTopNode(), so there is no node whose pixels could be hit.
    TestObject* bare = testkit::makeKind<TestObject>(DataMgr::instance()->getTbObject(kDecoration));
    testkit::putOnMap(_map, bare);
    EXPECT_FALSE(bare->isSelected(screenOf(bare)));
}

// --- records ---------------------------------------------------------------------------------------------

TEST_F(MapObjectThread, RecordReadsBackAndARecordWithoutAnIdIsRefused) {
    // The footprint is 2 x 3 before the flip, so the copy below can show that reading is_flip
    // swaps the sides as well.
    TestObject* object = placed(kDecoration, 12, 7, 2, 3);
    object->setFlip(true);
    object->setLevel(3);
    Json::Value record(Json::objectValue);
    object->serialize(record);
    EXPECT_EQ(record["pos_x"].asInt(), 12);
    EXPECT_EQ(record["pos_y"].asInt(), 7);
    EXPECT_TRUE(record["is_flip"].asBool());
    EXPECT_EQ(record["user_id"].asInt64(), 77);
    EXPECT_EQ(record["object_id"].asInt(), kDecoration);
    Json::Value change(Json::objectValue);
    // The change record carries the passed id under its own key and leaves out user_id, unlike the
    // full record from serialize().
    object->changeSerialize(change, 812);
    EXPECT_EQ(change["keep_client_action_id"].asInt64(), 812);
    EXPECT_EQ(change["pos_x"].asInt(), 12);
    EXPECT_FALSE(change.isMember("user_id"));

    TestObject* copy = make(kDecoration, 2, 3);
    ASSERT_TRUE(copy->deserialize(record));
    EXPECT_EQ(copy->getClientActionId(), 500);
    EXPECT_EQ(copy->getTilePos(), Vec2(12.f, 7.f));
    EXPECT_TRUE(copy->isFlipped());
    // The copy was made as 2 x 3; the flip in the record turns it into 3 x 2.
    EXPECT_EQ(copy->getTileSize(), Vec2(3.f, 2.f));
    EXPECT_EQ(copy->getLevel(), 3);
    EXPECT_FALSE(copy->isBeforeReg());

    Json::Value refused = record;
    // An id of 0 is refused before anything is taken over: tile, id and registration stay as they
    // were, and the refusal is logged.
    refused["client_action_id"] = 0;
    TestObject* untouched = make(kDecoration);
    EXPECT_FALSE(untouched->deserialize(refused));
    EXPECT_TRUE(logged("Assert failed: Invalid client_action_id from server!"));
    EXPECT_EQ(untouched->getClientActionId(), 0);
    EXPECT_EQ(untouched->getTilePos(), Vec2(0.f, 0.f));
    EXPECT_TRUE(untouched->isBeforeReg());

    // In edit mode the same record with id 0 is accepted. The object had kept tile (0, 0) from the
    // refusal, so tile (12, 7) proves that the record was read this time.
    EnvMgr::instance()->setEditMode(true);
    EXPECT_TRUE(untouched->deserialize(refused));
    EXPECT_EQ(untouched->getTilePos(), Vec2(12.f, 7.f));
}

// --- purchase --------------------------------------------------------------------------------------------

class MapObjectBuyThread : public MapObjectThread {
protected:
    // Adds prices to the record of kPriced. The base SetUp() must come first, because it loads the
    // table that getTbObject() reads.
    void SetUp() override {
        MapObjectThread::SetUp();
        Json::Value factors;
        factors["USER_MAX_CURRENCY"] = 1000000;
        DataMgr::instance()->loadFactor(factors);
        TbObject* priced = DataMgr::instance()->getTbObject(kPriced);
        priced->addMakePrice(Price{1, CURRENCY_COIN, 100});
        priced->addMakePrice(Price{2, 7, 3});  // an item: no currency price
        priced->addMakePrice(Price{1, CURRENCY_GEM, 5});
    }

    // An object ready to be confirmed as a purchase: buy mode on, on a tile that can be built on,
    // in move mode and not yet registered.
    TestObject* bought() {
        TestObject* object = make(kPriced);
        object->setBuyMode(true);
        object->setTilePos(8, 9);
        object->setMovable();
        return object;
    }
};

TEST_F(MapObjectBuyThread, ABoughtObjectIsChargedEveryCurrencyPrice) {
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 250, 0);
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 9, 0);
    TestObject* object = bought();
    ASSERT_TRUE(object->confirmMovable());
    // Both currency prices are taken: 250 - 100 = 150 coins and 9 - 5 = 4 gems. The item price
    // between them does not stop the loop from reaching the gems.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 150);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 4);
    EXPECT_EQ(queuedNames(), (std::vector<std::string>{"tb_deco_object_make"}));
    EXPECT_EQ(object->getParent(), _map->getMapNode());
}

TEST_F(MapObjectBuyThread, AShortSecondPriceOpensItsPromptAndUndoesThePlacement) {
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 250, 0);
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 3, 0);
    EnvMgr::instance()->setClientActionId(40);
    engine::RefPtr<TestObject> object(bought());
    // True although the purchase failed, so the return value alone does not tell whether the
    // object was bought; the missing parent does.
    EXPECT_TRUE(object->confirmMovable());
    EXPECT_EQ(object->getParent(), nullptr);
    // The 250 coins would cover the price of 100, but 3 gems fall short of 5. Nothing is charged
    // for a purchase that can't be paid in full, so the coins stay whole.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 250);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 3);
    EXPECT_TRUE(queuedNames().empty());
    EXPECT_EQ(EnvMgr::instance()->increaseClientActionId(), 40);  // the id went back
    EXPECT_NE(testkit::firstChildOf<MsgBox>(_stage), nullptr);
}

TEST_F(MapObjectBuyThread, TheTopUpOutcomeFinishesOrUndoesThePurchase) {
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 250, 0);
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 9, 0);
    int ran = 0;
    TestObject* paid = bought();
    paid->setActionAfterMove(engine::CallFunc::create([&ran]() { ++ran; }));
    // Reports a successful top-up. It registers the object, takes the price, queues the make and
    // runs the action without a call to confirmMovable().
    paid->objectPurchased(true);
    EXPECT_FALSE(paid->inMovable());
    EXPECT_FALSE(paid->isBeforeReg());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 150);
    EXPECT_EQ(queuedNames(), (std::vector<std::string>{"tb_deco_object_make"}));

    // Set one above the id that should come free: undoing the purchase steps the counter back, so
    // the next id handed out is 40.
    EnvMgr::instance()->setClientActionId(41);
    engine::RefPtr<TestObject> undone(bought());
    undone->setActionAfterMove(engine::CallFunc::create([&ran]() { ++ran; }));
    undone->objectPurchased(false);
    // Removal is left to an action here, unlike the short-price case, where the parent is gone as
    // soon as the call returns. The RefPtr lets the test look again after the step.
    EXPECT_EQ(undone->getParent(), _map->getMapNode());  // it leaves on the next action step
    step();
    EXPECT_EQ(undone->getParent(), nullptr);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(EnvMgr::instance()->increaseClientActionId(), 40);
    // The one entry is the make of the paid object. The undone one queued nothing, and its action
    // did not run either.
    EXPECT_EQ(queuedNames().size(), 1u);
}

TEST_F(MapObjectThread, LosingTheTouchLeavesAMovedObjectWhereItStandsAndTellsTheServer) {
    TestObject* object = placed(kShowcase, 10, 10);
    object->setMovable();
    object->setTilePos(11, 13);
    // A lost touch acts on a moved object like a confirmation, not like a cancel: the new tile
    // stays and a move is queued.
    object->onTouchLost();
    EXPECT_FALSE(object->inMovable());
    EXPECT_EQ(object->getTilePos(), Vec2(11.f, 13.f));
    EXPECT_EQ(queuedNames(), (std::vector<std::string>{"tb_object_move"}));
    // The raise of the move mode is gone and the depth is that of the new tile.
    EXPECT_EQ(object->getLocalZOrder(), object->calcZOrder());
}

// --- requests --------------------------------------------------------------------------------------------

TEST_F(MapObjectThread, EachRequestQueuesTheActionOfItsType) {
    // Decorations and roads use the tb_deco_ actions, the other types the plain tb_object_ ones.
    // Some pairs send nothing: a toy laboratory can be polled but not kept, and a showcase ignores
    // the decoration make.
    enum Op { MAKE, POLL, KEEP, MOVE, DECO_MAKE };
    const struct {
        const char* label;
        int objectId;
        Op op;
        const char* sent;  // null: nothing
    } cases[] = {
        {"decoration make", kDecoration, MAKE, "tb_deco_object_make"},
        {"decoration poll", kDecoration, POLL, "tb_deco_object_poll"},
        {"decoration keep", kDecoration, KEEP, "tb_deco_object_keep"},
        {"decoration move", kDecoration, MOVE, "tb_deco_object_move"},
        {"road make", kRoad, MAKE, "tb_deco_object_make"},
        {"showcase make", kShowcase, MAKE, "tb_object_make"},
        {"showcase poll", kShowcase, POLL, "tb_object_poll"},
        {"showcase keep", kShowcase, KEEP, "tb_object_keep"},
        {"showcase move", kShowcase, MOVE, "tb_object_move"},
        {"showcase deco make", kShowcase, DECO_MAKE, nullptr},
        {"toy box poll", kToyBox, POLL, nullptr},
        {"town hall keep", kTownHall, KEEP, nullptr},
        {"toy lab keep", kToyLab, KEEP, nullptr},
        {"toy lab poll", kToyLab, POLL, "tb_object_poll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestObject* object = placed(c.objectId, 5, 6);
        const std::size_t before = Comm::viewQueues().requests.size();
        switch (c.op) {
            case MAKE: object->doCommObjectMake(); break;
            case POLL: object->doCommObjectPoll(); break;
            case KEEP: object->doCommObjectKeep(); break;
            case MOVE: object->doCommObjectMove(); break;
            case DECO_MAKE: object->doCommDecoMake(); break;
        }
        // Held in a variable because the action reference below points into it.
        const Comm::QueueView view = Comm::viewQueues();
        // Fatal on purpose: back() on an empty list is undefined, and with a wrong count it would
        // return the entry of an earlier case.
        ASSERT_EQ(view.requests.size(), before + (c.sent ? 1u : 0u));
        if (!c.sent) continue;
        const Json::Value& action = view.requests.back().action;
        EXPECT_EQ(action["name"].asString(), c.sent);
        const Json::Value& body = action["data"]["object_list"][0];
        EXPECT_EQ(body["client_action_id"].asInt64(), 500);
        EXPECT_EQ(body["object_id"].asInt(), c.objectId);
        // The tile is compared for make, poll and move; for a keep only the ids are checked.
        if (c.op != KEEP) {
            EXPECT_EQ(body["pos_x"].asInt(), 5);
        }
    }
}

// --- glow --------------------------------------------------------------------------------------------------

TEST_F(MapObjectThread, GlowRegistersVisibleSpritesAndGivesEachItsOwnBlendBack) {
    TestObject* object = placed(kDecoration, 10, 10);
    engine::Node* top = object->getTopNode();
    // Drops the sprite that came with the object, so the glow meets just the sprites added below.
    top->removeAllChildren();
    // Three different blends, so that giving one common blend back to all the sprites would fail.
    const engine::BlendFunc own[] = {{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, {GL_SRC_ALPHA, GL_ONE}, {GL_ONE, GL_ONE}};
    std::vector<engine::Sprite*> glowing;
    for (const engine::BlendFunc& blend : own) {
        engine::Sprite* sprite = nodefixtures::sprite(8, 8);
        sprite->setBlendFunc(blend);
        top->addChild(sprite);
        glowing.push_back(sprite);
    }
    // Three sprites the glow must pass over: one named "glow", one invisible and one with an
    // opacity of 1.
    engine::Sprite* named = nodefixtures::sprite(8, 8);
    named->setName("glow");
    engine::Sprite* hidden = nodefixtures::sprite(8, 8);
    hidden->setVisible(false);
    engine::Sprite* faint = nodefixtures::sprite(8, 8);
    faint->setOpacity(1);
    for (engine::Sprite* sprite : {named, hidden, faint}) top->addChild(sprite);

    object->startBling();
    engine::GLProgram* glow = engine::GLProgramCache::getInstance()->getGLProgram("glow_no_mvp");
    ASSERT_NE(glow, nullptr);
    for (engine::Sprite* sprite : glowing) {
        EXPECT_EQ(sprite->getGLProgram(), glow);
        // While glowing, the sprites share one blend whatever their own was; their own has to be
        // remembered for stopBling().
        EXPECT_EQ(sprite->getBlendFunc(), (engine::BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    }
    for (engine::Sprite* sprite : {named, hidden, faint}) EXPECT_EQ(sprite->getGLProgram(), nullptr);

    // 0.25 a second from 0, just past 0.3, then down again.
    float peak = 0.f;
    // At 0.25 a second, 0.3 is reached after 1.2 seconds, or about 72 frames. The 100 frames leave
    // nearly 30 for the way down, and one frame adds about 0.004, so the peak stays below 0.31.
    for (int frame = 0; frame < 100; ++frame) {
        step(1, 1.f / 60.f);
        peak = std::max(peak, object->getBlingValue());
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.31f);
    EXPECT_LT(object->getBlingValue(), peak - 0.05f);

    object->stopBling();
    EXPECT_EQ(object->getBlingValue(), 0.f);
    engine::GLProgram* standard =
        engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    // The sprites were added in the order of the blends, so the same index pairs a sprite with its
    // own. They end with the standard program, not with the null that the passed-over sprites
    // have.
    for (std::size_t i = 0; i < glowing.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(glowing[i]->getBlendFunc(), own[i]);
        EXPECT_EQ(glowing[i]->getGLProgram(), standard);
    }
}

}  // namespace
}  // namespace comm_test
