/*
 * Feeds hand-built home records to Comm, either straight into processGetUserHome or through a
 * scripted server answer to getUserHome, and checks what becomes of them. A handled home updates
 * the data singletons at once, while its map objects are placed over the following frames and
 * arrival is reported once they are done; toys, crossing records and received gifts wait for that.
 * The tests therefore depend on how many frames or timer ticks pass between two checks. Since the
 * singletons and the log are shared, loops over several cases clear the log or compare counts
 * taken beforehand.
 */
#include <gtest/gtest.h>

#include "engine/actions/ActionInstant.h"  // the message box holds call-function actions
#include "Data/InventoryMgr.h"
#include "Data/TbSocialRecords.h"
#include "Mail/MailMgr.h"
#include "Social/SocialMgr.h"
#include "Frame/FileMgr.h"
#include "Toy/ToyMgr.h"
#include "ToyLab/ToyLab.h"
#include "Town/MapObject.h"
#include "Town/TownMapLayer.h"
#include "UI/MsgBox.h"
#include "engine/platform/FileUtils.h"
#include "devserver/Fault.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"

namespace comm_test {
namespace {

// Supplies the object types, record builders and logged-in stage that the tests share. The
// builders return plain JSON values, so a test can overwrite single members before handing the
// record over.
class CommHomeThread : public CommFixture {
protected:
    // The base set-up runs first. The tables and layouts after it must exist before a home is
    // handled, because placing looks up each object_id in them.
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        // One row per object type used in the tests. Id 99 is left out on purpose:
        // FailedPlacementsAreSkippedAndTheHomeStillArrives needs an id that has no row.
        DataMgr::instance()->setTbObject(json(R"([
            {"object_id": 10, "object_type": "SHOWCASE", "object_resource_code": "home_showcase"},
            {"object_id": 20, "object_type": "DECORATION", "object_resource_code": "home_deco"},
            {"object_id": 30, "object_type": "FIXED_BUILDING", "object_resource_code": "home_fixed"},
            {"object_id": 40, "object_type": "TOY_LABORATORY", "object_resource_code": "home_lab"}])"));
        // The first argument has to match the object_resource_code of a row above, as that code is
        // the link between a table row and its layout.
        testkit::addMapObjectLayout("home_showcase", "showcase");
        testkit::addMapObjectLayout("home_deco", "map_deco");
        testkit::addMapObjectLayout("home_fixed", "fixed_building");
        testkit::addMapObjectLayout("home_lab", "toy_lab");
        DataMgr::instance()->setTbItem(json(R"([{"item_id": 501, "item_code": "TOY_BALL", "type": "TOY_BALL"}])"));
    }

    // Builds the entries of a map object list from pairs of object_id and client_action_id: {10,
    // 77} is a home_showcase with client action id 77. All entries share tile (3, 4), so tests
    // tell objects apart by client action id, not by position.
    static Json::Value objects(std::initializer_list<std::pair<int, int64_t>> kinds) {
        // Starting from an explicit array keeps the result a JSON array even when no pairs are
        // given; a default Json::Value would stay null.
        Json::Value list(Json::arrayValue);
        for (const auto& kind : kinds) {
            Json::Value record(Json::objectValue);
            record["object_id"] = kind.first;
            record["client_action_id"] = static_cast<Json::Int64>(kind.second);
            record["reg_time"] = 1000;  // placed before: the load takes no new id
            record["pos_x"] = 3;
            record["pos_y"] = 4;
            list.append(record);
        }
        return list;
    }

    // A home record of the user, accepted, with empty lists unless set.
    static Json::Value home(int64_t userId) {
        Json::Value record(Json::objectValue);
        record["result"] = true;
        record["total_star_count"] = 12;
        record["user_info"]["user_id"] = static_cast<Json::Int64>(userId);
        record["user_info"]["nickname"] = "Town" + std::to_string(userId);
        record["user_info"]["tutorial_completed"] = true;
        record["user_status"]["user_id"] = static_cast<Json::Int64>(userId);
        record["user_status"]["level"] = 9;
        record["user_status"]["total_exp"] = 900;
        record["my_tutorial"] = json(R"({"data": "1:2:T,"})");
        record["friend_code"] = "CODE" + std::to_string(userId);
        // The three placement lists are present but empty, so an unchanged home places nothing and
        // arrives after very few frames.
        record["tb_map_object_list"] = Json::Value(Json::arrayValue);
        record["tb_static_map_object_list"] = Json::Value(Json::arrayValue);
        record["tb_map_deco_object_list"] = Json::Value(Json::arrayValue);
        return record;
    }

