// Crane mini-game, block, candy factory and toy lab actions.
#include "Comm/CommMiniGame.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BlockGame/BlockGameLayer.h"
#include "BlockGame/BlockGameMgr.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "Data/DataMgr.h"
#include "Exchanger/ExchangerDataManager.h"
#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Mission/MissionMgr.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "ToyLab/ToyCrossInfo.h"
#include "ToyLab/ToyLab.h"
#include "ToyLab/ToyLabCrossUI.h"
#include "ToyLab/ToyLabMgr.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayersAndTags.h"

namespace {

using CandyStep = void (*)(CandyFactoryDataManager& factories, const Json::Value& data);
using CandyIdsStep = std::function<void(CandyFactoryDataManager& factories, const std::vector<int64_t>& clientActionIds)>;

// Names the wait of a candy purchase. tbCandyFactoryMake starts the wait under this name and the
// grant below refers to the same constant, so both ends must keep using it.
const char* const kPurchaseAwaited = "the candy production";
// Shared by the rows of the single, batch and tutorial purchase, since tbCandyFactoryMake
// registers the same wait whichever of the three names it sends.
const CommGrant kPurchaseGrant{kPurchaseAwaited, CommGrant::Entries::ONE_PER_RECORD};
const char* const kFlashAwaited = "the candy finish-now";
// Used both for the wait and for the restart in processTbCandyFlashComplete, so either failure
// reads the same.
const char kFlashFailure[] = "processTbCandyFlashComplete failure.";
const CommGrant kFlashGrant{kFlashAwaited, CommGrant::Entries::ONE_PER_RECORD};

// Does nothing when no stage is up, so handlers can call it without a check of their own.
void hideWaitLayer() {
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
}

// A candy answer that lists products or productions: only its first entry speaks for it, and the manager
// reads the whole data. The wait layer goes whatever the answer held, an empty or a refused one too.
void answerCandy(const char* handler, Json::Value& data, CandyStep step) {
    CommResponse::logData(handler, data);
    // The entry step is empty on purpose: the manager works in the closing step, which gets the
    // whole data. The step is a plain function pointer, so the lambdas handed to this function
    // cannot capture anything.
    CommResponse::walk(CommResponse::Shape::FIRST_ONLY, std::string(handler) + " failure.", data,
                       [](Json::Value&) {}, [&data, step] {
                           // The instance is checked first, so an answer that comes while there is
                           // no manager is dropped.
                           if (CandyFactoryDataManager::checkInstance()) step(*CandyFactoryDataManager::instance(), data);
                       });
    // Stands after the walk and outside its steps, which is why a refusal does not leave the layer
    // up.
    hideWaitLayer();
}

// A candy answer that names the factories it started, finished or emptied: each entry is one server
// action, so a refusal anywhere restarts, and the manager takes the ids of a wholly accepted answer only,
// each once however often the answer names it. False when a refusal restarted.
bool answerCandyIds(const char* handler, Json::Value& data, const CandyIdsStep& step) {
    CommResponse::logData(handler, data);
    // The vector keeps the order of the answer and the set only remembers what was seen. Entries
    // listing 5, 7 and then 7, 9 give 5, 7, 9.
    std::vector<int64_t> ids;
    std::set<int64_t> named;
    const bool sound = CommResponse::walk(
        CommResponse::Shape::LAST_RESULT, std::string(handler) + " failure.", data,
        [&ids, &named](Json::Value& entry) {
            // Entries only collect here. Nothing reaches the manager until the walk ends, so a
            // refusal in a later entry leaves the factories as they were.
            for (const Json::Value& value : SafeJson::member(entry, "client_action_id_list")) {
                const int64_t id = SafeJson::toInt64(value);
                // insert reports true only for an id not yet in the set, which keeps repeats out
                // of the vector.
                if (named.insert(id).second) ids.push_back(id);
            }
        },
        [&ids, &step] {
            // May be called with an empty list, when an accepted answer names no factory; the step
            // has to cope with that.
            if (CandyFactoryDataManager::checkInstance()) step(*CandyFactoryDataManager::instance(), ids);
        });
    hideWaitLayer();
    // True does not say that the step ran: without a manager an accepted answer gives true as
    // well.
    return sound;
}

// The base of the candy and toy-lab records; callers add their own fields to it.
Json::Value idRecord(int64_t clientActionId) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Json::Int64>(clientActionId);
    return record;
}

Json::Int64 now() { return static_cast<Json::Int64>(EnvMgr::instance()->getCurrentTime()); }

