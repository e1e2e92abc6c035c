#pragma once
// A row of the friends popup's list, read from "social_list_cell.ccbi": two entries side by side; the
// right one hides when the row has a single user.
#include "Social/FriendListTabType.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class FriendInfo;
class SocialListItem;

class SocialListCell : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "social_list_cell.ccbi";
    static constexpr const char* kClassName = "SocialListCell";

    ENGINE_CREATE_FUNC(SocialListCell)
    // Null (a failed check) when the layout yields no row.
    static SocialListCell* createByCCB();

    // Null right hides the right entry.
    void setInfo(const FriendInfo* left, const FriendInfo* right, FRIEND_LIST_TAB_TYPE tab);
    SocialListItem* getLeftItem() const { return _leftItem; }
    SocialListItem* getRightItem() const { return _rightItem; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    SocialListCell() = default;

private:
    SocialListItem* _leftItem = nullptr;   // "ccb_item_left"
    SocialListItem* _rightItem = nullptr;  // "ccb_right_item"
};

// Makes the layout class "SocialListCell".
using SocialListCellLoader = LayoutLoader<SocialListCell, engine::LayerLoader>;
