// The friend side of the social store: the five friend lists filled from the server's answers, their
// lookups, and the friend requests and bookmarks with the redraw of every screen that shows a relation.
#include <algorithm>

#include "Comm/Comm.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Profile/ProfilePopup.h"
#include "Social/SocialListPopupUI.h"
#include "Social/SocialMgr.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"

namespace {

// Looked up afresh by tag on each call instead of being stored, so no pointer outlives the popup.
// The cast gives null for a missing child as well as for one of another type.
SocialListPopupUI* openSocialListPopup() {
    StageTown* stage = StageTown::instance();
    return stage ? dynamic_cast<SocialListPopupUI*>(stage->getChildByTag(StageTag::kSocialList)) : nullptr;
}

// The open profile card when it shows the user.
ProfilePopup* profileShowing(int64_t userId) {
    StageTown* stage = StageTown::instance();
    auto* profile = stage ? dynamic_cast<ProfilePopup*>(stage->getChildByTag(StageTag::kProfile)) : nullptr;
    // A profile open for another user counts as none, so an answer about one user never redraws
    // another's card.
    return profile && profile->getUserId() == userId ? profile : nullptr;
}

// The HUD of the visited town when that town is the user's.
StageTownHud* visitedTownHudOf(int64_t userId) {
    const EnvMgr* env = EnvMgr::instance();
    StageTown* stage = StageTown::instance();
    // The user id of the environment is compared only during a neighbour visit, so at home nothing
    // is redrawn.
    if (!stage || !env->amINeighborHome() || env->getUserId() != userId) return nullptr;
    return stage->getHud();
}

// An object with an empty "list" is not an empty element: it has a member, so it counts as an
// answer that lists nobody.
bool isEmptyElement(const Json::Value& element) { return element.isNull() || element.empty(); }

}  // namespace

// --- friend lists ---------------------------------------------------------------------------------------

void SocialMgr::clearSocialList() {
    // The pending user is not reset, so an answer arriving after the popup has closed can still
    // update the profile and the HUD.
    _friends.clear();
    _recommended.clear();
    _searchResults.clear();
    _suggested.clear();
    _visitors.clear();
    _newSuggestedCount = 0;
    _newVisitorCount = 0;
}

// The old entries go first, so nothing stale survives an empty answer. The result says whether the
// element held anything, not whether users were found; callers use it to decide if the unseen
// counts may change.
bool SocialMgr::fillFriendList(std::vector<FriendInfo>& list, const Json::Value& element, const char* emptyText) {
    list.clear();
    if (isEmptyElement(element)) {
        GameLog::info("%s", emptyText);
        return false;
    }
    const Json::Value& users = SafeJson::member(element, "list");
    // Still true without a usable list, so the caller goes on to read or reset its counts.
    if (!users.isArray()) return true;
    list.reserve(users.size());
    for (const Json::Value& user : users) {
        FriendInfo info;
        info.deserialize(user);
        list.push_back(std::move(info));
    }
    return true;
}

void SocialMgr::setFriendList(const Json::Value& element) {
    // The rows of an open popup look their users up again: an emptied list is redrawn too.
    if (!fillFriendList(_friends, element, "FriendList data is Empty...")) {
        refreshSocialListPopupUI();
        return;
    }
    _newSuggestedCount = SafeJson::getInt(element, "new_wait_count");
    _newVisitorCount = SafeJson::getInt(element, "new_visitor_count");
    _newFlag = _newSuggestedCount > 0 || _newVisitorCount > 0;
    const auto guide = std::find_if(_friends.begin(), _friends.end(),
                                    [](const FriendInfo& info) { return info.isGuideTown(); });
    // Moves the guide town to the front and keeps the order of the rest: A, B, guide, C becomes
    // guide, A, B, C. If it is first already, nothing moves.
    if (guide != _friends.end()) std::rotate(_friends.begin(), guide, guide + 1);
    refreshSocialListPopupUI();
}

void SocialMgr::setRecommendFriendList(const Json::Value& element) {
    // The result is not needed here, since recommendations carry no unseen count.
    fillFriendList(_recommended, element, "RecommendFriendList data is Empty...");
    refreshSocialListPopupUI();
}

void SocialMgr::setRecommendFriendSearchList(const Json::Value& element) {
    fillFriendList(_searchResults, element, "RecommendFriendSearchList data is Empty...");
    refreshSocialListPopupUI();
}