// The combination and skip waits have no grant in the table, so their handlers end them with
// stopAwaitingAnswer. The cross wait is tied to kCrossGrant instead.
const char* const kCombinationAwaited = "the cross results";
const char* const kCrossAwaited = "the cross";
const char* const kSkipAwaited = "the cross skip";
const char kCombinationFailure[] = "toy_composite_combination_get failure.";
const char kCrossFailure[] = "processToyComposite failure.";
const char kSkipFailure[] = "ToyCompositeCompleteCost failure.";
// A cross advances the lab mission: each posted cross is answered once, by the lab's id.
const CommGrant kCrossGrant{kCrossAwaited, CommGrant::Entries::NAMED, "client_action_id"};

// A login id of 0 or less counts as not logged in. The toy-lab requests that take arguments return
// false on it before they register a wait, so no wait is left for a request that was not queued.
bool loggedIn() { return EnvMgr::instance()->getLoginId() > 0; }

// A toy-lab action's one record, in its "list".
Json::Value toyLabList(Json::Value record) {
    Json::Value data(Json::objectValue);
    // "list" does not exist yet; appending to the null member makes it an array.
    data["list"].append(std::move(record));
    return data;
}

// The lab on the town map with that client action id; null (a failed check) when it is none.
ToyLab* labOnMap(int64_t clientActionId) {
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    // No town or no map is an ordinary state and gives null quietly. Only an existing map that
    // holds no lab under the id is reported.
    if (!map) return nullptr;
    auto* lab = dynamic_cast<ToyLab*>(map->getMapObject(clientActionId));
    if (!lab) GAME_FAILED_CHECK("ToyLab object is nullptr.");
    return lab;
}

// Null when the town is not up or the cross screen is not open, so an answer that outlives the
// screen finds nothing to update.
ToyLabCrossUI* crossScreen() {
    StageTown* stage = StageTown::instance();
    return stage ? dynamic_cast<ToyLabCrossUI*>(stage->getChildByTag(StageTag::kToyLabCross)) : nullptr;
}

// Asks isClear first, so a step already done is not started again by a later answer. The callback
// is empty because nothing follows the tutorial here.
void runTownTutorialUnlessClear(int step) {
    TutorialMgr* tutorial = TutorialMgr::instance();
    if (!tutorial->isClear("TOWN", step)) tutorial->excuteTutorial("TOWN", step, [] {});
}

}  // namespace

// --- the crane block game ------------------------------------------------------------------------------------

namespace {

// The wait names and failure texts of the crane requests. Each text serves the wait and the walk
// of its action, so a missing and a refused answer are reported alike.
const char* const kCraneStartAwaited = "the crane game's start";
const char* const kCraneInfoAwaited = "the crane game's rules";
const char* const kCraneEndAwaited = "the crane game's result";
const char* const kCraneStartFailure = "processTbCraneGameStart failure.";
const char* const kCraneInfoFailure = "tb_crane_game_info failure.";
const char* const kCraneToysAwaited = "the crane game's support toys";
const char* const kCraneToysFailure = "processTbMiniGameToyInfo failure.";
const char* const kCraneEndFailure = "tb_crane_game_end failure.";
// The start is paid in energy and each loading answer moves the loading on a step: each is taken once.
const CommGrant kCraneStartGrant{kCraneStartAwaited, CommGrant::Entries::ONE_PER_RECORD};
const CommGrant kCraneInfoGrant{kCraneInfoAwaited, CommGrant::Entries::ONE_PER_RECORD};
// The result is taken once per request, so a second answer cannot set it again.
const CommGrant kCraneEndGrant{kCraneEndAwaited, CommGrant::Entries::ONE_PER_RECORD};

// Wraps a record in the "mini_game_data" object used by the start and continue requests. The end
// request does not pass through here: its caller hands over complete data.
Json::Value miniGameData(Json::Value record) {
    Json::Value data(Json::objectValue);
    data["mini_game_data"] = std::move(record);
    return data;
}

// A loading answer walked whole, an empty one too, moves the running game's loading on once.
void advanceLoading() {
    // The layer is null when no block game is running, and the answer then moves nothing.
    if (BlockGameLayer* layer = BlockGameMgr::instance()->getIngameLayer()) layer->loadingNextProcess();
}

}  // namespace

// The flag tells whether the game's loading depends on this answer. The request itself is the same
// in both cases; only the registered wait differs, and processTbMiniGameToyInfo reads it back.
bool Comm::tbMiniGameToyInfo(bool loadingWaits) {
    // Registered before the action is queued, so the wait exists before an answer can come.
    if (loadingWaits) awaitAnswer(kCraneToysAwaited, kCraneToysFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbMiniGameToyInfo, Json::Value());
}