    // A home with every social, mail and energy-shop member the handler reads.
    static Json::Value socialHome(int64_t userId, int64_t sentTo, int badgeCount) {
        Json::Value record = home(userId);
        // Larger than 32 bits can hold and later than the read time of 4000 below, so the mail
        // counts as new only if the whole value is kept.
        record["user_info"]["mail_receive_time"] = static_cast<Json::Int64>(5000000000);
        record["user_info"]["mail_read_time"] = 4000;
        record["tb_toy_represent"] = json(R"({"toy_id": 11, "toy_level": 4, "is_represent": true})");
        // Indexing a missing member with [0] turns it into an array of one element, so no separate
        // array has to be created here or below.
        record["user_send_gift_list"][0]["receiver_id"] = static_cast<Json::Int64>(sentTo);
        record["user_send_gift_guide_list"][0]["receiver_id"] = 99;
        record["user_stamp_list"][0]["stamp_id"] = 1;
        record["user_gift_badge_list"][0]["badge_type"] = 1;
        record["user_gift_badge_list"][0]["badge_count"] = badgeCount;
        record["is_flag_friend"] = true;
        // The sender is derived from the home's owner, which lets a test see whose gifts are
        // loaded: home 1001 gives sender 1002, home 2002 gives 2003.
        record["user_receive_gift_list"][0]["sender_id"] = static_cast<Json::Int64>(userId + 1);
        record["user_receive_gift_list"][0]["status"] = 2;
        record["user_receive_gift_guide_list"][0]["sender_id"] = 98;
        record["user_receive_gift_guide_list"][0]["status"] = 2;
        record["tb_user_energy_shop_list"] = json(R"([{"shop_id": 1, "purchased_count": 1}])");
        return record;
    }

    // Wraps one record in the user_home_list shape the handler expects. The result serves both as
    // a direct argument to processGetUserHome and as the data of a scripted reply.
    static Json::Value answerOf(const Json::Value& record) {
        Json::Value data(Json::objectValue);
        data["user_home_list"].append(record);
        return data;
    }

    // Counts showcases, decorations and fixed buildings together, since the layer keeps what comes
    // from all three lists in one collection.
    std::size_t objectsOnMap(StageTown* stage) const { return stage->getTownMapLayer()->getMapObjects().size(); }

    // Searches all message boxes directly on the current stage, not just the newest, because
    // handling one home may open several.
    static bool hasBoxSaying(const std::string& text) {
        for (MsgBox* box : testkit::childrenOf<MsgBox>(StageTown::instance())) {
            if (box->getMessage() == text) return true;
        }
        return false;
    }

    // {"tb_map_object_list": [map object 77]}.
    static std::string localRecordText() {
        Json::Value local(Json::objectValue);
        local["tb_map_object_list"] = objects({{10, 77}});
        return local.toStyledString();
    }

    // An own home of map objects 1 and 2 and decoration 3, handled and placed.
    void placeHome() {
        Json::Value record = home(1001);
        record["tb_map_object_list"] = objects({{10, 1}, {10, 2}});
        record["tb_map_deco_object_list"] = objects({{20, 3}});
        Json::Value data = answerOf(record);
        Comm::instance()->processGetUserHome(data);
        // Three frames cover the longer list of two entries, one per frame, plus the frame in
        // which the load finds nothing left.
        step(3);
    }

    // Equal login and user ids mean the player is in the own town. A user id that differs from the
    // login id makes it a visit, which the handler treats differently.
    void loggedInAs(int64_t loginId) {
        EnvMgr::instance()->setLoginId(loginId);
        EnvMgr::instance()->setUserId(loginId);
    }

