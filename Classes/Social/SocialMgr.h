#pragma once
// The social store: the five friend lists with their unseen counts and the new flag, the friend requests
// and bookmarks, the representative toy, the sent and received gifts, the stamp cards and the gift badges.
// Main thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "Social/FriendInfo.h"
#include "Social/Person.h"
#include "Social/RepresentToyData.h"
#include "Util/LazySingleton.h"

class Comm;

class SocialMgr : public LazySingleton<SocialMgr> {
    friend class LazySingleton<SocialMgr>;

public:
    // Null while the player has no representative toy; an empty record leaves none (logged).
    const RepresentToyData* getRepresentToy() const { return _representToy.get(); }
    void setRepresentToy(const Json::Value& record);

    // The set operations replace the list; the add operations append. Values that are not arrays add
    // nothing.
    const std::vector<Json::Value>& getUserSendGiftList() const { return _sentGifts; }
    void setUserSendGiftList(const Json::Value& list);
    void addUserSendGiftList(const Json::Value& list);
    const std::vector<Json::Value>& getReceiveGiftList() const { return _receivedGifts; }
    void setReceiveGiftList(const Json::Value& list);
    // Each appended gift's toy is placed.
    void addReceiveGiftList(const Json::Value& list);
    // A received gift not yet claimed walks the town as a gift toy, by the toy start point.
    void pollToy(const Json::Value& gift);
    const std::vector<Json::Value>& getStampList() const { return _stampCards; }
    void setStampList(const Json::Value& list);

    // Counts by "badge_type"; an empty list keeps the earlier counts. 0 for a type without a count.
    int getGiftBadgeCount(const std::string& badgeType) const;
    void setGiftBadgeList(const Json::Value& list);

    // A gift to that user is on record: not yet claimed (status 2), or sent today.
    bool isSendGift(long userId) const;
    // Whether a gift can go to the shown town's owner now; with showReason a refusal is explained in a
    // message box.
    bool checkPossibleSendGift(bool showReason) const;

    // --- friend lists -------------------------------------------------------------------------------------
    // The lists live while the friends popup does: its end empties them and both unseen counts (the new
    // flag stays).
    void clearSocialList();
    // Each takes one accepted answer element whole and replaces its list with the element's "list" (an
    // empty element logs and leaves the list empty), then redraws the open friends popup. The friend list
    // shows the guide town first and brings the unseen counts; fetching the requests or the visitors marks
    // them seen.
    void setFriendList(const Json::Value& element);
    void setRecommendFriendList(const Json::Value& element);
    void setRecommendFriendSearchList(const Json::Value& element);
    void setSuggestedFriendList(const Json::Value& element);  // the friend requests received
    void setVisitorList(const Json::Value& element);

    const std::vector<FriendInfo>& getFriendList() const { return _friends; }
    const std::vector<FriendInfo>& getRecommendFriendList() const { return _recommended; }
    const std::vector<FriendInfo>& getRecommendFriendSearchList() const { return _searchResults; }
    const std::vector<FriendInfo>& getSuggestedFriendList() const { return _suggested; }
    const std::vector<FriendInfo>& getVisitorList() const { return _visitors; }
    std::size_t getFriendListSize() const { return _friends.size(); }
    std::size_t getRecommendFriendListSize() const { return _recommended.size(); }
    std::size_t getRecommendFriendSearchListSize() const { return _searchResults.size(); }
    std::size_t getSuggestedFriendListSize() const { return _suggested.size(); }
    std::size_t getVisitorListSize() const { return _visitors.size(); }
    // Null past the end. A pointer is good until the next change of the lists: rows keep user ids.
    const FriendInfo* getFriendInfoAtIndex(std::size_t index) const { return entryAt(_friends, index); }
    const FriendInfo* getRecommendFriendInfoAtIndex(std::size_t index) const { return entryAt(_recommended, index); }
    const FriendInfo* getRecommendFriendSearchInfoAtIndex(std::size_t index) const {
        return entryAt(_searchResults, index);
    }
    const FriendInfo* getSuggestedFriendInfoAtIndex(std::size_t index) const { return entryAt(_suggested, index); }
    const FriendInfo* getVisitorInfoAtIndex(std::size_t index) const { return entryAt(_visitors, index); }
    // The first entry of that user in the friend, recommended, search, request and visitor lists, in that
    // order; null when none lists the user.
    const FriendInfo* getFriendInfoAtUserId(int64_t userId) const;

