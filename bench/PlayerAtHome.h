#pragma once
// The player at home as the screens' benchmarks start them: level 15, the content's records and texts,
// and as many toys as a benchmark asks for.
#include <cstddef>
#include <vector>

#include <json/value.h>

#include "BenchEngine.h"
#include "GameRecords.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Toy/ToyMgr.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"

namespace bench {

// The game's texts: the local interface strings and the server's names of objects, items and toys.
inline void loadTexts() {
    STR::g_locale = "en";
    STR::setLocalLangInfo();
    Json::Value langInfo;
    SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/lang_info_en.json"), langInfo);
    STR::setLangInfo(langInfo);
}

inline engine::Scene* startTown() {
    engine::Scene* scene = startEngine();
    loadGameRecords();
    loadTexts();
    EnvMgr::instance()->setLoginId(1001);
    EnvMgr::instance()->setUserId(1001);
    InventoryMgr::instance()->setLevel(15);
    return scene;
}

// The content's toy kinds, each one of the table's toys.
inline const std::vector<int>& contentToyKinds() {
    static const std::vector<int> kinds = {11, 12, 21, 22, 23, 24, 25, 26, 27, 28};
    return kinds;
}

// `count` toys of the content's kinds in turn, at levels 1 to 30, in no building.
inline void addToys(int count) {
    const std::vector<int>& kinds = contentToyKinds();
    for (int i = 0; i < count; ++i) {
        ToyMgr::instance()->addToy(7000 + i, kinds[static_cast<std::size_t>(i) % kinds.size()], 0, 1 + i % 30, -1, 0, 0, 0, 0,
                                   0, 0);
    }
}

// `count` toys of the content's kinds stepping out by the start object, as the town hall sends them: all in
// one frame, or one after another with `framesApart` frames between two, as they come out in a played town.
inline void walkToys(int count, int framesApart = 0) {
    addToys(count);
    for (Toy* toy : ToyMgr::instance()->getToys()) {
        ToyMgr::instance()->pollToy(toy, false);
        for (int frame = 0; frame < framesApart; ++frame) engine::Director::getInstance()->mainLoop(kFrameDt);
    }
}

}  // namespace bench
