/*
 * Keeps a player's stock in two forms: maps of counts by id, and lists of entries for what is in
 * stock, sorted by update time with the newest first. Rows of a home answer pass through
 * setHomeHoldings and the deserialize methods to the set methods; later changes pass through the
 * adjust, store and increase methods. When stock appears, an entry is filed in the list of its
 * type and mirrored in _allStored; when the count returns to zero, it leaves both. A change to one
 * of these two must therefore be made to the other as well, followed by sortStored.
 */
#include <algorithm>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Frame/ScreenLog.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

namespace {

// A key that is present but null counts as missing, so a row passes only when every listed key
// holds a value.
bool hasAll(const Json::Value& row, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!SafeJson::has(row, key) || SafeJson::member(row, key).isNull()) return false;
    }
    return true;
}

// Looks up with find because operator[] would add a zero entry, and the presence of a key has a
// meaning of its own in getObjectCountMapped and its siblings.
int countIn(const std::map<int64_t, int32_t>& counts, int64_t uniqueId) {
    const auto found = counts.find(uniqueId);
    return found == counts.end() ? 0 : found->second;
}

// Only ever a failed count: a change that would take it below 0.
bool goesNegative(const std::map<int64_t, int32_t>& counts, int64_t uniqueId, int delta) {
    // The sum is made in 64 bits, so a large delta cannot overflow before the comparison. With 2
    // held, a delta of -3 gives -1 and is reported, while -2 gives 0 and passes.
    return int64_t{countIn(counts, uniqueId)} + delta < 0;
}

// Returns a plain pointer that the list still owns. Sorting moves the unique_ptrs and not the
// entries, so the pointer outlives a re-sort but not the removal of the entry; an index may mean
// another entry after either.
template <typename List>
auto entryAt(const List& list, int index) -> decltype(list.front().get()) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return list[index].get();
    GAME_FAILED_CHECK("inventory index out of range.");
    return nullptr;
}

// remove_if keeps the order of the entries that stay, so a sorted list needs no new sort
// afterwards.
template <typename List, typename Pred>
void eraseEntry(List& list, Pred matches) {
    list.erase(std::remove_if(list.begin(), list.end(), matches), list.end());
}

// Stable, so entries with equal times keep their relative order: times 100, 300, 300 become 300,
// 300, 100 with the two 300s as they stood.
template <typename List>
void sortNewestFirst(List& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->getUpdateTime() > b->getUpdateTime(); });
}

// The warning goes both to the screen log and to the engine log; the caller gets null and has to
// stop there.
const TbObject* objectOrReport(int objectId) {
    const TbObject* object = DataMgr::instance()->getTbObject(objectId);
    if (!object) {
        ScreenLog::instance()->log(ScreenLog::LEVEL_WARNING, "Object(%d) not found.", objectId);
        engine::log("Object(%d) not found.", objectId);
    }
    return object;
}

}  // namespace

// --- home answer -----------------------------------------------------------------------------------------

void InventoryMgr::setHomeHoldings(const Json::Value& home, bool ownTown) {
    // An answer for a town that is not the player's own must not add to these holdings.
    if (!ownTown) return;
    for (const char* list : {"tb_inven_object_list", "tb_inven_deco_object_list"}) {
        const Json::Value& rows = SafeJson::member(home, list);
        // A missing object list is skipped, so that the other list and the items are still read.
        if (!rows.isArray()) continue;
        for (const Json::Value& row : rows) deserializeObject(row);
    }
    const Json::Value& items = SafeJson::member(home, "tb_inven_item_list");
    if (!items.isArray()) return;
    for (const Json::Value& row : items) deserializeItem(row);
}

// --- objects -------------------------------------------------------------------------------------------

void InventoryMgr::deserializeObject(const Json::Value& row) {
    // object_level and slot_count are not among the required keys, so a row without them is still
    // accepted.
    if (!hasAll(row, {"object_id", "mapped_count", "mappable_count", "max_count", "update_time"})) {
        GAME_FAILED_CHECK("Invalid inventory data.");
        return;
    }
    setObjectCount(SafeJson::getInt(row, "object_id"), SafeJson::getInt(row, "object_level"),
                   SafeJson::getInt(row, "mapped_count"), SafeJson::getInt(row, "mappable_count"),
                   SafeJson::getInt(row, "max_count"), SafeJson::getInt(row, "slot_count"),
                   SafeJson::getInt64(row, "update_time"));
}