    // A stage and an open session of player 1001, at home. A placed home sends requests of its own: with
    // the session they get accepted answers, without it the session-ended error, whose restart would
    // replace the stage while the test still reads it.
    CountingStage* stageAtHome() {
        CountingStage* stage = logInAsDeveloper(1001);
        loggedInAs(1001);
        return stage;
    }
};

// The lists advance side by side, one entry each per frame. With 3, 1 and 2 entries, the first
// frame places 3 objects, the second 2 more (5 in total) and the third the last one (6). The
// fourth frame places nothing and reports the arrival.
TEST_F(CommHomeThread, HomeAnswerPlacesOneObjectPerListPerFrameAndArrivesOnce) {
    CountingStage* stage = logInAsDeveloper();
    Json::Value record = home(1001);
    record["tb_map_object_list"] = objects({{10, 101}, {40, 102}, {10, 103}});
    record["tb_static_map_object_list"] = objects({{30, 201}});
    record["tb_map_deco_object_list"] = objects({{20, 301}, {20, 302}});
    record["tb_toy_composite_status_list"] = json(R"([{"client_action_id": 102, "toy_id1": 7, "complete_time": 99}])");
    server.scriptAction("user_home_get", devserver::ScriptedReply::answer(answerOf(record)));
    ASSERT_TRUE(Comm::instance()->getUserHome(1001, false));
    answerAndTick();
    EXPECT_EQ(bodiesTo("/api/actions")[0]["actions"][0]["data"]["user_list"][0]["target_id"].asInt64(), 1001);
    const std::size_t perFrame[] = {3, 5, 6, 6};
    for (int frame = 0; frame < 4; ++frame) {
        // Checked before each step, so the arrival must not come in the frame that places the last
        // object, but in the one after it.
        EXPECT_EQ(stage->getHomeArrivals(), 0) << frame;
        step(1);
        EXPECT_EQ(objectsOnMap(stage), perFrame[frame]) << frame;
    }
    EXPECT_EQ(stage->getHomeArrivals(), 1);
    // The index is back at 0 once the load is over, so the next home starts at the head of its
    // lists.
    EXPECT_EQ(Comm::instance()->getBuildMapIndex(), 0);
    // Extra frames after the arrival show that the frame callback has stopped and does not report
    // it a second time.
    step(3);
    EXPECT_EQ(stage->getHomeArrivals(), 1);
    // The composite status record names client action id 102, which is the entry of type 40, so
    // its toy and completion time have to end up in this lab.
    auto* lab = dynamic_cast<ToyLab*>(stage->getTownMapLayer()->getMapObject(102));
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(stage->getTownMapLayer()->getMapObject(101)->getTilePos().x, 3);
    tick(2);  // the crossing records wait in 0.1 s steps for the placing to end
    EXPECT_EQ(lab->getCrossInfo().toyId1, 7);
    EXPECT_EQ(lab->getCrossInfo().completeTime, 99);
    EXPECT_TRUE(FileMgr::isExist("", "user_home.json", false));
}

// The tutorial table is defined before the home is handled, because progress is marked only on
// tutorials that already exist at that moment.
TEST_F(CommHomeThread, OwnHomeFillsTheEnvironmentTutorialAndLevel) {
    CountingStage* stage = stageAtHome();
    TutorialMgr::instance()->setData(TutorialMgr::TUTORIAL_TUTORIAL,
                                     json(R"([{"tutorial_id": 1, "category": "GUIDE_POPUP"}])"));
    ASSERT_FALSE(TutorialMgr::instance()->isClear("GUIDE_POPUP", 1));
    Json::Value data = answerOf(home(1001));
    Comm::instance()->processGetUserHome(data);
    EXPECT_EQ(EnvMgr::instance()->getUserId(), 1001);
    EXPECT_EQ(InventoryMgr::instance()->getLevel(), 9);
    EXPECT_EQ(InventoryMgr::instance()->getExp(), 900);
    EXPECT_EQ(InventoryMgr::instance()->getUserStarPoint(), 12);
    EXPECT_EQ(EnvMgr::instance()->getFriendCode(), "CODE1001");
    EXPECT_TRUE(TutorialMgr::instance()->isClear("GUIDE_POPUP", 1)) << "the home's progress 1:2:T,";
    EXPECT_TRUE(TutorialMgr::instance()->isOpeningCompleted());
    step(2);
    EXPECT_EQ(stage->getHomeArrivals(), 1);
}

// The player's values are first set to ones that differ from the visit's, so anything wrongly
// taken over shows: level 4 against 9, friend code MINE against CODE2002, item count 3 against 40.
TEST_F(CommHomeThread, VisitLeavesThePlayersOwnStateAlone) {
    CountingStage* stage = stageAtHome();
    Json::Value own = home(1001);
    own["tb_inven_item_list"] = json(R"([{"item_id": 501, "item_count": 3, "update_time": 1}])");
    Json::Value ownData = answerOf(own);
    Comm::instance()->processGetUserHome(ownData);
    step(2);
    ASSERT_EQ(InventoryMgr::instance()->getItemCount(501), 3);
    InventoryMgr::instance()->setLevel(4);
    EnvMgr::instance()->setFriendCode("MINE");
    // Defined after the own home, whose progress found no tutorial to mark: only the visit's could.
    TutorialMgr::instance()->setData(TutorialMgr::TUTORIAL_TUTORIAL,
                                     json(R"([{"tutorial_id": 1, "category": "GUIDE_POPUP"}])"));
    Json::Value visit = home(2002);
    // The later update_time makes this record newer than the player's own, so the count of 3
    // cannot be kept merely because the visit's entry looks outdated.
    visit["tb_inven_item_list"] = json(R"([{"item_id": 501, "item_count": 40, "update_time": 2}])");
    visit["tb_map_object_list"] = objects({{10, 501}});
    Json::Value data = answerOf(visit);
    Comm::instance()->processGetUserHome(data);
    EXPECT_EQ(EnvMgr::instance()->getUserId(), 2002);
    EXPECT_TRUE(EnvMgr::instance()->amINeighborHome());
    EXPECT_EQ(InventoryMgr::instance()->getLevel(), 4);
    EXPECT_EQ(InventoryMgr::instance()->getItemCount(501), 3);
    EXPECT_EQ(EnvMgr::instance()->getFriendCode(), "MINE");
    EXPECT_FALSE(TutorialMgr::instance()->isClear("GUIDE_POPUP", 1)) << "a visit's progress is not the player's";
    step(3);
    EXPECT_EQ(objectsOnMap(stage), 1u);
    // One arrival belongs to the own home and one to the visit; the same stage counts both.
    EXPECT_EQ(stage->getHomeArrivals(), 2);
}

// Handles an own home and then a visit with conflicting values. Members that belong to the player
// must keep the first home's values, while received gifts and energy-shop purchases must follow
// the second.
TEST_F(CommHomeThread, OwnHomeFillsSocialMailAndEnergyShopAndAVisitOnlyTheReceivedGiftsAndShop) {
    stageAtHome();
    DataMgr::instance()->setEnergyShopInfos(json(R"([{"shop_id": 1, "max_purchased_count": 3}])"));
    Json::Value own = answerOf(socialHome(1001, 7, 2));
    Comm::instance()->processGetUserHome(own);
    SocialMgr* social = SocialMgr::instance();
    ASSERT_NE(social->getRepresentToy(), nullptr);
    EXPECT_EQ(social->getRepresentToy()->toy_level, 4);
    // One entry comes from the gift list and one from the guide list. The plain gift is first,
    // which the checks on index 0 rely on.
    ASSERT_EQ(social->getUserSendGiftList().size(), 2u);
    EXPECT_EQ(social->getUserSendGiftList()[0].person.userId, 7);
    EXPECT_EQ(social->getUserStampCount(), 1);
    EXPECT_TRUE(hasBoxSaying(STR::getUIText("SOCIAL_COMEBACK_GIFT_TEXT"))) << "the type-1 badge tells of the gifts received";
    EXPECT_TRUE(social->getNewFlag());
    EXPECT_EQ(MailMgr::instance()->getReceiveTime(), 5000000000);
    EXPECT_TRUE(MailMgr::instance()->isMailNew());
    EXPECT_EQ(DataMgr::instance()->getEnergyShopInfoById(1)->purchasedCount, 1);
    // The received gifts wait for the home's objects, as the toys do.
    EXPECT_TRUE(social->getReceiveGiftList().empty());
    tick(3);
    ASSERT_EQ(social->getReceiveGiftList().size(), 2u);

    Json::Value visitRecord = socialHome(2002, 8, 5);
    visitRecord["tb_toy_represent"] = Json::Value(Json::objectValue);
    // A read time later than the receive time of 5000000000 would clear the new-mail mark if the
    // visit's mail times were applied, so isMailNew() staying true proves they were not.
    visitRecord["user_info"]["mail_read_time"] = static_cast<Json::Int64>(6000000000);
    visitRecord["tb_user_energy_shop_list"][0]["purchased_count"] = 2;
    Json::Value visit = answerOf(visitRecord);
    Comm::instance()->processGetUserHome(visit);
    EXPECT_EQ(social->getRepresentToy()->toy_id, 11);
    EXPECT_EQ(social->getUserSendGiftList()[0].person.userId, 7);
    EXPECT_EQ(social->getUserStampCount(), 1);
    EXPECT_TRUE(MailMgr::instance()->isMailNew());
    EXPECT_EQ(DataMgr::instance()->getEnergyShopInfoById(1)->purchasedCount, 2);
    tick(3);
    // 2003 is the visited user's id plus one, as socialHome sets it; 1002 here would mean that the
    // first home's gifts were still listed.
    EXPECT_EQ(social->getReceiveGiftList()[0].person.userId, 2003);
}

// Object id 99 has no table row, so creating it fails with a logged assertion. The entry still
// uses up its frame, the next entry is placed, and the arrival must not be held back by the
// failure.
TEST_F(CommHomeThread, FailedPlacementsAreSkippedAndTheHomeStillArrives) {
    CountingStage* stage = stageAtHome();
    Json::Value record = home(1001);
    record["tb_map_object_list"] = objects({{99, 1}, {10, 2}});
    Json::Value data = answerOf(record);
    Comm::instance()->processGetUserHome(data);
    step(3);
    EXPECT_TRUE(logged("Assert failed: object is NULL."));
    EXPECT_EQ(objectsOnMap(stage), 1u);
    EXPECT_EQ(stage->getHomeArrivals(), 1);
}

TEST_F(CommHomeThread, SecondHomeCancelsThePlacingOfTheFirst) {
    CountingStage* stage = stageAtHome();
    Json::Value first = home(1001);
    first["tb_map_object_list"] = objects({{10, 1}, {10, 2}, {10, 3}, {10, 4}});
    Json::Value firstData = answerOf(first);
    Comm::instance()->processGetUserHome(firstData);
    // Stops after one of four entries, so the first home has an object on the map and three more
    // pending when the second home comes in.
    step(1);
    Json::Value second = home(1001);
    second["tb_map_object_list"] = objects({{10, 9}});
    Json::Value secondData = answerOf(second);
    Comm::instance()->processGetUserHome(secondData);
    // Six frames would be enough to finish the first home as well, had its placing survived.
    step(6);
    // The object already placed by the first home has to be gone too, not only its pending ones.
    // The single arrival belongs to the second home, as the first was cut off before its end.
    ASSERT_EQ(objectsOnMap(stage), 1u);
    EXPECT_EQ(stage->getTownMapLayer()->getMapObjects()[0]->getClientActionId(), 9);
    EXPECT_EQ(stage->getHomeArrivals(), 1);
}

// The packaged file replaces only the list it contains: object 77 appears instead of 1 and 2,
// while decoration 3 from the server's record is still placed. The overlay has to be added before
// the home is handled.
TEST_F(CommHomeThread, PackagedLocalRecordTakesThePlaceOfTheMapObjectList) {
    CountingStage* stage = stageAtHome();
    engine::FileUtils::getInstance()->addOverlayFile("ccbi/import_from_local.json", localRecordText());
    placeHome();
    EXPECT_NE(stage->getTownMapLayer()->getMapObject(77), nullptr);
    EXPECT_EQ(stage->getTownMapLayer()->getMapObject(1), nullptr);
    EXPECT_NE(stage->getTownMapLayer()->getMapObject(3), nullptr);
}

TEST_F(CommHomeThread, LocalRecordInTheDownloadFolderIsNeverRead) {
    CountingStage* stage = stageAtHome();
    const std::string text = localRecordText();
    ASSERT_TRUE(FileMgr::saveFile("ddr", "import_from_local.json", text.data(), text.size()));
    DataMgr::setSearchPath();
    placeHome();
    EXPECT_EQ(stage->getTownMapLayer()->getMapObject(77), nullptr);
    EXPECT_NE(stage->getTownMapLayer()->getMapObject(1), nullptr);
    EXPECT_NE(stage->getTownMapLayer()->getMapObject(2), nullptr);
    // Shows that the file was found and turned down. Without this line the test would also pass if
    // the file had simply not been on the search path.
    EXPECT_TRUE(logged("import_from_local.json outside the packaged content is not read."));
}

// One refusal and its outcome. The expectation is compared as text with "restart", "logout" and
// "home", so a new case has to use one of these words.
struct RefusedHomeCase {
    int64_t userId;  // the shown town before the answer
    int code;
    const char* expectation;
};

// The outcome depends on the code and on whose town is shown. Code 450001 restarts; code 450000
// logs out when the player's own home is refused, but leads back home when it was a visit.
TEST_F(CommHomeThread, RefusedHomesRestartLogOutOrGoBackHome) {
    const RefusedHomeCase cases[] = {
        {1001, 450001, "restart"},
        {1001, 450000, "logout"},
        {2002, 450000, "home"},
    };
    for (const RefusedHomeCase& c : cases) {
        engine::engineLog().clear();
        activity->clearCalls();
        makeStage();
        // The login id stays 1001 in all cases, so only the case's user id decides between the own
        // town and a visit.
        EnvMgr::instance()->setLoginId(1001);
        EnvMgr::instance()->setUserId(c.userId);
        Json::Value record(Json::objectValue);
        record["result"] = false;
        record["error_code"] = c.code;
        record["error_name"] = "USER_GONE";
        Json::Value data = answerOf(record);
        Comm::instance()->processGetUserHome(data);
        const std::string expected = c.expectation;
        EXPECT_EQ(logged("ERRMSG CLIENT:GetUserHome failure."), expected == "restart") << c.code;
        EXPECT_EQ(activity->calls().callsNamed("logout").size(), expected == "logout" ? 1u : 0u) << c.code;
        if (expected == "home") {
            // The user id returns to the player's at once, but the own home is loaded only after
            // the message box has been closed, which the log checks before and after onBg()
            // establish.
            EXPECT_EQ(EnvMgr::instance()->getUserId(), 1001);
            MsgBox* box = testkit::lastChildOf<MsgBox>(scene());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->getMessage(), STR::getUIText("USER_ALREADY_DELETED_TEXT"));
            EXPECT_FALSE(logged("StageInterface::onUserLoggedIn"));
            box->onBg();
            step(2);
            EXPECT_TRUE(logged("StageInterface::onUserLoggedIn"));
        }
        step(2);
    }
}

