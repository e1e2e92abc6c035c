/*
 * Turns a batch of posted actions into one answer in two passes: answer() first looks up a script
 * for each action, where a scripted error or whole answer ends the work, then appends one element
 * per action in posted order. An element without a script gets its data from defaultData(), which
 * prefers a fixture, then a builder for the action's name, then a plain accepted list. Most
 * builders start from resultListData() and add fields to its entries. State that outlives a call
 * sits in the id notes, the block book and the new-player flag, all changed from const methods, so
 * the order of steps in answer() decides what later actions see.
 */
#include "devserver/ActionAnswerer.h"

#include <array>

#include "devserver/BlockAnswers.h"
#include "devserver/ClientActionIds.h"
#include "devserver/FixtureFolder.h"
#include "devserver/JsonText.h"
#include "devserver/ScriptBook.h"
#include "devserver/ServerClock.h"
#include "devserver/StorePurchaseBook.h"

namespace devserver {

namespace {
// The records an action carries: the elements of the one array in its "data" ("object_list",
// "list", ...); null when it has none or several.
const Json::Value* actionRecords(const Json::Value& action) {
    // The pointer leads into the action itself, so it is good for as long as the posted action
    // lives. An empty array is still a list: it comes back non-null and leads to an empty
    // "result_list", while null leads to a single entry.
    const Json::Value& data = member(action, "data");
    if (!data.isObject()) return nullptr;
    const Json::Value* records = nullptr;
    for (const auto& key : data.getMemberNames()) {
        const Json::Value& value = member(data, key.c_str());
        if (!value.isArray()) continue;
        // A second array makes it unclear which one holds the records. With {"object_list": [a,
        // b], "count": 2} the scalar is skipped and the two records are found; with another array
        // beside it the answer is null.
        if (records) return nullptr;
        records = &value;
    }
    return records;
}

// Actions whose answers carry back what they posted, as the server's do: a bare id is echoed under the
// first key; an object record has each key copied that it holds.
struct EchoedRecord {
    const char* action;
    // The first key must be set, since a bare id is stored under it unchecked; an unused second
    // key is nullptr and echo() skips it.
    std::array<const char*, 2> keys;
};
// Looked up by resultEntry()'s callers whether the action is accepted or refused, so a refusal
// carries the echoed ids as well.
constexpr EchoedRecord kEchoedRecords[] = {
    {"tb_gacha_pick", {"gacha_id", nullptr}},
    {"tb_gacha_pick_cost", {"gacha_id", nullptr}},
    {"tb_toy_collection_get_reward", {"collection_id", nullptr}},
    {"tb_toy_lock", {"toy_client_action_id", "is_locked"}},
    {"item_make_cost", {"item_id", nullptr}},
    {"item_discount_make_cost", {"item_id", nullptr}},
    {"tb_coinshop_buy_cost", {"shop_id", nullptr}},
    {"tb_candyshop_buy_cost", {"shop_id", nullptr}},
    {"tb_energy_shop_buy_cost", {"shop_id", nullptr}},
    {"tb_user_event_reward_check_by_id", {"event_id", nullptr}},
};

// An energy offer bought: answered as its first purchase.
constexpr char kEnergyShopAction[] = "tb_energy_shop_buy_cost";

// Coin and candy bought with gems: the server says the sale went through the shop.
constexpr const char* kShopSaleActions[] = {"tb_coinshop_buy_cost", "tb_candyshop_buy_cost"};
// Applies to the fixture's data alone: without a fixture this action gets the plain accepted list
// and no purchases are counted.
constexpr char kGemShopAction[] = "tb_gemshop_get";

// Actions whose answers name the productions they started, finished or collected; the server may pick
// other factories for a batch, this one answers the posted factory.
constexpr const char* kIdListActions[] = {"tb_candy_make", "tb_candy_make_batch", "tb_tutorial_candy_make",
                                          "tb_candy_flash_complete", "tb_candy_receive"};
// The draws: each posted machine gives the toy ball of the S toy (29, bear), 100 coins and a lamp.
constexpr const char* kGachaDrawActions[] = {"tb_gacha_pick", "tb_gacha_pick_cost"};
// Parsed by gachaDrawData() at each draw and given whole to each entry, so two posted machines
// yield the same three rewards twice.
constexpr const char* kGachaPrizes = R"([
    {"type": "ITEM", "id": 503, "value": 1, "rank": "S"},
    {"type": "CURRENCY", "id": 2, "value": 100, "rank": "B"},
    {"type": "OBJECT", "id": 3001, "value": 1, "rank": "C"}])";
