#pragma once
// A row of the event box's table, read from "hud_right_event_box_item_cell.ccbi": six entries, each an
// event's short name, picture and "new" badge, whose tap opens the event's popup. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class NewMark;

class HudEventIconBoxTableItem : public engine::Layer,
                                 public engine::MemberVariableAssigner,
                                 public LayoutSelectorResolver {
public:
    ENGINE_CREATE_FUNC(HudEventIconBoxTableItem)

    // -1 hides the entry; another type shows its name, picture and badge.
    void setEventType(int type);
    void refreshNewMark();
    void onTab(engine::Ref* sender);
    void showInviteFriendEventPopup();
    void showSettlementEventPopup();
    void showToySetEventPopup();

    // Binds "icon_new".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    HudEventIconBoxTableItem() = default;

private:
    int _eventType = -1;
    NewMark* _newMark = nullptr;  // "icon_new"
};

class HudEventIconBoxTableCell : public engine::TableViewCell, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "hud_right_event_box_item_cell.ccbi";
    static constexpr int kEntries = 6;

    ENGINE_CREATE_FUNC(HudEventIconBoxTableCell)
    // Null (a failed check) when the layout yields no row.
    static HudEventIconBoxTableCell* createByCCB();

    // The entry of that slot, when bound, takes the type.
    void setEventType(int index, int type);
    // The badges of the shown entries.
    void refreshNewMark();

    // Binds "item_1" to "item_6".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    HudEventIconBoxTableCell() = default;

private:
    HudEventIconBoxTableItem* _items[kEntries] = {};
};

// Make the layout classes "HudEventIconBoxTableItem" and "HudEventIconBoxTableCell".
using HudEventIconBoxTableItemLoader = LayoutLoader<HudEventIconBoxTableItem, engine::LayerLoader>;
using HudEventIconBoxTableCellLoader = LayoutLoader<HudEventIconBoxTableCell, engine::NodeLoader>;
