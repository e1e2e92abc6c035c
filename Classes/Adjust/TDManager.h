#pragma once
// The game's single door to the analytics SDK: its start, the write-once user properties and one track
// operation per analytics event. Events are fire-and-forget. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "Util/LazySingleton.h"
#include "engine/base/Geometry.h"

class Toy;

class TDManager : public LazySingleton<TDManager> {
    friend class LazySingleton<TDManager>;

public:
    enum ResourceEventType { RESOURCE_GET = 0, RESOURCE_COST = 1 };
    // Why a resource was gained or spent; the values are the data team's. 0 to 55 have their reason texts;
    // REASON_UNKNOWN and any other value read "Unknown".
    enum ResourceReason : int {
        REASON_SHOP_GEM_PURCHASE = 0,  // gems bought with money
        REASON_SHOP_COIN_PURCHASE = 1,  // coins bought with gems
        REASON_SHOWCASE_TOY_COINS = 2,
        REASON_TOWN_HALL_TOY_COINS = 3,
        REASON_DAILY_MISSION_REWARD = 4,
        REASON_ACHIEVEMENT_REWARD = 5,
        REASON_WELCOME_MISSION_REWARD = 6,
        REASON_SET_BOOK_REWARD = 7,
        REASON_TOY_SET_EVENT_REWARD = 8,
        REASON_SOCIAL_REWARD = 9,
        REASON_NEIGHBOUR_GIFT_BOX = 10,
        REASON_LEVEL_UP_REWARD = 11,
        REASON_OBSTACLE_REMOVAL_REWARD = 12,
        REASON_GACHA_PRIZE = 13,
        REASON_OPERATOR_REWARD = 14,
        REASON_ATTENDANCE_REWARD = 15,
        REASON_EVENT_REWARD = 16,
        REASON_RANKING_REWARD = 17,
        REASON_BUILDING_SALE = 18,
        REASON_TOY_BALL_SALE = 19,
        REASON_TOY_SALE = 20,
        REASON_FRIEND_INVITATION_EVENT = 21,
        REASON_TOY_COLLECTION_EVENT = 22,
        REASON_OPERATOR_EVENT_REWARD = 23,  // not sent
        REASON_TOY_COLLECTION_EVENT_OLD = 24,  // not sent; the text of 22
        REASON_GIFT_STAMP_EVENT = 25,
        REASON_SHOP_PURCHASE_MAIL_1 = 26,
        REASON_SHOP_PURCHASE_MAIL_2 = 27,  // the text of 26
        REASON_COIN_PURCHASE = 28,
        REASON_CANDY_PURCHASE = 29,
        REASON_CANDY_PRODUCTION = 30,
        REASON_ENERGY_RECHARGE = 31,  // not sent
        REASON_ENERGY_GAUGE_ITEM_PURCHASE = 32,
        REASON_TOY_BALL_PURCHASE = 33,
        REASON_BUILDING_PURCHASE = 34,
        REASON_CONSTRUCTION_SPEED_UP = 35,
        REASON_SHOWCASE_UPGRADE = 36,
        REASON_SHOWCASE_INSTANT_UPGRADE = 37,
        REASON_SHOWCASE_UPGRADE_SPEED_UP = 38,
        REASON_CANDY_FACTORY_UPGRADE = 39,
        REASON_CANDY_FACTORY_INSTANT_UPGRADE = 40,
        REASON_CANDY_FACTORY_UPGRADE_SPEED_UP = 41,
        REASON_TOY_TOWER_UPGRADE = 42,
        REASON_TOY_TOWER_INSTANT_UPGRADE = 43,
        REASON_TOY_TOWER_UPGRADE_SPEED_UP = 44,
        REASON_TOY_FACTORY_INSTANT_UPGRADE = 45,
        REASON_TOY_CROSSING_INSTANT = 46,
        REASON_TOY_BALL_OPENING_INSTANT = 47,
        REASON_CANDY_PRODUCTION_INSTANT = 48,
        REASON_LAND_EXPANSION = 49,
        REASON_GACHA_DRAW = 50,
        REASON_TOWN_HALL_SLOT = 51,
        REASON_TOY_BOX_SLOT = 52,
        REASON_NICKNAME_CHANGE = 53,
        REASON_BLOCK_COMBINATION = 54,
        REASON_ACCOUNT_DELETION_BALANCE = 55,
        REASON_UNKNOWN = 56,
    };
    // Notice contents longer than this many bytes are cut, at a character boundary.
    static constexpr std::size_t kNoticeContentLimit = 2000;