// Actions answered with the base data's candy products for the posted factory.
constexpr const char* kProductListActions[] = {"tb_candy_product_get", "tb_candy_product_batch_get"};

// The array's size is deduced, so a name can be added to a list without touching the callers. The
// comparison is by content, as one side is a std::string.
template <std::size_t N>
bool isOneOf(const std::string& action, const char* const (&names)[N]) {
    for (const char* name : names) {
        if (action == name) return true;
    }
    return false;
}

constexpr char kBlockCombineAction[] = "tb_block_combine";
constexpr char kBlockExchangeAction[] = "tb_block_exchange";
// Read for each block action, though BlockBook takes its counts from it just once after a login
// and keeps its own from then on.
constexpr char kBlockInventoryFixture[] = "actions/tb_block_inventory_get.json";

// These three names have builders of their own in defaultData(), reached when no usable fixture
// exists for the action.
constexpr char kToyOpenAction[] = "tb_map_toy_open";
constexpr char kToyGatherAction[] = "tb_map_toy_gather";
constexpr char kToyCompositeAction[] = "toy_composite";
constexpr int kCrossSeconds = 20;
constexpr int kCrossResultBall = 501;

// The toy id of a home toy by its client action id; 0 for none.
int homeToyId(const Json::Value& homeToys, const Json::Value& clientActionId) {
    // The ids are compared as JSON values, type included, so the string "7" does not match the
    // number 7. The first match wins.
    for (const Json::Value& entry : member(homeToys, "result_list")) {
        for (const Json::Value& toy : member(entry, "toy_list")) {
            if (member(toy, "client_action_id") == clientActionId) return member(toy, "toy_id").asInt();
        }
    }
    return 0;
}

// The server sends the home's toys with every home, as an element of their own after it.
constexpr const char* kHomeActions[] = {"user_home_get", "user_home_first_get"};
// Doubles as the name of the fixture in which toyCompositeData() looks up toy ids.
constexpr char kHomeToysAction[] = "tb_toy_all_get";

// A prefix test: any name that begins with "login" counts, and a shorter name never matches. A
// match makes answer() drop the block counts.
bool isLogin(const std::string& action) { return action.compare(0, 5, "login") == 0; }

// Three things hang on this test: the choice of a friend's fixture, the new player's home, and the
// extra toys element that answer() adds after a home.
bool isHome(const std::string& action) {
    for (const char* home : kHomeActions) {
        if (action == home) return true;
    }
    return false;
}

// The town an action asks for: the first of its "user_list", a bare id or {"target_id": id}; 0 for none.
int64_t targetTown(const Json::Value& action) {
    // Both forms give the same town: [12] and [{"target_id": 12}] yield 12. An id sent as a string
    // is not integral and yields 0, which means the player's own town.
    const Json::Value& users = member(member(action, "data"), "user_list");
    if (!users.isArray() || users.empty()) return 0;
    const Json::Value& first = users[0u];
    const Json::Value& id = first.isObject() ? member(first, "target_id") : first;
    return id.isIntegral() ? id.asInt64() : 0;
}

// The user a profile asks for, its bare "data"; 0 for none.
constexpr char kProfileAction[] = "user_profile_get";
// The id sits two levels down: an action of {"data": {"data": 12}} asks for user 12.
int64_t profileUser(const Json::Value& action) {
    const Json::Value& id = member(member(action, "data"), "data");
    return id.isIntegral() ? id.asInt64() : 0;
}