// The home asks for the toys unawaited too, so the answer is no grant: only the one answer the loading
// waits for moves it on; any other (the home's, a second one) refreshes the toys alone.
void Comm::processTbMiniGameToyInfo(Json::Value& data) {
    // Must be read before the next line, which ends the wait and with it the only sign that the
    // loading depends on this answer.
    const bool loadingWaits = isAwaitingAnswer(kCraneToysAwaited);
    stopAwaitingAnswer(kCraneToysAwaited);
    CommResponse::logData("processTbMiniGameToyInfo", data);
    // The toys are stored entry by entry, and the loading moves on only after the walk, when they
    // are all in place.
    CommResponse::walk(
        CommResponse::Shape::STANDARD, kCraneToysFailure, data,
        [](Json::Value& entry) { BlockGameMgr::instance()->setBlockToy(SafeJson::member(entry, "toy_info_list")); },
        [loadingWaits] {
            // Uses the flag taken at the start, since the wait is already over by now. The town
            // stage must be up as well.
            if (loadingWaits && StageTown::instance()) advanceLoading();
        });
}

// Sends the energy spent and the support toys by their client action ids.
bool Comm::tbCraneGameStart(int useEnergy, const std::vector<int64_t>& toyClientActionIds) {
    Json::Value record(Json::objectValue);
    record["use_energy"] = useEnergy;
    // With no toys the loop does not run and the key is absent from the record, rather than
    // present as an empty list.
    for (int64_t id : toyClientActionIds) record["toy_client_action_id_list"].append(static_cast<Json::Int64>(id));
    awaitAnswer(kCraneStartAwaited, kCraneStartFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCraneGameStart, miniGameData(record));
}

// The game id is stored during the walk and the loading moves on after it, so the next loading
// step already finds the id.
void Comm::processTbCraneGameStart(Json::Value& data) {
    CommResponse::logData("processTbCraneGameStart", data);
    CommResponse::walk(
        CommResponse::Shape::STANDARD, kCraneStartFailure, data,
        [](Json::Value& entry) { BlockGameMgr::instance()->setGameId(SafeJson::getNumberInt64(entry, "game_id")); },
        advanceLoading);
}

// Needs no arguments, so it sends a null value as its data. The wait holds the loading until
// processTbCraneGameInfo.
bool Comm::tbCraneGameInfo() {
    awaitAnswer(kCraneInfoAwaited, kCraneInfoFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCraneGameInfo, Json::Value());
}

// Works like the start's answer: the rules are set first, then advanceLoading runs once for the
// whole answer and not once per entry.
void Comm::processTbCraneGameInfo(Json::Value& data) {
    CommResponse::logData("processTbCraneGameInfo", data);
    CommResponse::walk(
        CommResponse::Shape::STANDARD, kCraneInfoFailure, data,
        [](Json::Value& entry) { BlockGameMgr::instance()->setBlockGameInfo(entry); }, advanceLoading);
}

// Continues a game for gems. It is sent under the name kTbCraneGameRestart, and no wait is
// registered, so play does not depend on the answer.
bool Comm::tbCraneGameContinue(int64_t gameId, int useGem) {
    Json::Value record(Json::objectValue);
    record["game_id"] = static_cast<Json::Int64>(gameId);
    record["use_gem"] = useGem;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCraneGameRestart, miniGameData(record));
}

void Comm::processTbCraneGameContinue(Json::Value& data) {
    CommResponse::logData("processTbCraneGameContinue", data);
    // The null step means an accepted answer changes nothing; the walk is there for its refusal
    // handling.
    CommResponse::walk(CommResponse::Shape::STANDARD, "tb_crane_game_restart failure.", data, nullptr);
}

// Queues the caller's data unchanged, so the caller must already have put it in the form the
// server expects.
bool Comm::tbCraneGameEnd(const Json::Value& data) {
    awaitAnswer(kCraneEndAwaited, kCraneEndFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCraneGameEnd, data);
}

void Comm::processTbCraneGameEnd(Json::Value& data) {
    // Comes before the walk, so the layer is gone even if the answer is refused or empty.
    hideWaitLayer();
    CommResponse::logData("processTbCraneGameEnd", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, kCraneEndFailure, data,
                       [](Json::Value& entry) { BlockGameMgr::instance()->setGameResult(entry); });
}

// --- the exchangers' blocks ----------------------------------------------------------------------------------

