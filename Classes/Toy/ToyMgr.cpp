/*
 * Keeps the town's toys and what is worked out from them: sort orders, level caps, collection
 * points and the timed train play. addToy puts a toy in the registry m_toys and in the waiting
 * list m_undisposedToys; pollToy sets it on the map and moves it to m_disposeToys, and keepToy
 * takes it back. Social gift toys have a list of their own, and m_myTownToys is a snapshot of the
 * registry. The stage may be absent: the lists then still change, but no map is touched.
 */
#include "Toy/ToyMgr.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "Adjust/TDManager.h"
#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Mission/MissionMgr.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Toy/Toy.h"
#include "Toy/ToySocialGift.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

// The scheduler finds the callback by this key together with the ToyMgr pointer, so scheduling and
// unscheduling must use the same pair.
constexpr char kTrainPlayKey[] = "ToyMgr::trainPlayCheck";
// Ticks come one second apart and are tested with greater-than, so from a zero count the mode
// turns on at the 16th tick and off at the 121st tick after that.
constexpr int kTrainPlayOnTicks = 15;
constexpr int kTrainPlayOffTicks = 120;
// Placed toys stand on one of these tiles around the toy start object.
constexpr std::pair<int, int> kStartOffsets[] = {{-1, -1}, {0, 1}, {-1, -2}, {1, 2}};
// A placed toy faces left 45 times in 100.
constexpr int kFaceLeftBelow = 45;

// Null both for a null toy and for an id without a record, so callers need a single test.
const TbToy* recordOf(const Toy* toy) { return toy ? DataMgr::instance()->getTbToy(toy->getId()) : nullptr; }

// Null while there is no town stage; callers test it before touching the map.
TownMapLayer* stageMapLayer() {
    StageTown* stage = StageTown::instance();
    return stage ? stage->getTownMapLayer() : nullptr;
}

// Null toys after all others; equal keys fall back on the client action id, so every order is total.
template <class Key>
bool ordered(const Toy* a, const Toy* b, Key key) {
    // Two nulls give false both ways round, as std::sort requires of a comparison; a toy against
    // null gives true.
    if (!a || !b) return a && !b;
    const auto keyA = key(a);
    const auto keyB = key(b);
    if (keyA != keyB) return keyA < keyB;
    return a->getClientActionId() < b->getClientActionId();
}

}  // namespace

ToyMgr::ToyMgr() = default;
// The scheduled lambda captures this, so it must be gone from the scheduler before the object is.
ToyMgr::~ToyMgr() { stopTrainPlayCheck(); }

// --- life of the lists -------------------------------------------------------------------------------------------

void ToyMgr::trainPlayOff() {
    m_trainPlayMode = false;
    m_trainPlayCount = 0;
    GameLog::info("TRAINPLAY OFF");
}

// Empties the registry and its two partner lists. The social toys and the m_myTownToys snapshot
// stay; clearSocialData handles the former.
void ToyMgr::clearAll() {
    // Train links hold their toys both ways: break them while the registry still lists the toys.
    Toy::dismissTrainPlay();
    m_toys.clear();
    m_disposeToys.clear();
    m_undisposedToys.clear();
    trainPlayOff();
}

void ToyMgr::clearSocialData() {
    // The toys leave the scene first, because once the list is cleared nothing here can reach them
    // any more.
    for (ToySocialGift* toy : m_socialToys) toy->removeFromParentAndCleanup(true);
    m_socialToys.clear();
}

// --- adding and moving toys --------------------------------------------------------------------------------------