// Stores the counts of one row without replacing any: emplace leaves a count that is already
// there, so for a repeated id and level the first row stands. Returns false only for an object the
// static data does not know.
bool InventoryMgr::setObjectCount(int objectId, int level, int mapped, int mappable, int max, int slotCount,
                                  int64_t updateTime) {
    const TbObject* object = DataMgr::instance()->getTbObject(objectId);
    if (!object) {
        GAME_FAILED_CHECK("Object not found.");
        return false;
    }
    const int64_t uniqueId = TbInvenObject::getUniqueId(objectId, level);
    _mapped.emplace(uniqueId, mapped);
    // The second member of emplace's result tells whether the key was new.
    const bool newStock = _mappable.emplace(uniqueId, mappable).second;
    _max.emplace(uniqueId, max);
    // An entry is filed only for stock that can still be placed. With mapped 3 and mappable 0, the
    // counts are kept but no entry is made.
    if (newStock && mappable > 0 && !getObjectInfo(uniqueId))
        fileObject(std::make_unique<TbInvenObject>(object, level, slotCount, updateTime));
    return true;
}

// Works on level 0, and an entry filed on the way gets a slot count of 0.
bool InventoryMgr::adjustObjectCount(int objectId, int mappedDelta, int mappableDelta, int maxDelta) {
    return adjustObjectCount(objectId, 0, 0, mappedDelta, mappableDelta, maxDelta);
}

// New objects start at level 1 and raise the mappable and max counts by the same amount, while the
// mapped count stays. Without a balance record for level 1 the slot count is 1.
bool InventoryMgr::storeNewObjects(int objectId, int amount) {
    const TbObjectBalance* balance = DataMgr::instance()->getTbObjectBalance(objectId, 1);
    return adjustObjectCount(objectId, 1, balance ? balance->slotCount : 1, 0, amount, amount);
}

// Applies three deltas to one object and level, and keeps its entry in step with the mappable
// count. Placing one object, for example, would be deltas of 1, -1 and 0.
bool InventoryMgr::adjustObjectCount(int objectId, int level, int slotCount, int mappedDelta, int mappableDelta,
                                     int maxDelta) {
    const TbObject* object = DataMgr::instance()->getTbObject(objectId);
    if (!object) return false;
    const int64_t uniqueId = TbInvenObject::getUniqueId(objectId, level);
    // All three counts are tested before the first is written, so a refused change leaves every
    // one of them as it was.
    if (goesNegative(_mapped, uniqueId, mappedDelta) || goesNegative(_mappable, uniqueId, mappableDelta) ||
        goesNegative(_max, uniqueId, maxDelta)) {
        GAME_FAILED_CHECK("object count error.");
        return false;
    }
    if (mappedDelta != 0) _mapped[uniqueId] += mappedDelta;
    if (mappableDelta != 0) {
        // operator[] starts an unknown id at 0, so the first delta becomes the stock.
        const int stock = _mappable[uniqueId] += mappableDelta;
        const int64_t now = TimeUtil::nowInMillisecond();
        // At 0 the entry goes but the map key stays, so getObjectCountMappable still finds the id.
        // Stock without an entry gets a new one, and only a gain renews the time of an existing
        // entry: going from 5 to 4 keeps its place in the order.
        if (stock == 0) removeObject(uniqueId);
        else if (!getObjectInfo(uniqueId)) fileObject(std::make_unique<TbInvenObject>(object, level, slotCount, now));
        else if (mappableDelta > 0) touch(uniqueId, false, now);
    }
    if (maxDelta != 0) _max[uniqueId] += maxDelta;
    return true;
}

bool InventoryMgr::getObjectCount(int objectId, int& mapped, int& mappable, int& max) const {
    return getObjectCount(objectId, 0, mapped, mappable, max);
}

// An id with no counts yields zeros and true. For an unknown object the result is false and the
// three outputs are left untouched.
bool InventoryMgr::getObjectCount(int objectId, int level, int& mapped, int& mappable, int& max) const {
    if (!objectOrReport(objectId)) return false;
    const int64_t uniqueId = TbInvenObject::getUniqueId(objectId, level);
    mapped = countIn(_mapped, uniqueId);
    mappable = countIn(_mappable, uniqueId);
    max = countIn(_max, uniqueId);
    // The set path stores a row's numbers without a range check, so a negative count can first
    // show here. It is reported but still handed out.
    if (mapped < 0 || mappable < 0) GAME_FAILED_CHECK("object count error.");
    return true;
}

