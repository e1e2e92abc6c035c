/*
 * Answers block combining and item exchange from running counts that live in the book between
 * calls. combine() and exchange() both go through answerEach(), which takes the lock, seeds the
 * counts from the inventory on first use and hands each posted record to its entry function. Each
 * record changes the counts, so later records and later calls see what earlier ones left. forget()
 * drops the counts, and the next action seeds them again.
 */
#include "devserver/BlockAnswers.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "devserver/JsonText.h"

namespace devserver {

namespace {

// Anything but an int, such as a string or a missing field, reads as 0, so a malformed row does
// not stop the answer.
int intOf(const Json::Value& value) { return value.isInt() ? value.asInt() : 0; }

// The first matching row wins. The pointer leads into the table, which must outlive it; null means
// no such row.
const Json::Value* rowOf(const Json::Value& table, const char* key, int id) {
    for (const Json::Value& row : table) {
        if (intOf(member(row, key)) == id) return &row;
    }
    return nullptr;
}

// Counts are summed, so a block listed twice with 3 and 2 is owned 5 times.
std::map<int, int> ownedBlocks(const Json::Value& inventory) {
    std::map<int, int> owned;
    for (const Json::Value& entry : member(inventory, "result_list")) {
        for (const Json::Value& block : member(entry, "inventory_block_item_list")) {
            owned[intOf(member(block, "block_id"))] += intOf(member(block, "block_own_count"));
        }
    }
    return owned;
}

// Counts from the home fixture, which exchanges do not change; exchangeEntry() adds what was
// gained since.
int ownedItems(const Json::Value& home, int itemId) {
    int count = 0;
    for (const Json::Value& entry : member(home, "user_home_list")) {
        for (const Json::Value& item : member(entry, "tb_inven_item_list")) {
            if (intOf(member(item, "item_id")) == itemId) count += intOf(member(item, "item_count"));
        }
    }
    return count;
}

Json::Value refused(const std::string& message) {
    Json::Value entry(Json::objectValue);
    entry["result"] = false;
    entry["message"] = message;
    return entry;
}

// The count is the new total after the action, not the difference.
Json::Value blockCount(int blockId, int count) {
    Json::Value block(Json::objectValue);
    block["block_id"] = blockId;
    block["block_own_count"] = count;
    return block;
}

// The posted records of the action's list; none when it is no list.
const Json::Value& recordsOf(const Json::Value& action, const char* list) {
    return member(member(action, "data"), list);
}

Json::Value dataOf(Json::Value list) {
    Json::Value data(Json::objectValue);
    data["result_list"] = std::move(list);
    return data;
}

// The next smaller block of the same colour; null when the block is the smallest or unknown.
const Json::Value* smallerBlock(const Json::Value& blocks, const Json::Value& block) {
    const Json::Value& colour = member(block, "block_type");
    const int level = intOf(member(block, "block_level"));
    for (const Json::Value& row : blocks) {
        // A level 3 block looks for level 2 of its own "block_type"; other colours at that level
        // are passed over.
        if (member(row, "block_type") == colour && intOf(member(row, "block_level")) == level - 1) return &row;
    }
    return nullptr;
}

// The exchange row's (block, count) pairs whose block is not 0.
std::vector<std::pair<int, int>> requirementsOf(const Json::Value& row) {
    std::vector<std::pair<int, int>> needs;
    // The table row has three numbered column pairs, and a block id of 0 marks an unused one.
    for (const char* n : {"1", "2", "3"}) {
        const int blockId = intOf(member(row, (std::string("block_id_") + n).c_str()));
        if (blockId != 0) needs.emplace_back(blockId, intOf(member(row, (std::string("block_count_") + n).c_str())));
    }
    return needs;
}

}  // namespace

void BlockBook::forget() {
    std::lock_guard<std::mutex> lock(_mutex);
    // The item gains go together with the block counts, since both describe the same run since the
    // last login.
    _seeded = false;
    _blocks.clear();
    _itemsGained.clear();
}

// Takes no lock itself, so the caller must hold _mutex. After the first call the inventory passed
// in is ignored until forget(). A flag marks the seeding, so an inventory without blocks is not
// read again.
BlockBook::Counts& BlockBook::blocks(const Json::Value& inventory) {
    if (!_seeded) _blocks = ownedBlocks(inventory);
    _seeded = true;
    return _blocks;
}

// All refusals come before the first change, so a refused record leaves the counts alone.
Json::Value BlockBook::combineEntry(const Json::Value& record, const Json::Value& recipes, Counts& owned) {
    const int blockId = intOf(member(record, "block_id"));
    const int count = intOf(member(record, "combine_count"));
    const Json::Value* made = rowOf(recipes, "block_id", blockId);
    if (!made) return refused("block " + std::to_string(blockId) + " is unknown");
    const Json::Value* smaller = smallerBlock(recipes, *made);
    if (!smaller) return refused("block " + std::to_string(blockId) + " is made of no smaller block");
    if (count < 1) return refused("combine_count is below 1");
    const int smallerId = intOf(member(*smaller, "block_id"));
    // With 3 smaller blocks per piece and a combine_count of 2, 6 are used: 10 owned leaves 4. The
    // floor at 0 means that owning 4 leaves 0 and the record is still accepted.
    const int needed = intOf(member(*made, "combine_sub_block_count")) * count;
    owned[smallerId] = std::max(0, owned[smallerId] - needed);
    owned[blockId] += count;
    Json::Value entry(Json::objectValue);
    entry["result"] = true;
    entry["inventory_block_item_list"].append(blockCount(blockId, owned[blockId]));
    entry["inventory_block_item_list"].append(blockCount(smallerId, owned[smallerId]));
    return entry;
}

Json::Value BlockBook::exchangeEntry(const Json::Value& record, const BlockFixtures& fixtures, Counts& owned) {
    const int itemId = intOf(member(record, "item_id"));
    const Json::Value* row = rowOf(member(fixtures.baseInfo, "tb_block_exchange_list"), "item_id", itemId);
    if (!row) return refused("item " + std::to_string(itemId) + " has no exchange");
    const std::vector<std::pair<int, int>> needs = requirementsOf(*row);
    Json::Value entry(Json::objectValue);
    entry["result"] = true;
    entry["item_id"] = itemId;
    // The gain is raised before it is added: with 2 in the home, the first exchange answers 3 and
    // the second 4.
    entry["item_own_count"] = ownedItems(fixtures.home, itemId) + ++_itemsGained[itemId];
    // Set up front so that an exchange without requirements answers an empty list and not a
    // missing one.
    entry["inventory_block_item_list"] = Json::Value(Json::arrayValue);
    for (const auto& [blockId, count] : needs) {
        owned[blockId] = std::max(0, owned[blockId] - count);
        entry["inventory_block_item_list"].append(blockCount(blockId, owned[blockId]));
    }
    return entry;
}

Json::Value BlockBook::answerEach(const Json::Value& action, const char* list, const Json::Value& inventory,
                                  const EntryOf& entryOf) {
    // Held for the whole list, because the entry functions work on the shared counts by reference.
    // They must not call forget() or answerEach(), as this mutex cannot be locked twice by one
    // thread.
    std::lock_guard<std::mutex> lock(_mutex);
    Counts& owned = blocks(inventory);
    Json::Value entries(Json::arrayValue);
    for (const Json::Value& record : recordsOf(action, list)) entries.append(entryOf(record, owned));
    // A missing or empty list still gets one entry, a refusal such as "no block_exchange_list".
    if (entries.empty()) entries.append(refused(std::string("no ") + list));
    return dataOf(std::move(entries));
}

// One table serves as both recipe list and block list: the block to make and its smaller block are
// looked up in it.
Json::Value BlockBook::combine(const Json::Value& action, const BlockFixtures& fixtures) {
    const Json::Value& recipes = member(fixtures.baseInfo, "tb_block_assembly_list");
    return answerEach(action, "block_assembly_list", fixtures.inventory,
                      [&](const Json::Value& record, Counts& owned) { return combineEntry(record, recipes, owned); });
}

Json::Value BlockBook::exchange(const Json::Value& action, const BlockFixtures& fixtures) {
    return answerEach(action, "block_exchange_list", fixtures.inventory,
                      [&](const Json::Value& record, Counts& owned) { return exchangeEntry(record, fixtures, owned); });
}

}  // namespace devserver
