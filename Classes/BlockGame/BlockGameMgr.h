#pragma once
// The crane block game's state between its screens: the support toys' mini-game records, the lobby's three
// team slots, the server's id of the running game, its rules, the record the game loop hands back, the
// server's result and the running game layer (a child of the town stage, which owns it). The loading
// answers fill it; the end answer pays out the currency rewards and opens the result. Main thread.
#include <array>
#include <cstdint>
#include <vector>

#include <json/value.h>

#include "BlockGame/BlockGameRecords.h"
#include "Util/LazySingleton.h"

class BGBoard;
class BlockGameLayer;
class BlockGameUI;

class BlockGameMgr : public LazySingleton<BlockGameMgr> {
    friend class LazySingleton<BlockGameMgr>;

public:
    static constexpr int kLobbySlotCount = 3;

    // Empties the slots and the block toys, the game id to 0, clears the rules and forgets the game layer;
    // the record and the result stay.
    void clear();

    // --- a game ----------------------------------------------------------------------------------------------
    // With a town stage: a new BlockGameLayer, remembered, its loading opened, on the stage under its tag.
    // One play reported to the missions in every case.
    void playGame();
    // The running layer, null outside a game.
    BlockGameLayer* getIngameLayer() const { return _ingameLayer; }
    // The layer leaves the stage (back to the lobby or the town): forgotten, when it is the running one.
    void forgetIngameLayer(const BlockGameLayer* layer);
    // The running layer's game screen; null with the failed check "m_ingameLayer is nullptr." without a layer.
    BlockGameUI* getIngameUI() const;
    // The game screen's board; null with "m_ingameLayer is nullptr." or "ingameUI is nullptr.".
    BGBoard* getIngameBoard() const;

    // --- block toys ("toy_info_list") ------------------------------------------------------------------------
    // Replaces the list, one record per element in order; a value that is no array reads as an empty list.
    void setBlockToy(const Json::Value& toyInfoList);
    const std::vector<BlockGame::BlockToy>& getBlockToys() const { return _blockToys; }
    // The first record of that toy, or null.
    const BlockGame::BlockToy* getBlockToy(int64_t toyClientActionId) const;
    const BlockGame::BlockToy* getBlockToyById(int toyId) const;

    // --- lobby slots: client action ids, 0 = empty ---------------------------------------------------------
    // 0 outside 0..2.
    int64_t getLobbySlotToyActionId(int slot) const;
    // getBlockToy of the slot's toy; null outside 0..2.
    const BlockGame::BlockToy* getLobbySlotBlockToy(int slot) const;
    // Ignored outside 0..2.
    void setLobbySlotToyActionId(int slot, int64_t toyClientActionId);
    // Into the first empty slot; its index, or -1 (nothing stored) when all three are taken.
    int setLobbySlotToyActionId(int64_t toyClientActionId);
    // Empties the first slot holding it; its index, or -1 when none does.
    int resetLobbySlotToyActionId(int64_t toyClientActionId);
    void clearLobbySlotToyActionId();
    bool isLobbySelectedToy(int64_t toyClientActionId) const;
    // All three slots taken.
    bool isCompletedSelect() const;

    // --- game id, rules, record and result -----------------------------------------------------------------
    void setGameId(int64_t gameId) { _gameId = gameId; }
    int64_t getGameId() const { return _gameId; }
    // Reads the rules from one game-info element; the loading is advanced by the answer's handler.
    void setBlockGameInfo(const Json::Value& element);
    const BlockGame::BlockGameInfo* getBlockGameInfo() const { return &_gameInfo; }
    void setGameRecord(const BlockGame::BlockGameRecord& record) { _gameRecord = record; }
    const BlockGame::BlockGameRecord& getGameRecord() const { return _gameRecord; }
    // "tb_crane_game_end" with {"mini_game_data": {"game_id", "game_detail"}}; the wait layer (no dimming,
    // animated) once it is queued.
    void requestGameEndPacket();
    // One end element: the result read, every currency reward added as a free amount, the HUD redrawn and
    // the running layer's result screen opened.
    void setGameResult(const Json::Value& element);
    const BlockGame::BlockGameResult& getGameResult() const { return _gameResult; }

private:
    BlockGameMgr() = default;

    std::vector<BlockGame::BlockToy> _blockToys;
    std::array<int64_t, kLobbySlotCount> _lobbySlotToyActionIds{};
    int64_t _gameId = 0;
    BlockGame::BlockGameInfo _gameInfo;
    BlockGame::BlockGameRecord _gameRecord;
    BlockGame::BlockGameResult _gameResult;
    BlockGameLayer* _ingameLayer = nullptr;  // not owned: the stage holds it
};
