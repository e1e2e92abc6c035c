#include "UI/CommonFinishPopup.h"

#include "Building/Building.h"
#include "Frame/GameLog.h"
#include "UI/IndicatorNode.h"
#include "UI/LayoutFile.h"

const std::string CommonFinishPopup::NAME = "CommonFinishPopup";

CommonFinishPopup* CommonFinishPopup::createByCCB() {
    CommonFinishPopup* popup = LayoutFile::read<CommonFinishPopup>(
        kLayoutFile, {{"CommonFinishPopup", CommonFinishPopupLoader::loader()}, {"IndicatorNode", IndicatorNodeLoader::loader()}});
    if (!popup) GAME_FAILED_CHECK("Failed to create CommonFinishPopup.");
    return popup;
}

void CommonFinishPopup::start(Building* building) {
    if (!building || !building->getTbObject()) return;
    open();
}
