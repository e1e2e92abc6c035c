/*
 * Keeps the gift side of the social store: server lists become GiftInfo records, and unclaimed
 * received gifts become toys walking the town map. Whether a gift may go out is worked out from
 * the sent and received lists plus the representative toy, which is refreshed whenever it is asked
 * for. The received list belongs to the town on screen, and a second copy follows it only at home,
 * so that it survives visits. Sending has two stages: a reservation is set first, and sendToy
 * later takes it and walks the player's toy in. Stamps are numbered from 1 without gaps, which
 * addStamp relies on.
 */
#include "Social/SocialMgr.h"

#include <algorithm>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbSocialRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "Toy/ToySocialGift.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionInstant.h"

namespace {

// Either receive limit alone makes the box full; see isReceiveFull.
constexpr std::size_t kReceiveBoxSize = 10;
constexpr int kReceivePerDay = 5;
constexpr std::size_t kStampCardSize = 10;
// Matched against "badge_type" and also passed to confirmGiftBadge, so the badge confirmed is the
// kind that was shown.
constexpr int kAutoReceiveBadge = 1;
// The map centres on the player's toy as it walks in, a little lower than other walking figures.
const engine::Vec2 kSentToyCentreOffset(0.f, -10.f);
constexpr float kSentToyCentreSeconds = 0.3f;
constexpr float kSentToyNoticeDelay = 2.f;

// Affects only the message, never the decision: callers return their refusal whether or not a
// stage was there to show it.
void explainRefusal(bool showReason, const char* key) {
    if (!showReason) return;
    if (StageInterface* stage = StageInterface::instance()) stage->showMessage(STR::getUIText(key), 0, "", 0);
}

// The reader passed in decides how an entry is parsed. Entries that are not objects are skipped,
// so the result may be shorter than the JSON list.
void appendGifts(std::vector<GiftInfo>& gifts, const Json::Value& list, GiftInfo (*read)(const Json::Value&)) {
    if (!list.isArray()) return;
    for (const Json::Value& gift : list) {
        if (gift.isObject()) gifts.push_back(read(gift));
    }
}

// The pointer leads into the vector, so it is good only until that list is next changed or
// refilled.
const GiftInfo* fromSender(const std::vector<GiftInfo>& gifts, long userId) {
    const auto found = std::find_if(gifts.begin(), gifts.end(), [userId](const GiftInfo& gift) { return gift.person.userId == userId; });
    return found == gifts.end() ? nullptr : &*found;
}

// Null without a town stage, so callers must test the result before placing a toy.
TownMapLayer* stageMap() {
    StageTown* stage = StageTown::instance();
    return stage ? stage->getTownMapLayer() : nullptr;
}

}  // namespace

// --- representative toy -------------------------------------------------------------------------------

const RepresentToyData* SocialMgr::getRepresentToy() { return refreshRepresentToy() ? &_representToy : nullptr; }

// Brings the stored record up to date in two steps: an unchosen record is first replaced by the
// top-level toy, then level and exp are read again from the live toy with the record's id.
bool SocialMgr::refreshRepresentToy() {
    ToyMgr* toys = ToyMgr::instance();
    // While visiting, the player's toys are the copy saved before the visit.
    const bool home = EnvMgr::instance()->amIHome();
    // A chosen record skips this block, so it is kept even when the lookup below finds no toy; it
    // then keeps its stored level and exp.
    if (!_representToy.is_represent) {
        const bool none = home ? toys->getToyCount() == 0 : toys->getMyTownToyCount() == 0;
        Toy* top = none ? nullptr : (home ? toys->getTopLevelToy() : toys->getMyTownTopLevelToy());
        if (!top) return false;
        _representToy.setData(top, false);
    }
    const int64_t id = _representToy.client_action_id;
    if (const Toy* toy = home ? toys->getToyFromClientActionId(id) : toys->getMyTownToyFromClientActionId(id)) {
        _representToy.toy_level = toy->getLevel();
        _representToy.toy_exp = toy->getExp();
    }
    return true;
}

// The clear comes before the check, so an empty record also wipes an earlier choice.
void SocialMgr::setRepresentToy(const Json::Value& record) {
    _representToy.clear();
    if (record.isNull() || record.empty()) {
        GameLog::info("RepresentToy data is Empty...");
        return;
    }
    _representToy.deserialize(record);
}

void SocialMgr::setRepresentToy(const Toy* toy, bool chosen) { _representToy.setData(toy, chosen); }

// --- sent gifts ---------------------------------------------------------------------------------------

void SocialMgr::setUserSendGiftList(const Json::Value& list) {
    _sentGifts.clear();
    addUserSendGiftList(list);
}

