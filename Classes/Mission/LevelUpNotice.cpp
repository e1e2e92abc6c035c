/*
 * Reads the level-up popup from its layout and reports a failed check when none comes back.
 */
#include "Mission/LevelUpNotice.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"

LevelUpNotice* LevelUpNotice::createByCCB() {
    auto* notice = LayoutFile::read<LevelUpNotice>(kLayoutFile, {{"LevelUpNotice", LevelUpNoticeLoader::loader()}});
    if (!notice) GAME_FAILED_CHECK("LevelUpNotice loading failed.");
    return notice;
}
