// Friends' gifts through the real dispatcher and the development server: the home's received gift stands
// by the toy start object once the home's objects stand, its claim waits for the next batch, and a refused
// claim restarts once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Toy/ToyGiftBox.h"
#include "Toy/ToySocialGift.h"
#include "Town/MapObject.h"
#include "Town/TownMapLayer.h"
#include "devserver/ScriptedReply.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

constexpr int64_t kFixtureSender = 2001;  // the home fixture's received gift

// Loads the packaged tables over the common fixture, so that objects, toys and gift boxes named by
// the server's answers can be looked up. The tests then either fetch the whole home or script the
// answer of a single gift action.
class CommSocialGiftThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        const Json::Value baseInfo = packagedContent();
        DataMgr* data = DataMgr::instance();
        data->setTbObject(baseInfo["tb_object"]);
        data->setTbToy(baseInfo["toy_list"]);
        data->setSocialGiftInfo(baseInfo["tb_gift_box_list"]);
        // The server's batch size: a claim and the next action fit in one post.
        DataMgrComm::setCommReqLimit(SafeJson::getInt(baseInfo["factor_list"], "COMM_REQ_LIMIT"));
    }

    // The player's own town from the development server's home, every object standing and the gifts placed.
    CountingStage* homeFromTheFixture() {
        CountingStage* stage = logInAsDeveloper();
        // The user id is made equal to the login id before the home is asked for, so that the town
        // counts as the player's own. The gift toy is then the last thing waited for, because it
        // is placed after the objects stand.
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        EXPECT_TRUE(Comm::instance()->getUserHome(1001, false));
        EXPECT_TRUE(tickUntil([] { return ToyMgr::instance()->getSocialToyFromIndex(0) != nullptr; }));
        return stage;
    }

    // Builds a touch at the middle of the toy's bound node, converted to world coordinates: a node
    // of 40 by 60 is touched at (20, 30) of its own space. Both points handed to the touch are the
    // same, so it describes a tap without movement.
    static engine::Touch* touchOn(ToySocialGift* toy) {
        engine::Node* bound = toy->getBoundNode();
        const engine::Size size = bound->getContentSize();
        const engine::Vec2 world = bound->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
        engine::Touch* touch = engine::Touch::create();
        touch->setTouchInfo(0, world, world);
        return touch;
    }

    // The index of the first posted body holding that action; -1 when none does.
    int bodyWith(const std::string& name) const {
        // The bodies keep the order in which they were posted, so equal indexes for two action
        // names mean that both travelled in one post. The result refers to the first match, even
        // if later bodies hold the same action.
        const std::vector<Json::Value> bodies = bodiesTo("/api/actions");
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            for (const Json::Value& action : bodies[i]["actions"]) {
                if (action["name"].asString() == name) return static_cast<int>(i);
            }
        }
        return -1;
    }
};

TEST_F(CommSocialGiftThread, TheHomesReceivedGiftStandsByTheStartObjectOnceTheObjectsStand) {
    CountingStage* stage = homeFromTheFixture();
    // Proves that the waiting path was taken: the gifts arrived early, were held back and were
    // placed later.
    EXPECT_TRUE(logged("setReceiveGiftLists : waiting mapobject completion..."))
        << "the home's gifts came before its objects stood";
    TownMapLayer* map = stage->getTownMapLayer();
    MapObject* start = map->getToyStartPosObject();
    ASSERT_NE(start, nullptr);
    ToySocialGift* toy = ToyMgr::instance()->getSocialToyFromIndex(0);
    ASSERT_NE(toy, nullptr);
    // The home holds one gift, so the second place must be empty.
    EXPECT_EQ(ToyMgr::instance()->getSocialToyFromIndex(1), nullptr);
    EXPECT_EQ(toy->getParent(), map->getMapNode());
    EXPECT_EQ(toy->getId(), 12);
    EXPECT_EQ(toy->getLevel(), 2);
    EXPECT_EQ(toy->getBoxId(), 2);
    EXPECT_EQ(toy->getTargetUserInfo()->userId, kFixtureSender);
    EXPECT_FALSE(toy->getClaimStatus());
    ASSERT_NE(toy->getGiftBox(), nullptr);
    EXPECT_STREQ(toy->getGiftBox()->getAniMgr()->getRunningSequenceName(), "gift_open");
    // On one of the four tiles around the start object, never on (0, 0).
    const engine::Vec2 at = start->getTilePos();
    const std::pair<float, float> tile = toy->getTilePosition();
    // For a start object at (10, 10) the accepted tiles are (9, 9), (10, 11), (9, 8) and (11, 12).
    // The comparison is exact, with no tolerance for a position between tiles.
    const std::vector<std::pair<float, float>> around = {
        {at.x - 1, at.y - 1}, {at.x, at.y + 1}, {at.x - 1, at.y - 2}, {at.x + 1, at.y + 2}};
    EXPECT_NE(std::find(around.begin(), around.end(), tile), around.end()) << tile.first << "," << tile.second;

    // The next home takes the gift toy away and brings its own.
    engine::RefPtr<ToySocialGift> first(toy);
    EXPECT_TRUE(Comm::instance()->getUserHome(1001, false));
    ASSERT_TRUE(tickUntil([&] {
        ToySocialGift* now = ToyMgr::instance()->getSocialToyFromIndex(0);
        // The lookup may give null between the two homes, so a missing toy does not yet count as
        // the new one.
        return now && now != first.get();
    }));
    // The remaining reference is the one held by this test; a higher count would mean that
    // something still keeps the old toy.
    EXPECT_EQ(first->getReferenceCount(), 1u) << "released by the registry and the map";
    EXPECT_EQ(ToyMgr::instance()->getSocialToyFromIndex(1), nullptr);
}