// One whole server answer and whether the home in it must be accepted.
struct UnusableHomeCase {
    const char* name;
    const char* answer;  // ${HOME} stands for the data of an accepted home
    bool arrives;
};

// An answer must contain an object element with the text name user_home_get and no
// duplicated-serial error. Otherwise it counts as a failed home, even when the data itself is
// good. An error code sent as text is not taken as an error, so the last case arrives.
TEST_F(CommHomeThread, AnAnswerWithoutAUsableHomeElementIsAFailedHome) {
    const UnusableHomeCase cases[] = {
        {"no elements", R"({"error_code": 0, "result": []})", false},
        {"no name", R"({"error_code": 0, "result": [{"error_code": 0, "data": ${HOME}}]})", false},
        {"a number for the name", R"({"error_code": 0, "result": [{"name": 5, "data": ${HOME}}]})", false},
        {"not an object", R"({"error_code": 0, "result": ["user_home_get"]})", false},
        {"a duplicated serial", R"({"error_code": 0, "result": [{"name": "user_home_get", "error_code": 150001,
            "data": ${HOME}}]})", false},
        {"the code as text", R"({"error_code": 0, "result": [{"name": "user_home_get", "error_code": "150001",
            "data": ${HOME}}]})", true},
    };
    logInAsDeveloper();
    const std::string homeData = answerOf(home(1001)).toStyledString();
    for (const UnusableHomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::engineLog().clear();
        CountingStage* stage = makeStage();
        loggedInAs(1001);
        std::string answer = c.answer;
        const std::size_t marker = answer.find("${HOME}");
        // 7 is the length of the marker ${HOME}. Two cases contain no marker, and calling replace
        // with npos would throw, hence the check.
        if (marker != std::string::npos) answer.replace(marker, 7, homeData);
        server.scriptAction("user_home_get", devserver::ScriptedReply::wholeAnswer(json(answer.c_str())));
        Comm::instance()->getUserHome(1001, false);
        answerAndTick();
        step(2);
        // The general failure and its specific reason have to appear together, or neither of them.
        EXPECT_EQ(logged("ERRMSG CLIENT:GetUserHome failure."), !c.arrives);
        EXPECT_EQ(logged("holds no usable user_home_get element."), !c.arrives);
        if (c.arrives) {
            EXPECT_EQ(stage->getHomeArrivals(), 1);
        }
        step(2);
    }
}