void SocialMgr::addUserSendGiftList(const Json::Value& list) { appendGifts(_sentGifts, list, &GiftInfo::fromSentJson); }

// Adds the gift locally, so isSendGift and getUserSendCount take it into account at once, without
// a new list from the server.
void SocialMgr::addUserSendGift(const SocialGiftInfo* kind, long receiverId) {
    if (!kind || receiverId < 0) return;
    GiftInfo gift;
    gift.person.userId = receiverId;
    gift.giftBoxId = kind->giftBoxId;
    gift.status = GiftInfo::kSentStatus;
    gift.sentToday = true;
    _sentGifts.push_back(gift);
}

bool SocialMgr::isSendGift(long userId) const {
    return std::any_of(_sentGifts.begin(), _sentGifts.end(), [userId](const GiftInfo& gift) {
        // A claimed gift from an earlier day no longer blocks, while one sent today blocks even if
        // it is already claimed.
        return gift.person.userId == userId && (gift.status != GiftInfo::kClaimedStatus || gift.sentToday);
    });
}

int SocialMgr::getUserSendCount(long giftBoxId) const {
    return static_cast<int>(std::count_if(_sentGifts.begin(), _sentGifts.end(), [giftBoxId](const GiftInfo& gift) {
        return gift.giftBoxId == giftBoxId && gift.sentToday;
    }));
}

// One kind below its limit is enough for false. With a limit of 3, two gifts sent today leave room
// (2 < 3) and three do not.
bool SocialMgr::isSendLimite() const {
    for (const SocialGiftInfo& kind : DataMgr::instance()->getSocialGiftInfoList()) {
        if (getUserSendCount(static_cast<long>(kind.giftBoxId)) < kind.dailyPurchaseLimit) return false;
    }
    return true;
}

// --- received gifts -----------------------------------------------------------------------------------

void SocialMgr::setReceiveGiftList(const Json::Value& list) {
    _receivedGifts.clear();
    addReceiveGiftList(list);
}

void SocialMgr::addReceiveGiftList(const Json::Value& list) {
    if (list.isArray()) {
        // Room is reserved for the whole list up front, so the pushes below do not reallocate
        // again and again.
        _receivedGifts.reserve(_receivedGifts.size() + list.size());
        for (const Json::Value& gift : list) {
            if (!gift.isObject()) continue;
            _receivedGifts.push_back(GiftInfo::fromReceivedJson(gift));
            // The gift is stored before its toy is made, so it stays in the list even if no toy
            // can be placed.
            pollToy(_receivedGifts.back());
        }
    }
    // This runs even when the value was no array: at home an emptied list empties the copy too.
    // During a visit the copy is left alone, because the list then describes another town.
    if (EnvMgr::instance()->amIHome()) _myTownReceivedGifts = _receivedGifts;
}

// Walks the social toys by index until the manager returns null. Sender and box must both match,
// so two gifts from one sender in different boxes get a toy each.
bool SocialMgr::hasGiftToy(const GiftInfo& gift) {
    ToyMgr* toys = ToyMgr::instance();
    for (int i = 0; const ToySocialGift* toy = toys->getSocialToyFromIndex(i); ++i) {
        const Person* sender = toy->getTargetUserInfo();
        if (sender && sender->userId == gift.person.userId && toy->getBoxId() == gift.giftBoxId) return true;
    }
    return false;
}

void SocialMgr::pollToy(const GiftInfo& gift) {
    // A list loaded again must not put a second toy beside one that walks already.
    if (gift.status == GiftInfo::kClaimedStatus || hasGiftToy(gift)) return;
    ToySocialGift* toy = ToyMgr::instance()->addSocialGiftToy(gift.toyId, gift.toyLevel, gift.giftBoxId, &gift.person);
    if (!toy) {
        GAME_FAILED_CHECK("Social toy info nullptr.");
        return;
    }
    TownMapLayer* map = stageMap();
    if (!map) return;
    map->addObject(toy);
    toy->setWaitHello(false);
    toy->moveToRandomPos();
    toy->showNotice(0.f);
}

// Nine gifts held with four from today leave room; ten old gifts, or six held with five from
// today, do not.
bool SocialMgr::isReceiveFull() const {
    const auto today = std::count_if(_receivedGifts.begin(), _receivedGifts.end(), [](const GiftInfo& gift) { return gift.sentToday; });
    return _receivedGifts.size() >= kReceiveBoxSize || today >= kReceivePerDay;
}

const GiftInfo* SocialMgr::getReceiveGiftInfoFromUserId(long userId) const { return fromSender(_receivedGifts, userId); }

