/*
 * Keeps, per factory client action id, the product list and the running production, and carries
 * the factory's requests and answers. The `req` methods check the local state, send through `Comm`
 * and mark what is under way; the `res` methods apply the answers to the same maps. `update`
 * compares completion times with the clock and pushes producing or done into the factories on the
 * map. `m_receivedIds` and `m_finishingIds` hold the collects and gem finishes still waiting for
 * an answer, so that repeats are refused and unasked answers ignored.
 */
#include "CandyFactory/CandyFactoryDataManager.h"

#include <algorithm>

#include "Adjust/TDManager.h"
#include "Building/Building.h"
#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryUI.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbObject.h"
#include "Data/TbTownRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Mission/MissionMgr.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/JellButtonParticle.h"
#include "Util/CommonUtil.h"

namespace {

// Null without a stage or while the stage has no map, so callers test it.
TownMapLayer* mapLayer() {
    StageTown* stage = StageTown::instance();
    return stage ? stage->getTownMapLayer() : nullptr;
}

int64_t now() { return EnvMgr::instance()->getCurrentTime(); }

}  // namespace

// --- records -----------------------------------------------------------------------------------------------

void CandyFactoryDataManager::CurrencyInfo::setData(const std::string& currencyName, int unitValue) {
    name = currencyName;
    value = unitValue;
}

void CandyFactoryDataManager::BaseInfo::setData(const Json::Value& value) {
    productId = SafeJson::getInt(value, "product_id");
    productCode = SafeJson::getString(value, "product_code");
    makeable = SafeJson::getBool(value, "is_makeable");
    factoryCount = SafeJson::getInt(value, "factory_count");
    batchPossible = SafeJson::getBool(value, "is_batch_possible");
    price.setData(SafeJson::getString(value, "currency_type"), SafeJson::getInt(value, "currency_value"));
    product = DataMgr::instance()->getTbCandyProductList(productId);
}

// Counts the factories that could start this product now: opened, not upgrading, at its unlock
// level or above and without a production. With three such factories `factoryCount` is 3 and a
// batch is possible; with one the product is makeable but not in a batch. Without a product record
// or a map the earlier values stay.
void CandyFactoryDataManager::BaseInfo::updateByFactoryLevel(int, const std::map<int64_t, ProduceState>& states) {
    TownMapLayer* map = mapLayer();
    if (!product || !map) return;
    int count = 0;
    for (MapObject* object : map->getMapObjectList(TbObject::CANDY_FACTORY)) {
        const auto* building = dynamic_cast<Building*>(object);
        if (!building || !building->isOpened() || building->isUpgrading()) continue;
        if (building->getLevel() < product->unlockFactoryLevel) continue;
        // A done production also keeps its factory out of the count, because its entry stays until
        // the candy is collected.
        if (states.count(building->getClientActionId())) continue;
        ++count;
    }
    factoryCount = count;
    makeable = count > 0;
    batchPossible = count > 1;
}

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

// Fills a production made here: a start of 1000 and a duration of 300 complete at 1300. The
// duration must be in the clock's unit; the fields not named here keep their values.
void CandyFactoryDataManager::ProduceState::setData(int64_t id, int64_t start, int64_t duration, int product) {
    clientActionId = id;
    startTime = start;
    completeTime = start + duration;
    productId = product;
}

// A found factory stays valid while it stands on this map with that id; otherwise the map is walked again.
CandyFactory* CandyFactoryDataManager::factoryOnMap(int64_t clientActionId) const {
    TownMapLayer* map = mapLayer();
    if (!map) return nullptr;
    const auto found = m_factoriesFound.find(clientActionId);
    if (found != m_factoriesFound.end()) {
        // The cast needs no check because the lookup below stores nothing but `CandyFactory`
        // objects.
        auto* factory = static_cast<CandyFactory*>(found->second.get());
        // A factory can be alive and yet off this map or under another id, so both are compared
        // before the stored one is used.
        if (factory && factory->getParent() == map->getMapNode() && factory->getClientActionId() == clientActionId) {
            return factory;
        }
        m_factoriesFound.erase(found);
    }
    auto* factory = dynamic_cast<CandyFactory*>(map->getMapObject(clientActionId));
    // A miss is not stored, so a factory placed later is found by the next call.
    if (factory) m_factoriesFound[clientActionId].reset(factory);
    return factory;
}