Toy* ToyMgr::addToy(int64_t clientActionId, int toyId, int64_t regTime, int level, int slot, int exp, int, int, int,
                    int64_t, int64_t autogenStartTime) {
    if (toyId <= 0) {
        GameLog::info("Toy data fault.");
        return nullptr;
    }
    // A known client action id refreshes the toy already registered instead of loading a second
    // one; the setters below then overwrite its values.
    Toy* toy = getToyFromClientActionId(clientActionId);
    if (!toy) {
        const TbToy* record = DataMgr::instance()->getTbToy(toyId);
        // The code names the skeleton's files: only a plain name may reach the file system.
        if (record && CommonUtil::isPlainName(record->getResourceCode())) {
            const std::string& code = record->getResourceCode();
            toy = Actor::loadSpine<Toy>((code + ".json").c_str(), (code + ".atlas").c_str());
            if (toy) m_toys.pushBack(toy);
        }
    }
    // Reached with null for a missing record, a refused resource code or a skeleton that did not
    // load; no list has changed by then.
    if (!toy) {
        GameLog::info("Toy load failure.");
        return nullptr;
    }
    GameLog::info("addToy : autogenStartTime(%lld), autogenStartTime+1hour(%lld), currentTime(%lld)",
                  static_cast<long long>(autogenStartTime), static_cast<long long>(autogenStartTime + 3600),
                  static_cast<long long>(EnvMgr::instance()->getCurrentTime()));
    toy->setClientActionId(clientActionId);
    toy->setId(toyId);
    toy->setRegTime(regTime);
    toy->setLevel(level);
    toy->setSlot(slot);
    toy->setExp(exp);
    toy->setScale(1.1f);
    toy->setAutogenStartTime(autogenStartTime);
    // A new toy starts in the waiting list. A refreshed one stays in the list it is already in, so
    // that no toy ends up both waiting and on the map.
    if (!isUndisposed(toy) && !isDisposed(toy)) m_undisposedToys.pushBack(toy);
    return toy;
}

// Builds a gift toy outside the registry: it goes into m_socialToys alone, so the counts and
// lookups over m_toys do not see it. It gets a tile here, but unlike pollToy this does not add it
// to the map.
ToySocialGift* ToyMgr::addSocialGiftToy(int toyId, int level, int64_t boxId, const Person* sender) {
    const TbToy* record = DataMgr::instance()->getTbToy(toyId);
    if (!record) {
        GAME_FAILED_CHECK("fail load toy info.");
        return nullptr;
    }
    const std::string& code = record->getResourceCode();
    // The code names the skeleton's files: only a plain name may reach the file system.
    ToySocialGift* toy = CommonUtil::isPlainName(code)
                             ? Actor::loadSpine<ToySocialGift>((code + ".json").c_str(), (code + ".atlas").c_str())
                             : nullptr;
    if (!toy) {
        GAME_FAILED_CHECK("fail load social gift toy.");
        return nullptr;
    }
    toy->setId(toyId);
    toy->setLevel(level);
    const std::pair<int, int> tile = getTownHallRandPos(toy);
    toy->setPositionWithTile(tile.first, tile.second);
    // The claim status starts out true anywhere but in the player's own home.
    toy->setClaimStatus(!EnvMgr::instance()->amIHome());
    toy->setBoxId(boxId);
    toy->setTargetUserInfo(sender);
    toy->setScale(1.1f);
    m_socialToys.pushBack(toy);
    return toy;
}

void ToyMgr::pollToy(Toy* toy, bool greet) {
    // A toy already on the map is left as it is, without an error. Null, or a toy in neither list,
    // fails the check below.
    if (isDisposed(toy)) return;
    if (!toy || !isUndisposed(toy)) {
        GAME_FAILED_CHECK("pollToy failure.");
        return;
    }
    if (GameRandom::between(0, 99) < kFaceLeftBelow) toy->reverseScaleToLeft();
    if (TownMapLayer* map = stageMapLayer()) map->addObject(toy);
    if (greet) toy->setWaitHello(true);
    const std::pair<int, int> tile = getTownHallRandPos(toy);
    toy->setPositionWithTile(tile.first, tile.second);
    m_disposeToys.pushBack(toy);
    m_undisposedToys.eraseObject(toy);
    // The slot comes from m_reserveSlot, not from an argument, so it has to be set before this
    // call.
    toy->setSlot(m_reserveSlot);
    // The flag can still be set from keepToy, so a toy that was put away greets on its return even
    // when greet is false.
    if (toy->isWaitHello()) toy->sayHello(0.f, true);
    else toy->startMoving();
    toy->setSchedule(true);
}

void ToyMgr::keepToy(Toy* toy) {
    if (!toy) return;
    // Only a toy on the map can be put away; null returns quietly above, while a waiting toy fails
    // the check.
    if (!isDisposed(toy)) {
        GAME_FAILED_CHECK("keepToy failure.");
        return;
    }
    if (TownMapLayer* map = stageMapLayer()) map->removeObject(toy);
    m_undisposedToys.pushBack(toy);
    toy->cutTrainPlay();
    m_disposeToys.eraseObject(toy);
    // From here on the toy is reset for its next pollToy: no slot, greeting due, no path, no
    // schedule and no coin period running. It stays in m_toys, so counts and lookups still include
    // it.
    toy->setSlot(-1);
    toy->setWaitHello(true);
    toy->setPositionWithTile(0, 0);
    toy->hideTalkbox();
    toy->removeAllPath();
    toy->setSchedule(false);
    toy->setAutogenStartTime(0);
    toy->hideAutogenCoinBalloon();
}

