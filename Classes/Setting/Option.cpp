#include "Setting/Option.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"

Option* Option::createByCCB() {
    Option* option = LayoutFile::read<Option>(kLayoutFile, {{"Option", OptionLoader::loader()}});
    if (!option) GAME_FAILED_CHECK("Option loading failed.");
    return option;
}
