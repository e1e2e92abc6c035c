#include "Exchanger/BlockExchangerInfoPopup.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"

BlockExchangerInfoPopup* BlockExchangerInfoPopup::createByCCB() {
    auto* popup = LayoutFile::read<BlockExchangerInfoPopup>(
        kLayoutFile, {{"BlockExchangerInfoPopup", BlockExchangerInfoPopupLoader::loader()}});
    if (!popup) GAME_FAILED_CHECK("BlockExchangerInfoPopup loading failed.");
    return popup;
}