void ToyMgr::removeToy(Toy* toy) {
    if (!toy) return;
    // The last list keeps the toy alive until it leaves the registry.
    engine::RefPtr<Toy> keep(toy);
    // The toy is in one of the two lists at most, so isDisposed picks the one to erase from. It is
    // asked before the erasures, while the answer still holds.
    if (isDisposed(toy)) m_disposeToys.eraseObject(toy);
    else m_undisposedToys.eraseObject(toy);
    m_toys.eraseObject(toy);
    if (ToyAdminDataManager::checkInstance()) ToyAdminDataManager::instance()->removedToy();
}

void ToyMgr::copyMyTownToy() {
    // In a neighbour's home the earlier snapshot is kept, so the player's own toys can still be
    // looked up there.
    if (EnvMgr::instance()->amINeighborHome()) return;
    // Copies the list, not the toys: both lists point to the same objects, but toys registered
    // later do not appear in the snapshot.
    m_myTownToys = m_toys;
}

std::pair<int, int> ToyMgr::getTownHallRandPos(Toy* toy) const {
    TownMapLayer* map = stageMapLayer();
    MapObject* start = toy && map ? map->getToyStartPosObject() : nullptr;
    // Tile (0, 0) is the answer for a null toy, a missing map or a map without a start object.
    if (!start) return {0, 0};
    // The range 0 to 3 matches the four entries of kStartOffsets and must change with them. A
    // start tile of (10, 20) with the offset (1, 2) gives (11, 22).
    const std::pair<int, int>& offset = kStartOffsets[GameRandom::between(0, 3)];
    const engine::Vec2 tile = start->getTilePos();
    return {static_cast<int>(tile.x) + offset.first, static_cast<int>(tile.y) + offset.second};
}

// --- lookups ---------------------------------------------------------------------------------------------------------

std::vector<Toy*> ToyMgr::getToys() const { return std::vector<Toy*>(m_toys.begin(), m_toys.end()); }

// A fresh vector that the caller may sort or cut without disturbing the snapshot. Its plain
// pointers hold no reference, so they are not for keeping.
std::vector<Toy*> ToyMgr::getMyTownToys() const {
    return std::vector<Toy*>(m_myTownToys.begin(), m_myTownToys.end());
}

template <class Kind>
Kind* ToyMgr::at(const engine::Vector<Kind*>& toys, int index) {
    // Turns a negative or too large index into null, so the index getters can be called without
    // checking the size first.
    return index >= 0 && index < static_cast<int>(toys.size()) ? toys.at(index) : nullptr;
}

ToySocialGift* ToyMgr::getSocialToyFromIndex(int index) const { return at(m_socialToys, index); }

Toy* ToyMgr::getToyFromClientActionId(int64_t clientActionId) const {
    for (Toy* toy : m_toys) {
        if (toy->getClientActionId() == clientActionId) return toy;
    }
    return nullptr;
}

// Several toys can share a toy id; the first in registry order is returned. The client action id
// tells them apart.
Toy* ToyMgr::getToyFromId(int toyId) const {
    for (Toy* toy : m_toys) {
        if (toy->getId() == toyId) return toy;
    }
    return nullptr;
}

// Scans waiting toys too. Those put away by keepToy have slot -1, so asking for -1 can return one
// of them.
Toy* ToyMgr::getToyFromSlot(int slot) const {
    for (Toy* toy : m_toys) {
        if (toy->getSlot() == slot) return toy;
    }
    return nullptr;
}

Toy* ToyMgr::getToyFromIndex(int index) const { return at(m_toys, index); }

Toy* ToyMgr::getUndisposedFromIndex(int index) const { return at(m_undisposedToys, index); }

Toy* ToyMgr::getMyTownToyFromClientActionId(int64_t clientActionId) const {
    for (Toy* toy : m_myTownToys) {
        if (toy->getClientActionId() == clientActionId) return toy;
    }
    return nullptr;
}

