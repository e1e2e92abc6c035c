#include "Notice/NoticeUI.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"

NoticeUI* NoticeUI::createByCCB() {
    auto* screen = LayoutFile::read<NoticeUI>(kLayoutFile, {{"NoticeUI", NoticeUILoader::loader()}});
    if (!screen) {
        GAME_FAILED_CHECK("NoticeUI loading failed.");
        return nullptr;
    }
    return screen;
}
