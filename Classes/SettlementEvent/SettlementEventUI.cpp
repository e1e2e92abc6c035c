#include "SettlementEvent/SettlementEventUI.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"

SettlementEventUI* SettlementEventUI::createByCCB() {
    auto* popup = LayoutFile::read<SettlementEventUI>(kLayoutFile, {{"SettlementEventUI", SettlementEventUILoader::loader()}});
    if (!popup) GAME_FAILED_CHECK("SettlementEventUI loading failed.");
    return popup;
}