Toy* ToyMgr::getMyTownToyFromIndex(int index) const { return at(m_myTownToys, index); }

// One pass that keeps the best toy so far; null for an empty list. A higher level always replaces
// the pick, and the tests further down apply to equal levels.
Toy* ToyMgr::topLevelOf(const engine::Vector<Toy*>& toys) {
    Toy* pick = nullptr;
    for (Toy* toy : toys) {
        if (!pick || toy->getLevel() > pick->getLevel()) {
            pick = toy;
            continue;
        }
        if (toy->getLevel() != pick->getLevel()) continue;
        // Two tests in turn, not one order: an earlier registration wins over a higher grade.
        const TbToy* mine = recordOf(toy);
        // Without both records the grade test is skipped, and the registration time alone can
        // change the pick.
        const TbToy* picked = recordOf(pick);
        if (mine && picked && mine->getGrade() > picked->getGrade()) pick = toy;
        if (toy->getRegTime() < pick->getRegTime()) pick = toy;
    }
    return pick;
}

Toy* ToyMgr::getTopLevelToy() const { return topLevelOf(m_toys); }

Toy* ToyMgr::getMyTownTopLevelToy() const { return topLevelOf(m_myTownToys); }

bool ToyMgr::isHaveFromToyId(int toyId) const { return getToyFromId(toyId) != nullptr; }

bool ToyMgr::existNewToy() const {
    return std::any_of(m_toys.begin(), m_toys.end(), [](const Toy* toy) { return toy->isNew(); });
}

void ToyMgr::cleanNewFlag() {
    for (Toy* toy : m_toys) toy->setNew(false);
}

// Membership in the list is the state itself; there is no flag on the toy to keep in step. Null
// counts as in neither list.
bool ToyMgr::isDisposed(const Toy* toy) const {
    return toy && std::find(m_disposeToys.begin(), m_disposeToys.end(), toy) != m_disposeToys.end();
}

bool ToyMgr::isUndisposed(const Toy* toy) const {
    return toy && std::find(m_undisposedToys.begin(), m_undisposedToys.end(), toy) != m_undisposedToys.end();
}

// --- counts ------------------------------------------------------------------------------------------------------------

int ToyMgr::getToyCount() const { return static_cast<int>(m_toys.size()); }

// Counts toys at this level or above: levels 3, 5 and 7 with an argument of 5 give 2.
int ToyMgr::getToyCount(int level) const {
    return static_cast<int>(
        std::count_if(m_toys.begin(), m_toys.end(), [level](const Toy* toy) { return toy->getLevel() >= level; }));
}

int ToyMgr::getToyCount(int level, COLOR_TYPE color) const {
    return static_cast<int>(std::count_if(m_toys.begin(), m_toys.end(), [level, color](const Toy* toy) {
        const TbToy* record = recordOf(toy);
        // A toy without a record has no known colours and is not counted.
        if (!record || toy->getLevel() < level) return false;
        const std::vector<COLOR_TYPE>& colors = record->getColors();
        // Any of the record's colours will do, not just the main one, so a toy of two colours
        // counts for both.
        return std::find(colors.begin(), colors.end(), color) != colors.end();
    }));
}

// Two toys with the same toy id count once here but twice in getToyCount.
int ToyMgr::getToyCountUnique() const {
    std::set<int> ids;
    for (const Toy* toy : m_toys) ids.insert(toy->getId());
    return static_cast<int>(ids.size());
}

// --- sorting -------------------------------------------------------------------------------------------------------------