namespace {

using ExchangerStep = void (ExchangerDataManager::*)(const Json::Value& data);

// The combine and the exchange are paid before they leave, behind the wait layer; their answers hold the
// counts to take on.
const char* const kCombineAwaited = "the block combine";
// Equal to what answerExchanger builds from its handler name: "processTbBlockCombine" plus "
// failure.". Renaming the handler text without this one would split the two.
const char* const kCombineFailure = "processTbBlockCombine failure.";
const char* const kExchangeAwaited = "the block exchange";
const char* const kExchangeFailure = "processTbBlockExchange failure.";
// ONE_PER_RECORD, because each request is paid once and its counts are taken on once.
const CommGrant kCombineGrant{kCombineAwaited, CommGrant::Entries::ONE_PER_RECORD};
const CommGrant kExchangeGrant{kExchangeAwaited, CommGrant::Entries::ONE_PER_RECORD};

// Tells whether the entry holds a count of 0 or more. A missing key fails at once, and the
// fallback of -1 makes a value that cannot be read fail too. So 0 passes, while -3 or no key does
// not.
bool isCount(const Json::Value& entry, const char* key) {
    return SafeJson::has(entry, key) && SafeJson::getInt(entry, key, -1) >= 0;
}

// Every listed block is one the static data knows, with a count of 0 or more.
bool blockCountsAreSound(const Json::Value& entry) {
    const Json::Value& blocks = SafeJson::member(entry, "inventory_block_item_list");
    // A missing list passes, because an answer without blocks moves none. Anything else that is
    // not an array is refused before it is iterated.
    if (!blocks.isNull() && !blocks.isArray()) return false;
    return std::all_of(blocks.begin(), blocks.end(), [](const Json::Value& block) {
        // isObject comes first because the lookups after it read members by key. The block must
        // then be known to DataMgr before its count matters.
        return block.isObject() && DataMgr::instance()->getBlockAssemblyInfo(SafeJson::getInt(block, "block_id")) &&
               isCount(block, "block_own_count");
    });
}

// Adds the received item to the block check. Unlike the block list the item is not optional: an
// entry without a known "item_id" or without "item_own_count" is unsound.
bool exchangeIsSound(const Json::Value& entry) {
    return blockCountsAreSound(entry) && DataMgr::instance()->getTbItem(SafeJson::getInt(entry, "item_id")) &&
           isCount(entry, "item_own_count");
}

// The exchanger walks the whole answer itself, so it hears it once, after a walk without refusal, and only
// when every entry is sound: an answer that would move the inventory wrongly moves nothing and restarts.
void answerExchanger(const char* handler, Json::Value& data, bool (*isSound)(const Json::Value& entry),
                     ExchangerStep step) {
    CommResponse::logData(handler, data);
    const std::string failure = std::string(handler) + " failure.";
    // No entry step is given, because judging entries one at a time would let the first ones count
    // before a bad one is found.
    CommResponse::walk(CommResponse::Shape::STANDARD, failure, data, CommResponse::EntryStep(), [&] {
        const Json::Value& entries = SafeJson::member(data, "result_list");
        // An empty result list passes, since all_of is true for no elements; the manager then
        // hears an answer without entries.
        if (!std::all_of(entries.begin(), entries.end(), isSound)) {
            CommResponse::restart(failure, "an unknown block or item, or a negative count");
            // Without this return the manager would still apply the counts that were just
            // rejected.
            return;
        }
        // Calls the member function chosen by the handler and passes the whole answer, not only
        // the checked entries.
        if (ExchangerDataManager::checkInstance()) (ExchangerDataManager::instance()->*step)(data);
    });
}

}  // namespace

bool Comm::tbBlockInventoryGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbBlockInventoryGet, Json::Value());
}

// The inventory has no wait and no grant, so every sound answer sets the counts anew.
void Comm::processTbBlockInventoryGet(Json::Value& data) {
    answerExchanger("processTbBlockInventoryGet", data, blockCountsAreSound, &ExchangerDataManager::resBlockInventoryGet);
}

// The caller has already paid and put up the wait layer. The request carries a count, while
// tbBlockExchange sends only the item.
bool Comm::tbBlockCombine(int blockId, int count) {
    Json::Value record(Json::objectValue);
    record["block_id"] = blockId;
    record["combine_count"] = count;
    awaitAnswer(kCombineAwaited, kCombineFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbBlockCombine,
                       listOf("block_assembly_list", std::move(record)));
}

