#pragma once
// The gacha machines of the static data: what a machine costs, from which town level it is offered, and its
// prizes with their chance texts. Plain values owned by the static-data manager.
#include <cstdint>
#include <string>
#include <vector>

#include "Data/Price.h"

struct GachaOutputInfo {
    std::string outputType;  // "TOY", "ITEM", "CURRENCY", "OBJECT", ...
    int64_t outputId = 0;    // toy, item or object id, or a CURRENCY_TYPE, by the type
    int32_t value = 0;
    int32_t rare = 0;
    int32_t order = 0;
    std::string probStr;  // shown as it stands
    std::string rank;
};

class GachaInfo {
public:
    enum TYPE : int { BOX = 0, BLOCK_GAME_CENTER = 1, UNKNOWN = 2 };

    // "BOX" and "BLOCK_GAME_CENTER"; any other text is a failed check and UNKNOWN.
    static TYPE getGachaTypeFromStr(const std::string& typeName);

    // Some prize is no toy: the block gacha's shop row shows its price only then.
    bool isEnableGacha() const;
    int getRareGrade(int) const { return 0; }

    std::string name;
    std::string typeName;
    TYPE type = BOX;
    int32_t unlockLevel = 0;
    int32_t rewardCount = 0;
    Price price;
    std::string ccb;
    int32_t gachaId = 0;
    int32_t order = 0;
    std::string tagCategory;
    bool isCheckGet = false;
    bool isEvent = false;
    std::vector<GachaOutputInfo> outputs;
};

// A ticket machine: its gacha part read from the ticket table's own keys.
struct GachaTicketListInfo {
    GachaInfo gacha;
    int32_t ticketNumber = 0;
};