namespace {

int64_t pollKey(const Toy* toy) { return toy->getRegTime(); }
int64_t pollDescendingKey(const Toy* toy) { return -toy->getRegTime(); }
// Negated so that an ascending sort puts high levels first: level 30 gives -30, which comes before
// -20.
int levelKey(const Toy* toy) { return -toy->getLevel(); }
// Without a record after every toy with one; then the higher grade first.
std::pair<int, int> gradeKey(const Toy* toy) {
    const TbToy* record = recordOf(toy);
    // Grade 5 gives (0, -5), grade 3 gives (0, -3) and no record gives (1, 0), which is also their
    // order in the sorted list.
    return std::make_pair(record ? 0 : 1, record ? -static_cast<int>(record->getGrade()) : 0);
}
int idKey(const Toy* toy) { return toy->getId(); }

// The order of `ordered` with each toy's key taken once: the grade's record lookup in every comparison
// made a sort of 1,000 toys twelve times a sort of their keys.
template <class Key>
void sortByKey(std::vector<Toy*>& toys, Key key) {
    using Value = decltype(key(static_cast<const Toy*>(nullptr)));
    // One toy with the values it is sorted by. Null toys carry placeholder values, since their key
    // cannot be taken.
    struct Keyed {
        bool null;
        Value key;
        int64_t clientActionId;
        Toy* toy;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(toys.size());
    for (Toy* toy : toys)
        keyed.push_back(toy ? Keyed{false, key(toy), toy->getClientActionId(), toy} : Keyed{true, Value{}, 0, nullptr});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // False sorts before true, so null entries go last. The client action id settles equal
        // keys, which makes the result independent of the starting order; this must stay in line
        // with ordered.
        return std::tie(a.null, a.key, a.clientActionId) < std::tie(b.null, b.key, b.clientActionId);
    });
    // Writes the sorted pointers back into the caller's vector; keyed has one entry for each
    // element, so the sizes match.
    for (std::size_t i = 0; i < toys.size(); ++i) toys[i] = keyed[i].toy;
}

}  // namespace

// Sorts the caller's vector in place. A type not listed leaves its order unchanged.
void ToyMgr::setSortToys(std::vector<Toy*>& toys, int type) {
    switch (type) {
        case TOY_SORT_POLL_ASC: sortByKey(toys, pollKey); break;
        case TOY_SORT_POLL_DES: sortByKey(toys, pollDescendingKey); break;
        case TOY_SORT_LEVEL: sortByKey(toys, levelKey); break;
        case TOY_SORT_GRADE: sortByKey(toys, gradeKey); break;
        case TOY_SORT_ID: sortByKey(toys, idKey); break;
        default: break;
    }
}

// This and the four comparisons after it give the same orders as setSortToys, for callers that
// sort or compare by themselves. They take both keys afresh on each call.
bool ToyMgr::compare_toy_poll_asc_order(const Toy* a, const Toy* b) { return ordered(a, b, pollKey); }

bool ToyMgr::compare_toy_poll_des_order(const Toy* a, const Toy* b) { return ordered(a, b, pollDescendingKey); }

bool ToyMgr::compare_toy_level_order(const Toy* a, const Toy* b) { return ordered(a, b, levelKey); }

bool ToyMgr::compare_toy_grade_order(const Toy* a, const Toy* b) { return ordered(a, b, gradeKey); }

bool ToyMgr::compare_toy_id_order(const Toy* a, const Toy* b) { return ordered(a, b, idKey); }

// --- maximum levels --------------------------------------------------------------------------------------------------

void ToyMgr::deserializeMaxLevel(const Json::Value& list) {
    // Cleared before the type check, so input that is not an array leaves no caps and isMaxLevel
    // falls back on the factor's default.
    m_maxLevels.clear();
    if (!list.isArray()) return;
    for (const Json::Value& element : list) {
        TbToyMaxLevel entry;
        entry.color = TbToy::getToyColorType(SafeJson::getString(element, "toy_color"));
        entry.maxLevel = SafeJson::getInt(element, "max_level");
        m_maxLevels.push_back(entry);
    }
}

int ToyMgr::getMaxLevelFromTowerMainColor(COLOR_TYPE color) const {
    // The first entry for a colour wins. Zero means no entry, which isMaxLevel relies on.
    for (const TbToyMaxLevel& entry : m_maxLevels) {
        if (entry.color == color) return entry.maxLevel;
    }
    return 0;
}

bool ToyMgr::isMaxLevel(int64_t clientActionId) const {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    const int defaultMax = factor ? factor->toyMaxLevel : 0;
    const Toy* toy = getToyFromClientActionId(clientActionId);
    const TbToy* record = recordOf(toy);
    // Covers an unknown client action id as well as a toy without a record; both count as not at
    // the maximum.
    if (!record) return false;
    int maximum = getMaxLevelFromTowerMainColor(record->getMainColor());
    // A cap for the main colour goes before the general one: with a default of 50 and a colour
    // entry of 60, the toy is at its maximum at 60. Without an entry it is 50.
    if (maximum == 0) maximum = defaultMax;
    return toy->getLevel() == maximum;
}

// --- collection points -------------------------------------------------------------------------------------------

