/*
 * Holds what one round of the crane block game passes between its screens, from the team picked in
 * the lobby to the paid-out result. The loading fills the toy records, game id and rules through
 * the setters. playGame then puts a new layer on the town stage, and the in-game getters reach the
 * screen and board through that layer. At the end the id and record are packed into one request,
 * and setGameResult turns the answer into currency and a result screen. The layer pointer is only
 * borrowed, so it has to be dropped when the layer leaves the stage.
 */
#include "BlockGame/BlockGameMgr.h"

#include <algorithm>

#include "BlockGame/BlockGameLayer.h"
#include "BlockGame/BlockGameUI.h"
#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"
#include "Mission/MissionMgr.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"

namespace {

// Checked before each cast to size_t, because a negative slot would turn into a huge array index.
bool isSlot(int slot) { return slot >= 0 && slot < BlockGameMgr::kLobbySlotCount; }

}  // namespace

// Only the pointer to the layer is dropped here; the layer itself stays on the stage until
// something removes it.
void BlockGameMgr::clear() {
    _lobbySlotToyActionIds.fill(0);
    _blockToys.clear();
    _gameId = 0;
    _gameInfo.clear();
    _ingameLayer = nullptr;
}

// --- a game ------------------------------------------------------------------------------------------------

void BlockGameMgr::playGame() {
    if (StageTown* stage = StageTown::instance()) {
        // A layer left over (a game the stage never saw end) goes before the new one takes its tag.
        if (_ingameLayer) _ingameLayer->removeFromParent();
        BlockGameLayer* layer = BlockGameLayer::create();
        // Remembered before the loading opens, so that code the loading runs already finds the new
        // layer through this manager.
        _ingameLayer = layer;
        layer->openGameLoading();
        stage->addScreen(layer, ZLayer::kPopup, StageTag::kBlockGame);
    }
    MissionMgr::instance()->onUpdateMission(MissionInfo::PLAY_BLOCK_GAME_CENTER_COUNT, 1, 0, false);
}

// The comparison protects a newer game: if layer A was replaced by B and A reports its leaving
// late, the pointers differ and B stays remembered.
void BlockGameMgr::forgetIngameLayer(const BlockGameLayer* layer) {
    if (_ingameLayer == layer) _ingameLayer = nullptr;
}

BlockGameUI* BlockGameMgr::getIngameUI() const {
    if (!_ingameLayer) {
        GAME_FAILED_CHECK("m_ingameLayer is nullptr.");
        return nullptr;
    }
    return _ingameLayer->getGameUI();
}

BGBoard* BlockGameMgr::getIngameBoard() const {
    if (!_ingameLayer) {
        GAME_FAILED_CHECK("m_ingameLayer is nullptr.");
        return nullptr;
    }
    BlockGameUI* ui = _ingameLayer->getGameUI();
    if (!ui) {
        GAME_FAILED_CHECK("ingameUI is nullptr.");
        return nullptr;
    }
    return ui->getGameBoard();
}

// --- block toys ----------------------------------------------------------------------------------------------

void BlockGameMgr::setBlockToy(const Json::Value& toyInfoList) {
    _blockToys.clear();
    if (!toyInfoList.isArray()) return;
    for (const Json::Value& element : toyInfoList) {
        // The record is built inside the vector and filled in place, so an element with missing
        // fields still takes its position in the list.
        _blockToys.emplace_back();
        _blockToys.back().deserialize(element);
    }
}

// The result points into the vector, so it must not be kept across setBlockToy or clear.
const BlockGame::BlockToy* BlockGameMgr::getBlockToy(int64_t toyClientActionId) const {
    const auto found = std::find_if(_blockToys.begin(), _blockToys.end(), [toyClientActionId](const BlockGame::BlockToy& toy) {
        return toy.toyClientActionId == toyClientActionId;
    });
    return found == _blockToys.end() ? nullptr : &*found;
}

const BlockGame::BlockToy* BlockGameMgr::getBlockToyById(int toyId) const {
    const auto found = std::find_if(_blockToys.begin(), _blockToys.end(),
                                    [toyId](const BlockGame::BlockToy& toy) { return toy.toyId == toyId; });
    return found == _blockToys.end() ? nullptr : &*found;
}