void SocialMgr::setSuggestedFriendList(const Json::Value& element) {
    // Only a real answer marks the requests as seen. The flag then depends on visitors alone: with
    // 2 requests and 1 visitor unseen it stays true, with no visitor it turns false.
    if (fillFriendList(_suggested, element, "WaitFriendList data is Empty...")) {
        _newSuggestedCount = 0;
        _newFlag = _newVisitorCount > 0;
    }
    refreshSocialListPopupUI();
}

void SocialMgr::setVisitorList(const Json::Value& element) {
    // The mirror of the request list: visitors become seen and the flag follows the requests still
    // unseen.
    if (fillFriendList(_visitors, element, "VisitorList data is Empty...")) {
        _newVisitorCount = 0;
        _newFlag = _newSuggestedCount > 0;
    }
    refreshSocialListPopupUI();
}

// A user may stand in several lists, and the entry from the earliest list wins. The result points
// into a vector, so copy it before changing that list.
const FriendInfo* SocialMgr::getFriendInfoAtUserId(int64_t userId) const {
    for (const std::vector<FriendInfo>* list : {&_friends, &_recommended, &_searchResults, &_suggested, &_visitors}) {
        const auto found = std::find_if(list->begin(), list->end(),
                                        [userId](const FriendInfo& info) { return info.userId == userId; });
        if (found != list->end()) return &*found;
    }
    return nullptr;
}

namespace {

// Every entry of the user; true when one went.
bool removeUser(std::vector<FriendInfo>& list, int64_t userId) {
    const auto gone = std::remove_if(list.begin(), list.end(),
                                     [userId](const FriendInfo& info) { return info.userId == userId; });
    // Compared before the erase, which invalidates the iterator.
    const bool removed = gone != list.end();
    list.erase(gone, list.end());
    return removed;
}

}  // namespace

// The friend list has no unseen count, so whether an entry went does not matter here.
void SocialMgr::removeFriendInfoAtUserId(int64_t userId) { removeUser(_friends, userId); }

void SocialMgr::removeSuggestedFriendInfoAtUserId(int64_t userId) {
    // Without a matching request the count must not drop, since rejectFriend also comes here for
    // users who never had one.
    if (!removeUser(_suggested, userId)) return;
    // Requests fetched are seen already: the count may be 0 while the list still holds them.
    _newSuggestedCount = std::max(0, _newSuggestedCount - 1);
    // Worked out again from both counts, so the flag stays up while a visitor is still unseen.
    _newFlag = _newSuggestedCount > 0 || _newVisitorCount > 0;
}

// Each call rewrites the same member and returns a reference to it, so a caller that needs the old
// values must copy them.
const Person& SocialMgr::getMyUserInfo() {
    const EnvMgr* env = EnvMgr::instance();
    _myUserInfo.userId = env->getLoginId();
    _myUserInfo.imageUrl = env->getLoginPictureUrl();
    return _myUserInfo;
}

void SocialMgr::refreshSocialListPopupUI() const {
    if (SocialListPopupUI* popup = openSocialListPopup()) popup->refreshUI();
}

void SocialMgr::closeSocialListPopupUI() const {
    if (SocialListPopupUI* popup = openSocialListPopup()) popup->close();
}

// --- friend requests and bookmarks ------------------------------------------------------------------------

void SocialMgr::sendFriendRequest(int64_t userId, bool (Comm::*request)(int64_t)) {
    // Stored before the request goes out, because the res methods learn the user from here and not
    // from the answer. One id serves all five requests, so each answer has to be handled before
    // the next request is sent.
    _pendingUserId = userId;
    (Comm::instance()->*request)(userId);
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
}

void SocialMgr::reqFriendApply(int64_t userId) { sendFriendRequest(userId, &Comm::friendApply); }

void SocialMgr::reqFriendAccept(int64_t userId) { sendFriendRequest(userId, &Comm::friendAccept); }

void SocialMgr::reqFriendReject(int64_t userId) { sendFriendRequest(userId, &Comm::friendReject); }

void SocialMgr::reqFriendBookmarkAdd(int64_t userId) { sendFriendRequest(userId, &Comm::friendBookmarkAdd); }

void SocialMgr::reqFriendBookmarkRemove(int64_t userId) { sendFriendRequest(userId, &Comm::friendBookmarkRemove); }

// Reading also resets, so one request's id cannot be applied to a later answer.
int64_t SocialMgr::takePendingUserId() {
    const int64_t userId = _pendingUserId;
    _pendingUserId = 0;
    return userId;
}

void SocialMgr::resFriendApply() {
    const int64_t userId = takePendingUserId();
    // The lists are filled only for the open popup, so they are changed only while it is there.
    // The change comes before the redraw, which has to show the new status.
    if (SocialListPopupUI* popup = openSocialListPopup()) {
        addFriend(userId);
        popup->refreshCell(userId);
    }
    // Outside the popup test, because a profile or a visited town's HUD can show the user without
    // the friends list being open.
    showRelation(userId, FriendInfo::APPLY);
}

