#pragma once
// The toys' tables with a town hall on the town map, its slot prices, the texts its screens show and the
// gems held: the ground of the town hall, its screen, its slot table and its slot purchase.
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/STR.h"
#include "TownHall/TownHall.h"
#include "TownHall/TownHallUI.h"
#include "UI/MsgBox.h"
#include "tests/Toy/ToyTestFixture.h"
#include "tests/support/NodeReads.h"

namespace town_hall_test {

using testkit::json;

// Rows for the town hall's slots first to last (gems 100 each).
inline Json::Value slotPrices(int first, int last, int currency = CURRENCY_GEM, int amount = 100) {
    Json::Value rows(Json::arrayValue);
    for (int slot = first; slot <= last; ++slot) {
        Json::Value row;
        row["object_id"] = toy_test::kHallObject;
        row["slot_number"] = slot;
        row["currency_type_id"] = currency;
        row["currency_value"] = amount;
        rows.append(row);
    }
    return rows;
}

inline void loadTexts() {
    STR::setLangInfo(json(R"({"langinfo": [
        {"id": "PLACE", "name": "By arrival", "type": "UI"},
        {"id": "LEVEL", "name": "By level", "type": "UI"},
        {"id": "RANK", "name": "By grade", "type": "UI"},
        {"id": "SLOT_EXPANSION_TEXT", "name": "One more slot for %d?", "type": "UI"},
        {"id": "GEM_LACK_POPUP", "name": "%d gems short.", "type": "UI"},
        {"id": "COIN_LACK_POPUP", "name": "%d coins short.", "type": "UI"}]})"));
}

class TownHallFixture : public toy_test::ToyFixture {
protected:
    void SetUp() override {
        ToyFixture::SetUp();
        loadTexts();
        map = mapWithStart(true);
        hall = hallOn(map);
    }
    void TearDown() override {
        TownHallUI::setTownHall(nullptr);
        ToyFixture::TearDown();
    }

    static void setGems(int gems) {
        InventoryMgr* inventory = InventoryMgr::instance();
        inventory->addCurrency(CURRENCY_GEM, gems - inventory->getCurrency(CURRENCY_GEM), 0);
    }
    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }
    // The stage's message box, or null.
    static MsgBox* messageBox() { return testkit::firstChildOf<MsgBox>(StageTown::instance()); }
    template <class Kind>
    static Kind* stageChild() { return testkit::firstChildOf<Kind>(StageTown::instance()); }
    bool failedCheck(const std::string& text) const { return engineLogContains("Assert failed: " + text); }
    // Toys of the registry in the hall as the home gives them (not placed by the player).
    std::vector<Toy*> homeToys(const std::vector<std::pair<int64_t, int>>& idAndToy) {
        std::vector<Toy*> toys;
        for (const auto& [id, toyId] : idAndToy) {
            Toy* toy = add(id, toyId);
            EXPECT_TRUE(hall->addToy(toy, false));
            toys.push_back(toy);
        }
        return toys;
    }

    TownMapLayer* map = nullptr;
    TownHall* hall = nullptr;
};

}  // namespace town_hall_test