TEST_F(CommSocialGiftThread, AGiftClaimRidesWithTheNextBatch) {
    homeFromTheFixture();
    ToySocialGift* toy = ToyMgr::instance()->getSocialToyFromIndex(0);
    ASSERT_NE(toy, nullptr);
    // The home's own follow-up requests are answered before the claim.
    ASSERT_TRUE(tickUntil([this] { return logged("processTbToyCollectionPointAllGet : "); }));
    // Some more frames let late follow-up requests leave, as they would otherwise change the post
    // count compared below.
    tick(5);
    // Read directly before the tap, with no tick between, so it is the time the claim should
    // carry.
    const long claimedAt = EnvMgr::instance()->getCurrentTime();
    ASSERT_TRUE(toy->quonTouchEnded(touchOn(toy)));
    // Counted after the tap, so a post set off by the claim in the next ten frames would raise the
    // number.
    const std::size_t posts = server.requestsTo("/api/actions").size();
    tick(10);
    EXPECT_EQ(server.requestsTo("/api/actions").size(), posts) << "the claim does not wake the sender";
    EXPECT_EQ(bodyWith("receive_gift_box"), -1);

    // The clock is moved on by 100 between claim and sending. A request time stamped at the
    // sending would then differ from claimedAt and fail the check below.
    EnvMgr::instance()->setCurrentTime(claimedAt + 100);
    // Earlier status requests are counted first, so the wait is for the one made here, whose
    // sending takes the waiting claim along.
    const std::size_t statuses = postedActions("friend_status_get").size();
    Comm::instance()->friendStatusGet(kFixtureSender);
    ASSERT_TRUE(waitForAction("friend_status_get", statuses + 1));
    const int batch = bodyWith("receive_gift_box");
    // Checked before the comparison, because two missing actions would both give -1 and look like
    // one batch.
    ASSERT_GE(batch, 0);
    EXPECT_EQ(batch, bodyWith("friend_status_get")) << "both go in one batch";
    const std::vector<Json::Value> claims = postedActions("receive_gift_box");
    ASSERT_EQ(claims.size(), 1u);
    const Json::Value& gift = claims[0]["data"]["gift_receive"];
    ASSERT_EQ(gift.size(), 1u);
    EXPECT_EQ(gift[0]["sender_id"].asInt64(), kFixtureSender);
    EXPECT_EQ(gift[0]["request_time"].asInt64(), claimedAt) << "stamped when the claim was made";
    ASSERT_TRUE(tickUntil([this] { return logged("processReceiveSocialGift : "); }));
    EXPECT_FALSE(logged("ERRMSG CLIENT:receive_gift_box failure."));

    // A second tap opens the sender's profile and claims nothing.
    ASSERT_TRUE(toy->quonTouchEnded(touchOn(toy)));
    // The profile request is what shows that the tap was handled; the number of claims is compared
    // after it has been posted.
    ASSERT_TRUE(tickUntil([this] { return !postedActions("user_profile_get").empty(); }));
    EXPECT_EQ(postedActions("user_profile_get").back()["data"]["data"].asInt64(), kFixtureSender);
    EXPECT_EQ(postedActions("receive_gift_box").size(), 1u);
}