bool InventoryMgr::getObjectCountAllLevel(int objectId, int& mapped, int& mappable, int& max) const {
    if (!objectOrReport(objectId)) return false;
    sumAllLevels(objectId, mapped, mappable, max);
    if (mapped < 0 || mappable < 0) GAME_FAILED_CHECK("object count error.");
    return true;
}

// Levels are separate keys in the maps, so each map is walked in full and the keys with this
// object id are added up. Counts of 2 at level 1 and 3 at level 2 give 5; no matching key gives 0.
void InventoryMgr::sumAllLevels(int objectId, int& mapped, int& mappable, int& max) const {
    auto sum = [objectId](const std::map<int64_t, int32_t>& counts) {
        int total = 0;
        for (const auto& [uniqueId, count] : counts) {
            if (TbInvenObject::getObjectIdFromUniqueId(uniqueId) == objectId) total += count;
        }
        return total;
    };
    mapped = sum(_mapped);
    mappable = sum(_mappable);
    max = sum(_max);
}

// Unlike getObjectCountAllLevel, this and the two methods after it do not look the object up, so
// an unknown id gives 0 without a warning.
int InventoryMgr::getObjectCountMappedAllLevel(int objectId) const {
    int mapped = 0, mappable = 0, max = 0;
    sumAllLevels(objectId, mapped, mappable, max);
    return mapped;
}

int InventoryMgr::getObjectCountMappableAllLevel(int objectId) const {
    int mapped = 0, mappable = 0, max = 0;
    sumAllLevels(objectId, mapped, mappable, max);
    return mappable;
}

int InventoryMgr::getObjectCountMaxAllLevel(int objectId) const {
    int mapped = 0, mappable = 0, max = 0;
    sumAllLevels(objectId, mapped, mappable, max);
    return max;
}

// A key that was never stored fails the check and still returns 0; a stored count of 0 passes. The
// same holds for the next two methods.
int InventoryMgr::getObjectCountMapped(int64_t uniqueId) const {
    if (!_mapped.count(uniqueId)) GAME_FAILED_CHECK("object not found in getObjectCountMapped");
    return countIn(_mapped, uniqueId);
}

int InventoryMgr::getObjectCountMappable(int64_t uniqueId) const {
    if (!_mappable.count(uniqueId)) GAME_FAILED_CHECK("object not found in getObjectCountMappable");
    return countIn(_mappable, uniqueId);
}

int InventoryMgr::getObjectCountMax(int64_t uniqueId) const {
    if (!_max.count(uniqueId)) GAME_FAILED_CHECK("object not found in getObjectCountMax");
    return countIn(_max, uniqueId);
}

// Counts the showcases in the shop list only, each over all its levels.
int InventoryMgr::getAllShowcaseCountMapped() const {
    int total = 0;
    for (const TbObject* showcase : DataMgr::instance()->getShopShowcaseList())
        total += getObjectCountMappedAllLevel(showcase->getId());
    return total;
}

// Searches the three lists one after another. Null means that no entry is filed, which is also the
// case for an object whose copies are all placed, since its mappable count is 0.
TbInvenObject* InventoryMgr::getObjectInfo(int64_t uniqueId) const {
    for (const ObjectList* list : {&_showcases, &_facilities, &_decos}) {
        for (const auto& entry : *list) {
            if (entry->getObjectUniqueId() == uniqueId) return entry.get();
        }
    }
    return nullptr;
}

// Reads the level from the entry, so 0 also comes back for an object that has counts but no entry.
int InventoryMgr::getObjectLevel(int64_t uniqueId) const {
    const TbInvenObject* entry = getObjectInfo(uniqueId);
    return entry ? entry->getLevel() : 0;
}

int InventoryMgr::getObjectSlotCount(int64_t uniqueId) const {
    const TbInvenObject* entry = getObjectInfo(uniqueId);
    return entry ? entry->getSlotCount() : 0;
}

int InventoryMgr::getObjectSlotCount(int objectId, int level) const {
    return getObjectSlotCount(TbInvenObject::getUniqueId(objectId, level));
}

TbInvenObject* InventoryMgr::getShowcaseInventoryInfo(int index) const { return entryAt(_showcases, index); }
TbInvenObject* InventoryMgr::getFacilityInventoryInfo(int index) const { return entryAt(_facilities, index); }
TbInvenObject* InventoryMgr::getDecoInventoryInfo(int index) const { return entryAt(_decos, index); }

