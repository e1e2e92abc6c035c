#pragma once
// The toy management screen's data for the whole process; made and destroyed by the singleton manager.
// It lists the registry's toys that live in a showcase, the town hall or the toy box, answers views of
// that list by tab, sort and colour (each built afresh), and sends and applies the toy lock. Main thread.
#include <cstdint>
#include <vector>

#include <json/value.h>

#include "Data/ColorType.h"
#include "Util/Singleton.h"

class Toy;
class ToyAdminUI;

class ToyAdminDataManager : public Singleton<ToyAdminDataManager> {
public:
    // Which toys a view holds: all, or those of one kind of building.
    enum TabMenu : int32_t { TAB_ALL = 0, TAB_SHOWCASE = 1, TAB_TOWN_HALL = 2, TAB_TOY_BOX = 3 };
    // Any value but LEVEL sorts by grade.
    enum SortType : int32_t { SORT_LEVEL = 0, SORT_GRADE = 1 };

    ToyAdminDataManager() = default;
    ~ToyAdminDataManager() override = default;

    // --- the screen ----------------------------------------------------------------------------------------
    // A screen (not null) also rebuilds the list.
    void setToyAdminUI(ToyAdminUI* screen);
    ToyAdminUI* getToyAdminUI() const { return m_adminUI; }
    // The open screen reloads; nothing while none is attached.
    void refreshUI();

    // --- the list and its views ----------------------------------------------------------------------------
    // The registry's toys whose stored building kind is a showcase, the town hall or the toy box.
    void initToyList();
    // Called by the registry once a toy has left it: rebuilds the list and reloads the screen.
    void removedToy();
    // The tab's toys (by their current building) of that colour (COLOR_ALL: any), each once, sorted.
    std::vector<Toy*> getToy(TabMenu tab, SortType sort, COLOR_TYPE color) const;
    static void sortBySortTyoe(std::vector<Toy*>& toys, SortType sort);
    int32_t getToyCnt(TabMenu tab, SortType sort, COLOR_TYPE color) const;
    // The toys the player has in toy-holding buildings, read from the registry now (the money HUD's count).
    int32_t getToyCnt() const;
    // The listed toy of that client action id; null when none.
    Toy* getToy(int64_t clientActionId) const;
    // The row (five toys to a row) that shows the toy in that view; -1 when it is not in the view.
    int32_t getToyCellIndex(TabMenu tab, SortType sort, COLOR_TYPE color, int64_t clientActionId) const;

    // --- the lock ------------------------------------------------------------------------------------------
    // Sends "tb_toy_lock"; the toy's flag changes only with the answer.
    void reqToyLock(int64_t clientActionId, int toyId, bool lock);
    // The accepted answer data: each listed toy takes its flag, and the open views of that toy follow, with
    // one lock message for the whole answer.
    void resToyLock(const Json::Value& answer);

private:
    ToyAdminUI* m_adminUI = nullptr;  // not owned; the stage holds the open screen
    std::vector<Toy*> m_toyList;      // not owned; the registry keeps the toys
};