    // Every entry of the user goes; a request removed lowers the unseen request count once (never below 0).
    void removeFriendInfoAtUserId(int64_t userId);
    void removeSuggestedFriendInfoAtUserId(int64_t userId);

    // Unseen friend requests and visitors; the HUD's social badge shows while either waits.
    int getNewSuggestedCount() const { return _newSuggestedCount; }
    int getNewVisitorCount() const { return _newVisitorCount; }
    bool getNewFlag() const { return _newFlag; }
    void setNewFlag(bool isNew) { _newFlag = isNew; }

    // The player as the gift toy carries them: the login id and picture, written afresh on each call.
    const Person& getMyUserInfo();

    // The open friends popup (the stage's child under its tag), redrawn or closed; nothing when none is open.
    void refreshSocialListPopupUI() const;
    void closeSocialListPopupUI() const;

    // --- friend requests and bookmarks ----------------------------------------------------------------------
    // Each remembers the user as the pending one, sends its action at once and shows the wait layer.
    void reqFriendApply(int64_t userId);
    void reqFriendAccept(int64_t userId);
    void reqFriendReject(int64_t userId);  // also deletes a friend
    void reqFriendBookmarkAdd(int64_t userId);
    void reqFriendBookmarkRemove(int64_t userId);
    // The server's success for the pending user: the lists change while the friends popup is open, and the
    // open popup, the profile popup and the visited town's HUD when it is that user's show the new relation.
    // The pending user is 0 afterwards.
    void resFriendApply();
    void resFriendAccept();
    void resFriendReject();
    void resFriendBookmarkAdd();
    void resFriendBookmarkRemove();
    int64_t getPendingUserId() const { return _pendingUserId; }

    // On every entry of the user in the five lists.
    void changeFriendBookmark(int64_t userId, bool bookmarked);
    void changeFriendStatus(int64_t userId, FriendInfo::FriendStatus status);
    // The request sent: status APPLY.
    void addFriend(int64_t userId);
    // A copy of the user's first entry joins the friend list, the requests go, FRIEND everywhere.
    void acceptFriend(int64_t userId);
    // Out of the friend list and the requests, no relation everywhere else.
    void rejectFriend(int64_t userId);

private:
    SocialMgr() = default;
    static bool hasEntries(const Json::Value& list) { return list.isArray() && !list.empty(); }
    static void append(std::vector<Json::Value>& records, const Json::Value& list);
    static const FriendInfo* entryAt(const std::vector<FriendInfo>& list, std::size_t index) {
        return index < list.size() ? &list[index] : nullptr;
    }
    // Replaces the list with the element's users; false (logged with emptyText) for an empty element.
    static bool fillFriendList(std::vector<FriendInfo>& list, const Json::Value& element, const char* emptyText);
    void forEachEntryOf(int64_t userId, const std::function<void(FriendInfo&)>& change);
    // The pending user taken (0 afterwards) for an answer operation.
    int64_t takePendingUserId();
    void sendFriendRequest(int64_t userId, bool (Comm::*request)(int64_t));
    // The relation and the bookmark on the profile popup and the visited town's HUD, when they show the user.
    void showRelation(int64_t userId, FriendInfo::FriendStatus status);
    void showBookmark(int64_t userId, bool bookmarked);
    // The shown town's gift box takes no more gifts.
    bool isReceiveFull() const;

    std::unique_ptr<RepresentToyData> _representToy;
    std::vector<Json::Value> _sentGifts;
    std::vector<Json::Value> _receivedGifts;
    std::vector<Json::Value> _stampCards;
    std::map<std::string, int> _giftBadges;

    std::vector<FriendInfo> _friends;
    std::vector<FriendInfo> _recommended;
    std::vector<FriendInfo> _searchResults;
    std::vector<FriendInfo> _suggested;
    std::vector<FriendInfo> _visitors;
    Person _myUserInfo;
    bool _newFlag = false;
    int _newSuggestedCount = 0;
    int _newVisitorCount = 0;
    int64_t _pendingUserId = 0;
};