void SocialMgr::resFriendAccept() {
    const int64_t userId = takePendingUserId();
    if (SocialListPopupUI* popup = openSocialListPopup()) {
        acceptFriend(userId);
        // Accepting moves the user between lists and so changes the number of rows; redrawing the
        // user's cells alone, as after an application, would not be enough.
        popup->refreshUI();
    }
    showRelation(userId, FriendInfo::FRIEND);
}

// Serves both a refused request and a deleted friend, as both end with no relation.
void SocialMgr::resFriendReject() {
    const int64_t userId = takePendingUserId();
    if (SocialListPopupUI* popup = openSocialListPopup()) {
        rejectFriend(userId);
        popup->refreshUI();
    }
    showRelation(userId, FriendInfo::NONE);
}

void SocialMgr::resFriendBookmarkAdd() {
    const int64_t userId = takePendingUserId();
    if (SocialListPopupUI* popup = openSocialListPopup()) {
        changeFriendBookmark(userId, true);
        // A bookmark changes no list's length, so redrawing the user's own cells is enough.
        popup->refreshCell(userId);
    }
    showBookmark(userId, true);
}

void SocialMgr::resFriendBookmarkRemove() {
    const int64_t userId = takePendingUserId();
    if (SocialListPopupUI* popup = openSocialListPopup()) {
        changeFriendBookmark(userId, false);
        popup->refreshCell(userId);
    }
    showBookmark(userId, false);
}

// The status is passed in and not looked up, since the lists may be empty when the popup is
// closed. The two screens are tested separately, and both may be updated.
void SocialMgr::showRelation(int64_t userId, FriendInfo::FriendStatus status) {
    if (ProfilePopup* profile = profileShowing(userId)) profile->refreshFriendStatus(status);
    if (StageTownHud* hud = visitedTownHudOf(userId)) hud->refreshFriendStatus(status);
}

void SocialMgr::showBookmark(int64_t userId, bool bookmarked) {
    if (ProfilePopup* profile = profileShowing(userId)) profile->refreshFriendBookmark(bookmarked);
    if (StageTownHud* hud = visitedTownHudOf(userId)) hud->refreshFriendBookmark(bookmarked);
}

// Reaches every copy of the user, not just the first, so all tabs agree. The callback may edit an
// entry but must not add or remove any, as the lists are being iterated.
void SocialMgr::forEachEntryOf(int64_t userId, const std::function<void(FriendInfo&)>& change) {
    for (std::vector<FriendInfo>* list : {&_friends, &_recommended, &_searchResults, &_suggested, &_visitors}) {
        for (FriendInfo& info : *list) {
            if (info.userId == userId) change(info);
        }
    }
}

void SocialMgr::changeFriendBookmark(int64_t userId, bool bookmarked) {
    forEachEntryOf(userId, [bookmarked](FriendInfo& info) { info.bookmarked = bookmarked; });
}

void SocialMgr::changeFriendStatus(int64_t userId, FriendInfo::FriendStatus status) {
    forEachEntryOf(userId, [status](FriendInfo& info) { info.status = status; });
}

// Despite the name, nothing joins the friend list here; entries already listed just get the new
// status.
void SocialMgr::addFriend(int64_t userId) { changeFriendStatus(userId, FriendInfo::APPLY); }

// The order matters. The copy is taken first, because the request may be the user's only entry,
// and the status is set last so that it reaches the new copy too. For a user listed only among the
// requests, with one unseen, the friend list gains the copy, the request goes, the count falls
// from 1 to 0 and the copy becomes FRIEND. A user in none of the lists adds nothing.
void SocialMgr::acceptFriend(int64_t userId) {
    if (const FriendInfo* found = getFriendInfoAtUserId(userId)) {
        const FriendInfo copy = *found;  // the push may move the entry found
        // Added at the end, so a guide town in front keeps its place.
        _friends.push_back(copy);
    }
    removeSuggestedFriendInfoAtUserId(userId);
    changeFriendStatus(userId, FriendInfo::FRIEND);
}

void SocialMgr::rejectFriend(int64_t userId) {
    removeFriendInfoAtUserId(userId);
    removeSuggestedFriendInfoAtUserId(userId);
    // After the two removals this reaches the entries left in the recommended, search and visitor
    // lists, which stay listed without a relation.
    changeFriendStatus(userId, FriendInfo::NONE);
}
