/*
 * Reads two layouts, a text panel and a set of icon sprites, and binds their named nodes to
 * members. Either createByCCB() reports a failed read and returns null, so callers must test the
 * result. The panel's refresh calls each run a timeline, and those given texts fill the labels
 * first.
 */
#include "UI/ItemInfo.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

// Null becomes "" because a std::string must not be built from a null pointer.
void setText(engine::Label* label, const char* text) { CommonUtil::setString(label, text ? text : ""); }

}  // namespace

ItemInfo* ItemInfo::createByCCB() {
    auto* info = LayoutFile::read<ItemInfo>(kLayoutFile, {{"item_info", ItemInfoLoader::loader()}});
    if (!info) GAME_FAILED_CHECK("ItemInfo loading failed.");
    return info;
}

void ItemInfo::refresh(const char* name, const char* desc) {
    setText(_name, name);
    setText(_desc, desc);
    runTimeline(kOnlyDescTimeline);
}

// Writes _descResident and leaves the text in _desc as it was; the timeline differs from refresh()
// to match.
void ItemInfo::residentRefresh(const char* name, const char* desc) {
    setText(_name, name);
    setText(_descResident, desc);
    runTimeline(kResidentDescTimeline);
}

void ItemInfo::refresh(int, int) {
    runTimeline(kOnlyDescTimeline);
    setText(_time, "");
}

void ItemInfo::refreshCurrency(int) { runTimeline(kOnlyDescTimeline); }

bool ItemInfo::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "name", _name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "desc", _desc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "desc_resident", _descResident)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "time", _time)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "board", _board)) return true;
    return false;
}

ItemInfoList* ItemInfoList::createByCCB() {
    auto* list = LayoutFile::read<ItemInfoList>(kLayoutFile, {{"ItemInfoList", ItemInfoListLoader::loader()}});
    if (!list) GAME_FAILED_CHECK("ItemInfoList loading failed.");
    return list;
}

// Slots count from 1, the array from 0: slot 1 gives _icons[0], while 0 or kSlotCount + 1 gives
// null.
engine::Sprite* ItemInfoList::getIcon(int slot) const {
    return slot >= 1 && slot <= kSlotCount ? _icons[slot - 1] : nullptr;
}

bool ItemInfoList::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // The name follows the slot number, so "icon1" lands in _icons[0], where getIcon(1) looks.
        const std::string slotName = "icon" + std::to_string(slot);
        if (UI_BIND_MEMBER(target, memberName, node, slotName.c_str(), _icons[slot - 1])) return true;
    }
    return false;
}
