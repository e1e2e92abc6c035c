// Crane mini-game actions.
#include "Comm/CommMiniGame.h"

#include "Comm/Comm.h"
#include "Comm/zeloDefaults.h"

bool Comm::tbMiniGameToyInfo() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMiniGame::kTbMiniGameToyInfo, Json::Value());
}

const CommFeatureTable& CommMiniGame::table() {
    static const CommFeatureTable kTable{
        {},
        {kTbMiniGameToyInfo},
    };
    return kTable;
}