// Decides which list holds an object. For any other type the result is null after a failed check,
// and fileObject then drops the entry while its counts remain.
InventoryMgr::ObjectList* InventoryMgr::objectListOf(const TbObject* object) {
    switch (object->getType()) {
        case TbObject::SHOWCASE: return &_showcases;
        case TbObject::TOY_FACTORY:
        case TbObject::CANDY_FACTORY:
        case TbObject::TOY_TOWER: return &_facilities;
        case TbObject::DECORATION:
        case TbObject::DECORATION_LINK: return &_decos;
        default: GAME_FAILED_CHECK("Unknown object type in DataMgr::insertObject."); return nullptr;
    }
}

void InventoryMgr::fileObject(std::unique_ptr<TbInvenObject> entry) {
    ObjectList* list = objectListOf(entry->getObject());
    if (!list) return;
    // The id and time are copied out first, because the entry is empty once it has been moved into
    // the list.
    _allStored.push_back({entry->getObjectUniqueId(), entry->getUpdateTime(), false});
    list->push_back(std::move(entry));
    sortStored();
}

void InventoryMgr::removeObject(int64_t uniqueId) {
    // Object unique ids and item ids share this list and may be equal as numbers, so the item flag
    // has to be compared too.
    eraseEntry(_allStored, [uniqueId](const StoredId& s) { return !s.item && s.id == uniqueId; });
    // The entry is destroyed here, which ends any pointer got from getObjectInfo or the index
    // getters.
    for (ObjectList* list : {&_showcases, &_facilities, &_decos})
        eraseEntry(*list, [uniqueId](const auto& e) { return e->getObjectUniqueId() == uniqueId; });
}

// --- items ---------------------------------------------------------------------------------------------

void InventoryMgr::deserializeItem(const Json::Value& row) {
    if (!hasAll(row, {"item_id", "item_count", "update_time"})) {
        GAME_FAILED_CHECK("Invalid inventory data.");
        return;
    }
    setItemCount(SafeJson::getInt(row, "item_id"), SafeJson::getInt(row, "item_count"),
                 SafeJson::getInt64(row, "update_time"));
}

// Replaces the count of an item and returns what is now held. Unlike setObjectCount it overwrites,
// so for a repeated id the last row stands.
int InventoryMgr::setItemCount(int itemId, int count, int64_t updateTime) {
    const TbItem* item = DataMgr::instance()->getTbItem(itemId);
    if (!item) {
        GAME_FAILED_CHECK("item not found.");
        return 0;
    }
    // Zero and negative counts both drop the item entirely, so _items holds positive counts only;
    // a negative one is reported as well.
    if (count <= 0) {
        _items.erase(itemId);
        removeItem(itemId);
        if (count < 0) GAME_FAILED_CHECK("Non-existing inventory type!!!");
        return 0;
    }
    _items[itemId] = count;
    // An existing entry takes the given time and is sorted anew. A type without a list gets no
    // entry, so its count in _items is the only record.
    if (getItemInfo(itemId)) touch(itemId, true, updateTime);
    else if (itemListOf(item)) fileItem(std::make_unique<TbInvenItem>(item, updateTime));
    return count;
}

// Adds a signed amount and returns the count held afterwards. With 5 held, -7 would give -2: the
// check fails and 5 is kept and returned.
int InventoryMgr::increaseItemCount(int itemId, int amount) {
    checkItemEventTrigger(itemId, amount);
    const auto held = _items.find(itemId);
    const int32_t stored = held == _items.end() ? 0 : held->second;
    const int64_t count = int64_t{stored} + amount;
    if (count < 0) {
        GAME_FAILED_CHECK("Non-existing inventory type!!!");
        return stored;
    }
    // The first amount goes through setItemCount, which looks the item up in the static data and
    // files its entry; an unknown item is turned away there with 0.
    if (held == _items.end()) return setItemCount(itemId, amount, TimeUtil::nowInMillisecond());
    if (count == 0) {
        _items.erase(held);
        removeItem(itemId);
        return 0;
    }
    // The sum may exceed 32 bits and is cut to INT32_MAX, so 2147483647 plus 1 stays 2147483647.
    held->second = static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
    // The entry has to be looked up first, since a block has none and touch does not test for
    // null. Spending leaves the time unchanged.
    if (amount > 0 && getItemInfo(itemId)) touch(itemId, true, TimeUtil::nowInMillisecond());
    return held->second;
}

int InventoryMgr::getItemCount(int itemId) const {
    const auto held = _items.find(itemId);
    return held == _items.end() ? 0 : held->second;
}