// A town's home and toys, and a user's profile card, come from "actions/<name>_<town>.json" when there is
// one (a friend's town or card), else from the action's own fixture (the player's town).
std::string townFixture(const FixtureFolder& fixtures, const std::string& name, int64_t town) {
    const std::string own = "actions/" + name + ".json";
    // Other actions keep their own fixture even when they name a town. For town 12,
    // "user_home_get" tries "actions/user_home_get_12.json" and falls back to
    // "actions/user_home_get.json" when that is absent.
    if (town <= 0 || (!isHome(name) && name != kHomeToysAction && name != kProfileAction)) return own;
    const std::string friends = "actions/" + name + "_" + std::to_string(town) + ".json";
    return fixtures.has(friends) ? friends : own;
}

// A new player's own home, served until the opening's completion is accepted.
constexpr char kNewPlayerSuffix[] = "_new_player";
constexpr char kOpeningEndAction[] = "initial_tutorial_complete";

// The other user an answer is about: the town asked for, or the profile's user.
int64_t askedUser(const std::string& name, const Json::Value& action) {
    return name == kProfileAction ? profileUser(action) : targetTown(action);
}

// Null means that nothing beyond the client action id is copied back. The pointer is to the
// constant table, so it stays good.
const EchoedRecord* echoedRecordOf(const std::string& action) {
    for (const EchoedRecord& echoed : kEchoedRecords) {
        if (action == echoed.action) return &echoed;
    }
    return nullptr;
}

void echo(const Json::Value& record, const EchoedRecord& echoed, Json::Value& entry) {
    if (!record.isObject()) {
        // An array has no single id to store, so it is left out; any other value that is not an
        // object goes under the first key as it came.
        if (!record.isArray()) entry[echoed.keys[0]] = record;
        return;
    }
    for (const char* key : echoed.keys) {
        if (!key) continue;
        const Json::Value& value = member(record, key);
        // A key the record lacks is left out of the entry instead of being answered as null.
        if (!value.isNull()) entry[key] = value;
    }
}

// Builds one entry of a "result_list". The message is written for refusals and the id list for
// acceptances, so the two never occur together. With idList set, an accepted record whose
// client_action_id is 7 gives "client_action_id": 7 and "client_action_id_list": [7].
Json::Value resultEntry(const Json::Value& record, const EchoedRecord* echoed, bool idList, bool accepted,
                        const std::string& message) {
    Json::Value entry(Json::objectValue);
    entry["result"] = accepted;
    if (!accepted) entry["message"] = message;
    // handlers find the object they confirm by its id
    const Json::Value& id = member(record, "client_action_id");
    if (!id.isNull()) entry["client_action_id"] = id;
    if (echoed) echo(record, *echoed, entry);
    if (idList && accepted && !id.isNull()) entry["client_action_id_list"].append(id);
    return entry;
}

// One entry per record of the action (one when it carries no list).
Json::Value resultListData(const PostedAction& posted, bool accepted, const std::string& message) {
    Json::Value list(Json::arrayValue);
    const Json::Value* records = actionRecords(posted.action);
    const EchoedRecord* echoed = echoedRecordOf(posted.name);
    const bool idList = isOneOf(posted.name, kIdListActions);
    if (!records) {
        // An action without a list may still name what it posted in its data (an offer's id).
        list.append(resultEntry(echoed ? member(posted.action, "data") : Json::Value(), echoed, idList, accepted, message));
    } else {
        // One entry per record in posted order. The builders rely on this when they pair entry i
        // with record i.
        for (const auto& record : *records) list.append(resultEntry(record, echoed, idList, accepted, message));
    }
    Json::Value data(Json::objectValue);
    data["result_list"] = list;
    return data;
}

// The entries come from resultListData(), which has already echoed each "gacha_id"; the prizes are
// added on top.
Json::Value gachaDrawData(const PostedAction& posted) {
    Json::Value data = resultListData(posted, true, "");
    Json::Value prizes;
    parseJson(kGachaPrizes, prizes);
    for (Json::Value& entry : data["result_list"]) entry["reward_list"] = prizes;
    return data;
}

