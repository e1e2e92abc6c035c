#pragma once
// The crane block mini-game's state, as far as leaving the town needs it: the server's game id. Main thread.
#include <cstdint>

#include "Util/LazySingleton.h"

class BlockGameMgr : public LazySingleton<BlockGameMgr> {
    friend class LazySingleton<BlockGameMgr>;

public:
    void setGameId(int64_t gameId) { _gameId = gameId; }
    int64_t getGameId() const { return _gameId; }
    // No game is running any more.
    void clear() { _gameId = 0; }

private:
    BlockGameMgr() = default;

    int64_t _gameId = 0;
};
