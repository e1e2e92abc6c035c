#pragma once
// The crane game's block answers, built from what was posted: the recipes are the base data's, and the
// player's blocks those of the inventory fixture, as moved by the combines and exchanges accepted since the
// last login, so that a combine's blocks can be exchanged after it. The game checks what the player holds
// before it asks; the fixture does not judge it again and never counts below 0.
#include <json/value.h>

#include <functional>
#include <map>
#include <mutex>

namespace devserver {

// The fixtures a block answer is built from.
struct BlockFixtures {
    const Json::Value& baseInfo;   // "tb_block_assembly_list", "tb_block_exchange_list"
    const Json::Value& inventory;  // the "tb_block_inventory_get" answer
    const Json::Value& home;       // the own home's answer: its "tb_inven_item_list"
};

class BlockBook {
public:
    // A login starts again from the fixtures.
    void forget();

    // "tb_block_combine": each posted {"block_id", "combine_count"} makes that many blocks of the id from
    // "combine_sub_block_count" each of the next smaller block of its colour; the entry lists both blocks'
    // counts after it. Refused (with a message) for an unknown or smallest block or a count below 1.
    Json::Value combine(const Json::Value& action, const BlockFixtures& fixtures);
    // "tb_block_exchange": each posted {"item_id"} takes the blocks of its exchange row and gives one of the
    // item; the entry names the item, its count after it (the own home's and those exchanged) and each
    // taken block's count after it. Refused for an item without an exchange row.
    Json::Value exchange(const Json::Value& action, const BlockFixtures& fixtures);

private:
    using Counts = std::map<int, int>;
    using EntryOf = std::function<Json::Value(const Json::Value& record, Counts& owned)>;
    // One entry per record of the action's list, each made under the lock from the blocks held.
    Json::Value answerEach(const Json::Value& action, const char* list, const Json::Value& inventory,
                           const EntryOf& entryOf);
    Counts& blocks(const Json::Value& inventory);  // under the lock
    Json::Value combineEntry(const Json::Value& record, const Json::Value& recipes, Counts& owned);
    Json::Value exchangeEntry(const Json::Value& record, const BlockFixtures& fixtures, Counts& owned);

    std::mutex _mutex;  // batches may be answered on several server threads
    bool _seeded = false;
    Counts _blocks;
    Counts _itemsGained;
};

}  // namespace devserver
