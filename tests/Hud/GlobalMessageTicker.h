#pragma once
// The ticker as the bottom HUD holds it, read from its own layout, and what a player sees of it.
#include <string>

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Frame/SafeJson.h"
#include "Frame/STR.h"
#include "Hud/HudGlobalMessage.h"
#include "UI/LayoutFile.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"

namespace hud_test {

inline HudGlobalMessage* readTicker() {
    return LayoutFile::read<HudGlobalMessage>("hud_global_message.ccbi",
                                              {{"HudGlobalMessage", HudGlobalMessageLoader::loader()}});
}

// The line as a player reads it: the four parts abut, so their texts carry the spaces.
inline std::string tickerLine(HudGlobalMessage* ticker) {
    std::string line;
    for (const char* name : {"lbl_msgpart_1", "lbl_msgpart_2", "lbl_msgpart_3", "lbl_msgpart_4"}) {
        const auto* part = CommonUtil::getChildByName<engine::Label>(ticker, name);
        line += part ? part->getString() : std::string("?");
    }
    return line;
}

// Toys 11 "Bear" (grade A) and 12 "Cat" (grade B); show and pause times in whole seconds.
inline void tickerData(int showSeconds, int pauseSeconds) {
    Json::Value toys;
    SafeJson::parse(R"([{"toy_id": 11, "grade": "A"}, {"toy_id": 12, "grade": "B"}])", toys);
    DataMgr::instance()->setTbToy(toys);
    Json::Value texts;
    SafeJson::parse(R"({"langinfo": [{"id": 11, "name": "Bear", "type": "TOY_NAME"},
                                     {"id": 12, "name": "Cat", "type": "TOY_NAME"}]})", texts);
    STR::setLangInfo(texts);
    TbFactor* factor = DataMgr::instance()->getTbFactor();
    factor->globalMessageShowTime = showSeconds;
    factor->globalMessageShowInterval = pauseSeconds;
}

}  // namespace hud_test
