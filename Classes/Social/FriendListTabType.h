#pragma once
// What the friends popup shows; the popup, its list and every entry carry it. Delete mode and search are
// modes of the friends and recommended tabs and have no tab button of their own. Scoped, since the currency
// shop's tabs use the same value names.
#include <cstdint>
#include <vector>

class FriendInfo;

enum class FRIEND_LIST_TAB_TYPE : int {
    TAB_NONE = 0,
    TAB_FRIENDS = 1,
    TAB_FRIENDS_SETTING = 2,
    TAB_RECOMMENDED = 3,
    TAB_SEARCH = 4,
    TAB_SUGGESTED = 5,
    TAB_VISITORS = 6,
};

namespace FriendListTab {

// The list of SocialMgr that the tab shows; null for a value outside 1 to 6.
const std::vector<FriendInfo>* shownList(FRIEND_LIST_TAB_TYPE tab);
// The first record of that user in the tab's list; null when it holds none.
const FriendInfo* findUser(FRIEND_LIST_TAB_TYPE tab, int64_t userId);

}  // namespace FriendListTab
