#pragma once
// A stage logged in on the dev server with the packaged item, toy, object and gacha tables and the gacha
// manager: where the draw tests of both families and the shortfall popups start.
#include "Data/DataMgr.h"
#include "Gacha/GachaDataManager.h"
#include "tests/support/CommFixture.h"

namespace comm_test {

class GachaDrawFixture : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        const Json::Value baseInfo = packagedContent();
        DataMgr* data = DataMgr::instance();
        setFactors(data);
        data->setTbItem(baseInfo["tb_base_item"]);
        data->setTbToy(baseInfo["toy_list"]);
        data->setTbObject(baseInfo["tb_object"]);
        Singleton<GachaDataManager>::construct<GachaDataManager>();
        data->setGachaList(baseInfo["gacha_list"]);
        stage = logInAsDeveloper();
    }
    void TearDown() override {
        Singleton<GachaDataManager>::destruct();
        CommFixture::TearDown();
    }
    // The constants the suite's prices need.
    virtual void setFactors(DataMgr* data) {
        data->loadFactor(json(R"({"USER_MAX_CURRENCY": 1000000})"));
    }

    CountingStage* stage = nullptr;
};

}  // namespace comm_test