void ToyMgr::setEarnedCollectedPointLevel(const Json::Value& list) {
    // The old entries go even when the list or the factor turns out to be unusable, which leaves
    // nothing earned.
    m_earnedCollectedPoints.clear();
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    if (!list.isArray() || !factor) return;
    for (const Json::Value& element : list) {
        const int toyId = SafeJson::getInt(element, "toy_id");
        const TbToy* record = DataMgr::instance()->getTbToy(toyId);
        if (!record) continue;
        const int level = SafeJson::getInt(element, "toy_level");
        // Stores the level with the point total for that level. emplace does not overwrite, so of
        // two elements with the same toy id the first one counts.
        m_earnedCollectedPoints.emplace(toyId,
                                        std::make_pair(level, factor->getToyCollectionTotalPointAtLevel(record->getGrade(), level)));
    }
}

void ToyMgr::initEarnedCollectedPointLevel() {
    m_earnedCollectedPoints.clear();
    // Rebuilds the table from the registry. Of several toys with the same id the highest level
    // remains, because the update only raises an entry.
    for (const Toy* toy : m_toys) updateEarnedCollectedPointLevel(toy);
}

void ToyMgr::updateEarnedCollectedPointLevel(int toyId, int level) {
    const TbToy* record = DataMgr::instance()->getTbToy(toyId);
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    if (!record || !factor) return;
    const int total = factor->getToyCollectionTotalPointAtLevel(record->getGrade(), level);
    const auto found = m_earnedCollectedPoints.find(toyId);
    // An entry never goes down: after level 5, a call with level 3 changes nothing, while level 6
    // replaces both level and total.
    if (found == m_earnedCollectedPoints.end()) m_earnedCollectedPoints.emplace(toyId, std::make_pair(level, total));
    else if (found->second.first < level) found->second = std::make_pair(level, total);
}

void ToyMgr::updateEarnedCollectedPointLevel(const Toy* toy) {
    if (toy) updateEarnedCollectedPointLevel(toy->getId(), toy->getLevel());
}

int ToyMgr::checkGetCollectionPoint(int toyId, int level, bool record) {
    const TbToy* toy = DataMgr::instance()->getTbToy(toyId);
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    if (!toy || !factor) return 0;
    const int points = factor->getToyCollectionPoint(toy->getGrade(), level);
    // Points are given for a level above the highest one recorded: with level 3 recorded, level 3
    // gives 0 and level 4 gives its points. A level worth less than 1 point gives 0 and is not
    // recorded.
    if (getEarnedCollectedPointLevel(toyId) >= level || points < 1) return 0;
    // With record false this is a mere query that can be repeated. With record true the level is
    // marked as earned, so the same call gives 0 the next time.
    if (record) updateEarnedCollectedPointLevel(toyId, level);
    return points;
}

int ToyMgr::checkGetCollectionPoint(const Toy* toy, bool record) {
    return toy ? checkGetCollectionPoint(toy->getId(), toy->getLevel(), record) : 0;
}

int ToyMgr::getEarnedCollectedPointLevel(int toyId) const {
    const auto found = m_earnedCollectedPoints.find(toyId);
    // Zero stands for a toy with nothing earned, so any level from 1 up passes the comparison in
    // checkGetCollectionPoint.
    return found == m_earnedCollectedPoints.end() ? 0 : found->second.first;
}

int ToyMgr::getEarnedCollectedPoint(int toyId) const {
    const auto found = m_earnedCollectedPoints.find(toyId);
    return found == m_earnedCollectedPoints.end() ? 0 : found->second.second;
}

int ToyMgr::getTotalEarnedCollectedPoint() const {
    int total = 0;
    // Adds the stored totals, one for each toy id, so a second toy of the same id adds nothing.
    for (const auto& entry : m_earnedCollectedPoints) total += entry.second.second;
    return total;
}

// --- train play ----------------------------------------------------------------------------------------------------

void ToyMgr::startTrainPlayCheck() {
    // Runs once a second until stopped, also while the check is disabled; trainPlayCheck itself
    // looks at the flag.
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { trainPlayCheck(dt); }, this, 1.0f,
                                                              false, kTrainPlayKey);
}

void ToyMgr::stopTrainPlayCheck() {
    // The destructor comes through here as well, hence the test for a director.
    if (engine::Director* director = engine::Director::getInstance())
        director->getScheduler()->unschedule(kTrainPlayKey, this);
}

