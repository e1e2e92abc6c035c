#pragma once
// A town stage with the candy production manager, candy factories of the test's own on its map, the
// candy product rows and their texts: the ground of the candy screen's pages and items.
#include <cstdint>
#include <string>

#include <json/value.h>

#include "CandyFactory/CandyFactoryDataManager.h"
#include "Data/DataMgr.h"
#include "Data/TbTownRecords.h"
#include "Frame/STR.h"
#include "Town/MapObject.h"
#include "UI/JellButton.h"
#include "UI/LayoutAnimated.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "Town/TownMapLayer.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"

namespace candy_test {

class CandyScreenFixture : public town_test::StageFixture {
protected:
    static constexpr int kFactoryObjectId = 21;

    void SetUp() override {
        StageFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        data->setTbObject(testkit::json(R"([{"object_id": 21, "object_type": "CANDY_FACTORY",
                                             "object_resource_code": "test_candy_factory"}])"));
        testkit::addMapObjectLayout("test_candy_factory", "CandyFactory", 2, 2);
        // Product 1 from level 1, product 2 from level 2; product 3 has no text.
        data->setTbCandyProductList(testkit::json(R"([
            {"product_id": 1, "product_code": "candy_jelly", "candy_amount": 50, "make_time": 600,
             "unlock_factory_level": 1, "currency_type": "COIN", "currency_value": 100},
            {"product_id": 2, "product_code": "candy_cake", "candy_amount": 120, "make_time": 3600,
             "unlock_factory_level": 2, "currency_type": "GEM", "currency_value": 4},
            {"product_id": 3, "product_code": "candy_pie", "candy_amount": 7, "make_time": 90,
             "unlock_factory_level": 1, "currency_type": "COIN", "currency_value": 1234567}])"));
        // The factory's name is downloaded text: a format in it stays text.
        STR::setLangInfo(testkit::json(R"({"langinfo": [
            {"id": "21", "name": "%s%n Works", "type": "OBJECT"},
            {"id": "1", "name": "Jelly", "type": "CANDY"},
            {"id": "2", "name": "Cake", "type": "CANDY"},
            {"id": "COIN_LACK_POPUP", "name": "%d coins short.", "type": "UI"},
            {"id": "GEM_LACK_POPUP", "name": "%d gems short.", "type": "UI"}]})"));
        data->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 1000000})"));
        Singleton<CandyFactoryDataManager>::construct<CandyFactoryDataManager>();
        manager = CandyFactoryDataManager::instance();
        stage = townStage(false);
    }
    void TearDown() override {
        Singleton<CandyFactoryDataManager>::destruct();
        StageFixture::TearDown();
    }

    // A candy factory of that level on the map, with that client action id.
    MapObject* placeFactory(int level, int64_t clientActionId) {
        TownMapLayer* map = stage->getTownMapLayer();
        MapObject* factory = map ? map->addMapObject(DataMgr::instance()->getTbObject(kFactoryObjectId), level) : nullptr;
        if (!factory) return nullptr;
        Json::Value record(Json::objectValue);
        record["client_action_id"] = static_cast<Json::Int64>(clientActionId);
        record["reg_time"] = Json::Int64{1700000000};
        record["object_level"] = level;
        record["pos_x"] = 10 + static_cast<int>(clientActionId % 5) * 3;
        record["pos_y"] = 10;
        factory->deserialize(record);
        return factory;
    }

    // One product entry as a product list answer gives it.
    static CandyFactoryDataManager::BaseInfo entry(int productId, int factoryCount, bool makeable) {
        const tbCandyProduct* record = DataMgr::instance()->getTbCandyProductList(productId);
        CandyFactoryDataManager::BaseInfo info;
        info.productId = productId;
        info.productCode = record ? record->productCode : std::string();
        info.makeable = makeable;
        info.factoryCount = factoryCount;
        info.batchPossible = factoryCount > 1;
        if (record) info.price.setData(record->currencyType, record->currencyValue);
        info.product = record;
        return info;
    }

    // The timeline the layout class is playing; empty when none.
    static std::string running(const LayoutAnimated* shown) {
        const char* name = shown->getAnimationManager() ? shown->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }

    // A label's text under root by node name; "<none>" without one.
    static std::string text(engine::Node* root, const std::string& name) {
        auto* label = CommonUtil::getChildByName<engine::Label>(root, name);
        return label ? label->getString() : std::string("<none>");
    }
    static bool visible(engine::Node* root, const std::string& name) {
        engine::Node* node = CommonUtil::getChildByName<engine::Node>(root, name);
        return node && node->isVisible();
    }
    static bool enabled(engine::Node* root, const std::string& name) {
        auto* button = CommonUtil::getChildByName<JellButton>(root, name);
        return button && button->isEnabled();
    }
    // The newest message box on the stage (a shortage prompt); null without one.
    MsgBox* prompt() const { return testkit::lastChildOf<MsgBox>(stage); }

    CandyFactoryDataManager* manager = nullptr;
    StageTown* stage = nullptr;
};

}  // namespace candy_test