// --- lifecycle ---------------------------------------------------------------------------------------------

void CandyFactoryDataManager::update() {
    if (m_produceStates.empty()) return;
    const int64_t current = now();
    // The loop walks the map itself, so nothing reached from setting a state may add or erase a
    // production.
    for (const auto& [id, state] : m_produceStates) {
        // A remaining time of zero counts as done: with a completion at 1300 the factory produces
        // at 1299 and is done at 1300.
        setCandyFactoryObjectState(state.completeTime - current > 0 ? PRODUCING : DONE, id);
    }
}

void CandyFactoryDataManager::init() {
    if (EnvMgr::instance()->amIHome()) insertAllProductInfo();
    // From here until the answer to the request below fills the map, no factory counts as
    // producing and `update` does nothing.
    m_produceStates.clear();
    m_receivedIds.clear();
    reqCandyProduceState(0);
}

// --- current factory and screen mode -----------------------------------------------------------------------

void CandyFactoryDataManager::setCurMapObject(MapObject* object) {
    if (!object) return;
    m_curClientActionId = object->getClientActionId();
    // Other factories may have started, finished or been upgraded since the last look, so the
    // counts are taken again for the newly chosen one.
    updateProductInfo(m_curClientActionId);
    if (TbObject* record = object->getTbObject()) m_curObjectId = record->getId();
}

MapObject* CandyFactoryDataManager::getCurMapObject() const {
    TownMapLayer* map = mapLayer();
    // The object is looked up by id at each call instead of being kept as a pointer, so one that
    // has left the map gives null. An id of 0 means that none is chosen.
    return map && m_curClientActionId != 0 ? map->getMapObject(m_curClientActionId) : nullptr;
}

bool CandyFactoryDataManager::isSingleMode() const {
    switch (m_curUIType) {
        case SINGLE:
        case UPGRADE_FROM_SINGLE:
            return true;
        case BATCH:
        case UPGRADE_FROM_BATCH:
            return false;
    }
    GAME_FAILED_CHECK("undefined value.");
    return false;
}

void CandyFactoryDataManager::setCandyProduce(const BaseInfo* info, CURRENCY_TYPE currency) {
    if (info) {
        // A copy, because the list entry `info` points to may be replaced before the answer to the
        // make arrives.
        m_pendingPurchase = *info;
    } else {
        m_pendingPurchase.reset();
    }
    m_pendingCurrency = currency;
}

CandyFactoryUI* CandyFactoryDataManager::screen() {
    StageTown* stage = StageTown::instance();
    // The stored pointer is merely compared until it proves to be the stage's present screen, so a
    // closed screen is never dereferenced. On a mismatch it is forgotten.
    if (!stage || stage->getCandyFactoryUI() != m_screen) m_screen = nullptr;
    return m_screen;
}

// --- product lists -----------------------------------------------------------------------------------------

void CandyFactoryDataManager::insertAllProductInfo() {
    TownMapLayer* map = mapLayer();
    if (!map) return;
    // Cleared after the map check, so without a map the earlier lists survive.
    m_productLists.clear();
    for (MapObject* object : map->getMapObjectList(TbObject::CANDY_FACTORY)) insertProductInfo(object->getClientActionId());
}