void ToyMgr::trainPlayCheck(float) {
    // While disabled the count stands still rather than starting over, so the wait goes on from
    // where it was.
    if (!m_trainPlayCheckEnabled) return;
    ++m_trainPlayCount;
    if (m_trainPlayMode && m_trainPlayCount > kTrainPlayOffTicks) {
        // The mode goes off before the links between toys are broken, and the count restarts for
        // the next wait.
        trainPlayOff();
        Toy::dismissTrainPlay();
    } else if (!m_trainPlayMode && m_trainPlayCount > kTrainPlayOnTicks) {
        GameLog::info("TRAINPLAY ON");
        m_trainPlayMode = true;
        m_trainPlayCount = 0;
    }
}

void ToyMgr::introduceToys(bool greetInTurn) {
    // Seconds before the first greeting. When greeting in turn, three toys that all greet start at
    // 1.65, 1.98 and 2.31.
    float delay = 1.65f;
    for (Toy* toy : m_disposeToys) {
        // A toy whose sayHello returns false takes no turn, so the next one gets the same delay
        // and no gap arises.
        if (toy->sayHello(delay, greetInTurn) && greetInTurn) delay += 0.33f;
    }
    // When the toys greet in turn, the train play check is not enabled here.
    if (!greetInTurn) enableTrainPlayCheck(true);
}

void ToyMgr::makeLine(int64_t leaderClientActionId, const std::vector<std::pair<int, int>>& tiles) {
    // A working copy to take toys out of as they get their place; m_disposeToys itself keeps its
    // order.
    std::vector<Toy*> rest(m_disposeToys.begin(), m_disposeToys.end());
    const auto leaderAt = std::find_if(rest.begin(), rest.end(), [leaderClientActionId](const Toy* toy) {
        return toy->getClientActionId() == leaderClientActionId;
    });
    // The pointer is taken before the erase, which invalidates the iterator.
    Toy* leader = leaderAt == rest.end() ? nullptr : *leaderAt;
    if (leader) {
        leader->setLineIndex(0);
        rest.erase(leaderAt);
    }
    // Distances always from the leader, nearest first.
    for (int index = 1; leader && !rest.empty(); ++index) {
        // Each round looks for the nearest toy left and gives it the next index. With toys at 40,
        // 10 and 25 from the leader, the indexes are 3, 1 and 2.
        auto nearest = rest.begin();
        float best = 0.f;
        for (auto it = rest.begin(); it != rest.end(); ++it) {
            const float distance = (*it)->getPosition().distance(leader->getPosition());
            if (best == 0.f || distance < best) {
                best = distance;
                nearest = it;
            }
        }
        (*nearest)->setLineIndex(index);
        rest.erase(nearest);
    }
    for (Toy* toy : m_disposeToys) {
        const int index = toy->getLineIndex();
        // The index in line is also the index into tiles. With three tiles the toys at 0 to 2 walk
        // to theirs, and those further back stay where they are.
        if (index >= 0 && index < static_cast<int>(tiles.size())) toy->moveTo(tiles[index].first, tiles[index].second);
    }
}

// Adds to the player's total and passes it on; the caller decides how many points are due, for
// example with checkGetCollectionPoint.
int ToyMgr::earnCollectionPoints(int points) {
    // the super properties of the point group and the user properties of the toy figures
    constexpr int kPointSuperProperties = 8;
    constexpr int kToyUserProperties = 4;
    EnvMgr* env = EnvMgr::instance();
    const int total = env->getToyCollectionPoint() + points;
    // Stored before the others are told, so anything that reads the total from EnvMgr during the
    // calls below finds the new one.
    env->setToyCollectionPoint(total);
    StageTown* stage = StageTown::instance();
    // Without a stage or HUD just the display is skipped; the mission and the statistics still get
    // their update.
    if (StageTownHud* hud = stage ? stage->getHud() : nullptr) hud->setCollectionPoint(total);
    // The mission is given the new total, not the points just added: 120 plus 30 reports 150.
    MissionMgr::instance()->onUpdateMission(MissionInfo::ACHIEVE_TOY_POINT, total, 0, true);
    TDManager::instance()->setSuperProperties(kPointSuperProperties);
    TDManager::instance()->userDataSet(kToyUserProperties);
    return total;
}