// An unknown code fails the check and returns 0, the same number as for an item that is not held.
int InventoryMgr::getItemCount(const std::string& itemCode) const {
    const TbItem* item = DataMgr::instance()->getTbItem(itemCode);
    if (item) return getItemCount(item->getId());
    GAME_FAILED_CHECK("itemCode is not found in getItemCount.");
    return 0;
}

TbInvenItem* InventoryMgr::getItemInfo(int itemId) const {
    for (const ItemList* list : {&_toyBalls, &_etcItems}) {
        for (const auto& entry : *list) {
            if (entry->getItem()->getId() == itemId) return entry.get();
        }
    }
    return nullptr;
}

// The item must be held at all, so a need of 0 is false when there is none.
bool InventoryMgr::isItemEnough(int itemId, int need) const {
    return _items.count(itemId) && getItemCount(itemId) >= need;
}

// Held minus needed: 3 held and 5 needed give -2, and a surplus is positive.
int InventoryMgr::getInsufficientItemCount(int itemId, int need) const { return getItemCount(itemId) - need; }

TbInvenItem* InventoryMgr::getToyballInventoryInfo(int index) const { return entryAt(_toyBalls, index); }
TbInvenItem* InventoryMgr::getEtcInventoryInfo(int index) const { return entryAt(_etcItems, index); }

// Blocks are counted only; an unknown type is a failed check.
InventoryMgr::ItemList* InventoryMgr::itemListOf(const TbItem* item) {
    switch (item->getType()) {
        case TbItem::ITEM_TOY_BALL: return &_toyBalls;
        case TbItem::ITEM_EXPANSION: return &_etcItems;
        case TbItem::ITEM_BLOCK: return nullptr;
        default: GAME_FAILED_CHECK("Unknown item type in DataMgr::insertItem."); return nullptr;
    }
}

// Mirrors fileObject: _allStored gets the item's id with the item flag set, then the list takes
// ownership and everything is sorted.
void InventoryMgr::fileItem(std::unique_ptr<TbInvenItem> entry) {
    ItemList* list = itemListOf(entry->getItem());
    if (!list) return;
    _allStored.push_back({entry->getItem()->getId(), entry->getUpdateTime(), true});
    list->push_back(std::move(entry));
    sortStored();
}

void InventoryMgr::removeItem(int itemId) {
    eraseEntry(_allStored, [itemId](const StoredId& s) { return s.item && s.id == itemId; });
    for (ItemList* list : {&_toyBalls, &_etcItems})
        eraseEntry(*list, [itemId](const auto& e) { return e->getItem()->getId() == itemId; });
}

// --- both ----------------------------------------------------------------------------------------------

void InventoryMgr::touch(int64_t id, bool item, int64_t time) {
    // The entry must exist, because the lookup result is used without a test; the callers check
    // first. The cast loses nothing, as an item's id is an int.
    if (item) getItemInfo(static_cast<int>(id))->setUpdateTime(time);
    else getObjectInfo(id)->setUpdateTime(time);
    for (StoredId& stored : _allStored) {
        if (stored.item == item && stored.id == id) {
            stored.updateTime = time;
            // An id is filed once per kind, so the first match is the only one.
            break;
        }
    }
    sortStored();
}

// Sorts every list after each filing or touch, so the index getters can read them directly without
// sorting.
void InventoryMgr::sortStored() {
    for (ObjectList* list : {&_showcases, &_facilities, &_decos}) sortNewestFirst(*list);
    for (ItemList* list : {&_toyBalls, &_etcItems}) sortNewestFirst(*list);
    std::stable_sort(_allStored.begin(), _allStored.end(),
                     [](const StoredId& a, const StoredId& b) { return a.updateTime > b.updateTime; });
}

// Gives an object's unique id or an item's id without saying which of the two it is. An index out
// of range gives 0 after a failed check.
int64_t InventoryMgr::getAllInventoryId(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < _allStored.size()) return _allStored[index].id;
    GAME_FAILED_CHECK("inventory index out of range.");
    return 0;
}

// Empties the counts and the entries together, since either left behind would contradict the
// other. Pointers handed out earlier end here.
void InventoryMgr::clearHoldings() {
    _mapped.clear();
    _mappable.clear();
    _max.clear();
    for (ObjectList* list : {&_showcases, &_facilities, &_decos}) list->clear();
    _items.clear();
    for (ItemList* list : {&_toyBalls, &_etcItems}) list->clear();
    _allStored.clear();
}