// One accepted entry per posted factory, offering every product of the base data, each makeable here.
Json::Value productListData(const PostedAction& posted, const Json::Value& baseInfo) {
    Json::Value products(Json::arrayValue);
    for (const Json::Value& product : member(baseInfo, "tb_candy_product_list")) {
        if (!product.isObject()) continue;
        Json::Value offer(Json::objectValue);
        for (const char* key : {"product_id", "product_code", "currency_type", "currency_value"}) {
            offer[key] = member(product, key);
        }
        offer["is_makeable"] = true;
        offer["factory_count"] = 1;
        offer["is_batch_possible"] = false;
        products.append(offer);
    }
    // The products are gathered once above and copied into each entry, so all posted factories get
    // the same offers.
    Json::Value data = resultListData(posted, true, "");
    const Json::Value* records = actionRecords(posted.action);
    // The null check comes first because an action without a list has no records; its single entry
    // then stays without a factory and products. Testing both sizes keeps either index in range.
    for (Json::ArrayIndex i = 0; records && i < records->size() && i < data["result_list"].size(); ++i) {
        Json::Value& entry = data["result_list"][i];
        entry["factory_client_action_id"] = member((*records)[i], "client_action_id");
        entry["candy_product_list"] = products;
    }
    return data;
}
}  // namespace

// The five collaborators are held by reference and not owned, so they must outlive the answerer.
// newPlayer is just the starting value of a flag that noteOpeningEnd() can clear.
ActionAnswerer::ActionAnswerer(const FixtureFolder& fixtures, const ScriptBook& scripts, const ServerClock& clock,
                               ClientActionIds& ids, const StorePurchaseBook& storePurchases, bool newPlayer)
    : _fixtures(fixtures),
      _scripts(scripts),
      _clock(clock),
      _ids(ids),
      _storePurchases(storePurchases),
      _newPlayer(newPlayer) {}

Json::Value ActionAnswerer::errorAnswer(int code) {
    Json::Value answer(Json::objectValue);
    answer["error_code"] = code;
    answer["result"] = Json::Value(Json::arrayValue);
    return answer;
}

Json::Value ActionAnswerer::answer(const std::string& path, const std::vector<PostedAction>& actions) const {
    // Sized once and not resized afterwards, so the pointers to replies handed to element() below
    // stay good.
    std::vector<ScriptedReply> replies(actions.size());
    std::vector<bool> scripted(actions.size(), false);
    // This pass finishes before any id is noted or any block count changes. If the second of three
    // actions is scripted as a whole answer, that answer is returned and none of the three leaves
    // a trace in the notes. With several such scripts the first in posted order wins.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        scripted[i] = _scripts.find(actions[i].name, path, replies[i]);
        if (!scripted[i]) continue;
        if (replies[i].kind == ScriptedReply::Kind::AnswerError) return errorAnswer(replies[i].code);
        if (replies[i].kind == ScriptedReply::Kind::WholeAnswer) return replies[i].data;
    }
    Json::Value answer(Json::objectValue);
    answer["error_code"] = 0;
    Json::Value& result = answer["result"] = Json::Value(Json::arrayValue);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // The posted ids are noted before the element is built, because gathering a toy draws the
        // next id and has to count from those just sent.
        _ids.note(member(actions[i].action, "data"));
        // The counts go before the login's own element is made, so block actions later in the same
        // batch start again from the inventory fixture.
        if (isLogin(actions[i].name)) _blocks.forget();
        result.append(element(actions[i], scripted[i] ? &replies[i] : nullptr));
        // This must run while the action's own element is still the last in the result, thus
        // before the toys are appended. It also precedes the next action, so a home later in the
        // batch is no longer the new player's.
        noteOpeningEnd(actions[i], result[result.size() - 1]);
        if (isHome(actions[i].name)) result.append(homeToys(path, targetTown(actions[i].action)));
    }
    // The answered ids are noted in one go at the end, including those from scripts and fixtures,
    // and so count for draws in later calls.
    _ids.note(result);
    return answer;
}

// A null reply means no script was found. An element error still carries the default data beside
// its code, while a refusal has error code 0 and says no in each entry of its list.
Json::Value ActionAnswerer::element(const PostedAction& posted, const ScriptedReply* reply) const {
    Json::Value element(Json::objectValue);
    element["name"] = posted.name;
    element["error_code"] = 0;
    if (!reply) {
        element["data"] = defaultData(posted);
        return element;
    }
    switch (reply->kind) {
        case ScriptedReply::Kind::Answer:
            element["data"] = reply->data;
            break;
        case ScriptedReply::Kind::Refusal:
            element["data"] = resultListData(posted, false, reply->message);
            break;
        case ScriptedReply::Kind::ElementError:
            element["error_code"] = reply->code;
            element["data"] = defaultData(posted);
            break;
        case ScriptedReply::Kind::AnswerError:
        case ScriptedReply::Kind::WholeAnswer:
            break;  // the whole answer, made by answer()
    }
    return element;
}

