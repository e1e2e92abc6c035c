#include "Comm/CommResultTable.h"

#include <unordered_map>

#include "Comm/Comm.h"

namespace {

struct Row {
    const char* name;
    _OUTPUT_DATA::Handler handler;
};

const Row kRows[] = {
    // login and account
    {"login", &Comm::processLogin},
    {"login_gamepot_guest", &Comm::processLoginGuest},
    {"login_gamepot", &Comm::processLoginGamePot},
    {"user_ad_config_set", &Comm::processUserAdConfigSet},
    {"user_push_get", &Comm::processGetUserPush},
    {"user_push_config_set", &Comm::processSetUserPushConfig},
    {"profile_image_list_get", &Comm::processProfileImageList},
    {"user_home_get", &Comm::processGetUserHome},
    {"user_home_first_get", &Comm::processGetUserHome},
    // map objects
    {"tb_object_make", &Comm::processTbObjectMake},
    {"tb_object_discount_make", &Comm::processTbObjectDiscountMake},
    {"tb_object_unlock_build_time_cost", &Comm::processTbObjectUnlockBuildTimeCost},
    {"tb_object_open", &Comm::processTbObjectOpen},
    {"tb_object_poll", &Comm::processTbObjectPoll},
    {"tb_object_keep", &Comm::processTbObjectKeep},
    {"tb_object_move", &Comm::processTbObjectMove},
    {"tb_object_delete", &Comm::processTbObjectDelete},
    {"tb_object_delete_cost", &Comm::processTbObjectDeleteCost},
    {"tb_object_upgrade", &Comm::processTbObjectUpgrade},
    {"tb_object_upgrade_cost", &Comm::processTbObjectUpgradeCost},
    {"tb_object_upgrade_finish", &Comm::processTbObjectUpgradeFinish},
    {"tb_object_slot_extend", &Comm::processTbObjectSlotExtend},
    {"tb_object_sell", &Comm::processTbObjectSell},
    {"tb_inventory_object_sell", &Comm::processTbInventoryObjectSell},
    {"tb_inventory_deco_object_sell", &Comm::processTbInventoryDecoObjectSell},
    {"tb_deco_object_make", &Comm::processTbObjectDecoMake},
    {"tb_deco_object_discount_make", &Comm::processTbObjectDecoDiscountMake},
    {"tb_deco_object_make_cost", &Comm::processTbObjectDecoMakeCost},
    {"tb_deco_object_move", &Comm::processTbObjectDecoMove},
    {"tb_deco_object_poll", &Comm::processTbObjectDecoPoll},
    {"tb_deco_object_keep", &Comm::processTbObjectDecoKeep},
    {"tb_deco_object_unlock_build_time_cost", &Comm::processTbObjectDecoUnlockBuildTimeCost},
    {"tb_deco_object_open", &Comm::processTbObjectDecoOpen},
    {"tb_deco_object_sell", &Comm::processTbObjectDecoSell},
    // toys
    {"tb_toy_get", &Comm::processTbToyGet},
    {"tb_toy_all_get", &Comm::processTbToyAllGet},
    {"tb_toy_map_object_poll", &Comm::processTbToyMapObjectPoll},
    // account
    {"verify_auth", &Comm::processPennantVerifyAuth},
    {"account_delete", &Comm::processUserAccountDelete},
    {"tb_tutorial_object_make", &Comm::processTbTutorialObjectMake},
};

}  // namespace

_OUTPUT_DATA::Handler CommResultTable::handlerFor(const std::string& name) {
    // Built once from the rows; the first row of a name wins, as a scan in their order would find it.
    static const std::unordered_map<std::string, _OUTPUT_DATA::Handler> byName = [] {
        std::unordered_map<std::string, _OUTPUT_DATA::Handler> rows;
        for (const Row& row : kRows) rows.emplace(row.name, row.handler);
        return rows;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}