TEST_F(CommSocialGiftThread, ARefusedClaimRestartsOnceAtTheFirstRefusedElement) {
    logInAsDeveloper();
    // The accepted element comes first and two refused ones follow, so the test sees both that the
    // walk passes an acceptance and that it ends at the first refusal.
    server.scriptAction("receive_gift_box", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true}, {"result": false, "message": "GIFT_GONE"}, {"result": false, "message": "GIFT_AGAIN"}]})")));
    Comm::instance()->receiveSocialGift(kFixtureSender);
    // A claim does not wake the sender by itself, so without the flush it would stay in the queue.
    Comm::instance()->flush();
    ASSERT_TRUE(tickUntil([this] { return logged("processReceiveSocialGift : "); }));
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:receive_gift_box failure."), 1);
    EXPECT_TRUE(logged("ERRMSG SERVER:GIFT_GONE"));
    EXPECT_FALSE(logged("ERRMSG SERVER:GIFT_AGAIN"));
}

// A sent gift and the badge confirmation are acknowledgements: the first refusal restarts, once.
struct AcknowledgementCase {
    const char* action;
    // The text the handler logs when it runs, up to the separator before the answer.
    const char* handler;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    bool (*send)(Comm*);
};

class CommGiftAcknowledgement : public CommSocialGiftThread, public ::testing::WithParamInterface<AcknowledgementCase> {};

TEST_P(CommGiftAcknowledgement, RefusedTwiceRestartsOnce) {
    const AcknowledgementCase& c = GetParam();
    logInAsDeveloper();
    server.scriptAction(c.action, devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": false, "message": "FIRST_NO"}, {"result": false, "message": "SECOND_NO"}]})")));
    ASSERT_TRUE(c.send(Comm::instance()));
    Comm::instance()->flush();
    // Both texts are awaited: the handler's line shows that the answer arrived, the server message
    // that the refusal was acted on.
    ASSERT_TRUE(tickUntil([&] { return logged(c.handler) && logged("ERRMSG SERVER:FIRST_NO"); }));
    // Two more frames give a second restart the time to show up before the count is taken.
    tick(2);
    EXPECT_EQ(loggedCount(std::string("ERRMSG CLIENT:") + c.action + " failure."), 1);
    EXPECT_FALSE(logged("ERRMSG SERVER:SECOND_NO"));
}

// The action names serve as test names, which works because they consist of letters and
// underscores, as GoogleTest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(
    GiftAndBadge, CommGiftAcknowledgement,
    ::testing::Values(AcknowledgementCase{"send_gift_box", "processSendSocialGift : ",
                                          [](Comm* c) { return c->sendSocialGift(kFixtureSender, 300001, 2); }},
                      AcknowledgementCase{"confirm_gift_badge", "processConfirmGiftBadge : ",
                                          [](Comm* c) { return c->confirmGiftBadge(1); }}),
    [](const ::testing::TestParamInfo<AcknowledgementCase>& info) { return std::string(info.param.action); });

TEST_F(CommSocialGiftThread, AnAcceptedGiftChangesNothingOfTheGiftsAppliedAlready) {
    logInAsDeveloper();
    // The gift and the stamp are entered locally before the request goes out. A handler that
    // applied them again on acceptance would make the list longer than 1.
    SocialMgr::instance()->addUserSendGift(DataMgr::instance()->getSocialGiftInfo(2), kFixtureSender);
    SocialMgr::instance()->addStamp();
    ASSERT_TRUE(Comm::instance()->sendSocialGift(kFixtureSender, 300001, 2));
    Comm::instance()->flush();
    ASSERT_TRUE(tickUntil([this] { return logged("processSendSocialGift : "); }));
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
    EXPECT_EQ(SocialMgr::instance()->getUserSendGiftList().size(), 1u);
    EXPECT_FALSE(SocialMgr::instance()->isStamping(1)) << "the stamp still waits for the gift screen";
}

// The gift and stamp lists nest their list in the answer's first element; the fixtures answer each.
TEST_F(CommSocialGiftThread, GiftAndStampListsFromTheFixturesFillTheStore) {
    logInAsDeveloper();
    SocialMgr* social = SocialMgr::instance();
    Comm* comm = Comm::instance();
    // Each list is asked for after the answer to the one before has been handled. The friends'
    // list replaces what is held and the guide town's is appended, so this order gives two
    // entries, with user 2002 first and user 100 second.
    comm->sendSocialGiftBoxList();
    ASSERT_TRUE(tickUntil([this] { return logged("processSendSocialGiftBoxList : "); }));
    comm->sendSocialGiftBoxListGuideTown();
    ASSERT_TRUE(tickUntil([this] { return logged("processSendSocialGiftBoxListGuideTown : "); }));
    comm->socialGiftStampList();
    ASSERT_TRUE(tickUntil([this] { return logged("processSocialGiftStampList : "); }));
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
    ASSERT_EQ(social->getUserSendGiftList().size(), 2u) << "the guide town's joins the friends'";
    EXPECT_EQ(social->getUserSendGiftList()[0].person.userId, 2002);
    EXPECT_EQ(social->getUserSendGiftList()[1].person.userId, 100);
    // The user whose gift was received is in neither sent list, so receiving a gift must not count
    // as having sent one.
    EXPECT_FALSE(social->isSendGift(kFixtureSender));
    EXPECT_TRUE(social->isSendGift(2002));
    EXPECT_EQ(social->getUserStampCount(), 3);
}