// Makes up a request as if the client had posted it, so scripts and fixtures apply as to any other
// action. The script is looked up under the home's path. The town is passed on when above 0, so a
// friend's home is followed by that friend's toys if they have a fixture.
Json::Value ActionAnswerer::homeToys(const std::string& path, int64_t town) const {
    PostedAction toys;
    toys.name = kHomeToysAction;
    toys.action["name"] = kHomeToysAction;
    if (town > 0) toys.action["data"]["user_list"].append(static_cast<Json::Int64>(town));
    ScriptedReply reply;
    const bool scripted = _scripts.find(toys.name, path, reply);
    return element(toys, scripted ? &reply : nullptr);
}

void ActionAnswerer::noteOpeningEnd(const PostedAction& posted, const Json::Value& element) const {
    const Json::Value& code = member(element, "error_code");
    if (posted.name != kOpeningEndAction || !code.isInt() || code.asInt() != 0) return;
    for (const Json::Value& entry : member(member(element, "data"), "result_list")) {
        // The comparison needs a JSON true; a 1 or a missing result keeps the new player's home.
        // One refused entry is enough for that, while an empty list passes.
        if (!(member(entry, "result") == Json::Value(true))) return;
    }
    _newPlayer = false;
}

// A friend's own fixture is returned first, so the new-player variant replaces the player's home
// alone. The fallback own home counts too: a town without a fixture also gets the variant while
// the flag is set.
std::string ActionAnswerer::fixtureOf(const PostedAction& posted) const {
    const std::string own = "actions/" + posted.name + ".json";
    const std::string fixture = townFixture(_fixtures, posted.name, askedUser(posted.name, posted.action));
    if (fixture != own || !isHome(posted.name) || !_newPlayer) return fixture;
    const std::string newPlayer = "actions/" + posted.name + kNewPlayerSuffix + ".json";
    return _fixtures.has(newPlayer) ? newPlayer : own;
}

// The order of the checks is the order of preference. A readable fixture wins over every builder
// below, so adding one for "toy_composite", say, switches toyCompositeData() off.
Json::Value ActionAnswerer::defaultData(const PostedAction& posted) const {
    const std::string fixture = fixtureOf(posted);
    Json::Value data;
    if (_fixtures.has(fixture) && _fixtures.json(fixture, data)) {
        // Done on this call's copy of the data, so both the times and the purchase counts start
        // from the fixture's own values each time.
        _clock.fillTimes(data);
        if (posted.name == kGemShopAction) countStorePurchases(data);
        return data;
    }
    if (posted.name == kToyOpenAction) return toyOpenData(posted);
    if (posted.name == kToyGatherAction) return toyGatherData(posted);
    if (posted.name == kToyCompositeAction) return toyCompositeData(posted);
    if (isOneOf(posted.name, kGachaDrawActions)) return gachaDrawData(posted);
    if (posted.name == kBlockCombineAction || posted.name == kBlockExchangeAction) return blockData(posted);
    Json::Value baseInfo;
    // The name is tested first, so the base data is loaded just for the product lists. If it
    // cannot be read, they fall through to the plain accepted list.
    if (isOneOf(posted.name, kProductListActions) && _fixtures.json("base_info.json", baseInfo))
        return productListData(posted, baseInfo);
    data = resultListData(posted, true, "");
    if (isOneOf(posted.name, kShopSaleActions)) {
        for (Json::Value& entry : data["result_list"]) entry["is_shop"] = true;
    }
    if (posted.name == kEnergyShopAction) {
        for (Json::Value& entry : data["result_list"]) entry["purchased_count"] = 1;
    }
    return data;
}

