#pragma once
// Toy boxes on a real town map with toys of three grades and colours, the slot prices of the first box kind
// (slots 5 to 10; slot 8 in coins) and none of the second, and the toy box screen opened as its edit bar
// opens it.
#include <string>
#include <vector>

#include "Data/InventoryMgr.h"
#include "ToyBox/ToyBox.h"
#include "ToyBox/ToyBoxTable.h"
#include "ToyBox/ToyBoxUI.h"
#include "UI/LayersAndTags.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/layout/AnimationManager.h"
#include "tests/ToyBuilding/ToyBuildingFixture.h"

namespace toy_box_test {

using toy_building_test::ToyBuildingFixture;

constexpr int kBoxId = toy_building_test::kToyBoxId;
constexpr int kUnpricedBoxId = 15;
// Grades S, B and D; colours red and blue, green, red, orange and yellow.
constexpr int kToyS = 41;
constexpr int kToyB = 42;
constexpr int kToyD = 43;
constexpr int kUnknownToy = 44;

// What a slot of the table shows.
enum class Slot { HIDDEN, TOY, EMPTY, BUY };

class ToyBoxFixture : public ToyBuildingFixture {
protected:
    void SetUp() override {
        ToyBuildingFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        data->setTbObject(testkit::json(R"([
            {"object_id": 14, "object_type": "TOY_BOX", "object_resource_code": "test_box"},
            {"object_id": 15, "object_type": "TOY_BOX", "object_resource_code": "test_box"}])"));
        data->setTbToy(testkit::json(R"([
            {"toy_id": 41, "grade": "S", "toy_resource_code": "bear", "color_1": "RED", "color_2": "BLUE"},
            {"toy_id": 42, "grade": "B", "toy_resource_code": "bear", "color_1": "GREEN"},
            {"toy_id": 43, "grade": "D", "toy_resource_code": "bear", "color_1": "RED", "color_2": "ORANGE",
             "color_3": "YELLOW"}])"));
        data->setTbObjectSlotPrice(testkit::json(R"([
            {"object_id": 14, "slot_number": 5, "currency_type_id": 1, "currency_value": 100},
            {"object_id": 14, "slot_number": 6, "currency_type_id": 1, "currency_value": 100},
            {"object_id": 14, "slot_number": 7, "currency_type_id": 1, "currency_value": 150},
            {"object_id": 14, "slot_number": 8, "currency_type_id": 2, "currency_value": 3000},
            {"object_id": 14, "slot_number": 9, "currency_type_id": 1, "currency_value": 200},
            {"object_id": 14, "slot_number": 10, "currency_type_id": 1, "currency_value": 200}])"));
        Json::Value factors;
        factors["USER_MAX_CURRENCY"] = 1000000;
        data->loadFactor(factors);
    }
    void TearDown() override {
        ToyBoxUI::setToyBox(nullptr);
        ToyBuildingFixture::TearDown();
    }

    ToyBox* box(int slots, long clientActionId, int objectId = kBoxId) {
        return placed<ToyBox>(objectId, slots, clientActionId);
    }
    // Toys of the ids, kept in the box as the home restores them; client action ids from `firstId` on.
    static std::vector<Toy*> fill(ToyBox* target, const std::vector<int>& toyIds, long firstId = 7001, int level = 1) {
        std::vector<Toy*> added;
        for (int toyId : toyIds) {
            Toy* held = toy(firstId++, level, toyId);
            if (held && target->addToy(held, false)) added.push_back(held);
        }
        return added;
    }
    // Added and opened as the edit bar does.
    ToyBoxUI* openScreen(ToyBox* shown) {
        ToyBoxUI* screen = ToyBoxUI::createByCCB();
        if (!screen) return nullptr;
        stage->addChild(screen, ZLayer::kBuildingScreen, StageTag::kToyBox);
        ToyBoxUI::setToyBox(shown);
        screen->open();
        return screen;
    }
    // Opened, its opening run over.
    ToyBoxUI* openShown(ToyBox* shown) {
        ToyBoxUI* screen = openScreen(shown);
        stepSeconds(1.0);
        return screen;
    }
    // The slot views of a displayed row; none for a row out of view.
    static ToyBoxCell* rowOf(ToyBoxUI* screen, int row) {
        ToyBoxTableView* view = screen && screen->getTableLayer() ? screen->getTableLayer()->getTableView() : nullptr;
        engine::TableViewCell* cell = view ? view->cellAtIndex(row) : nullptr;
        return cell ? dynamic_cast<ToyBoxCell*>(cell->getChildByTag(ToyBoxTableLayer::kRowTag)) : nullptr;
    }
    static ToyBoxItem* slotOf(ToyBoxUI* screen, int position) {
        ToyBoxCell* row = rowOf(screen, position / ToyBoxCell::kColumns);
        return row ? row->getToy(position % ToyBoxCell::kColumns) : nullptr;
    }
    static Slot kindOf(const ToyBoxItem* item) {
        if (!item || !item->isVisible()) return Slot::HIDDEN;
        if (item->isPurchasable()) return Slot::BUY;
        return item->getToy() ? Slot::TOY : Slot::EMPTY;
    }
    static std::vector<Slot> kindsOf(ToyBoxUI* screen, int positions) {
        std::vector<Slot> kinds;
        for (int p = 0; p < positions; ++p) kinds.push_back(kindOf(slotOf(screen, p)));
        return kinds;
    }
    static std::string timelineOf(const ToyBoxItem* item) {
        engine::AnimationManager* manager = item ? item->getAnimationManager() : nullptr;
        if (!manager) return "";
        const char* running = manager->getRunningSequenceName();
        return running ? running : manager->getLastCompletedSequenceName();
    }
    static void setGems(int gems) { InventoryMgr::instance()->setCurrency(CURRENCY_GEM, gems, 0); }
    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }
};

}  // namespace toy_box_test
