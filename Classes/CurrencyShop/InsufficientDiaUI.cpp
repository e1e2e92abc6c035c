#include "CurrencyShop/InsufficientDiaUI.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"

InsufficientDiaUI* InsufficientDiaUI::createByCCB() {
    auto* popup =
        LayoutFile::read<InsufficientDiaUI>(kLayoutFile, {{"InsufficientDiaUI", InsufficientDiaUILoader::loader()}});
    if (!popup) GAME_FAILED_CHECK("InsufficientDiaUI loading failed.");
    return popup;
}
