#pragma once
// A logged-in town stage on the packaged base data, for the crane block game: the lobby and toy tables
// loaded (the team's toys bring their colours), the player's energy and gems set, a team in the lobby slots,
// and helpers that read the game layer and what was posted of the crane actions.
#include <string>
#include <vector>

#include "BlockGame/BlockGameLayer.h"
#include "BlockGame/BlockGameLoading.h"
#include "BlockGame/BlockGameMgr.h"
#include "Data/CurrencyType.h"
#include "Data/GameCycleLobbyInfo.h"
#include "Data/InventoryMgr.h"
#include "UI/LayersAndTags.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"

namespace block_game_test {

inline constexpr int64_t kTeam[] = {300001, 300002, 300004};

class BlockGameFixture : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        baseInfo = packagedContent();
        stage = logInAsDeveloper();
        loadLobbyTable();
        setCurrency(CURRENCY_ENERGY, 12);
        setCurrency(CURRENCY_GEM, 40);
        for (int slot = 0; slot < BlockGameMgr::kLobbySlotCount; ++slot) {
            BlockGameMgr::instance()->setLobbySlotToyActionId(slot, kTeam[slot]);
        }
    }

    // The lobby table, the toys' colours, and the constants that bound the currencies.
    void loadLobbyTable() {
        DataMgr::instance()->loadFactor(baseInfo["factor_list"]);
        DataMgr::instance()->setGameCycleLobbyInfos(baseInfo["tb_game_cycle_lobby_list"]);
        DataMgr::instance()->setTbToy(baseInfo["toy_list"]);
    }
    static void setCurrency(CURRENCY_TYPE type, int amount) { InventoryMgr::instance()->setCurrency(type, amount, 0); }
    static int currency(CURRENCY_TYPE type) { return InventoryMgr::instance()->getCurrency(type); }

    // The layer on the stage under its tag, or null.
    BlockGameLayer* layerOnStage() const { return dynamic_cast<BlockGameLayer*>(stage->getChildByTag(StageTag::kBlockGame)); }
    int layersOnStage() const { return static_cast<int>(testkit::childrenOf<BlockGameLayer>(stage).size()); }

    // The crane actions posted so far, in order.
    std::vector<std::string> craneActionsPosted() const {
        std::vector<std::string> names;
        for (const Json::Value& body : bodiesTo("/api/actions")) {
            for (const Json::Value& action : body["actions"]) {
                const std::string name = SafeJson::getString(action, "name");
                if (name.rfind("tb_crane_game", 0) == 0 || name == "tb_mini_game_toy_info") names.push_back(name);
            }
        }
        return names;
    }

    // Plays until the loading has gone and the start board stands; false when it never does.
    bool loadGame() {
        BlockGameMgr::instance()->playGame();
        return tickUntil([] {
            const BlockGameLayer* layer = BlockGameMgr::instance()->getIngameLayer();
            return layer && !layer->getGameLoading() && layer->getClapperBoard();
        });
    }

    Json::Value baseInfo;
    comm_test::CountingStage* stage = nullptr;
};

}  // namespace block_game_test