    // One entry of a resource event.
    struct ResourceChangeInfo {
        std::string itemId;
        int32_t changeNum = 0;
        int32_t afterNum = 0;
    };
    // One prize of a gacha draw.
    struct RewardInfo {
        int32_t id = 0;
        int32_t count = 0;
        std::string name;
        void setInfo(int32_t prizeId, const std::string& prizeName, int32_t prizeCount) {
            id = prizeId;
            name = prizeName;
            count = prizeCount;
        }
    };
    // One input toy of a toy-lab crossing.
    struct CombieInfo {
        int32_t index = 0;
        int32_t toyId = 0;
        std::string toyName;
        int32_t toyLevel = 0;
        std::string toyRating;
        // The index always; the toy's id and level when there is a toy; its display name and grade letter
        // when the toy table knows it (empty texts otherwise).
        void setInfo(const Toy* toy, int32_t slotIndex);
    };
    // The seven keys that a store order's events share.
    struct OrderInfo {
        std::string orderId;
        std::string paymentId;
        int64_t amount = 0;
        std::string currencyType;
        std::string paymentName;
        std::string paymentType;
        int32_t paymentNum = 0;
    };

    virtual ~TDManager() = default;

    // --- set-up and identity -----------------------------------------------------------------------------
    // Starts the SDK with the build's settings and hands its distinct id to the attribution SDK.
    void init();
    // Logs the analytics user in with the platform user key and turns automatic tracking on.
    void login();
    void onAutoTrack();
    // "device_id" (the advertising id) and "channel" (empty).
    void userDataSetOnce();

    // --- properties by bit mask ------------------------------------------------------------------------------
    enum SuperPropertyBit { SUPER_ACCOUNT = 1, SUPER_LEVEL = 2, SUPER_CURRENCY = 4, SUPER_TOYS = 8, SUPER_BUILDINGS = 16 };
    enum UserPropertyBit { USER_NAME = 1, USER_CURRENCY = 2, USER_TOYS = 4 };
    // Mask 0 sets an empty set; unknown bits add nothing. "nick_name" is the player's own town name.
    void setSuperProperties(int mask);
    void userDataSet(int mask);
    // The town snapshot, once per run: "storage_info" (stored objects, then items), "toy_place_info" (toys
    // in buildings) and "build_info" (the buildings on the map; empty without a town map). Entries whose
    // table record or inventory entry is missing are left out.
    void userDataSetOnLogIn();
    // The screen that started a placement or production; it keeps the last value set.
    void setPreCalledClassName(const std::string& name) { _preCalledClassName = name; }
    const std::string& getPreCalledClassName() const { return _preCalledClassName; }

    // --- reason tables --------------------------------------------------------------------------------------
    static std::string ToReasonString(ResourceReason reason);
    // REASON_EVENT_REWARD for a mail type outside the table.
    static ResourceReason reasonFromMailType(int mailType);
    // The text cut to at most limit bytes without splitting a UTF-8 character.
    static std::string cutAtCharacter(const std::string& text, std::size_t limit);

    // --- start-up and login ---------------------------------------------------------------------------------
    // Counted once per device.
    void trackNewDevice();
    void trackSplash();
    void trackIntroStart();
    void trackIntroEnd();
    void trackDdrDownloadStart();
    void trackDdrDownloadEnd();
    void trackLoginStart();
    void trackLoginEnd();
    void trackRegister(const std::string& registerType);
    void trackLogout();
    void trackAccountDel();

