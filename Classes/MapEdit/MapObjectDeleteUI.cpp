#include "MapEdit/MapObjectDeleteUI.h"

#include "Town/StageTown.h"
#include "UI/LayoutFile.h"
#include "engine/base/Log.h"

MapObjectDeleteUI* MapObjectDeleteUI::createByCCB() {
    auto* bar =
        LayoutFile::read<MapObjectDeleteUI>(kLayoutFile, {{"TownObjectDeleteUI", MapObjectDeleteUILoader::loader()}});
    if (!bar) engine::log("MapObjectDeleteUI could not be built from %s.", kLayoutFile);
    return bar;
}

void MapObjectDeleteUI::close() {
    setVisible(false);
    if (StageTown* stage = StageTown::instance()) stage->showHud(StageTown::HUD_BOTH);
}