void Comm::processTbBlockCombine(Json::Value& data) {
    answerExchanger("processTbBlockCombine", data, blockCountsAreSound, &ExchangerDataManager::resBlockCombine);
}

bool Comm::tbBlockExchange(int itemId) {
    Json::Value record(Json::objectValue);
    record["item_id"] = itemId;
    awaitAnswer(kExchangeAwaited, kExchangeFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbBlockExchange,
                       listOf("block_exchange_list", std::move(record)));
}

// Uses the stricter check, because this answer also changes the count of the item received.
void Comm::processTbBlockExchange(Json::Value& data) {
    answerExchanger("processTbBlockExchange", data, exchangeIsSound, &ExchangerDataManager::resBlockExchange);
}

// --- candy factory -------------------------------------------------------------------------------------------

bool Comm::tbCandyFactoryAllFactoryGet() {
    // Passes false as the last argument, where the other candy requests leave it at its default.
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCandyProductBatchAllFactoryGet,
                       Json::Value(), false);
}

void Comm::processTbCandyFactoryProductBatchAllGet(Json::Value& data) {
    answerCandy("processTbCandyFactoryProductBatchAllGet", data,
                [](CandyFactoryDataManager& factories, const Json::Value& answer) { factories.resAllProductInfo(answer); });
}

// The flag changes only the action name, and with it the handler: the single answer passes true to
// resProductInfo, the batch answer false. The record is the same for both.
bool Comm::tbCandyFactoryProductGet(int64_t clientActionId, int objectId, bool single) {
    Json::Value record = idRecord(clientActionId);
    record["object_id"] = objectId;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(),
                       single ? CommMiniGame::kTbCandyProductGet : CommMiniGame::kTbCandyProductBatchGet,
                       listOf("candy_product_list", std::move(record)));
}

void Comm::processTbCandyFactoryProductGet(Json::Value& data) {
    answerCandy("processTbCandyFactoryProductGet", data, [](CandyFactoryDataManager& factories, const Json::Value& answer) {
        factories.resProductInfo(answer, true);
    });
}

void Comm::processTbCandyFactoryProductBatchGet(Json::Value& data) {
    answerCandy("processTbCandyFactoryProductBatchGet", data,
                [](CandyFactoryDataManager& factories, const Json::Value& answer) {
                    factories.resProductInfo(answer, false);
                });
}

// Starts a production in factoryCount factories. The record is completed before the name is
// chosen, because addTownTutorial both marks it and decides whether this is the tutorial's
// purchase.
bool Comm::tbCandyFactoryMake(int64_t clientActionId, int objectId, int productId, int factoryCount, bool single) {
    Json::Value record = idRecord(clientActionId);
    record["object_id"] = objectId;
    record["start_time"] = now();
    record["product_id"] = productId;
    record["factory_count"] = factoryCount;
    const bool tutorial = addTownTutorial(record);
    // The tutorial goes before the single flag: a batch purchase made in the tutorial still leaves
    // as kTbTutorialCandyMake, and its answer is then handled as a single one.
    const char* name = tutorial ? CommMiniGame::kTbTutorialCandyMake
                       : single ? CommMiniGame::kTbCandyMake
                                : CommMiniGame::kTbCandyMakeBatch;
    // The purchase's wait layer stays up until the answer.
    awaitAnswer(kPurchaseAwaited, (std::string(name) + " failure.").c_str());
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), name, listOf("candy_produce_list", std::move(record)));
}

// Common end of the three purchase answers. The lambda captures the flag, which a plain function
// pointer could not do, so answerCandyIds takes a std::function.
void Comm::answerCandyPurchase(const char* handler, Json::Value& data, bool single) {
    answerCandyIds(handler, data, [single](CandyFactoryDataManager& factories, const std::vector<int64_t>& ids) {
        factories.resCandyProduce(ids, single);
    });
}

void Comm::processTbCandyFactoryMake(Json::Value& data) { answerCandyPurchase("processTbCandyFactoryMake", data, true); }

void Comm::processTbCandyFactoryMakeBatch(Json::Value& data) {
    answerCandyPurchase("processTbCandyFactoryMakeBatch", data, false);
}

// The tutorial has its own action name but is passed on as a single purchase.
void Comm::processTbTutorialCandyMake(Json::Value& data) { answerCandyPurchase("processTbTutorialCandyMake", data, true); }

