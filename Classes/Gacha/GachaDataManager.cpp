/*
 * Sorts pointers to the static data's machines into two lists and derives one "new" flag from the
 * box list. The flag compares the offered ids with those kept in a small text file, one id per
 * line. Loading refills the lists and recomputes the flag; marking as seen writes the current box
 * ids and clears it. Both routes also push the result to the town HUD when there is one.
 */
#include "Gacha/GachaDataManager.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "Data/DataMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Hud/StageTownHud.h"
#include "Town/StageTown.h"

namespace {

// A line as a text stream reads a number: blanks and a sign before the digits, anything after them
// ignored; false when no digits start it or the number is out of range.
bool readSeenId(const std::string& line, int& id) {
    const char* start = line.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would otherwise reject a
    // good line. "12abc" reads as 12, while "abc" leaves end at start and fails.
    errno = 0;
    const long read = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || read < INT_MIN || read > INT_MAX) return false;
    id = static_cast<int>(read);
    return true;
}

}  // namespace

void GachaDataManager::loadGachaInfos() {
    // Emptied first, so a repeated load neither doubles the entries nor keeps pointers into an
    // earlier parse.
    _boxGachas.clear();
    _blockGameCenterGachas.clear();
    for (const GachaInfo& info : DataMgr::instance()->getGachaInfos()) {
        switch (info.type) {
            case GachaInfo::BOX: _boxGachas.push_back(&info); break;
            case GachaInfo::BLOCK_GAME_CENTER: _blockGameCenterGachas.push_back(&info); break;
            default: GAME_FAILED_CHECK("invalid Gacha type."); break;
        }
    }
    updateGachaNewStatus(_boxGachas);
}

void GachaDataManager::updateGachaNewStatus(const GachaList& list) {
    const std::set<int> seen = loadSeenGachaIds();
    bool anyNew = false;
    for (const GachaInfo* info : list) {
        // One unseen id is enough: with 1 and 2 on file, a list of 1, 2 and 3 raises the mark. An
        // empty list never does.
        if (info && seen.count(info->gachaId) == 0) anyNew = true;
    }
    showNewMark(anyNew);
    _new = anyNew;
}

void GachaDataManager::updateGachaSeenStatus() {
    if (!saveSeenGachaIds(_boxGachas)) GAME_FAILED_CHECK("Failed to save gacha records.");
    showNewMark(false);
    _new = false;
}

bool GachaDataManager::saveSeenGachaIds(const GachaList& list) const {
    // Built from the given list alone, without merging the ids already on file, so a machine no
    // longer offered is not carried over.
    std::string text;
    for (const GachaInfo* info : list) {
        if (info) text += std::to_string(info->gachaId) + "\n";
    }
    return FileMgr::saveFile("", _seenFileName, text.data(), text.size());
}

std::set<int> GachaDataManager::loadSeenGachaIds() const {
    std::set<int> seen;
    std::string text;
    // With no readable file the set is empty, and every box gacha then counts as new.
    if (!FileMgr::loadFile(_seenFileName.c_str(), text)) return seen;
    std::istringstream lines(text);
    std::string line;
    int id = 0;
    while (std::getline(lines, line)) {
        // Lines that hold no number are skipped, and the set folds repeated ids into one.
        if (readSeenId(line, id)) seen.insert(id);
    }
    return seen;
}

const GachaDataManager::GachaList& GachaDataManager::getGachaInfos(GachaInfo::TYPE type) const {
    return type == GachaInfo::BOX ? _boxGachas : _blockGameCenterGachas;
}

int GachaDataManager::getGachaCount(GachaInfo::TYPE type) const {
    return static_cast<int>(getGachaInfos(type).size());
}

GachaInfo::TYPE GachaDataManager::getGachaTypeFromStr(const std::string& text) {
    return GachaInfo::getGachaTypeFromStr(text);
}

std::string GachaDataManager::getGachaStrFromType(GachaInfo::TYPE type) {
    switch (type) {
        case GachaInfo::BOX: return "BOX";
        case GachaInfo::BLOCK_GAME_CENTER: return "BLOCK_GAME_CENTER";
        default: GAME_FAILED_CHECK("invalid Gacha type."); return "";
    }
}

// Without a town stage and its HUD the flag alone stays; the HUD reads it when it refreshes.
void GachaDataManager::showNewMark(bool visible) {
    StageTown* stage = StageTown::g_stageTown;
    if (stage && stage->getHud()) stage->getHud()->showGachaNewMark(visible);
}