void CandyFactoryDataManager::insertProductInfo(int64_t clientActionId) {
    TownMapLayer* map = mapLayer();
    if (!map || !map->getMapObject(clientActionId)) return;
    std::vector<BaseInfo> list;
    for (const auto& [productId, record] : DataMgr::instance()->getTbCandyProductList()) {
        BaseInfo info;
        info.productId = productId;
        info.productCode = record.productCode;
        // Points into the data table's own record, so that table must outlive the lists.
        info.product = &record;
        info.price.setData(record.currencyType, record.currencyValue);
        // `updateByFactoryLevel` ignores its first argument and reads each factory's own level, so
        // the 0 has no effect.
        info.updateByFactoryLevel(0, m_produceStates);
        list.push_back(std::move(info));
    }
    m_productLists[clientActionId] = std::move(list);
}

void CandyFactoryDataManager::updateProductInfo(int64_t clientActionId) {
    TownMapLayer* map = mapLayer();
    if (!map || !map->getMapObject(clientActionId)) return;
    const auto found = m_productLists.find(clientActionId);
    if (found == m_productLists.end()) {
        insertProductInfo(clientActionId);
        return;
    }
    // Changes the entries in place, so pointers handed out by `getProductInfos` stay valid here,
    // unlike after `replaceProductList`.
    for (BaseInfo& info : found->second) info.updateByFactoryLevel(0, m_produceStates);
}

// The pointers lead into `m_productLists` and last until that factory's list is replaced or
// removed, so they should not be kept across an answer. A factory without a list gives an empty
// result.
std::vector<const CandyFactoryDataManager::BaseInfo*> CandyFactoryDataManager::getProductInfos(int64_t clientActionId) const {
    std::vector<const BaseInfo*> infos;
    const auto found = m_productLists.find(clientActionId);
    if (found == m_productLists.end()) return infos;
    for (const BaseInfo& info : found->second) infos.push_back(&info);
    return infos;
}

std::vector<const CandyFactoryDataManager::BaseInfo*> CandyFactoryDataManager::getProductInfos(int64_t clientActionId,
                                                                                               int level) const {
    std::vector<const BaseInfo*> infos = getProductInfos(clientActionId);
    infos.erase(std::remove_if(infos.begin(), infos.end(),
                               [level](const BaseInfo* info) {
                                   // Matches the unlock level exactly: level 2 gives the products
                                   // that open at 2, not those from 1. Entries without a table
                                   // record are dropped.
                                   return !info->product || info->product->unlockFactoryLevel != level;
                               }),
                infos.end());
    return infos;
}

const CandyFactoryDataManager::BaseInfo* CandyFactoryDataManager::getProductInfo(int64_t clientActionId,
                                                                                 int productId) const {
    for (const BaseInfo* info : getProductInfos(clientActionId)) {
        if (info->productId == productId) return info;
    }
    return nullptr;
}

bool CandyFactoryDataManager::isBatchProduce(int page) const {
    const auto found = m_productLists.find(m_curClientActionId);
    if (found == m_productLists.end() || page < 1) return false;
    // Pages start at 1 and hold three products, and the page's first product answers for it. Page
    // 2 reads index 3; with seven products page 3 reads index 6, and page 4 would read 9, which
    // gives false.
    const std::size_t index = 3 * static_cast<std::size_t>(page - 1);
    return index < found->second.size() && found->second[index].batchPossible;
}

// Dropping the marks as well means that a late answer for this factory is ignored.
// `m_factoriesFound` needs no clearing, since `factoryOnMap` checks an entry before using it.
void CandyFactoryDataManager::removeFactory(int64_t clientActionId) {
    m_productLists.erase(clientActionId);
    m_produceStates.erase(clientActionId);
    m_receivedIds.erase(std::remove(m_receivedIds.begin(), m_receivedIds.end(), clientActionId), m_receivedIds.end());
    m_finishingIds.erase(clientActionId);
}

