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
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        EXPECT_TRUE(Comm::instance()->getUserHome(1001, false));
        EXPECT_TRUE(tickUntil([] { return ToyMgr::instance()->getSocialToyFromIndex(0) != nullptr; }));
        return stage;
    }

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
    EXPECT_TRUE(logged("setReceiveGiftLists : waiting mapobject completion..."))
        << "the home's gifts came before its objects stood";
    TownMapLayer* map = stage->getTownMapLayer();
    MapObject* start = map->getToyStartPosObject();
    ASSERT_NE(start, nullptr);
    ToySocialGift* toy = ToyMgr::instance()->getSocialToyFromIndex(0);
    ASSERT_NE(toy, nullptr);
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
    const std::vector<std::pair<float, float>> around = {
        {at.x - 1, at.y - 1}, {at.x, at.y + 1}, {at.x - 1, at.y - 2}, {at.x + 1, at.y + 2}};
    EXPECT_NE(std::find(around.begin(), around.end(), tile), around.end()) << tile.first << "," << tile.second;

    // The next home takes the gift toy away and brings its own.
    engine::RefPtr<ToySocialGift> first(toy);
    EXPECT_TRUE(Comm::instance()->getUserHome(1001, false));
    ASSERT_TRUE(tickUntil([&] {
        ToySocialGift* now = ToyMgr::instance()->getSocialToyFromIndex(0);
        return now && now != first.get();
    }));
    EXPECT_EQ(first->getReferenceCount(), 1u) << "released by the registry and the map";
    EXPECT_EQ(ToyMgr::instance()->getSocialToyFromIndex(1), nullptr);
}

TEST_F(CommSocialGiftThread, AGiftClaimRidesWithTheNextBatch) {
    homeFromTheFixture();
    ToySocialGift* toy = ToyMgr::instance()->getSocialToyFromIndex(0);
    ASSERT_NE(toy, nullptr);
    // The home's own follow-up requests are answered before the claim.
    ASSERT_TRUE(tickUntil([this] { return logged("processTbToyCollectionPointAllGet : "); }));
    tick(5);
    const long claimedAt = EnvMgr::instance()->getCurrentTime();
    ASSERT_TRUE(toy->quonTouchEnded(touchOn(toy)));
    const std::size_t posts = server.requestsTo("/api/actions").size();
    tick(10);
    EXPECT_EQ(server.requestsTo("/api/actions").size(), posts) << "the claim does not wake the sender";
    EXPECT_EQ(bodyWith("receive_gift_box"), -1);

    EnvMgr::instance()->setCurrentTime(claimedAt + 100);
    Comm::instance()->friendStatusGet(kFixtureSender);
    ASSERT_TRUE(waitForPosts("/api/actions", posts + 1));
    const int batch = bodyWith("receive_gift_box");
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
    ASSERT_TRUE(tickUntil([this] { return !postedActions("user_profile_get").empty(); }));
    EXPECT_EQ(postedActions("user_profile_get").back()["data"]["data"].asInt64(), kFixtureSender);
    EXPECT_EQ(postedActions("receive_gift_box").size(), 1u);
}

TEST_F(CommSocialGiftThread, ARefusedClaimRestartsOnceAtTheFirstRefusedElement) {
    logInAsDeveloper();
    server.scriptAction("receive_gift_box", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true}, {"result": false, "message": "GIFT_GONE"}, {"result": false, "message": "GIFT_AGAIN"}]})")));
    Comm::instance()->receiveSocialGift(kFixtureSender);
    Comm::instance()->flush();
    ASSERT_TRUE(tickUntil([this] { return logged("processReceiveSocialGift : "); }));
    EXPECT_EQ(loggedCount("ERRMSG CLIENT:receive_gift_box failure."), 1);
    EXPECT_TRUE(logged("ERRMSG SERVER:GIFT_GONE"));
    EXPECT_FALSE(logged("ERRMSG SERVER:GIFT_AGAIN"));
}

}  // namespace
}  // namespace comm_test
