/*
 * Puts one or two users into a list row by handing each to its entry and having the entry draw
 * itself. The entries are bound by the layout reader before the row is filled, and the row itself
 * keeps no user data.
 */
#include "Social/SocialListCell.h"

#include "Frame/GameLog.h"
#include "Social/SocialListItem.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"

namespace {

// The order is needed: the entry's refresh plays a timeline only if it has a manager, and it looks
// up its user by the id and tab that setInfo stores.
void fill(SocialListItem* item, const FriendInfo* info, FRIEND_LIST_TAB_TYPE tab) {
    item->setAnimationManager(LayoutFile::animationManagerOf(item));
    item->setInfo(info, tab);
    item->refresh();
}

}  // namespace

SocialListCell* SocialListCell::createByCCB() {
    auto* cell = LayoutFile::read<SocialListCell>(kLayoutFile, {{kClassName, SocialListCellLoader::loader()},
                                                                {SocialListItem::kClassName, SocialListItemLoader::loader()}});
    if (!cell) GAME_FAILED_CHECK("SocialListCell loading failed.");
    return cell;
}

void SocialListCell::setInfo(const FriendInfo* left, const FriendInfo* right, FRIEND_LIST_TAB_TYPE tab) {
    if (_leftItem) fill(_leftItem, left, tab);
    if (right && _rightItem) {
        // Shown again explicitly, since an earlier fill with a single user may have hidden it.
        _rightItem->setVisible(true);
        fill(_rightItem, right, tab);
    } else if (_rightItem) {
        _rightItem->setVisible(false);
    }
}

bool SocialListCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_item_left", _leftItem)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_right_item", _rightItem)) return true;
    return false;
}