// Finishes a production at once for gems. The wait is registered with the factory's client action
// id, so it is bound to this one factory.
bool Comm::tbCandyFlashComplete(int64_t clientActionId, int gems) {
    Json::Value record = idRecord(clientActionId);
    record["flash_complete_gem"] = gems;
    record["complete_time"] = now();
    awaitAnswer(kFlashAwaited, kFlashFailure, {clientActionId});
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCandyFlashComplete,
                       listOf("candy_produce_list", std::move(record)));
}

// The gems went with the request: an answer that finishes none of its productions (an empty one, one naming
// another factory) leaves the device's gems and factory wrong, so the next home must set them.
void Comm::processTbCandyFlashComplete(Json::Value& data) {
    // Stays false unless the step runs and resCandyFlashComplete reports that it finished
    // something.
    bool finished = false;
    const bool sound = answerCandyIds("processTbCandyFlashComplete", data,
                                      [&finished](CandyFactoryDataManager& factories, const std::vector<int64_t>& ids) {
                                          finished = factories.resCandyFlashComplete(ids);
                                      });
    // All three tests are needed. An unsound answer has already restarted, and without a manager
    // the step did not run, so the false says nothing about the gems.
    if (sound && !finished && CandyFactoryDataManager::checkInstance())
        CommResponse::restart(kFlashFailure, "no production of the request finished");
}

// Collecting sends just the factory's id and registers no wait.
bool Comm::tbCandyFactoryReceive(int64_t clientActionId) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCandyReceive,
                       listOf("candy_receive_list", idRecord(clientActionId)));
}

// The return value is not needed: a refusal has already restarted inside, and an accepted answer
// has no further condition to meet.
void Comm::processTbCandyFactoryReceive(Json::Value& data) {
    answerCandyIds("processTbCandyFactoryReceive", data,
                   [](CandyFactoryDataManager& factories, const std::vector<int64_t>& ids) {
                       factories.resCandyReceive(ids);
                   });
}

// Names the player's own user id as the target, so it asks for the state of one of the player's
// own factories.
bool Comm::tbCandyFactoryProduceGet(int64_t clientActionId) {
    Json::Value record = idRecord(clientActionId);
    record["target_user_id"] = static_cast<Json::Int64>(EnvMgr::instance()->getUserId());
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbCandyProduceGet,
                       listOf("candy_produce_list", std::move(record)));
}

void Comm::processTbCandyFactoryProduceGet(Json::Value& data) {
    answerCandy("processTbCandyFactoryProduceGet", data, [](CandyFactoryDataManager& factories, const Json::Value& answer) {
        factories.resCandyProduceState(answer);
    });
}

// --- toy lab -------------------------------------------------------------------------------------------------

bool Comm::toyCompositeEventGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kToyCompositeEventGet, Json::Value());
}

void Comm::processToyCompositeEventGet(Json::Value& data) {
    CommResponse::logData("processToyCompositeEventGet", data);
    CommResponse::walk(CommResponse::Shape::TRUTHY, "toy_composite_event_get failure.", data, [](Json::Value& element) {
        // The event is stored before the button is refreshed, so the button is drawn from the new
        // state. The manager takes it even when no town or HUD is there to show it.
        ToyLabMgr::instance()->setCrossEventInfo(element);
        StageTown* stage = StageTown::instance();
        if (stage && stage->getHud()) stage->getHud()->refreshEventBtn();
    });
}

// Asks for the possible results of crossing two toys, given by toy id and not by client action id,
// as no toy is used up yet.
bool Comm::toyCompositeCombination(int toyId1, int toyId2) {
    if (!loggedIn()) return false;
    Json::Value record(Json::objectValue);
    record["toy_id1"] = toyId1;
    record["toy_id2"] = toyId2;
    // The preview waits behind the wait layer: an answer that never comes restarts.
    awaitAnswer(kCombinationAwaited, kCombinationFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kToyCompositeCombinationGet,
                       toyLabList(std::move(record)));
}