void CandyFactoryDataManager::replaceProductList(int64_t clientActionId, const Json::Value& products) {
    std::vector<BaseInfo> list;
    for (const Json::Value& entry : products) {
        BaseInfo info;
        info.setData(entry);
        list.push_back(std::move(info));
    }
    // Replaces the whole list, so pointers taken from the earlier one are no longer valid.
    m_productLists[clientActionId] = std::move(list);
}

// --- productions -------------------------------------------------------------------------------------------

const CandyFactoryDataManager::ProduceState* CandyFactoryDataManager::getProduceState(int64_t clientActionId) const {
    const auto found = m_produceStates.find(clientActionId);
    return found == m_produceStates.end() ? nullptr : &found->second;
}

// True from the sending of a collect until its answer, so it tells of a request under way rather
// than of candy already received.
bool CandyFactoryDataManager::hasReceivedClientActionID(int64_t clientActionId) const {
    return std::find(m_receivedIds.begin(), m_receivedIds.end(), clientActionId) != m_receivedIds.end();
}

// Goes by the state shown on the map, not by the completion time; a factory that is not on the map
// is never done.
bool CandyFactoryDataManager::isDoneStateClientActionID(int64_t clientActionId) const {
    const CandyFactory* factory = factoryOnMap(clientActionId);
    return factory && factory->getState() == DONE;
}

void CandyFactoryDataManager::setCandyFactoryObjectState(int state, int64_t clientActionId) {
    CandyFactory* factory = factoryOnMap(clientActionId);
    // An unchanged state is not set again, because `setState` restarts the factory's timeline and
    // `update` comes here for every production.
    if (factory && factory->getState() != state) factory->setState(static_cast<State>(state));
}

void CandyFactoryDataManager::updateCandyProductionState(int64_t clientActionId) {
    const ProduceState* state = getProduceState(clientActionId);
    if (!state || !DataMgr::instance()->getTbCandyProductList(state->productId)) return;
    // Erased before the factory goes idle, as `update` would otherwise find the old completion
    // time and set it back to done. `state` must not be used after this line.
    m_produceStates.erase(clientActionId);
    setCandyFactoryObjectState(IDLE, clientActionId);
}

void CandyFactoryDataManager::insertProduceState(int64_t clientActionId, int64_t duration, int productId) {
    // Held aside until the answer, and only then entered in `m_produceStates`. There is a single
    // slot, so a further make overwrites it.
    m_pendingProduce.setData(clientActionId, now(), duration, productId);
}

// Returns -1 when there is nothing to finish or a finish is already under way. 0 is a real price,
// so callers must test for a negative value.
int CandyFactoryDataManager::calFlashGemPrice(int64_t clientActionId) const {
    const ProduceState* state = getProduceState(clientActionId);
    const tbCandyProduct* product = state ? DataMgr::instance()->getTbCandyProductList(state->productId) : nullptr;
    if (!product || isFinishing(clientActionId)) return -1;
    const int64_t current = now();
    // A done production has nothing left to finish; a done factory's state may lag a frame behind.
    if (state->completeTime <= current || isDoneStateClientActionID(clientActionId)) return -1;
    const int price = CommonUtil::getFallingPrice(product->flashGem, current - state->startTime, product->getMakeTime());
    // Keeps the price between 0 and the full gem price. The inner `max` keeps the upper bound from
    // falling below the lower one, which `std::clamp` does not allow.
    return std::clamp(price, 0, std::max(product->flashGem, 0));
}

// --- requests ----------------------------------------------------------------------------------------------

void CandyFactoryDataManager::reqProductInfo(bool single) {
    if (!StageTown::instance()) return;
    MapObject* factory = getCurMapObject();
    // A factory with a production gets no product request, even when that production is done but
    // not collected.
    if (!factory || !factory->getTbObject() || getProduceState(m_curClientActionId)) return;
    Comm::instance()->tbCandyFactoryProductGet(m_curClientActionId, m_curObjectId, single);
}