const GiftInfo* SocialMgr::getReceiveMyTownGiftInfoFromUserId(long userId) const {
    return fromSender(_myTownReceivedGifts, userId);
}

// --- sending a gift -----------------------------------------------------------------------------------

bool SocialMgr::checkPossibleSendGift(bool showReason) {
    EnvMgr* env = EnvMgr::instance();
    if (isSendGift(env->getUserId())) {
        explainRefusal(showReason, "CANNOT_SEND_GIFT_POPUP_ALREADY");
        return false;
    }
    // The guide town's box is never full.
    if (env->amIGuideTownHome() || !isReceiveFull()) {
        if (getRepresentToy()) return true;
        explainRefusal(showReason, "NO_REPRESENT_TOY_TEXT");
        return false;
    }
    explainRefusal(showReason, "CANNOT_SEND_GIFT_POPUP_FULL");
    return false;
}

void SocialMgr::sendToy() {
    // Cleared before any early return, so a reservation is used up even when no toy can walk in.
    _reservationSendToy = false;
    const RepresentToyData* represent = getRepresentToy();
    if (!represent || represent->toy_id == 0) return;
    // The player's own toy: it carries the player and no box.
    ToySocialGift* toy = ToyMgr::instance()->addSocialGiftToy(represent->toy_id, represent->toy_level, 0, &getMyUserInfo());
    if (!toy) {
        GAME_FAILED_CHECK("Social toy info nullptr.");
        return;
    }
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stageMap();
    // A map exists only when the stage does, so this test also covers the use of stage below.
    if (!map) return;
    map->addObject(toy);
    toy->sayHello(0.f, true);
    toy->showPollEffect();
    toy->showNoticeDelay(kSentToyNoticeDelay);
    stage->centerMapPos(toy, kSentToyCentreOffset, kSentToyCentreSeconds);
}

// --- stamp card ---------------------------------------------------------------------------------------

void SocialMgr::setStampList(const Json::Value& list) {
    _stamps.clear();
    if (!list.isArray()) return;
    // Only the length of the list counts: three entries give stamps 1, 2 and 3, all marked shown.
    for (Json::ArrayIndex i = 1; i <= list.size(); ++i) _stamps[static_cast<int32_t>(i)] = true;
}

// The size gives the next number because the keys have no gaps: three stamps held make the new one
// number 4. With ten held the card is emptied first and the new one is number 1. It is stored as
// not shown, so getUserStampCount leaves it out until isStamping marks it.
void SocialMgr::addStamp() {
    if (_stamps.size() >= kStampCardSize) _stamps.clear();
    _stamps[static_cast<int32_t>(_stamps.size() + 1)] = false;
}

int SocialMgr::getUserStampCount() const {
    return static_cast<int>(std::count_if(_stamps.begin(), _stamps.end(), [](const auto& stamp) { return stamp.second; }));
}

// Changes state despite its name: the first call for a new stamp returns false and marks it, so a
// repeated call returns true. An unknown number also gives true and adds nothing to the map.
bool SocialMgr::isStamping(int number) {
    const auto found = _stamps.find(number);
    if (found == _stamps.end() || found->second) return true;
    found->second = true;
    return false;
}

int SocialMgr::getStampedSlotCount(int slotCount) const {
    if (slotCount <= 0) return 0;
    const int stamped = getUserStampCount();
    // On a card of 5 slots, 4 shown stamps fill 4 and a full 5 stay 5, while 7 show as 2.
    return stamped > slotCount ? stamped % slotCount : stamped;
}

// --- gift badge ---------------------------------------------------------------------------------------

void SocialMgr::setGiftBadgeList(const Json::Value& list) {
    if (!list.isArray()) return;
    // However many badges match, the message is shown once per list.
    const bool autoReceived = std::any_of(list.begin(), list.end(), [](const Json::Value& badge) {
        return SafeJson::getInt(badge, "badge_type") == kAutoReceiveBadge && SafeJson::getInt(badge, "badge_count") > 0;
    });
    if (autoReceived) showAutoReceiveMsg();
}

void SocialMgr::showAutoReceiveMsg() {
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("SOCIAL_COMEBACK_GIFT_TEXT"), MsgBox::TYPE_OK);
    StageTown* stage = StageTown::instance();
    // The box opens only after the stage has accepted it; the confirmation below is outside this
    // test.
    if (box && stage && stage->addScreen(box, ZLayer::kMessage)) box->open();
    Comm::instance()->confirmGiftBadge(kAutoReceiveBadge);
}

// The representative toy and the reservation stay as well, and toys already walking on the map are
// not removed here.
void SocialMgr::clearGiftList() {
    _sentGifts.clear();
    _receivedGifts.clear();
    _stamps.clear();
}
