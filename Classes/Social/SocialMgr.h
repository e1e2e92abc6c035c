#pragma once
// The social store. Its gift side: the sent gifts, the received gifts of the town on screen (and a copy of
// the player's own town's), the stamp card, the gift badge, the representative toy and the player's toy
// that walks into a visited town with a sent gift. Main thread.
#include <cstdint>
#include <map>
#include <vector>

#include <json/value.h>

#include "Social/GiftInfo.h"
#include "Social/RepresentToyData.h"
#include "Util/LazySingleton.h"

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

    // --- friends ------------------------------------------------------------------------------------------
    bool isNewFlag() const { return _newFlag; }
    // The visited town's friend buttons. Their requests come with the friends screens; for now each is
    // logged.
    void reqFriendApply(long userId);
    void reqFriendAccept(long userId);
    void reqFriendBookmarkAdd(long userId);
    void reqFriendBookmarkRemove(long userId);
    void setNewFlag(bool isNew) { _newFlag = isNew; }

private:
    SocialMgr() = default;
    // The record refreshed from the toys it stands for; false when the player owns none.
    bool refreshRepresentToy();
    // Whether a gift toy from that gift's sender with its box walks the town already.
    static bool hasGiftToy(const GiftInfo& gift);

    std::vector<GiftInfo> _sentGifts;
    std::vector<GiftInfo> _receivedGifts;
    std::vector<GiftInfo> _myTownReceivedGifts;
    std::map<int32_t, bool> _stamps;  // stamp number -> its stamping shown
    RepresentToyData _representToy;
    bool _reservationSendToy = false;
    bool _newFlag = false;
};
