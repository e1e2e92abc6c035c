/*
 * Fills one row of event entries: the row hands a type to the entry in a slot, and the entry
 * stores it, since the badge, the tap and later refreshes choose their case from that stored type.
 * Name and picture are read from EventMgr when the type is set, while the badge state is asked for
 * again at each refresh. A tap opens the event's popup on the town stage, except for the
 * settlement ranking, which leads to the ranking screen. The layout must bind the slots before
 * types are set, because an unbound slot is skipped.
 */
#include "Hud/HudEventIconBoxTableCell.h"

#include <vector>

#include "Event/EventMgr.h"
#include "Event/EventRecords.h"
#include "Frame/GameLog.h"
#include "Hud/HudEventPopup.h"
#include "InviteFriendEvent/InviteFriendEventUI.h"
#include "SettlementEvent/SettlementEventUI.h"
#include "ToySetEvent/ToySetEventUI.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NewMark.h"
#include "Util/CommonUtil.h"

namespace {
constexpr const char* kInvalidType = "invlid event type.";
// The ranking screen's hall of fame.
constexpr int kRankingHallOfFame = 4;
}  // namespace

// --- entry -----------------------------------------------------------------------------------------------

void HudEventIconBoxTableItem::setEventType(int type) {
    // Stored even for -1, so an entry that is reused as an empty one does not keep its old type.
    _eventType = type;
    if (type == -1) {
        setVisible(false);
        return;
    }
    setVisible(true);
    CommonUtil::setStringByName(this, "lbl_name", EventMgr::getEventNameByType(type));
    CommonUtil::setTextureByName(this, "sp_icon", EventMgr::getEventIconPathByType(type));
    refreshNewMark();
}

void HudEventIconBoxTableItem::refreshNewMark() {
    const EventMgr* events = EventMgr::instance();
    bool isNew = false;
    switch (_eventType) {
        case EventMgr::INVITE_FRIEND: isNew = events->isNewMarkInviteFriendEvent(); break;
        case EventMgr::SETTLEMENT: isNew = events->isNewMarkSettlementEvent(); break;
        // No state is asked for the ranking: isNew stays false, which also hides a badge left on
        // by an earlier type.
        case EventMgr::SETTLEMENT_RANKING: break;
        case EventMgr::TOY_SET: isNew = events->isNewMarkToySetEvent(); break;
        // Returns instead of breaking, so the badge is left as it was. A hidden entry's -1 has no
        // case here, which is why the row refreshes only visible entries.
        default: GAME_FAILED_CHECK(kInvalidType); return;
    }
    CommonUtil::setVisible(_newMark, isNew);
}

void HudEventIconBoxTableItem::onTab(engine::Ref*) {
    switch (_eventType) {
        case EventMgr::INVITE_FRIEND: showInviteFriendEventPopup(); break;
        case EventMgr::SETTLEMENT: showSettlementEventPopup(); break;
        case EventMgr::SETTLEMENT_RANKING: {
            EventMgr* events = EventMgr::instance();
            if (!events->isExpairSettlementEvent()) break;
            // The id is read from the first element, so an empty list or a null front opens
            // nothing; with several ended events the first one decides which ranking is shown.
            const std::vector<SettlementEvent*> ended = events->getExpairSettlementEvents();
            StageTown* stage = StageTown::instance();
            if (!ended.empty() && ended.front() && stage) stage->openRankingUI(kRankingHallOfFame, ended.front()->event_id);
            break;
        }
        case EventMgr::TOY_SET: showToySetEventPopup(); break;
        default: GAME_FAILED_CHECK(kInvalidType); break;
    }
}

void HudEventIconBoxTableItem::showInviteFriendEventPopup() {
    openEventPopupOnStage<InviteFriendEventUI>(StageTag::kInviteFriendEvent);
}

void HudEventIconBoxTableItem::showSettlementEventPopup() {
    openEventPopupOnStage<SettlementEventUI>(StageTag::kSettlementEvent);
}

void HudEventIconBoxTableItem::showToySetEventPopup() {
    openEventPopupOnStage<ToySetEventUI>(StageTag::kToySetEvent);
}

bool HudEventIconBoxTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon_new", _newMark)) return true;
    return false;
}

engine::SEL_MenuHandler HudEventIconBoxTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onTab", menu_selector(HudEventIconBoxTableItem::onTab)}});
}

// --- row -------------------------------------------------------------------------------------------------

HudEventIconBoxTableCell* HudEventIconBoxTableCell::createByCCB() {
    auto* cell = LayoutFile::read<HudEventIconBoxTableCell>(
        kLayoutFile, {{"HudEventIconBoxTableCell", HudEventIconBoxTableCellLoader::loader()},
                      {"HudEventIconBoxTableItem", HudEventIconBoxTableItemLoader::loader()},
                      {"NewMark", NewMarkLoader::loader()}});
    if (!cell) GAME_FAILED_CHECK("Failed to load HudEventIconBoxTableCell.");
    return cell;
}

void HudEventIconBoxTableCell::setEventType(int index, int type) {
    // Slots count from 0: indexes 0 to 5 pass, while -1 or 6 is ignored.
    if (index >= 0 && index < kEntries && _items[index]) _items[index]->setEventType(type);
}

void HudEventIconBoxTableCell::refreshNewMark() {
    for (HudEventIconBoxTableItem* item : _items) {
        if (item && item->isVisible()) item->refreshNewMark();
    }
}

bool HudEventIconBoxTableCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    // One name for each slot, in slot order, so slot 0 binds "item_1". Raising kEntries without
    // adding names here would leave null names at the end.
    static const char* const kNames[kEntries] = {"item_1", "item_2", "item_3", "item_4", "item_5", "item_6"};
    for (int slot = 0; slot < kEntries; ++slot) {
        if (UI_BIND_MEMBER(target, memberName, node, kNames[slot], _items[slot])) return true;
    }
    return false;
}