    // --- account, mail, notices ---------------------------------------------------------------------------
    void trackChangeNickname();
    void trackNickNameStart();
    void trackNickNameEnd();
    void trackReadMail(const std::string& subject, const std::string& content, int64_t sendTime);
    void trackNoticeRead(const std::string& noticeId, int64_t noticeDate, const std::string& noticeType,
                         const std::string& title, const std::string& content);

    // --- purchases and resources ----------------------------------------------------------------------------
    void trackInitOrder(const OrderInfo& order);
    void trackPayment(const OrderInfo& order);
    void trackPaymentFail(const OrderInfo& order, const std::string& failReason);
    void trackOpenShop(std::string inflowPath);
    void trackResourceChange(int type, ResourceReason reason, const std::vector<ResourceChangeInfo>& entries);
    void trackGachaPurchase(int32_t gachaId, const std::vector<RewardInfo>& prizes, bool isRetry);
    void trackToyBallBuy(int32_t itemId, const std::string& itemType, const std::string& itemName, int32_t count,
                         int32_t price);
    void trackItemSell(int32_t itemId, const std::string& itemType, const std::string& sellPosition);
    void trackAddArchive(int32_t itemId, const std::string& itemType, const std::string& itemName, int32_t itemLevel);

    // --- progress -------------------------------------------------------------------------------------------
    void trackTutorialStart();
    void trackTutorialComplete(int32_t step);
    // The level itself travels in the super properties.
    void trackLevelUp(int32_t level);
    void trackToyLevelup(int32_t level);
    void trackWelcomMissionComplete();
    void trackMissionReward(const std::string& taskType, int32_t questId, const std::string& questName);
    void trackToyCollectionReward(int32_t setbookId);
    void trackEventReward(const std::string& activityType, int32_t activityId, int32_t completeRate);

    void trackToyLabCombieStart(bool isRepeat, const CombieInfo& first, const CombieInfo& second);
    void trackToyLabCombieEnd(int64_t duration, bool instant, const CombieInfo& first, const CombieInfo& second);

    // --- social ---------------------------------------------------------------------------------------------
    void trackApplyFriend(int64_t friendId, const std::string& applyType);
    void trackAddFriend(int64_t friendId, const std::string& applyType);
    void trackDeleteFriend(int64_t friendId);
    void trackGiveGift(int64_t friendId, int32_t giftId);
    void trackReceiveGift(int64_t friendId, int32_t giftId);
    void trackVisitTown(int64_t socialId, const std::string& visitType);

    // --- toys and buildings (durations in seconds) ------------------------------------------------------------
    void trackToyBallOpenStart(int32_t toyId, const std::string& toyName, int32_t rating);
    void trackToyBallOpenEnd(int32_t toyId, int32_t rating, int64_t elapsed, bool instant);
    void trackToyBallPlace(int32_t buildId, int32_t toyId, const std::string& toyName, int32_t level, int32_t rating,
                           const std::string& path);
    void trackMapObjectCreate(int32_t buildId, const std::string& buildType, int32_t price, bool isDiscount,
                              int32_t discountRate, bool flipped, const engine::Vec2& tile);
    void trackMapObjectOpen(int32_t buildId, const std::string& buildType, int64_t duration, bool instant);
    void trackMapObjectPlace(int32_t buildId, const std::string& buildType, const engine::Vec2& tile, bool flipped);
    void trackMapObjectUpgrade(int32_t buildId, const std::string& buildType, int32_t beforeLevel, int32_t afterLevel,
                               int64_t duration, bool instant);
    void trackMapObjectSlotExpand(int32_t buildId, const std::string& buildType, const std::string& buildName,
                                  int32_t slotIndex, int32_t maxSlots, const std::string& currency, int32_t amount);
    void trackObstacleRemove(int32_t obstacleId, const std::string& obstacleType, int32_t cost,
                             const engine::Vec2& tile);

private:
    TDManager() = default;

    std::string _preCalledClassName;
};