// Covers both sides of the time limit: an answered home must stop it, and a home that stays
// unanswered must fail when it runs out.
TEST_F(CommHomeThread, AHomeRequestWithoutAnAnswerWithinTheBoundRestartsAsAFailedHome) {
    Comm::Settings settings = Comm::getSettings();
    settings.answerBound = std::chrono::milliseconds(2000);
    Comm::setSettings(settings);
    CountingStage* stage = logInAsDeveloper();
    Comm::instance()->getUserHome(1001, false);
    answerAndTick();
    // the fixture's home places one map object per frame per list
    for (int frame = 0; frame < 120 && stage->getHomeArrivals() == 0; ++frame) step();
    ASSERT_EQ(stage->getHomeArrivals(), 1);
    // The home's own follow-ups (its toys, the mail list) answered first: the fault below delays only the next home.
    ASSERT_TRUE(handleUntil([] { return !Comm::instance()->isAwaitingAnyAnswer(); }));
    // At 0.1 s a tick this is 2.5 s, past the 2 s bound, so a limit still running from the
    // answered home would show up here.
    tick(25);
    EXPECT_FALSE(logged("GetUserHome failure.")) << "an answered home stops the bound";

    // Every attempt of the next one stalls past the transfer time-out.
    server.injectFault("/api/actions", devserver::Fault::delayed(std::chrono::milliseconds(8000)), Comm::kMaxAttempts);
    Comm::instance()->getUserHome(1001, false);
    // 19 ticks are 1.9 s, just inside the bound. The two ticks after the check bring it to 2.1 s,
    // so the failure has to fall between the two checks.
    tick(19);
    EXPECT_FALSE(logged("GetUserHome failure."));
    tick(2);
    EXPECT_TRUE(logged("No usable answer to the home request within 2 s."));
    EXPECT_TRUE(logged("ERRMSG CLIENT:GetUserHome failure."));
    EXPECT_TRUE(logged("ERRMSG SERVER:no answer"));
}

