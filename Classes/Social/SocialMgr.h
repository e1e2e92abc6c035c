#pragma once
// The social store: the five friend lists with their unseen counts and the new flag, the friend requests
// and bookmarks; the sent gifts, the received gifts of the town on screen (and a copy of the player's own
// town's), the stamp card, the gift badge, the representative toy and the player's toy that walks into a
// visited town with a sent gift. Main thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include <json/value.h>

#include "Social/FriendInfo.h"
#include "Social/GiftInfo.h"
#include "Social/Person.h"
#include "Social/RepresentToyData.h"
#include "Util/LazySingleton.h"

class Comm;
struct SocialGiftInfo;
class Toy;

class SocialMgr : public LazySingleton<SocialMgr> {
    friend class LazySingleton<SocialMgr>;

public:
    // --- representative toy ---------------------------------------------------------------------------
    // Null while the player owns no toy (at home the toys, while visiting the saved copy of the own ones).
    // A record the player did not choose follows the top-level toy on every call; a chosen one found among
    // those toys takes their current level and exp.
    const RepresentToyData* getRepresentToy();
    // Cleared, then read; an empty value leaves it cleared (logged).
    void setRepresentToy(const Json::Value& record);
    // Cleared, then taken from the toy (none leaves it cleared); the chooser passes chosen true.
    void setRepresentToy(const Toy* toy, bool chosen);

    // --- sent gifts -----------------------------------------------------------------------------------
    const std::vector<GiftInfo>& getUserSendGiftList() const { return _sentGifts; }
    // Replaces the list; a value without entries leaves it empty.
    void setUserSendGiftList(const Json::Value& list);
    // One gift per object, in order; anything else adds nothing.
    void addUserSendGiftList(const Json::Value& list);
    // The gift just sent to that user: status 1, sent today. Nothing for a null kind or a negative id.
    void addUserSendGift(const SocialGiftInfo* kind, long receiverId);
    // A gift to that user blocks another: one not yet claimed, of any day, or one sent today.
    bool isSendGift(long userId) const;
    // Gifts of that kind sent today, for its daily limit.
    int getUserSendCount(long giftBoxId) const;
    // Every gift kind has reached its daily limit; true when there are no kinds.
    bool isSendLimite() const;

    // --- received gifts of the town on screen ---------------------------------------------------------
    const std::vector<GiftInfo>& getReceiveGiftList() const { return _receivedGifts; }
    // Replaces the list; a value without entries leaves it empty.
    void setReceiveGiftList(const Json::Value& list);
    // One gift per object, in order, each unclaimed one's toy placed unless one walks for it already; at
    // home the own-town copy then follows the list.
    void addReceiveGiftList(const Json::Value& list);
    // An unclaimed gift's toy walks the town from the toy start point.
    void pollToy(const GiftInfo& gift);
    // 10 gifts held, or 5 of them sent today.
    bool isReceiveFull() const;
    int getReceiveFriendCount() const { return static_cast<int>(_receivedGifts.size()); }
    // The first gift from that sender; null when none.
    const GiftInfo* getReceiveGiftInfoFromUserId(long userId) const;
    // The same over the player's own town, kept while visiting.
    const GiftInfo* getReceiveMyTownGiftInfoFromUserId(long userId) const;

    // --- sending a gift -------------------------------------------------------------------------------
    // Whether a gift can go to the town on screen; with showReason a refusal is explained in a message.
    bool checkPossibleSendGift(bool showReason);
    // A gift went: the player's toy walks into the visited town when the gift screen closes.
    void setReservationSendToy(bool reserved) { _reservationSendToy = reserved; }
    bool getReservationSendToy() const { return _reservationSendToy; }
    // Takes the reservation; the representative toy walks into the town on screen as a gift toy carrying
    // the player, and the map centres on it.
    void sendToy();

    // --- stamp card -----------------------------------------------------------------------------------
    // One stamp per entry, numbered from 1, all shown; the entries are not read.
    void setStampList(const Json::Value& list);
    // The next stamp, not yet shown; a full card (10) starts again.
    void addStamp();
    // Stamps shown so far.
    int getUserStampCount() const;
    // false once for stamp n while it is not yet shown, which marks it shown; true in every other case.
    bool isStamping(int number);
    // The shown stamps as a card of that many slots shows them: past its end they start again; 0 for a
    // card without slots.
    int getStampedSlotCount(int slotCount) const;

    // --- gift badge -----------------------------------------------------------------------------------
    // A type-1 badge (gifts received automatically) with a count above 0 shows its message once.
    void setGiftBadgeList(const Json::Value& list);
    // The message over the stage, then "confirm_gift_badge" queued, shown or not.
    void showAutoReceiveMsg();

    // Empties the sent and received gifts and the stamp card; the own-town copy stays.
    void clearGiftList();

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
    // The record refreshed from the toys it stands for; false when the player owns none.
    bool refreshRepresentToy();
    // Whether a gift toy from that gift's sender with its box walks the town already.
    static bool hasGiftToy(const GiftInfo& gift);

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

    std::vector<GiftInfo> _sentGifts;
    std::vector<GiftInfo> _receivedGifts;
    std::vector<GiftInfo> _myTownReceivedGifts;
    std::map<int32_t, bool> _stamps;  // stamp number -> its stamping shown
    RepresentToyData _representToy;
    bool _reservationSendToy = false;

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
