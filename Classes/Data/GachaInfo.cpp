#include "Data/GachaInfo.h"

GachaInfo::TYPE GachaInfo::getGachaTypeFromStr(const std::string& typeName) {
    if (typeName == "BOX") return BOX;
    if (typeName == "BLOCK_GAME_CENTER") return BLOCK_GAME_CENTER;
    return UNKNOWN;
}
