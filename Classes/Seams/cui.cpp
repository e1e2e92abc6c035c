// The least of the candy production manager, the candy factory and the candy screen that the product items, pages, icon
// and gauge reach, until those classes are built in full.
#include <algorithm>

#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "CandyFactory/CandyFactoryUI.h"
#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"

// Stores both values as given, with no check on the name or the sign of the value.
void CandyFactoryDataManager::CurrencyInfo::setData(const std::string& currencyName, int unitValue) {
    name = currencyName;
    value = unitValue;
}

// Fills one product from its JSON record. The price is flat in the record, as currency_type and
// currency_value, and is gathered into one CurrencyInfo here.
void CandyFactoryDataManager::BaseInfo::setData(const Json::Value& value) {
    productId = SafeJson::getInt(value, "product_id");
    productCode = SafeJson::getString(value, "product_code");
    makeable = SafeJson::getBool(value, "is_makeable");
    factoryCount = SafeJson::getInt(value, "factory_count");
    batchPossible = SafeJson::getBool(value, "is_batch_possible");
    price.setData(SafeJson::getString(value, "currency_type"), SafeJson::getInt(value, "currency_value"));
    // Looks up the table row by the id read above, so productId has to be set first.
    product = DataMgr::instance()->getTbCandyProductList(productId);
}

// Keeps the object's id instead of its pointer; null leaves the previous choice in place.
void CandyFactoryDataManager::setCurMapObject(MapObject* object) {
    if (object) _curClientActionId = object->getClientActionId();
}

// Looks the object up again on each call, so no pointer to a map object is kept between calls.
// Without a stage or a map, or while the id is still 0, the result is null.
MapObject* CandyFactoryDataManager::getCurMapObject() const {
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    return map && _curClientActionId != 0 ? map->getMapObject(_curClientActionId) : nullptr;
}

int64_t CandyFactoryDataManager::getCurClientActionID() const { return _curClientActionId; }

void CandyFactoryDataManager::setCurUIType(UIType type) { _curUIType = type; }

CandyFactoryDataManager::UIType CandyFactoryDataManager::getCurUIType() const { return _curUIType; }

bool CandyFactoryDataManager::isSingleMode() const {
    return _curUIType == SINGLE || _curUIType == UPGRADE_FROM_SINGLE;
}

// The pointers lead into the stored lists. They hold until resProductInfo replaces that factory's
// list, so fetch them again after an answer.
std::vector<CandyFactoryDataManager::BaseInfo*> CandyFactoryDataManager::getProductInfos(int64_t clientActionId) {
    std::vector<BaseInfo*> infos;
    // Uses find, since operator[] would add an empty list for an unknown id.
    const auto found = _productInfos.find(clientActionId);
    if (found == _productInfos.end()) return infos;
    for (BaseInfo& info : found->second) infos.push_back(&info);
    return infos;
}

void CandyFactoryDataManager::reqProductInfo(bool) {}

// Replaces the lists of the factories named in the answer and leaves the others alone: an answer
// for ids 7 and 9 doesn't touch the list of 12.
void CandyFactoryDataManager::resProductInfo(const Json::Value& answer, bool) {
    const Json::Value& results = SafeJson::member(answer, "result_list");
    if (!results.isArray()) return;
    for (const Json::Value& element : results) {
        const Json::Value& products = SafeJson::member(element, "candy_product_list");
        std::vector<BaseInfo> list;
        if (products.isArray()) {
            for (const Json::Value& product : products) {
                list.emplace_back();
                list.back().setData(product);
            }
        }
        // Runs even when the product list is absent, so that factory ends with an empty list, not
        // its old one.
        _productInfos[SafeJson::getInt64(element, "factory_client_action_id")] = std::move(list);
    }
}

bool CandyFactoryDataManager::hasReceivedClientActionID(int64_t clientActionId) const {
    return std::find(_receivedIds.begin(), _receivedIds.end(), clientActionId) != _receivedIds.end();
}

void CandyFactoryUI::reqCandyPurchase(const CandyFactoryDataManager::BaseInfo*, CURRENCY_TYPE) {}

void CandyFactory::receiveCandy() {}
