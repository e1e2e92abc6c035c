#pragma once
// A town stage with the lobby's toys: their records, a toy box to keep toys in, the server's now and the
// block-toy records the toy-info answer brings; helpers that open the lobby and the picker as the game does
// and read what they show.
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "BlockGame/BlockGameLobbySelectToyUI.h"
#include "BlockGame/BlockGameLobbyUI.h"
#include "BlockGame/BlockGameMgr.h"
#include "Data/DataMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBox/ToyBox.h"
#include "ToyBuilding/ToyBuilding.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItem.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"

namespace lobby_test {

constexpr int64_t kNow = 1800000000;  // the server's seconds
constexpr int kToyBoxId = 14;
constexpr long kToyBoxClientId = 903;

// Grades and colours: 41 S red, 42 A red, 43 A blue, 44 B green and red, 45 D yellow, 46 C red.
enum ToyKind : int { S_RED = 41, A_RED = 42, A_BLUE = 43, B_GREEN = 44, D_YELLOW = 45, C_RED = 46 };

inline void loadLobbyRecords() {
    DataMgr* data = DataMgr::instance();
    data->setTbObject(testkit::json(R"([{"object_id": 14, "object_type": "TOY_BOX", "object_resource_code": "test_box"}])"));
    data->setTbToy(testkit::json(R"([
        {"toy_id": 41, "grade": "S", "toy_resource_code": "bear", "color_1": "RED"},
        {"toy_id": 42, "grade": "A", "toy_resource_code": "bear", "color_1": "RED"},
        {"toy_id": 43, "grade": "A", "toy_resource_code": "bear", "color_1": "BLUE"},
        {"toy_id": 44, "grade": "B", "toy_resource_code": "bear", "color_1": "GREEN", "color_2": "RED"},
        {"toy_id": 45, "grade": "D", "toy_resource_code": "bear", "color_1": "YELLOW"},
        {"toy_id": 46, "grade": "C", "toy_resource_code": "bear", "color_1": "RED", "color_2": "BLUE", "color_3": "GREEN"}])"));
    STR::setLangInfo(testkit::json(R"({"langinfo": [
        {"id": "LEVEL", "name": "Level", "type": "UI"},
        {"id": "RANK", "name": "Rank", "type": "UI"},
        {"id": "UNSELECTABLE_POPUP_TEXT", "name": "Three toys are chosen", "type": "UI"},
        {"id": "UNSELECTABLE_POPUP_TITLE", "name": "Team full", "type": "UI"}]})"));
}

// One owned toy: its client action id, kind and level, kept in the toy box or not.
struct OwnedToy {
    long clientActionId;
    int toyId;
    int level;
    bool inToyBox = false;
};

// One block-toy record of the toy-info answer; the rest ends `restFromNow` seconds after kNow.
struct BlockToyRecord {
    long clientActionId;
    int toyId;
    int bonusCount;
    int bonusGauge;
    int restFromNow;
};

class LobbyFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        loadLobbyRecords();
        EnvMgr::instance()->setCurrentTime(kNow);
        stage = townStage(false);
        ASSERT_NE(stage->getTownMapLayer(), nullptr);
        box = testkit::makeKind<ToyBox>(DataMgr::instance()->getTbObject(kToyBoxId));
        box->deserialize(testkit::placedAt(kToyBoxClientId, 28, 72));
        box->setSlotCount(10);
        testkit::putOnMap(stage->getTownMapLayer(), box);
    }

    Toy* own(const OwnedToy& owned) {
        Toy* toy = ToyMgr::instance()->addToy(owned.clientActionId, owned.toyId, 0, owned.level, -1, 0, 0, 0, 0, 0, 0);
        if (toy && owned.inToyBox) box->addToy(toy, false);
        return toy;
    }
    void own(const std::vector<OwnedToy>& toys) {
        for (const OwnedToy& owned : toys) own(owned);
    }
    static void disownAll() {
        for (Toy* toy : ToyMgr::instance()->getToys())
            if (toy->getBuilding()) toy->getBuilding()->removeToy(toy);
        ToyMgr::instance()->clearAll();
    }
    // As the toy-info answer hands them to the manager.
    static void setBlockToys(const std::vector<BlockToyRecord>& records) {
        Json::Value list(Json::arrayValue);
        for (const BlockToyRecord& r : records) {
            Json::Value entry;
            entry["toy_client_action_id"] = Json::Int64(r.clientActionId);
            entry["toy_id"] = r.toyId;
            entry["bonus_count"] = r.bonusCount;
            entry["bonus_gauge"] = r.bonusGauge;
            entry["remain_time"] = Json::Int64(kNow + r.restFromNow);
            list.append(entry);
        }
        BlockGameMgr::instance()->setBlockToy(list);
    }

    static std::vector<int64_t> team() {
        std::vector<int64_t> slots;
        for (int slot = 0; slot < BlockGameMgr::kLobbySlotCount; ++slot) {
            slots.push_back(BlockGameMgr::instance()->getLobbySlotToyActionId(slot));
        }
        return slots;
    }

    // As the centre's menu opens it.
    BlockGameLobbyUI* openLobby() {
        stage->openBlockGameLobbyUI();
        return lobby();
    }
    BlockGameLobbyUI* lobby() const {
        return dynamic_cast<BlockGameLobbyUI*>(stage->getChildByTag(StageTag::kBlockGameLobby));
    }
    BlockGameLobbySelectToyUI* picker() const {
        return dynamic_cast<BlockGameLobbySelectToyUI*>(stage->getChildByTag(StageTag::kBlockGameLobbySelectToy));
    }
    MsgBox* messageBox() const { return testkit::firstChildOf<MsgBox>(stage); }

    static engine::Node* named(engine::Node* root, const std::string& name) {
        return CommonUtil::getChildByName<engine::Node>(root, name);
    }
    static bool shown(engine::Node* root, const std::string& name) {
        engine::Node* node = named(root, name);
        return node && node->isVisible();
    }
    static std::string text(engine::Node* root, const std::string& name) {
        auto* label = CommonUtil::getChildByName<engine::Label>(root, name);
        return label ? label->getString() : std::string("<none>");
    }
    static bool enabled(engine::Node* root, const std::string& name) {
        auto* item = CommonUtil::getChildByName<engine::MenuItem>(root, name);
        return item && item->isEnabled();
    }
    // The timeline running, else the last one that ran to its end.
    static std::string running(engine::AnimationManager* manager) {
        if (!manager) return "";
        const char* name = manager->getRunningSequenceName();
        return name ? name : manager->getLastCompletedSequenceName();
    }
    // Whether a label of the subtree reads the text.
    static bool showsText(engine::Node* root, const std::string& wanted) {
        if (!root) return false;
        if (auto* label = dynamic_cast<engine::Label*>(root); label && label->getString() == wanted) return true;
        for (engine::Node* child : root->getChildren())
            if (showsText(child, wanted)) return true;
        return false;
    }

    StageTown* stage = nullptr;
    ToyBox* box = nullptr;
};

}  // namespace lobby_test
