/*
 * Keeps a filtered snapshot of the registry's toys and derives each view from it by filtering and
 * sorting a copy. Counts and row numbers come from the same view code, so they agree with what the
 * table draws as long as tab, sort and colour are the same. The snapshot holds plain pointers and
 * has to be rebuilt when a toy leaves the registry, before anything reads it again. Lock answers
 * go the other way: the flag is written to the toy first, then the open popup and screen are told.
 */
#include "ToyAdmin/ToyAdminDataManager.h"

#include <algorithm>
#include <tuple>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyAdmin/ToyAdminUI.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"

namespace {

// Must equal the number of cards in a table row, since getToyCellIndex turns a list position into
// a table row with it.
constexpr int32_t kToysPerRow = 5;

// Whether the toy's stored building kind is one the screen lists.
bool livesInToyBuilding(const Toy* toy) {
    if (!toy || toy->getMapObjectType().empty()) return false;
    switch (TbObject::getObjectTypeFromStr(toy->getMapObjectType())) {
        case TbObject::SHOWCASE:
        case TbObject::TOY_BOX:
        case TbObject::TOWN_HALL:
            return true;
        default:
            return false;
    }
}

// An unknown tab gives INVALID, which getToy turns into an empty view rather than the whole list.
int buildingTypeOfTab(ToyAdminDataManager::TabMenu tab) {
    switch (tab) {
        case ToyAdminDataManager::TAB_SHOWCASE:
            return TbObject::SHOWCASE;
        case ToyAdminDataManager::TAB_TOWN_HALL:
            return TbObject::TOWN_HALL;
        case ToyAdminDataManager::TAB_TOY_BOX:
            return TbObject::TOY_BOX;
        default:
            return TbObject::INVALID;
    }
}

// The toy must not be null; the result may be, for an id without a table record.
const TbToy* definitionOf(const Toy* toy) { return DataMgr::instance()->getTbToy(toy->getId()); }

bool hasColor(const TbToy& definition, COLOR_TYPE color) {
    const std::vector<COLOR_TYPE>& colors = definition.getColors();
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

// Ascending keys: nulls last, then toys without a definition; higher level and grade first; then the lower
// toy id, then the client action id, so that no two toys compare equal.
using SortKey = std::tuple<bool, bool, int, int, int, int64_t>;

// Numbers are negated so that an ascending sort puts the highest first. By level, a level 12 toy
// of grade 3 gives (-12, -3) and comes before a level 10 toy of grade 5 with (-10, -5); by grade
// the keys are (-3, -12) and (-5, -10), and the second toy leads.
SortKey sortKey(const Toy* toy, ToyAdminDataManager::SortType sort) {
    if (!toy) return SortKey(true, true, 0, 0, 0, 0);
    const TbToy* definition = definitionOf(toy);
    const int grade = definition ? definition->getGrade() : TbToy::GRADE_NONE;
    const int level = toy->getLevel();
    const bool byLevel = sort == ToyAdminDataManager::SORT_LEVEL;
    return SortKey(false, definition == nullptr, -(byLevel ? level : grade), -(byLevel ? grade : level), toy->getId(),
                   toy->getClientActionId());
}

}  // namespace

// --- the screen ----------------------------------------------------------------------------------------------

void ToyAdminDataManager::setToyAdminUI(ToyAdminUI* screen) {
    // The pointer is not owned, so a closing screen has to detach itself with null. Detaching
    // leaves the list as it was.
    m_adminUI = screen;
    if (screen) initToyList();
}

void ToyAdminDataManager::refreshUI() {
    if (m_adminUI) m_adminUI->refreshReload();
}

// --- the list and its views ------------------------------------------------------------------------------------

void ToyAdminDataManager::initToyList() {
    m_toyList.clear();
    for (Toy* toy : ToyMgr::instance()->getToys()) {
        if (livesInToyBuilding(toy)) m_toyList.push_back(toy);
    }
}

void ToyAdminDataManager::removedToy() {
    // The rebuild must come before the reload: the reloading screen asks for views, and the old
    // list still points to the toy that has left.
    initToyList();
    refreshUI();
}

std::vector<Toy*> ToyAdminDataManager::getToy(TabMenu tab, SortType sort, COLOR_TYPE color) const {
    std::vector<Toy*> view;
    const int buildingType = buildingTypeOfTab(tab);
    for (Toy* toy : m_toyList) {
        if (tab != TAB_ALL) {
            // the toy's current building, which may differ from the kind it was listed by
            if (!toy || buildingType == TbObject::INVALID || toy->getBuildingObjectType() != buildingType) continue;
        }
        // A toy without a table record has no known colours, so it can appear under COLOR_ALL but
        // under no single colour.
        if (color != COLOR_ALL) {
            const TbToy* definition = toy ? definitionOf(toy) : nullptr;
            // a toy listing the colour in two slots is still one toy
            if (!definition || !hasColor(*definition, color)) continue;
        }
        view.push_back(toy);
    }
    sortBySortTyoe(view, sort);
    return view;
}

void ToyAdminDataManager::sortBySortTyoe(std::vector<Toy*>& toys, SortType sort) {
    // Comparing whole keys gives std::sort the strict order it requires; null toys share one key
    // and simply count as equal.
    std::sort(toys.begin(), toys.end(), [sort](const Toy* a, const Toy* b) { return sortKey(a, sort) < sortKey(b, sort); });
}

int32_t ToyAdminDataManager::getToyCnt(TabMenu tab, SortType sort, COLOR_TYPE color) const {
    return static_cast<int32_t>(getToy(tab, sort, color).size());
}

int32_t ToyAdminDataManager::getToyCnt() const {
    // Asks the registry because m_toyList is only as fresh as the last initToyList and may be
    // empty while no screen has been opened.
    const std::vector<Toy*> toys = ToyMgr::instance()->getToys();
    return static_cast<int32_t>(std::count_if(toys.begin(), toys.end(), livesInToyBuilding));
}

// Searches the snapshot only: a toy that the registry holds but that lives in no listed building
// gives null.
Toy* ToyAdminDataManager::getToy(int64_t clientActionId) const {
    for (Toy* toy : m_toyList) {
        if (toy && toy->getClientActionId() == clientActionId) return toy;
    }
    return nullptr;
}

int32_t ToyAdminDataManager::getToyCellIndex(TabMenu tab, SortType sort, COLOR_TYPE color, int64_t clientActionId) const {
    const std::vector<Toy*> view = getToy(tab, sort, color);
    // The test happens before the decrement, so the unsigned index stops at 0 without wrapping.
    // Position 4 is in row 0 and position 12 in row 2 (12 / 5).
    for (std::size_t i = view.size(); i-- > 0;) {
        if (view[i] && view[i]->getClientActionId() == clientActionId) return static_cast<int32_t>(i) / kToysPerRow;
    }
    return -1;
}

// --- the lock ----------------------------------------------------------------------------------------------------

void ToyAdminDataManager::reqToyLock(int64_t clientActionId, int toyId, bool lock) {
    Comm::instance()->tbToyLock(clientActionId, toyId, lock);
}

void ToyAdminDataManager::resToyLock(const Json::Value& answer) {
    StageTown* stage = StageTown::instance();
    // The cast gives null when no popup is open under that tag, and the toy flags are still
    // applied.
    auto* popup = stage ? dynamic_cast<ToyBuildingToyPopup*>(stage->getChildByTag(StageTag::kToyBuildingToy)) : nullptr;
    // Tells a view that the message has already appeared. If the popup and the screen both show a
    // toy that was just locked, the popup receives false and the screen true; an unlock leaves the
    // value as it was.
    bool messageShown = false;
    const Json::Value& results = SafeJson::member(answer, "result_list");
    // A "result_list" that is not an array gives no rounds, so nothing changes.
    for (Json::ArrayIndex i = 0; results.isArray() && i < results.size(); ++i) {
        const int64_t clientActionId = SafeJson::getInt64(results[i], "toy_client_action_id");
        const bool locked = SafeJson::getBool(results[i], "is_locked");
        Toy* toy = ToyMgr::instance()->getToyFromClientActionId(clientActionId);
        if (!toy) {
            GameLog::info("resToyLock : no toy %lld", static_cast<long long>(clientActionId));
            continue;
        }
        toy->setLock(locked);
        // only the views of this toy follow, and the player reads the lock message once
        if (popup && popup->getToy() == toy) {
            popup->refreshLock(locked, messageShown);
            messageShown = messageShown || locked;
        }
        if (m_adminUI && m_adminUI->getSelectedClientActionId() == clientActionId) {
            m_adminUI->refreshLock(locked, messageShown);
            messageShown = messageShown || locked;
        }
    }
}