// One shape of answer for the received gifts, with the outcome expected from a store that already
// holds two.
struct NestedListCase {
    const char* label;
    const char* answer;    // the element's data
    bool refused;          // ends in one restart
    std::size_t received;  // gifts held afterwards; two were held before
};

class CommReceivedGiftList : public CommSocialGiftThread, public ::testing::WithParamInterface<NestedListCase> {};

TEST_P(CommReceivedGiftList, IsStoredWholeOrNotAtAll) {
    const NestedListCase& c = GetParam();
    logInAsDeveloper();
    SocialMgr* social = SocialMgr::instance();
    // Two gifts are held beforehand, so the size afterwards tells the outcomes apart: 2 for a list
    // left alone, any other expected size for one that was replaced.
    social->setReceiveGiftList(json(R"([{"gift_id": 8, "sender_id": 4001, "status": 2},
                                        {"gift_id": 9, "sender_id": 4002, "status": 2}])"));
    server.scriptAction("receive_gift_box_list", devserver::ScriptedReply::answer(json(c.answer)));
    ASSERT_TRUE(Comm::instance()->receiveSocialGiftBoxList());
    ASSERT_TRUE(tickUntil([this] { return logged("processReceiveSocialGiftBoxList : "); }));
    // A refused answer must log its failure exactly once, and an accepted one not at all.
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:receive_gift_box_list failure."), c.refused ? 1 : 0);
    EXPECT_EQ(social->getReceiveGiftList().size(), c.received);
}

// In OneRefusedAmongAccepted gift 1 is accepted before the refusal, yet the two old gifts must
// remain, so nothing may be stored until every entry has passed. An empty inner list is a valid
// answer and empties the store, while a missing inner list is a refusal. ALaterElementUnread has a
// refusal in its second element, which is not looked at, so the single gift of the first is
// stored.
INSTANTIATE_TEST_SUITE_P(
    Answers, CommReceivedGiftList,
    ::testing::Values(
        NestedListCase{"ThreeAccepted", R"({"result_list": [[
            {"result": true, "gift_id": 1, "sender_id": 3001, "status": 2},
            {"result": true, "gift_id": 2, "sender_id": 3002, "status": 2},
            {"result": true, "gift_id": 3, "sender_id": 3003, "status": 2}]]})", false, 3},
        NestedListCase{"OneRefusedAmongAccepted", R"({"result_list": [[
            {"result": true, "gift_id": 1, "sender_id": 3001, "status": 2},
            {"result": false, "message": "FAR"},
            {"result": true, "gift_id": 3, "sender_id": 3003, "status": 2}]]})", true, 2},
        NestedListCase{"AnEmptyList", R"({"result_list": [[]]})", false, 0},
        NestedListCase{"NoElement", R"({"result_list": []})", true, 2},
        NestedListCase{"NoResultList", R"({"result": true})", true, 2},
        NestedListCase{"AnElementThatIsNoList", R"({"result_list": [{"result": true, "gift_id": 1}]})", true, 2},
        NestedListCase{"ALaterElementUnread", R"({"result_list": [
            [{"result": true, "gift_id": 1, "sender_id": 3001, "status": 2}], [{"result": false, "message": "FAR"}]]})",
                       false, 1}),
    [](const ::testing::TestParamInfo<NestedListCase>& info) { return std::string(info.param.label); });

