#include "ToyLab/ToyLabCrossEventPopup.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"

ToyLabCrossEventPopup* ToyLabCrossEventPopup::createByCCB() {
    auto* popup = LayoutFile::read<ToyLabCrossEventPopup>(
        kLayoutFile, {{"ToyLabCrossEventPopup", ToyLabCrossEventPopupLoader::loader()}});
    if (!popup) GAME_FAILED_CHECK("ToyLabCrossEventPopup loading failed.");
    return popup;
}
