#pragma once
// The developer logged in on the development server, with the packaged base data's candy products and three
// idle level-1 candy factories of the server's ids on the map: the ground of the candy purchases that the
// server answers.
#include <cstdint>

#include <json/value.h>

#include "CandyFactory/CandyFactoryDataManager.h"
#include "Data/DataMgr.h"
#include "Town/TownMapLayer.h"
#include "tests/support/CommFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MapObjects.h"

namespace candy_test {

class CandyServerFixture : public comm_test::CommFixture {
protected:
    static constexpr int kServerFactoryObject = 4001;
    // Done and producing in the server's production list; the third is not in it.
    static constexpr int64_t kServerFactories[] = {200011, 200012, 200013};

    void SetUp() override {
        CommFixture::SetUp();
        const Json::Value baseInfo = packagedContent();
        DataMgr* data = DataMgr::instance();
        data->setTbObject(json(R"([{"object_id": 4001, "object_type": "CANDY_FACTORY",
                                    "object_resource_code": "test_candy_factory"}])"));
        testkit::addMapObjectLayout("test_candy_factory", "CandyFactory", 2, 2);
        data->setTbCandyProductList(baseInfo["tb_candy_product_list"]);
        Json::Value factors;
        factors["USER_MAX_CURRENCY"] = 1000000;
        data->loadFactor(factors);
        Singleton<CandyFactoryDataManager>::construct<CandyFactoryDataManager>();
        stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        int column = 10;
        for (int64_t id : kServerFactories) {
            MapObject* object = stage->getTownMapLayer()->addMapObject(data->getTbObject(kServerFactoryObject), 1);
            ASSERT_NE(object, nullptr);
            Json::Value record = testkit::placedAt(id, column, 10);
            record["object_level"] = 1;
            object->deserialize(record);
            column += 3;
        }
    }

    void TearDown() override {
        Singleton<CandyFactoryDataManager>::destruct();
        CommFixture::TearDown();
    }

    // A make answer that started all three factories.
    static Json::Value allStarted() {
        Json::Value answer;
        answer["result_list"] = json(R"([{"result": true, "client_action_id_list": [200011, 200012, 200013]}])");
        return answer;
    }

    comm_test::CountingStage* stage = nullptr;
};

}  // namespace candy_test