// Runs the same home load twice, first with the toys answered and then with their answer dropped
// as a duplicated serial. A drop is no failure in itself; only the bound running out turns it into
// one.
TEST_F(CommHomeThread, HomeToysDroppedAsADuplicatedSerialRestartOnceTheBoundHasPassed) {
    Comm::Settings settings = Comm::getSettings();
    settings.answerBound = std::chrono::milliseconds(2000);
    Comm::setSettings(settings);
    CountingStage* stage = logInAsDeveloper();
    // The undisturbed pass has to come first. The log is not cleared between passes, so lines from
    // the dropped pass would break the other pass's checks that they are absent.
    for (bool duplicated : {false, true}) {
        SCOPED_TRACE(duplicated ? "toys dropped" : "toys handled");
        if (duplicated) {
            server.scriptAction("tb_toy_all_get", devserver::ScriptedReply::elementError(Comm::kDuplicatedSerialCode));
        }
        // Stage and log carry over from pass to pass, so progress is measured against these counts
        // rather than against fixed numbers.
        const int arrivals = stage->getHomeArrivals();
        const int homesHandled = loggedCount("processGetUserHome");
        const int toysHandled = loggedCount("processTbToyAllGet : ");
        Comm::instance()->getUserHome(1001, false);
        // The answers to the last home's follow-up requests may come first.
        ASSERT_TRUE(handleUntil([homesHandled] { return loggedCount("processGetUserHome") > homesHandled; }));
        for (int frame = 0; frame < 120 && stage->getHomeArrivals() == arrivals; ++frame) step();
        ASSERT_EQ(stage->getHomeArrivals(), arrivals + 1);
        // The toys' answer may come after the home has arrived: it is handled (before the next pass scripts the
        // error, which must not meet this request) or dropped.
        ASSERT_TRUE(handleUntil([this, duplicated, toysHandled] {
            return duplicated ? logged("DUPLICATED_ACTION_SERIAL_IGNORED in tb_toy_all_get.")
                              : loggedCount("processTbToyAllGet : ") > toysHandled;
        }));
        EXPECT_EQ(logged("DUPLICATED_ACTION_SERIAL_IGNORED in tb_toy_all_get."), duplicated);
        // Checked before the 2.5 s of ticks below, to show that dropping the answer does not raise
        // the failure by itself.
        EXPECT_FALSE(logged("processTbToyAllGet failure."));
        tick(25);
        EXPECT_EQ(logged("No usable answer to the home's toys within 2 s."), duplicated);
        EXPECT_EQ(logged("ERRMSG CLIENT:processTbToyAllGet failure."), duplicated);
    }
}

