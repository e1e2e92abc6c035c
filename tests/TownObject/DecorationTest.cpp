/*
 * Places decorations and fixed buildings on a town stage, taps them and reads back what the player
 * would notice: the running timeline, the sounds, the move mode and the map's position. SetUp
 * supplies the object records, layouts, texts and factors before the stage is built, and the tests
 * pick records by id. Construction tests buy a statue, then pay gems or let the clock run, and
 * follow its scaffold from idle through completion to removal. Requests are checked in the
 * client's queue, so no server takes part.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Building/UnderConstruction.h"
#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Frame/SafeJson.h"
#include "TownObject/Decoration.h"
#include "TownObject/FixedBuilding.h"
#include "UI/AntiAliasHelper.h"
#include "UI/LayoutFile.h"
#include "UI/MsgBox.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/sprites/Sprite.h"
#include "tests/MapEdit/EditFlowFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"

namespace townobject_test {
namespace {

using engine::SimpleAudioEngine;

// The values are the object ids of the records loaded in SetUp and have to change together with
// them. Id 330006 is itself part of the behaviour under test, so it cannot be renumbered freely.
enum DecorationRecord : int { kPlain = 31, kBounceOnly = 330006, kBackground = 32, kBuilt = 33, kFixed = 34 };

// A decoration that refuses touches, as one that is being animated into place does.
class UntouchableDecoration : public Decoration {
public:
    MAP_OBJECT_CREATE_FUNC(UntouchableDecoration)
    bool isTouchable() override { return false; }

protected:
    UntouchableDecoration() = default;
};

class DecorationTest : public mapedit_test::EditFlowFixture {
protected:
    void SetUp() override {
        EditFlowFixture::SetUp();
        DataMgr::instance()->setTbObject(json(R"([
            {"object_id": 31, "object_type": "DECORATION", "object_resource_code": "test_bench"},
            {"object_id": 330006, "object_type": "DECORATION", "object_resource_code": "test_bell"},
            {"object_id": 32, "object_type": "DECORATION", "object_resource_code": "map_bg_cloud"},
            {"object_id": 33, "object_type": "DECORATION", "object_resource_code": "test_statue", "build_time": 100,
             "flash_gem": 10},
            {"object_id": 34, "object_type": "FIXED_BUILDING", "object_resource_code": "test_station"}])"));
        // Each resource code in the table gets a layout here, as the objects are loaded from them
        // when a test places one.
        for (const char* code : {"test_bench", "test_bell", "map_bg_cloud", "test_statue"})
            testkit::addMapObjectLayout(code, "map_deco");
        testkit::addMapObjectLayout("test_station", "map_deco");
        Json::Value texts;
        texts["langinfo"][0]["id"] = "GEM_LACK_POPUP";
        // The number is filled in by the shortage box, so a shortfall of 3 reads "3 more gems
        // needed."
        texts["langinfo"][0]["name"] = "%d more gems needed.";
        texts["langinfo"][0]["type"] = "UI";
        STR::setLangInfo(texts);
        Json::Value factors;
        factors["USER_MAX_CURRENCY"] = 1000000;
        DataMgr::instance()->loadFactor(factors);
        buildStage();
        // Sounds made while the stage was built would otherwise show up in the tests' exact sound
        // lists.
        SimpleAudioEngine::getInstance()->clearCallLog();
    }
    static constexpr auto json = &testkit::json;
    static std::vector<std::string> sounds() { return SimpleAudioEngine::getInstance()->getCallLog(); }
    // An empty string stands both for an object without an animation manager and for one with no
    // timeline running, which keeps a null name out of the comparisons.
    static std::string running(MapObject* object) {
        const char* name = object->getAnimationManager() ? object->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // Reads the requests still waiting in the queue, without sending them. A test can therefore
    // count an action by name right after the call that caused it.
    static std::vector<std::string> queuedNames() {
        std::vector<std::string> names;
        for (const _INPUT_DATA& entry : Comm::viewQueues().requests) names.push_back(entry.action["name"].asString());
        return names;
    }

    // A decoration bought and placed now: under construction for the record's build time.
    Decoration* bought(int objectId) {
        // The buy mode is set before the move begins, so that confirming the position completes a
        // purchase and starts the construction, rather than just ending a move.
        auto* object = put<Decoration>(objectId, {5, 50}, true);
        object->setBuyMode(true);
        object->setMovable();
        EXPECT_TRUE(object->confirmMovable());
        return object;
    }
    // Null when the building has no scaffold, which is how the tests recognise that it has been
    // opened.
    static UnderConstruction* scaffoldOf(engine::Node* building) {
        return testkit::firstChildOf<UnderConstruction>(building);
    }
};

TEST_F(DecorationTest, ATapBouncesOpensOrDoesNothingByTheRecord) {
    // Three outcomes of one tap: the plain bench enters the move mode with a sound, 330006 plays
    // its click without moving or sounding, and the background piece shows no reaction.
    const struct {
        const char* name;
        int objectId;
        bool moveMode;
        const char* timeline;
        bool sound;
    } cases[] = {
        {"plain decoration", kPlain, true, "idle", true},
        {"object 330006 only bounces", kBounceOnly, false, "click", false},
        {"a map_bg piece does nothing", kBackground, false, "idle", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleAudioEngine::getInstance()->clearCallLog();
        auto* decoration = put<Decoration>(c.objectId, {12, 40});
        decoration->doNextAni();
        decoration->onTouched(nullptr);
        EXPECT_EQ(decoration->inMovable(), c.moveMode);
        EXPECT_EQ(running(decoration), c.timeline);
        EXPECT_EQ(sounds(), c.sound ? std::vector<std::string>{"playEffect(object_touch.mp3) -> 1"}
                                    : std::vector<std::string>{});
        // Ends the move mode that the first case entered, then clears tile (12, 40) for the next
        // decoration.
        decoration->revertMovable();
        decoration->removeFromMap();
        SimpleAudioEngine::end();
    }
}

TEST_F(DecorationTest, OneTouchSoundAtATimeAndNoneFromAnUntouchableOneInItsClick) {
    auto* decoration = put<Decoration>(kPlain, {12, 40});
    decoration->playTouchSound();
    // The second call stops effect 1 before it starts effect 2, so repeated taps never pile up the
    // same sound.
    decoration->playTouchSound();
    EXPECT_EQ(sounds(), (std::vector<std::string>{"playEffect(object_touch.mp3) -> 1", "stopEffect(1)",
                                                  "playEffect(object_touch.mp3) -> 2"}));

    SimpleAudioEngine::getInstance()->clearCallLog();
    // Loaded by hand from the bench's layout, since the test's own class belongs to no record the
    // map layer could make it from.
    auto* untouchable = MapObject::load<UntouchableDecoration>("map_deco", "test_bench.ccbi");
    ASSERT_NE(untouchable, nullptr);
    untouchable->setObject(record(kPlain));
    testkit::putOnMap(_stage->getTownMapLayer(), untouchable);
    untouchable->setTilePos(14, 40);
    // The click has to be running when the touch arrives, and the five steps are few enough not to
    // end it.
    untouchable->getAnimationManager()->runAnimationsForSequenceNamed("click");
    step(5);
    ASSERT_EQ(running(untouchable), "click");
    engine::Touch* touch = engine::Touch::create();
    EXPECT_FALSE(untouchable->quonTouchBegan(touch));
    EXPECT_TRUE(sounds().empty());
    untouchable->getAnimationManager()->runAnimationsForSequenceNamed("idle");
    // Outside its click the refused touch still starts the bounce, but it is not claimed and makes
    // no sound.
    EXPECT_FALSE(untouchable->quonTouchBegan(touch));
    EXPECT_EQ(running(untouchable), "click");
    EXPECT_TRUE(sounds().empty());
}

TEST_F(DecorationTest, FinishingForExactlyTheOwnedGemsLeavesNoneAndEndsTheConstruction) {
    // Equal to the record's flash_gem of 10, so the payment takes the balance to exactly 0.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 10, 0);
    Decoration* statue = bought(kBuilt);
    ASSERT_FALSE(statue->isConstructionDone());
    ASSERT_NE(scaffoldOf(statue), nullptr);
    EXPECT_EQ(statue->getFlashGem(), 10);

    statue->openFinishCost(10);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 0);
    EXPECT_TRUE(statue->isConstructionDone());
    // Finished and opened are separate states. Paying ends the construction, but the statue stays
    // under its scaffold until it is tapped.
    EXPECT_FALSE(statue->isOpened());
    EXPECT_EQ(LayoutFile::animationManagerOf(scaffoldOf(statue))->getRunningSequenceName(), std::string("complete_change"));
    const std::vector<std::string> names = queuedNames();
    // Exactly one request may be queued, as a second would ask the server for the same finish
    // twice.
    EXPECT_EQ(std::count(names.begin(), names.end(), "tb_deco_object_unlock_build_time_cost"), 1);

    // The next tap opens it once its scaffold's click ends.
    statue->onTouched(nullptr);
    EXPECT_TRUE(statue->isOpened());
    // Leaves time for the scaffold's click to end. Only then is the scaffold removed and the
    // statue's own picture shown.
    stepSeconds(1.0);
    EXPECT_EQ(scaffoldOf(statue), nullptr);
    EXPECT_TRUE(statue->getTopNode()->isVisible());
}

// Only what shows is animated: under its scaffold a decoration's own idle rests while the scaffold's
// timeline plays; once it opens, its idle plays and runs its course.
TEST_F(DecorationTest, ItsOwnIdleRestsUnderItsScaffoldAndPlaysOnceItOpens) {
    Decoration* opened = put<Decoration>(kPlain, {12, 40});
    EXPECT_EQ(running(opened), "idle");

    Json::Value record = testkit::placedAt(900, 14, 40);
    record["is_open"] = false;
    record["opened_time"] = 0;
    // Opening time 100 seconds ahead with is_open false: this restores a construction from a saved
    // record, where the statue further down gets one by purchase.
    record["openable_time"] = EnvMgr::instance()->getCurrentTime() + 100;
    auto* built = put<Decoration>(kBuilt, {14, 40}, true);
    ASSERT_TRUE(built->deserialize(record));
    ASSERT_NE(scaffoldOf(built), nullptr);
    EXPECT_EQ(running(built), "");
    EXPECT_EQ(LayoutFile::animationManagerOf(scaffoldOf(built))->getRunningSequenceName(), std::string("build_idle"));
    // A bounce under the scaffold must not start the hidden decoration's own timeline either.
    built->bounce();
    stepSeconds(0.5);
    EXPECT_EQ(running(built), "");

    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 10, 0);
    Decoration* statue = bought(kBuilt);
    ASSERT_NE(scaffoldOf(statue), nullptr);
    EXPECT_EQ(running(statue), "");
    statue->openFinishCost(10);
    // Opens the paid statue. The scaffold goes within the following second, and only then does the
    // idle start.
    statue->onTouched(nullptr);
    stepSeconds(1.0);
    ASSERT_EQ(scaffoldOf(statue), nullptr);
    EXPECT_EQ(running(statue), "idle");
    // The layout's idle lasts half a second and ends there.
    stepSeconds(0.6);
    EXPECT_EQ(running(statue), "");
    // Tells an idle that ran to its end from one that was cut off, since both leave no timeline
    // running.
    EXPECT_EQ(statue->getAnimationManager()->getLastCompletedSequenceName(), "idle");
}

TEST_F(DecorationTest, TooFewGemsPutTheDecorationBackAndOfferTheShortfall) {
    // 7 gems against a price of 10 leave a shortfall of 3, the number the offer has to show.
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 7, 0);
    Decoration* statue = bought(kBuilt);
    // The tap puts the unfinished statue into the move mode, so the test can see that the refused
    // payment takes it out again.
    statue->onTouched(nullptr);
    ASSERT_TRUE(statue->inMovable());
    statue->openFinishCost(10);
    EXPECT_FALSE(statue->inMovable());
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 7);
    EXPECT_FALSE(statue->isConstructionDone());
    MsgBox* offer = testkit::lastChildOf<MsgBox>(_stage);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getMessage(), "3 more gems needed.");
    const std::vector<std::string> names = queuedNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "tb_deco_object_unlock_build_time_cost"), 0);

    // The construction still ends on its own time: the scaffold plays its completion.
    EnvMgr::instance()->setCurrentTime(EnvMgr::instance()->getCurrentTime() + 101);
    stepSeconds(1.1);
    EXPECT_EQ(LayoutFile::animationManagerOf(scaffoldOf(statue))->getRunningSequenceName(), std::string("complete_change"));
}

TEST_F(DecorationTest, ATappedFixedBuildingSoundsOnceAndComesToTheMiddleOfTheScreen) {
    auto* station = put<FixedBuilding>(kFixed, {14, 80});
    auto* other = put<FixedBuilding>(kFixed, {8, 70});
    ASSERT_TRUE(station && other);
    // Goes through the parent, so the result includes the map's scroll and can be compared with
    // the middle of the screen.
    const auto onScreen = [](MapObject* object) { return object->getParent()->convertToWorldSpace(object->getPosition()); };
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(screen.width / 2.f, screen.height / 2.f);
    TownMapLayer* map = _stage->getTownMapLayer();
    for (FixedBuilding* building : {station, other}) {
        SimpleAudioEngine::getInstance()->clearCallLog();
        // Ensures there is a real distance to travel, otherwise a map that never moved could pass.
        ASSERT_GT(onScreen(building).distance(centre), 100.f);
        // The station stands near the map's bottom edge: the map stops where its scroll limits let it.
        const engine::Vec2 limited = map->getLimitedPos(map->getMapPosition() + centre - onScreen(building));
        building->onTouched(nullptr);
        EXPECT_EQ(sounds().size(), 1u);
        stepSeconds(1.0);
        EXPECT_NEAR(map->getMapPosition().x, limited.x, 1e-3f);
        EXPECT_NEAR(map->getMapPosition().y, limited.y, 1e-3f);
    }
    // The loop ended on this building, so both distances are measured with the map scrolled to it.
    EXPECT_LT(onScreen(other).distance(centre), 1e-3f);
    EXPECT_GT(onScreen(station).distance(centre), 100.f);
}

TEST_F(DecorationTest, ABuildingOnTheSceneHasItsTexturesSmoothedOnce) {
    auto* decoration = testkit::makeKind<Decoration>(DataMgr::instance()->getTbObject(kPlain));
    ASSERT_NE(decoration, nullptr);
    auto* picture = engine::Sprite::create("dummy.png");
    ASSERT_NE(picture, nullptr);
    // Smoothing is switched off first, so that finding it on later proves that the placement did
    // it.
    picture->getTexture()->setAliasTexParameters();
    // The picture has to be attached before the decoration goes on the map, as its textures are
    // treated on that occasion.
    decoration->addChild(picture);
    testkit::putOnMap(_stage->getTownMapLayer(), decoration);
    EXPECT_TRUE(picture->getTexture()->isAntiAlias());
    // The tag marks the decoration as treated, which is what keeps the work from being repeated.
    EXPECT_EQ(decoration->getTag(), AntiAliasHelper::kTreatedTag);
    decoration->removeFromMap();
}

}  // namespace
}  // namespace townobject_test
