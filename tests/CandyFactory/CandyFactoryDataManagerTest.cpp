// The production manager's per-frame step finds each production's factory on the stage's map, also once
// the factory it found before has left the map (alive or destroyed) and another holds the id.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include <json/value.h>

#include "CandyFactory/CandyFactory.h"
#include "Frame/EnvMgr.h"
#include "tests/CandyFactory/CandyScreenFixture.h"

namespace {

constexpr int64_t kNow = 1800000000;
constexpr int64_t kWorking = 601;
constexpr int64_t kDone = 602;

using Manager = CandyFactoryDataManager;

class CandyFactoryDataManagerTest : public candy_test::CandyScreenFixture {
protected:
    void SetUp() override {
        CandyScreenFixture::SetUp();
        EnvMgr::instance()->setCurrentTime(kNow);
        ASSERT_NE(placeFactory(1, kWorking), nullptr);
        ASSERT_NE(placeFactory(1, kDone), nullptr);
        Json::Value answer;
        Json::Value& list = answer["result_list"][0]["candy_produce_list"];
        for (const auto& [id, complete] : {std::pair<int64_t, int64_t>{kWorking, kNow + 100}, {kDone, kNow - 1}}) {
            Json::Value entry;
            entry["client_action_id"] = static_cast<Json::Int64>(id);
            entry["product_id"] = 1;
            entry["start_time"] = static_cast<Json::Int64>(kNow - 500);
            entry["complete_time"] = static_cast<Json::Int64>(complete);
            list.append(entry);
        }
        manager->resCandyProduceState(answer);
    }

    CandyFactory* factory(int64_t id) const {
        return dynamic_cast<CandyFactory*>(stage->getTownMapLayer()->getMapObject(id));
    }
};

TEST_F(CandyFactoryDataManagerTest, TheStepSetsTheFactoryNowOnTheMapUnderEachProductionsId) {
    CandyFactory* first = factory(kWorking);
    ASSERT_NE(first, nullptr);
    manager->update();  // found and remembered
    first->setState(Manager::INITIAL);
    manager->update();
    EXPECT_EQ(first->getState(), Manager::PRODUCING);

    // Taken off the map but still alive (a move through storage), another object now holds the id.
    first->retain();
    stage->getTownMapLayer()->removeMapObject(first);
    first->setState(Manager::INITIAL);
    CandyFactory* second = dynamic_cast<CandyFactory*>(placeFactory(2, kWorking));
    ASSERT_NE(second, nullptr);
    manager->update();
    EXPECT_EQ(second->getState(), Manager::PRODUCING);
    EXPECT_EQ(first->getState(), Manager::INITIAL);
    first->release();

    // Sold: the remembered one is destroyed; a factory placed later under the id is found.
    stage->getTownMapLayer()->removeMapObject(second);
    manager->update();  // no factory of the id: the production stays, nothing is touched
    ASSERT_NE(manager->getProduceState(kWorking), nullptr);
    CandyFactory* third = dynamic_cast<CandyFactory*>(placeFactory(1, kWorking));
    ASSERT_NE(third, nullptr);
    EnvMgr::instance()->setCurrentTime(kNow + 100);
    manager->update();
    EXPECT_EQ(third->getState(), Manager::DONE);
    EXPECT_EQ(factory(kDone)->getState(), Manager::DONE);
}

}  // namespace