void CandyFactoryDataManager::reqCandyProduce(int productId, int factoryCount, int64_t makeTime) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    if (getProduceState(m_curClientActionId)) {
        // Its running production would be replaced, and the price taken again.
        GameLog::error("reqCandyProduce: factory %lld is producing.", static_cast<long long>(m_curClientActionId));
        return;
    }
    MapObject* factory = getCurMapObject();
    if (factory && factory->getTbObject()) {
        Comm::instance()->tbCandyFactoryMake(m_curClientActionId, m_curObjectId, productId, factoryCount,
                                             m_curUIType == SINGLE);
        // Start and completion are counted from the moment of the request, not from the arrival of
        // the answer.
        insertProduceState(m_curClientActionId, makeTime, productId);
    }
    stage->showPacketLoading(true, true);
}

// The factory turns done when the answer arrives; until then the production is marked as finishing, so
// that a second ask (the gauge's and the popup's offers stay on show) is refused.
void CandyFactoryDataManager::reqCandyFlashComplete(int64_t clientActionId) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    const int price = calFlashGemPrice(clientActionId);
    if (price < 0) {
        GameLog::error("reqCandyFlashComplete: nothing to finish for %lld.", static_cast<long long>(clientActionId));
        return;
    }
    InventoryMgr* inventory = InventoryMgr::instance();
    const int owned = inventory->getCurrency(CURRENCY_GEM);
    // On a shortfall nothing is sent or marked: with a price of 30 and 20 gems owned, the prompt
    // opens for the missing 10.
    if (owned < price) {
        stage->openBuyCurrencyUI(CURRENCY_GEM, price - owned);
        return;
    }
    Comm::instance()->tbCandyFlashComplete(clientActionId, price);
    m_finishingIds.insert(clientActionId);
    // Taken at once rather than on the answer. The tracking below reads the balance again and so
    // reports what is left after the payment.
    inventory->addCurrency(CURRENCY_GEM, -price, 0);
    stage->refreshHUD(false);
    TDManager::instance()->trackResourceChange(TDManager::RESOURCE_COST, TDManager::REASON_CANDY_PRODUCTION_INSTANT,
                                               {{"GEM", price, inventory->getCurrency(CURRENCY_GEM)}});
    if (CandyFactory* factory = factoryOnMap(clientActionId)) {
        if (JellButtonParticle* burst = JellButtonParticle::createByCCB()) burst->play(factory, price);
    }
}

void CandyFactoryDataManager::reqCandyReceive(int64_t clientActionId) {
    if (!isDoneStateClientActionID(clientActionId) || hasReceivedClientActionID(clientActionId)) return;
    Comm::instance()->tbCandyFactoryReceive(clientActionId);
    // `CandyFactory::receiveCandy` looks for this mark to learn whether its request went out.
    m_receivedIds.push_back(clientActionId);
    // The factory goes idle without waiting for the answer, so it no longer shows as done.
    updateCandyProductionState(clientActionId);
}

void CandyFactoryDataManager::reqCandyProduceState(int64_t clientActionId) {
    Comm::instance()->tbCandyFactoryProduceGet(clientActionId);
}

// --- answers -----------------------------------------------------------------------------------------------

void CandyFactoryDataManager::resAllProductInfo(const Json::Value& answer) {
    for (const Json::Value& element : SafeJson::member(answer, "result_list")) {
        const Json::Value& factories = SafeJson::member(element, "candy_product_map");
        if (!factories.isObject()) continue;
        // The key of each map entry is not used; the factory's id is read from inside the entry.
        // An entry of the wrong shape is skipped and the others are still read.
        for (const Json::Value& factory : factories) {
            if (!factory.isObject()) continue;
            const Json::Value& products = SafeJson::member(factory, "candy_product_list");
            if (!products.isArray()) continue;
            replaceProductList(SafeJson::getInt64(factory, "factory_client_action_id"), products);
        }
    }
}