TEST_F(CommSocialGiftThread, ARefusedListEntryRestartsWithItsOwnMessage) {
    logInAsDeveloper();
    // Three messages compete here: the one of the whole answer and those of two refused entries.
    // The first refused entry's must be the one logged.
    server.scriptAction("receive_gift_box_list", devserver::ScriptedReply::answer(json(R"({"message": "WHOLE", "result_list": [[
        {"result": true}, {"result": false, "message": "FAR"}, {"result": false, "message": "FARTHER"}]]})")));
    Comm::instance()->receiveSocialGiftBoxList();
    ASSERT_TRUE(tickUntil([this] { return logged("processReceiveSocialGiftBoxList : "); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:FAR"));
    EXPECT_FALSE(logged("ERRMSG SERVER:FARTHER"));
    EXPECT_FALSE(logged("ERRMSG SERVER:WHOLE"));
}

// The other lists: each answer goes to its own list, the set answers replacing, the guide town's appending;
// a refusal names its action and stores nothing.
struct ListAnswerCase {
    const char* action;
    const char* handler;
    bool (*ask)(Comm*);
    // Reads the size of the list this action is meant to change, so that one test body can serve
    // all of the lists.
    std::size_t (*held)();
    std::size_t heldAfterOne;  // after an answer of one accepted entry, one being held before
    bool refused;
};

class CommGiftListAnswer : public CommSocialGiftThread, public ::testing::WithParamInterface<ListAnswerCase> {};

TEST_P(CommGiftListAnswer, GoesToItsOwnList) {
    const ListAnswerCase& c = GetParam();
    logInAsDeveloper();
    SocialMgr* social = SocialMgr::instance();
    // Every list starts with one entry. An answer that replaces leaves 1, one that appends makes
    // 2, and a refused one must leave the 1 that was there.
    social->setUserSendGiftList(json(R"([{"gift_id": 8, "receiver_id": 4001, "status": 2}])"));
    social->setReceiveGiftList(json(R"([{"gift_id": 9, "sender_id": 4002, "status": 2}])"));
    social->setStampList(json(R"([{}])"));
    // The entry carries both a receiver and a sender id, so the same answer fits the sent and the
    // received lists. In the refused variant an accepted entry comes first, which must not be
    // stored either.
    const char* const entries = c.refused ? R"({"result_list": [[
        {"result": true, "gift_id": 1, "receiver_id": 5, "sender_id": 5, "status": 2}, {"result": false, "message": "NOT_NOW"}]]})"
                                          : R"({"result_list": [[
        {"result": true, "gift_id": 1, "receiver_id": 5, "sender_id": 5, "status": 2}]]})";
    server.scriptAction(c.action, devserver::ScriptedReply::answer(json(entries)));
    ASSERT_TRUE(c.ask(Comm::instance()));
    ASSERT_TRUE(tickUntil([&] { return logged(c.handler); }));
    EXPECT_EQ(loggedCount(std::string("ERRMSG CLIENT:") + c.action + " failure."), c.refused ? 1 : 0);
    EXPECT_EQ(c.held(), c.refused ? 1u : c.heldAfterOne);
}

// These three are free functions because the case table holds them as plain function pointers.
std::size_t sentHeld() { return SocialMgr::instance()->getUserSendGiftList().size(); }
std::size_t receivedHeld() { return SocialMgr::instance()->getReceiveGiftList().size(); }
std::size_t stampsHeld() { return static_cast<std::size_t>(SocialMgr::instance()->getUserStampCount()); }

// Doubles each list into an accepted and a refused case, so that the four rows give eight tests.
std::vector<ListAnswerCase> listAnswerCases() {
    const ListAnswerCase lists[] = {
        {"send_gift_box_list", "processSendSocialGiftBoxList : ", [](Comm* c) { return c->sendSocialGiftBoxList(); },
         sentHeld, 1, false},
        {"send_gift_guide_box_list", "processSendSocialGiftBoxListGuideTown : ",
         [](Comm* c) { return c->sendSocialGiftBoxListGuideTown(); }, sentHeld, 2, false},
        {"receive_gift_guide_box_list", "processReceiveSocialGiftBoxListGuideTown : ",
         [](Comm* c) { return c->receiveSocialGiftBoxListGuideTown(); }, receivedHeld, 2, false},
        {"gift_stamp_list_get", "processSocialGiftStampList : ", [](Comm* c) { return c->socialGiftStampList(); },
         stampsHeld, 1, false},
    };
    std::vector<ListAnswerCase> cases;
    // The row is taken by value: the accepted copy is stored first, then the flag is set on the
    // same local and stored again, leaving the table as it is.
    for (ListAnswerCase c : lists) {
        cases.push_back(c);
        c.refused = true;
        cases.push_back(c);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Lists, CommGiftListAnswer, ::testing::ValuesIn(listAnswerCases()),
                         [](const ::testing::TestParamInfo<ListAnswerCase>& info) {
                             // Every action occurs twice, and GoogleTest needs distinct names
                             // within a suite, so the suffix tells the pair apart.
                             return std::string(info.param.action) + (info.param.refused ? "_refused" : "_accepted");
                         });

}  // namespace
}  // namespace comm_test
