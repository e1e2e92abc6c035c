/*
 * Maps a tab to the SocialMgr list behind it and searches that list for a user. Both functions
 * return pointers into SocialMgr's own data, so a result should be used at once and not kept
 * across a change of the lists.
 */
#include "Social/FriendListTabType.h"

#include "Social/FriendInfo.h"
#include "Social/SocialMgr.h"

namespace FriendListTab {

const std::vector<FriendInfo>* shownList(FRIEND_LIST_TAB_TYPE tab) {
    const SocialMgr* social = SocialMgr::instance();
    switch (tab) {
        case FRIEND_LIST_TAB_TYPE::TAB_FRIENDS:
        // Delete mode shows the same friends as the plain tab, so both share one list.
        case FRIEND_LIST_TAB_TYPE::TAB_FRIENDS_SETTING: return &social->getFriendList();
        case FRIEND_LIST_TAB_TYPE::TAB_RECOMMENDED: return &social->getRecommendFriendList();
        case FRIEND_LIST_TAB_TYPE::TAB_SEARCH: return &social->getRecommendFriendSearchList();
        case FRIEND_LIST_TAB_TYPE::TAB_SUGGESTED: return &social->getSuggestedFriendList();
        case FRIEND_LIST_TAB_TYPE::TAB_VISITORS: return &social->getVisitorList();
        default: return nullptr;
    }
}

const FriendInfo* findUser(FRIEND_LIST_TAB_TYPE tab, int64_t userId) {
    const std::vector<FriendInfo>* list = shownList(tab);
    if (!list) return nullptr;
    for (const FriendInfo& info : *list) {
        // A linear search that stops at the first match.
        if (info.userId == userId) return &info;
    }
    return nullptr;
}

}  // namespace FriendListTab