void ActionAnswerer::countStorePurchases(Json::Value& data) const {
    for (Json::Value& element : data["result_list"]) {
        // The object test has to come first, as looking up a name in a value that is neither
        // object nor null is an error in JsonCpp.
        if (!element.isObject() || !element["item_list"].isArray()) continue;
        for (Json::Value& entry : element["item_list"]) {
            const Json::Value& productId = member(entry, "product_id");
            const Json::Value& count = member(entry, "user_count");
            if (!productId.isString()) continue;
            const int booked = _storePurchases.countOf(productId.asString());
            // The fixture's count is the base: 1 there and 2 booked gives 3. A count that is
            // missing or not an int is taken as 0, and a product with nothing booked keeps its
            // entry as it was.
            if (booked > 0) entry["user_count"] = (count.isInt() ? count.asInt() : 0) + booked;
        }
    }
}

Json::Value ActionAnswerer::blockData(const PostedAction& posted) const {
    Json::Value baseInfo;
    Json::Value inventory;
    Json::Value home;
    _fixtures.json("base_info.json", baseInfo);
    _fixtures.json(kBlockInventoryFixture, inventory);
    // An action with no data asks for no town, so fixtureOf() picks the player's own home, or the
    // new player's while that flag is set.
    PostedAction ownHome;
    ownHome.name = kHomeActions[0];
    _fixtures.json(fixtureOf(ownHome), home);
    const BlockFixtures fixtures{baseInfo, inventory, home};
    return posted.name == kBlockCombineAction ? _blocks.combine(posted.action, fixtures)
                                              : _blocks.exchange(posted.action, fixtures);
}

// The posted "map_toy_client_action_id" comes back under another name, "toy_client_action_id", so
// it cannot go through the echo table, which keeps the names.
Json::Value ActionAnswerer::toyOpenData(const PostedAction& posted) const {
    Json::Value data = resultListData(posted, true, "");
    const Json::Value* records = actionRecords(posted.action);
    for (Json::ArrayIndex i = 0; records && i < records->size() && i < data["result_list"].size(); ++i) {
        Json::Value& entry = data["result_list"][i];
        entry["toy_client_action_id"] = member((*records)[i], "map_toy_client_action_id");
        entry["is_new"] = false;
        entry["toy_set_event_list"] = Json::Value(Json::arrayValue);
    }
    return data;
}

Json::Value ActionAnswerer::toyGatherData(const PostedAction& posted) const {
    Json::Value data = resultListData(posted, true, "");
    // Each entry draws its own id, so the toys of one batch do not share one.
    for (Json::Value& entry : data["result_list"]) entry["toy_client_action_id"] = static_cast<Json::Int64>(_ids.drawNext());
    return data;
}

// Toy ids are looked up in the player's own toys fixture, not in a friend's or a script's. A toy
// that is not listed there, such as one gathered earlier in the session, is answered with toy id
// 0.
Json::Value ActionAnswerer::toyCompositeData(const PostedAction& posted) const {
    Json::Value data = resultListData(posted, true, "");
    Json::Value homeToys;
    _fixtures.json(std::string("actions/") + kHomeToysAction + ".json", homeToys);
    const Json::Value* records = actionRecords(posted.action);
    // Read once, so all crosses of a batch start and end together: at 1000 they start at 1000 and
    // complete at 1020.
    const int64_t now = _clock.now();
    for (Json::ArrayIndex i = 0; records && i < records->size() && i < data["result_list"].size(); ++i) {
        const Json::Value& record = (*records)[i];
        Json::Value& entry = data["result_list"][i];
        entry["user_id"] = member(posted.action, "login_id");
        for (const char* key : {"toy_client_action_id1", "toy_client_action_id2"}) entry[key] = member(record, key);
        entry["toy_id1"] = homeToyId(homeToys, member(record, "toy_client_action_id1"));
        entry["toy_id2"] = homeToyId(homeToys, member(record, "toy_client_action_id2"));
        entry["result_toy_ball_id"] = kCrossResultBall;
        entry["start_time"] = static_cast<Json::Int64>(now);
        entry["complete_time"] = static_cast<Json::Int64>(now + kCrossSeconds);
        entry["received_time"] = 0;
        entry["is_receive"] = false;
    }
    return data;
}

}  // namespace devserver
