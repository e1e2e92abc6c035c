/*
 * Turns a machine's type text into its enum value and looks through its prizes for one that is no
 * toy; an empty prize list gives false.
 */
#include "Data/GachaInfo.h"

#include <algorithm>

#include "Frame/GameLog.h"

GachaInfo::TYPE GachaInfo::getGachaTypeFromStr(const std::string& typeName) {
    if (typeName == "BOX") return BOX;
    if (typeName == "BLOCK_GAME_CENTER") return BLOCK_GAME_CENTER;
    GAME_FAILED_CHECK("invalid Gacha type.");
    return UNKNOWN;
}

bool GachaInfo::isEnableGacha() const {
    return std::any_of(outputs.begin(), outputs.end(),
                       [](const GachaOutputInfo& output) { return output.outputType != "TOY"; });
}