// Each element is a list of results; an element that is none (a refusal object) restarts.
void Comm::processToyCompositeCombination(Json::Value& data) {
    // This row has no grant, so the handler ends the wait itself, first of all, whatever the
    // answer holds.
    stopAwaitingAnswer(kCombinationAwaited);
    CommResponse::logData("processToyCompositeCombination", data);
    hideWaitLayer();
    ToyLabMgr* labs = ToyLabMgr::instance();
    // Emptied before the walk, so the results of an earlier pair do not mix with the new ones.
    labs->clearPossibleCrossToyInfos();
    // Points at the first element that is not a list. It points into data, which belongs to the
    // caller and outlives this method, so it can still be read after the walk.
    const Json::Value* refusal = nullptr;
    const bool walked = CommResponse::walk(CommResponse::Shape::UNCHECKED, kCombinationFailure, data,
                                           [labs, &refusal](Json::Value& element) {
                                               // The shape is UNCHECKED, so telling results from
                                               // refusals falls to this test. The walk goes on
                                               // after a refusal, which is why the restart waits
                                               // until it has ended.
                                               if (!element.isArray()) {
                                                   if (!refusal) refusal = &element;
                                                   return;
                                               }
                                               for (const Json::Value& entry : element) {
                                                   labs->insertPossibleCrossToyInfo(
                                                       SafeJson::getInt(entry, "toy_id"), SafeJson::getBool(entry, "is_event"),
                                                       static_cast<float>(SafeJson::getDouble(entry, "probability")));
                                               }
                                           });
    // A failed walk ends the handling here, before the preview is touched.
    if (!walked) return;
    if (refusal) {
        // Lists before or after the refusal have already been inserted. With a list of two results
        // followed by a refusal object, these two would otherwise stay as a valid preview.
        labs->clearPossibleCrossToyInfos();
        CommResponse::restart(kCombinationFailure, SafeJson::getString(*refusal, "message"));
        return;
    }
    // Reached only with a complete set of results. The screen may have been closed meanwhile, and
    // the results then stay in the manager.
    if (ToyLabCrossUI* screen = crossScreen()) screen->refreshCrossPreviewPopup();
    runTownTutorialUnlessClear(6);
}

// Starts the cross itself. Here the toys are given by client action id, since two particular toys
// are used, unlike in the preview.
bool Comm::toyComposite(int64_t labClientActionId, int objectId, int64_t toyClientActionId1, int64_t toyClientActionId2) {
    if (!loggedIn()) return false;
    Json::Value record = idRecord(labClientActionId);
    record["object_id"] = objectId;
    record["toy_client_action_id1"] = static_cast<Json::Int64>(toyClientActionId1);
    record["toy_client_action_id2"] = static_cast<Json::Int64>(toyClientActionId2);
    // Waits under the lab's id, the same value that kCrossGrant looks for in the answer's
    // "client_action_id". Without the id the two could not be matched.
    awaitAnswer(kCrossAwaited, kCrossFailure, {labClientActionId});
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kToyComposite, toyLabList(std::move(record)));
}

void Comm::processToyComposite(Json::Value& data) {
    CommResponse::logData("processtoyComposite", data);
    hideWaitLayer();
    CommResponse::walk(CommResponse::Shape::STANDARD, kCrossFailure, data, [](Json::Value& element) {
        ToyCrossInfo info;
        info.deserialize(element);
        // A lab that is not on the map skips only its own update; the screen's animation and the
        // mission still go on.
        if (ToyLab* lab = labOnMap(info.clientActionId)) {
            // The info must be set before the refresh, which shows the lab by it.
            lab->setCrossInfo(info);
            lab->refresh();
        }
        if (ToyLabCrossUI* screen = crossScreen()) screen->progressCrossAni();
        // Adds 1 for each accepted element. This is why the answer is tied to a grant: a repeated
        // answer would count the same cross twice.
        MissionMgr::instance()->onUpdateMission(MissionInfo::COMBI_TOY_LABORATORY_COUNT, 1, 0, false);
    });
}

// Only asks for the lab's state, so it registers no wait.
bool Comm::toyCompositeStatus(int64_t labClientActionId) {
    if (!loggedIn()) return false;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kToyCompositeStatusGet,
                       toyLabList(idRecord(labClientActionId)));
}

void Comm::processToyCompositeStatus(Json::Value& data) {
    CommResponse::logData("processtoyCompositeStatus", data);
    // Each element goes unjudged by the walk to setToyLabCompositeStatus, which has to deal with
    // what it holds.
    CommResponse::walk(CommResponse::Shape::UNCHECKED, "processtoyCompositeStatus failure.", data,
                       [this](Json::Value& element) { setToyLabCompositeStatus(element); });
}

// Takes the finish time from the caller instead of reading the clock, so the server gets the time
// the lab itself used. The wait carries no id, unlike the cross.
bool Comm::toyCompositeCompleteCost(int64_t labClientActionId, int64_t completeTime, int completeGem) {
    if (!loggedIn()) return false;
    Json::Value record = idRecord(labClientActionId);
    record["complete_time"] = static_cast<Json::Int64>(completeTime);
    record["complete_gem"] = completeGem;
    awaitAnswer(kSkipAwaited, kSkipFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kToyCompositeCompleteCost,
                       toyLabList(std::move(record)));
}