void CandyFactoryDataManager::resProductInfo(const Json::Value& answer, bool) {
    for (const Json::Value& element : SafeJson::member(answer, "result_list")) {
        replaceProductList(SafeJson::getInt64(element, "factory_client_action_id"),
                           SafeJson::member(element, "candy_product_list"));
    }
    StageTown* stage = StageTown::instance();
    // The lists are already replaced here, so the open screen redraws from the new ones.
    if (CandyFactoryUI* shown = stage ? stage->getCandyFactoryUI() : nullptr) {
        shown->refresh(true, false);
        shown->checkFactoryCnt();
    }
}

void CandyFactoryDataManager::resCandyProduce(const std::vector<int64_t>& ids, bool) {
    for (int64_t id : ids) {
        m_pendingProduce.clientActionId = id;
        // A batch shares one pending production: three ids give three entries with the same
        // product, start and completion. The factories themselves turn to producing at the next
        // `update`.
        m_produceStates[id] = m_pendingProduce;
    }
    if (CandyFactoryUI* shown = screen()) {
        // The screen gets a pointer into the pending purchase, which ends with the reset below, so
        // it may use it only during this call.
        shown->resCandyPurchase(m_pendingPurchase ? &*m_pendingPurchase : nullptr, m_pendingCurrency, ids);
        m_pendingPurchase.reset();
    }
    MissionMgr::instance()->onUpdateMission(MissionInfo::MAKE_CANDY_FACTORY_COUNT, static_cast<int>(ids.size()), 0,
                                            false);
}

bool CandyFactoryDataManager::resCandyFlashComplete(const std::vector<int64_t>& ids) {
    bool finished = false;
    const int64_t current = now();
    for (int64_t id : ids) {
        // Erasing returns 0 when the id carries no mark, so a repeated or unasked answer changes
        // nothing.
        if (m_finishingIds.erase(id) == 0) {
            GameLog::error("resCandyFlashComplete: no finish of %lld is under way; ignored.", static_cast<long long>(id));
            continue;
        }
        finished = true;
        const auto found = m_produceStates.find(id);
        // Moved up to the present so that the next `update` also finds the production done; with
        // the old time it would set the factory back to producing.
        if (found != m_produceStates.end()) found->second.completeTime = current;
        if (CandyFactory* factory = factoryOnMap(id)) {
            factory->setState(DONE);
            factory->hideGaugePopup();
        }
    }
    // True when at least one id matched a finish under way, even if others were ignored.
    return finished;
}

// An answer may name a factory still producing: its production stays.
void CandyFactoryDataManager::resCandyReceive(const std::vector<int64_t>& ids) {
    for (int64_t id : ids) {
        if (!hasReceivedClientActionID(id)) {
            GameLog::error("resCandyReceive: no collect of %lld is under way; ignored.", static_cast<long long>(id));
            continue;
        }
        updateCandyProductionState(id);
        // Without this the factory's next production could not be collected, since
        // `reqCandyReceive` refuses a marked id.
        m_receivedIds.erase(std::remove(m_receivedIds.begin(), m_receivedIds.end(), id), m_receivedIds.end());
    }
}

void CandyFactoryDataManager::resCandyProduceState(const Json::Value& answer) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // The answer replaces all that was known: a production it does not name is gone, and without a
    // map the set stays empty.
    m_produceStates.clear();
    if (stage->getTownMapLayer()) {
        const int64_t current = now();
        for (const Json::Value& element : SafeJson::member(answer, "result_list")) {
            for (const Json::Value& entry : SafeJson::member(element, "candy_produce_list")) {
                ProduceState state;
                state.setData(entry);
                // Stored even when the factory is not found on the map; `update` gives it its
                // state once it can be found.
                m_produceStates[state.clientActionId] = state;
                if (CandyFactory* factory = factoryOnMap(state.clientActionId))
                    factory->setState(state.completeTime < current ? DONE : PRODUCING);
            }
        }
    }
}
