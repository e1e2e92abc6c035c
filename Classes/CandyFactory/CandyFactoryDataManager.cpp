#include "CandyFactory/CandyFactoryDataManager.h"

#include "Adjust/TDManager.h"
#include "CandyFactory/CandyFactory.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbTownRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/JellButtonParticle.h"
#include "Util/CommonUtil.h"

void CandyFactoryDataManager::ProduceState::setData(const Json::Value& value) {
    userId = SafeJson::getInt64(value, "user_id");
    clientActionId = SafeJson::getInt64(value, "client_action_id");
    objectId = SafeJson::getInt(value, "object_id");
    productId = SafeJson::getInt(value, "product_id");
    startTime = SafeJson::getInt64(value, "start_time");
    completeTime = SafeJson::getInt64(value, "complete_time");
    receivedTime = SafeJson::getInt64(value, "received_time");
    received = SafeJson::getBool(value, "is_receive");
}

// No factory is tracked until the production facilities record one.
void CandyFactoryDataManager::update() {}

// No product list is kept yet: the productions are forgotten and asked for anew.
void CandyFactoryDataManager::init() {
    _produceStates.clear();
    reqCandyProduceState(0);
}

// --- productions -----------------------------------------------------------------------------------------

const CandyFactoryDataManager::ProduceState* CandyFactoryDataManager::getProduceState(int64_t clientActionId) const {
    const auto found = _produceStates.find(clientActionId);
    return found == _produceStates.end() ? nullptr : &found->second;
}

int CandyFactoryDataManager::calFlashGemPrice(int64_t clientActionId) const {
    const ProduceState* state = getProduceState(clientActionId);
    const tbCandyProduct* product = state ? DataMgr::instance()->getTbCandyProductList(state->productId) : nullptr;
    if (!product) return -1;
    return CommonUtil::getFallingPrice(product->flashGem, EnvMgr::instance()->getCurrentTime() - state->startTime,
                                       product->getMakeTime());
}

// --- requests --------------------------------------------------------------------------------------------

void CandyFactoryDataManager::reqCandyProduceState(int64_t clientActionId) {
    Comm::instance()->tbCandyFactoryProduceGet(clientActionId);
}

// The factory turns done when the answer arrives.
void CandyFactoryDataManager::reqCandyFlashComplete(int64_t clientActionId) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    const int price = calFlashGemPrice(clientActionId);
    if (price < 0) return;
    InventoryMgr* inventory = InventoryMgr::instance();
    const int owned = inventory->getCurrency(CURRENCY_GEM);
    if (owned < price) {
        stage->openBuyCurrencyUI(CURRENCY_GEM, price - owned);
        return;
    }
    inventory->addCurrency(CURRENCY_GEM, -price, 0);
    stage->refreshHUD(false);
    TDManager::instance()->trackResourceChange(TDManager::RESOURCE_COST, TDManager::REASON_CANDY_PRODUCTION_INSTANT,
                                               {{"GEM", price, inventory->getCurrency(CURRENCY_GEM)}});
    TownMapLayer* map = stage->getTownMapLayer();
    if (auto* factory = dynamic_cast<CandyFactory*>(map ? map->getMapObject(clientActionId) : nullptr)) {
        if (JellButtonParticle* burst = JellButtonParticle::createByCCB()) burst->play(factory, price);
    }
    Comm::instance()->tbCandyFlashComplete(clientActionId, price);
}

// --- answers -----------------------------------------------------------------------------------------------

// The factories on the map take their states from these once the candy factory keeps one.
void CandyFactoryDataManager::resCandyProduceState(const Json::Value& answer) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    _produceStates.clear();
    for (const Json::Value& element : SafeJson::member(answer, "result_list")) {
        for (const Json::Value& entry : SafeJson::member(element, "candy_produce_list")) {
            ProduceState state;
            state.setData(entry);
            _produceStates[state.clientActionId] = state;
        }
    }
    stage->hidePacketLoading();
}