// A wallet is taken over whole or not at all. Gem 5, coin 40 and energy 3 are valid amounts, yet
// the single paid_gem of -1 keeps them all out and every currency stays at 0.
TEST_F(CommHomeThread, AHomeCurrencyUnderZeroIsLoggedAndNoneOfItReachesTheWallet) {
    CountingStage* stage = stageAtHome();
    Json::Value record = home(1001);
    record["user_currency"] = json(R"({"free_gem": 5, "paid_gem": -1, "COIN_FREE": 40, "COIN_PAID": 0,
                                      "ENERGY": 3})");
    server.scriptAction("user_home_get", devserver::ScriptedReply::answer(answerOf(record)));
    Comm::instance()->getUserHome(1001, false);
    answerAndTick();
    for (int frame = 0; frame < 120 && stage->getHomeArrivals() == 0; ++frame) step();
    ASSERT_EQ(stage->getHomeArrivals(), 1);
    EXPECT_TRUE(logged("setUserCurrency: \"paid_gem\" is under zero; the wallet is kept."));
    for (CURRENCY_TYPE type : {CURRENCY_GEM, CURRENCY_COIN, CURRENCY_ENERGY}) {
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(type), 0) << type;
    }
    EXPECT_FALSE(logged("Currency is under zero."));
}

// With a bound of 2, entries 1 and 2 of the four are placed and the other two are dropped with a
// log line. The load then ends as if the list had held only two entries.
TEST_F(CommHomeThread, AMapObjectListPastTheBoundIsPlacedUpToItAndTheHomeArrives) {
    Comm::Settings settings = Comm::getSettings();
    settings.maxListEntries = 2;
    Comm::setSettings(settings);
    CountingStage* stage = stageAtHome();
    Json::Value record = home(1001);
    record["tb_map_object_list"] = objects({{10, 1}, {10, 2}, {10, 3}, {10, 4}});
    Json::Value data = answerOf(record);
    Comm::instance()->processGetUserHome(data);
    step(4);
    EXPECT_EQ(objectsOnMap(stage), 2u);
    EXPECT_EQ(stage->getHomeArrivals(), 1);
    EXPECT_TRUE(logged("build_map_objects_key1: 2 of its 4 entries dropped."));
}