// --- lobby slots ---------------------------------------------------------------------------------------------

int64_t BlockGameMgr::getLobbySlotToyActionId(int slot) const {
    return isSlot(slot) ? _lobbySlotToyActionIds[static_cast<std::size_t>(slot)] : 0;
}

const BlockGame::BlockToy* BlockGameMgr::getLobbySlotBlockToy(int slot) const {
    // An empty slot looks up id 0, so it gives null as long as no record carries that id.
    return isSlot(slot) ? getBlockToy(getLobbySlotToyActionId(slot)) : nullptr;
}

void BlockGameMgr::setLobbySlotToyActionId(int slot, int64_t toyClientActionId) {
    // Storing 0 empties the slot, since 0 is the mark for an empty one.
    if (isSlot(slot)) _lobbySlotToyActionIds[static_cast<std::size_t>(slot)] = toyClientActionId;
}

int BlockGameMgr::setLobbySlotToyActionId(int64_t toyClientActionId) {
    // Slots are not packed, so a gap is filled first: with 11, 0, 33 the id 22 goes into slot 1
    // and 1 is returned.
    const auto empty = std::find(_lobbySlotToyActionIds.begin(), _lobbySlotToyActionIds.end(), 0);
    if (empty == _lobbySlotToyActionIds.end()) return -1;
    *empty = toyClientActionId;
    return static_cast<int>(empty - _lobbySlotToyActionIds.begin());
}

int BlockGameMgr::resetLobbySlotToyActionId(int64_t toyClientActionId) {
    // The other toys keep their places: taking 22 out of 11, 22, 33 leaves 11, 0, 33 and returns
    // 1.
    const auto held = std::find(_lobbySlotToyActionIds.begin(), _lobbySlotToyActionIds.end(), toyClientActionId);
    if (held == _lobbySlotToyActionIds.end()) return -1;
    *held = 0;
    return static_cast<int>(held - _lobbySlotToyActionIds.begin());
}

void BlockGameMgr::clearLobbySlotToyActionId() { _lobbySlotToyActionIds.fill(0); }

bool BlockGameMgr::isLobbySelectedToy(int64_t toyClientActionId) const {
    return std::find(_lobbySlotToyActionIds.begin(), _lobbySlotToyActionIds.end(), toyClientActionId) !=
           _lobbySlotToyActionIds.end();
}

bool BlockGameMgr::isCompletedSelect() const {
    return std::find(_lobbySlotToyActionIds.begin(), _lobbySlotToyActionIds.end(), 0) == _lobbySlotToyActionIds.end();
}

// --- rules, record and result --------------------------------------------------------------------------------

void BlockGameMgr::setBlockGameInfo(const Json::Value& element) { _gameInfo.deserialize(element); }

void BlockGameMgr::requestGameEndPacket() {
    Json::Value miniGameData(Json::objectValue);
    // Id and record are read at this moment, so both must be set before the request is made.
    miniGameData["game_id"] = static_cast<Json::Int64>(_gameId);
    miniGameData["game_detail"] = _gameRecord.toJson();
    Json::Value data(Json::objectValue);
    data["mini_game_data"] = miniGameData;
    if (!Comm::instance()->tbCraneGameEnd(data)) return;
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
}

void BlockGameMgr::setGameResult(const Json::Value& element) {
    // The result is stored in full before the screen opens at the end, since getGameResult hands
    // out this same object.
    _gameResult.clear();
    _gameResult.deserialize(element);
    for (const BlockGame::BlockGameResult::Reward& reward : _gameResult.rewardList) {
        // Other rewards stay in the list, but nothing is added to the inventory for them here.
        if (reward.isCurrency()) InventoryMgr::instance()->addCurrency(CURRENCY_TYPE(reward.price.typeId), reward.price.value, 0);
    }
    if (StageTown* stage = StageTown::instance()) stage->refreshHUD(false);
    if (_ingameLayer) _ingameLayer->openResultUI();
}
