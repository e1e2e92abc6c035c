#include "ToySetEvent/ToySetEventUI.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"

ToySetEventUI* ToySetEventUI::createByCCB() {
    auto* popup = LayoutFile::read<ToySetEventUI>(kLayoutFile, {{"ToySetEventUI", ToySetEventUILoader::loader()}});
    if (!popup) GAME_FAILED_CHECK("ToySetEventUI loading failed.");
    return popup;
}
