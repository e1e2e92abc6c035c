#pragma once
// One row of the portrait chooser ("profile_edit_popup_item_row.ccbi"): five portrait slots, those past
// the end of the list hidden. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoader.h"

class PortraitEditTableItem;

namespace engine {
class Touch;
}

class PortraitEditTableCell : public engine::TableViewCell, public LayoutAnimated, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "profile_edit_popup_item_row.ccbi";
    static constexpr int kColumns = 5;

    ENGINE_CREATE_FUNC(PortraitEditTableCell)
    // Null (a failed check) when the layout yields no row.
    static PortraitEditTableCell* createByCCB();

    // Shows the list's entries from `first` on, one a slot; hides the slots past the list.
    void setItem(int first);
    PortraitEditTableItem* getItemAt(int column) const;
    // The first shown slot under the touch, or of that portrait number; null when none.
    PortraitEditTableItem* getSelectedItem(engine::Touch* touch) const;
    PortraitEditTableItem* getItem(int id) const;

    // Binds "item1" to "item5".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    PortraitEditTableCell() = default;

private:
    PortraitEditTableItem* m_items[kColumns] = {};  // held as bound members
};

// Makes the layout class "PortraitEditCell".
using PortraitEditTableCellLoader = LayoutLoader<PortraitEditTableCell, engine::NodeLoader>;
