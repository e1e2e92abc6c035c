#pragma once
// The social store, as far as the home answer fills it: the representative toy, the sent and received
// gifts, the stamp cards, the gift badges and the new-friend flag. Main thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "Social/RepresentToyData.h"
#include "Util/LazySingleton.h"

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

    bool isNewFlag() const { return _newFlag; }

    // A gift to that user is on record: not yet claimed (status 2), or sent today.
    bool isSendGift(long userId) const;
    // Whether a gift can go to the shown town's owner now; with showReason a refusal is explained in a
    // message box.
    bool checkPossibleSendGift(bool showReason) const;

    // The visited town's friend buttons. Their requests come with the friends screens; for now each is
    // logged.
    void reqFriendApply(long userId);
    void reqFriendAccept(long userId);
    void reqFriendBookmarkAdd(long userId);
    void reqFriendBookmarkRemove(long userId);
    void setNewFlag(bool isNew) { _newFlag = isNew; }

private:
    SocialMgr() = default;
    static bool hasEntries(const Json::Value& list) { return list.isArray() && !list.empty(); }
    static void append(std::vector<Json::Value>& records, const Json::Value& list);
    // The shown town's gift box takes no more gifts.
    bool isReceiveFull() const;

    std::unique_ptr<RepresentToyData> _representToy;
    std::vector<Json::Value> _sentGifts;
    std::vector<Json::Value> _receivedGifts;
    std::vector<Json::Value> _stampCards;
    std::map<std::string, int> _giftBadges;
    bool _newFlag = false;
};
