/*
 * Passes a status on to InventoryMgr only when its user_id equals the login id, with 1 as the
 * fallback level; level percent and neighbour level are not touched here.
 */
#include "Data/InventoryHome.h"

#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

void InventoryHome::setUserStatus(const Json::Value& status) {
    if (!SafeJson::has(status, "user_id")) {
        GAME_FAILED_CHECK("user_id is empty in InventoryMgr::setUserStatus.");
        return;
    }
    if (SafeJson::getInt64(status, "user_id") != EnvMgr::instance()->getLoginId()) return;
    InventoryMgr::instance()->setLevel(SafeJson::getInt(status, "level", 1));
    InventoryMgr::instance()->setExp(SafeJson::getInt64(status, "total_exp"));
}