// The lab applied the skip before sending: an accepted answer changes nothing, and a refused one restarts
// so that the next home shows the gems and the lab as the server has them.
void Comm::processToyCompositeCompleteCost(Json::Value& data) {
    // Done by hand because this row has no grant. It precedes the walk, so the wait has ended
    // whether the skip is accepted or refused.
    stopAwaitingAnswer(kSkipAwaited);
    CommResponse::logData("processToyCompositeCompleteCost", data);
    hideWaitLayer();
    CommResponse::walk(CommResponse::Shape::TRUTHY_UNLESS_REFUSED, kSkipFailure, data, CommResponse::EntryStep());
}

// Places a finished toy: the first id is the lab, the second the new object's. It passes false as
// the last argument of queueAction, unlike the other toy-lab requests, and registers no wait.
bool Comm::toyCompositeReceive(int64_t labClientActionId, int64_t targetClientActionId, int64_t receivedTime) {
    if (!loggedIn()) return false;
    Json::Value record = idRecord(labClientActionId);
    record["target_client_action_id"] = static_cast<Json::Int64>(targetClientActionId);
    record["received_time"] = static_cast<Json::Int64>(receivedTime);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kToyCompositeReceiveLocate,
                       toyLabList(std::move(record)), false);
}

void Comm::processToyCompositeReceive(Json::Value& data) {
    CommResponse::logData("processToyCompositeReceive", data);
    // The empty step shows that the client has nothing left to do on acceptance; only a refusal
    // has an effect.
    CommResponse::walk(CommResponse::Shape::TRUTHY_UNLESS_REFUSED, "ToyCompositeReceive failure.", data,
                       CommResponse::EntryStep());
}

// Pairs each action name with its handler and, in ten rows, with a grant. Rows with a grant are
// those whose answer must be taken once per request. A request that calls awaitAnswer needs either
// a grant here or a handler that calls stopAwaitingAnswer.
const CommFeatureTable& CommMiniGame::table() {
    // The rows store the addresses of the grants, so these must stay constants of the file and not
    // become locals. Some names differ from their handlers: kTbCraneGameRestart belongs to
    // processTbCraneGameContinue.
    static const CommFeatureTable kTable{
        {
            {kTbCandyProductBatchAllFactoryGet, &Comm::processTbCandyFactoryProductBatchAllGet},
            {kTbCandyProductGet, &Comm::processTbCandyFactoryProductGet},
            {kTbCandyProductBatchGet, &Comm::processTbCandyFactoryProductBatchGet},
            {kTbCandyMake, &Comm::processTbCandyFactoryMake, &kPurchaseGrant},
            {kTbCandyMakeBatch, &Comm::processTbCandyFactoryMakeBatch, &kPurchaseGrant},
            {kTbTutorialCandyMake, &Comm::processTbTutorialCandyMake, &kPurchaseGrant},
            {kTbCandyFlashComplete, &Comm::processTbCandyFlashComplete, &kFlashGrant},
            {kTbCandyReceive, &Comm::processTbCandyFactoryReceive},
            {kTbCandyProduceGet, &Comm::processTbCandyFactoryProduceGet},
            {kToyCompositeEventGet, &Comm::processToyCompositeEventGet},
            {kToyCompositeCombinationGet, &Comm::processToyCompositeCombination},
            {kToyComposite, &Comm::processToyComposite, &kCrossGrant},
            {kToyCompositeStatusGet, &Comm::processToyCompositeStatus},
            {kToyCompositeCompleteCost, &Comm::processToyCompositeCompleteCost},
            {kToyCompositeReceiveLocate, &Comm::processToyCompositeReceive},
            {kTbMiniGameToyInfo, &Comm::processTbMiniGameToyInfo},
            {kTbCraneGameStart, &Comm::processTbCraneGameStart, &kCraneStartGrant},
            {kTbCraneGameInfo, &Comm::processTbCraneGameInfo, &kCraneInfoGrant},
            {kTbCraneGameRestart, &Comm::processTbCraneGameContinue},
            {kTbCraneGameEnd, &Comm::processTbCraneGameEnd, &kCraneEndGrant},
            {kTbBlockInventoryGet, &Comm::processTbBlockInventoryGet},
            {kTbBlockCombine, &Comm::processTbBlockCombine, &kCombineGrant},
            {kTbBlockExchange, &Comm::processTbBlockExchange, &kExchangeGrant},
        },
        {},
    };
    // The table is built on the first call, and later calls return the same object.
    return kTable;
}