// An empty list is handled as a failed home, not as a home without objects.
TEST_F(CommHomeThread, AnswerWithoutHomesIsAFailure) {
    makeStage();
    Json::Value data = json(R"({"user_home_list": []})");
    Comm::instance()->processGetUserHome(data);
    EXPECT_TRUE(logged("ERRMSG CLIENT:GetUserHome failure."));
}

// Clears the stage while objects, a toy answer, a crossing record and a received gift are all
// still waiting on the load. None of them may act afterwards, neither on the cleared stage nor on
// a new one.
TEST_F(CommHomeThread, ClearingTheTownMidLoadPlacesNothingOfItLater) {
    CountingStage* stage = makeStage();
    loggedInAs(1001);
    Json::Value record = home(1001);
    // Four entries keep the load unfinished through the single step and the two ticks that follow,
    // so the clearing really falls in the middle of it.
    record["tb_map_object_list"] = objects({{10, 1}, {10, 2}, {10, 3}, {10, 4}});
    record["tb_map_deco_object_list"] = objects({{20, 5}, {20, 6}});
    record["tb_toy_composite_status_list"] = json(R"([{"client_action_id": 1, "toy_id1": 7}])");
    record["user_receive_gift_list"] = json(R"([{"gift_box_id": 2, "toy_id": 5, "sender_id": 7, "status": 1}])");
    Json::Value data = answerOf(record);
    Comm::instance()->processGetUserHome(data);
    step(1);
    ASSERT_EQ(objectsOnMap(stage), 2u);
    Json::Value toys = json(R"({"result_list": [{"result": true, "toy_list": [{"client_action_id": 900, "toy_id": 5}]}]})");
    // Handed over while objects are still missing, so the toys start waiting for the placing to
    // end. The log count taken below records how often they have waited so far.
    Comm::instance()->processTbToyAllGet(toys);
    tick(2);
    const int waits = loggedCount("processTbToyAllGet : waiting mapobject completion...");
    ASSERT_GE(waits, 1);

    stage->clear();
    EXPECT_EQ(objectsOnMap(stage), 0u);
    EXPECT_EQ(Comm::instance()->getBuildMapIndex(), 0);
    // The next town of the same stage, and a new one, see nothing of the old home.
    CountingStage* next = makeStage();
    step(6);
    tick(5);
    EXPECT_EQ(objectsOnMap(stage), 0u);
    EXPECT_EQ(objectsOnMap(next), 0u);
    EXPECT_EQ(stage->getHomeArrivals(), 0);
    EXPECT_EQ(next->getHomeArrivals(), 0);
    // An unchanged count means the waiting itself has ended; toys that were merely held back would
    // keep adding lines during the ticks above.
    EXPECT_EQ(loggedCount("processTbToyAllGet : waiting mapobject completion..."), waits);
    EXPECT_EQ(ToyMgr::instance()->getToyFromClientActionId(900), nullptr);
    EXPECT_FALSE(logged("ToyLab object is nullptr."));
    EXPECT_TRUE(SocialMgr::instance()->getReceiveGiftList().empty()) << "the old home's gifts wait no more";
    EXPECT_FALSE(logged("Social toy info nullptr."));
}

// Ids of 0 and below count as missing. In play, the entries with 0 and -4 are skipped with a log
// line each and only object 2 is placed; in map edit mode all three are placed and nothing is
// logged.
TEST_F(CommHomeThread, RecordWithoutAClientActionIdLeavesNoObjectAndTheLoadGoesOn) {
    for (bool editMode : {false, true}) {
        SCOPED_TRACE(editMode ? "map edit mode" : "play");
        engine::engineLog().clear();
        CountingStage* stage = stageAtHome();
        EnvMgr::instance()->setEditMode(editMode);
        Json::Value record = home(1001);
        record["tb_map_object_list"] = objects({{10, 0}, {10, 2}});
        record["tb_map_deco_object_list"] = objects({{20, -4}});
        Json::Value data = answerOf(record);
        Comm::instance()->processGetUserHome(data);
        step(3);
        // Only the map editor takes records without an id.
        EXPECT_EQ(objectsOnMap(stage), editMode ? 3u : 1u);
        EXPECT_NE(stage->getTownMapLayer()->getMapObject(2), nullptr);
        EXPECT_EQ(loggedCount("A home record without a client action id was skipped"), editMode ? 0 : 2);
        EXPECT_EQ(stage->getHomeArrivals(), 1);
        // The edit mode lives in a shared singleton, so it is switched off again before anything
        // else runs with it.
        EnvMgr::instance()->setEditMode(false);
        stage->removeFromParent();
    }
}

}  // namespace
}  // namespace comm_test
