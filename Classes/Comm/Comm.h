#pragma once
// The server client: every request method builds one JSON action and queues it; a worker thread batches
// the queued actions by address, posts them through zeloCurl, retries, parses the answer and queues one
// handler call per answer element; on the main thread the node's 0.1 s tick runs at most one handler.
//
// Threads: the main thread (request methods, request, flush, process, the handlers, uninit) and the
// worker (batching, posting, parsing, makeOutput). The input lock guards the request queue, the end
// flag, the queue generation, the cookie and the settings; the output lock guards the response
// queue and the shutdown state. Nobody holds both at once.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>

#include "Comm/CommRecords.h"
#include "Comm/zeloCurl.h"
#include "Util/LazySingleton.h"
#include "Util/WorkerSignal.h"
#include "Util/WorkerThread.h"
#include "engine/core/Node.h"

class Showcase;
class Toy;
struct CommGrant;

class Comm : public engine::Node, public LazySingleton<Comm> {
    friend class LazySingleton<Comm>;
    friend class CommWorker;  // the worker's side of the queues

public:
    enum AUTH_TYPE { AUTH_TYPE_GUEST = 1, AUTH_TYPE_GAMEPOT = 2 };

    static constexpr float kTickInterval = 0.1f;
    static constexpr int kWakeEveryTicks = 50;
    static constexpr int kMaxAttempts = 4;
    // Consecutive refusals with the re-login code that still log in again; the next one restarts.
    static constexpr int kMaxRelogins = 3;
    static constexpr int kDuplicatedSerialCode = 150001;
    static constexpr int kSessionEndedCode = 401;
    static constexpr int kUpgradeCode = 1602;
    static constexpr int kReloginCode = 400002;
    static constexpr int kUserDeletedCode = 450000;

    // What the client waits, how long its transfers may take and how much of a server list it takes on;
    // tests shorten them.
    struct Settings {
        std::chrono::milliseconds retryPause{1000};
        zeloCurl::TimeOuts timeOuts;
        // An awaited answer (the home, its toys, a candy purchase) that has not been handled by then restarts
        // the game (game time).
        std::chrono::milliseconds answerBound{60000};
        // Result elements of one answer that reach the one-per-tick handler queue, and entries of one
        // answer that each start requests of their own; twice the largest batch. The rest is dropped.
        std::size_t maxAnswerElements = 20;
        // Entries of a server list worked off one per frame (map objects, toys); the rest is dropped.
        std::size_t maxListEntries = 4096;
    };

    // --- life cycle ------------------------------------------------------------------------------------------
    // instance() makes it on first use (main thread); the game reset (or destroyInstance()) ends and joins
    // the worker, empties both queues and drops the client.
    bool init() override;
    void createWorker();
    // Ends the worker once its queue is empty; later requests are dropped.
    void uninit();
    void onEnter() override;
    void onExit() override;
    ~Comm() override;

    // Takes effect for the next worker (the transfer time-outs) and for every later use of the others.
    static void setSettings(const Settings& settings);
    static Settings getSettings();

    // --- queues ------------------------------------------------------------------------------------------
    // Stamps (login id, serial) and queues one action, moved from the caller's value (left null): a
    // copy of every action would cost the main thread more than the queueing. A flush wakes the worker at once.
    void request(const std::string& url, Json::Value& action, bool flush);
    void flush();
    // Empties both queues; an answer to a body taken before is dropped, and its requests are not resent.
    static void cleanQ();
    // The 0.1 s tick: the shutdown hand-over, the periodic wake and at most one handler.
    void process(float dt);
    // Worker thread: one answer element to the response queue; false when it was dropped.
    static bool makeOutput(Json::Value element);
    static std::size_t getRequestQueueSize();
    static std::size_t getResponseQueueSize();
    // A copy of both queues and the pending shutdown, taken under their locks (one lock at a time).
    struct QueueView {
        std::vector<_INPUT_DATA> requests;    // oldest first
        std::vector<_OUTPUT_DATA> responses;  // oldest first
        bool shutdownPending = false;
        std::string shutdownLog;
    };
    static QueueView viewQueues();
    // True while any wait the player sees for an answer runs (a home, its toys, a purchase).
    bool isAwaitingAnyAnswer() const { return !_answerWaits.empty(); }
    // Blocks until at least `count` responses wait or a shutdown is pending; false after the time-out.
    // One waiter at a time (the main thread).
    static bool waitForResponses(std::size_t count, std::chrono::milliseconds timeout);
    int64_t getSerial() const { return _serial; }

    // --- cookie ----------------------------------------------------------------------------------------------
    // Copies a non-empty record in; sets the login cookie on the handle when the address may carry it.
    void setCookie(CURL* handle, const _HTTP_COOKIE* cookie, const std::string& url = "");
    // Keeps the handle's cookie list for the log; it never becomes a Cookie header.
    void saveCookie(CURL* handle);
    std::string getCookie();
    std::string getSavedCookieList();
    zeloCurlTypes::_eZeloCurlApiFormatType getApiFormatType() const { return _apiFormatType; }

    // --- login and account --------------------------------------------------------------------------------
    bool login(long userId, std::string& ticket);
    bool loginGamePot();
    bool userAdConfigSet();
    bool userAccountDelete();
    // The player's push switches, read from and sent to the server.
    bool getUserPush();
    bool setUserPushConfig();
    // The selectable profile images; queued without waking the worker.
    bool profileImageList();
    // The profile card of that user; its answer opens the card on the stage.
    bool getUserProfile(int64_t userId);
    // The player's new name at its price (0 for a free rename); the wait layer stays up until the answer.
    bool userNicknameSave(const char* nickname, int price);
    // The data of the account of that platform user key; its answer opens the migration profile popup.
    bool getUserInfo(std::string userKey);
    // That user's status; its answer is only acknowledged.
    bool getUserStatus(int64_t userId);
    bool pennantVerifyAuth(bool billing);
    void processLogin(Json::Value& data);
    void processLoginGuest(Json::Value& data);
    void processLoginGamePot(Json::Value& data);
    void processLoginByAuthType(AUTH_TYPE type, Json::Value& data);
    void processUserAdConfigSet(Json::Value& data);
    void processUserAccountDelete(Json::Value& data);
    void processPennantVerifyAuth(Json::Value& data);
    void processGetUserPush(Json::Value& data);
    void processSetUserPushConfig(Json::Value& data);
    void processProfileImageList(Json::Value& data);
    void processGetUserProfile(Json::Value& data);
    void processUserNicknameSave(Json::Value& data);
    void processGetUserInfo(Json::Value& data);
    void processGetUserStatus(Json::Value& data);

    // --- the player's portrait ------------------------------------------------------------------------------
    // Both leave with the next batch. The login account's picture becomes the portrait.
    bool useProfileURL();
    // That portrait number becomes the player's; false, nothing queued, for a negative number.
    bool profileImgChoice(int imageId);
    void processUseProfileURL(Json::Value& data);
    void processProfileImgChoice(Json::Value& data);

    // --- home --------------------------------------------------------------------------------------------------
    bool getUserHome(long targetId, bool first);
    void processGetUserHome(Json::Value& data);
    void buildMapObjects(const Json::Value& list);
    void setToyLabCompositeStatus(const Json::Value& list);
    // The received gifts (set, then the guide town's appended), their toys placed once every map object stands.
    void setReceiveGiftLists(const Json::Value& gifts, const Json::Value& guideGifts);
    void doStartScene();
    int getBuildMapIndex() const { return m_buildMapIndex; }
    // The map-object and toy tasks, their waits and every awaited answer end: for a restart, the town's
    // clearing or the end of the client.
    void cancelHomeLoad();
    // The toys of the home's accepted entries, added one per frame in one load once every map object stands.
    void processTbToyAllGet(Json::Value& data);

    // --- shop, item, energy, gacha and mail ------------------------------------------------------------------
    bool activeShopCategoryGet();
    bool gemshopGet();
    bool coinShopGet();
    bool coinShopBuyCost(std::vector<int>& shopIds);
    bool candyShopGet();
    bool candyShopBuyCost(std::vector<int>& shopIds);
    bool currencyShopEventGet(std::vector<int>& shopIds);
    bool itemMakeCost(int itemId, int itemCount, int64_t clientActionId);
    bool itemResell(int itemId, int itemCount);
    bool tbEnergyGet();
    bool tbEnergyShopBuyCost(int shopId);
    // A resale confirmed; a refusal restarts the game.
    void processItemResell(Json::Value& data);
    // Both "item_make_cost" and "item_discount_make_cost": the bought toy ball goes to the factory that
    // asked for it, else to storage; the screens it was bought from close.
    void processItemMakeCost(Json::Value& data);
    // The currency shop's open categories, kept by its manager; a refusal restarts the game.
    void processActiveShopCategoryGet(Json::Value& data);
    // The player's energy, its maximum and when the next point is due.
    void processTbEnergyGet(Json::Value& data);
    // An energy purchase: the new energy asked for, the offer's count, the gems spent; the wait layer goes.
    void processTbEnergyShopBuyCost(Json::Value& data);
    // The currency shop's lists: the gem list (which also confirms a store purchase by its count), the coin
    // and candy lists and the event windows; a refusal restarts the game.
    void processGemshopGet(Json::Value& data);
    void processCoinShopGet(Json::Value& data);
    void processCandyShopGet(Json::Value& data);
    void processCurrencyShopEventGet(Json::Value& data);
    // Coin or candy bought with gems: granted from the purchase in progress; a refusal closes the shop.
    void processCoinShopBuyCost(Json::Value& data);
    void processCandyShopBuyCost(Json::Value& data);
    bool gachaPick(std::vector<int> gachaIds);
    bool gachaPickCost(std::vector<int> gachaIds);
    // Both draws above await their answer (the bound restarts), and the cost form shows the wait layer first;
    // pending: a draw was sent and its answer not yet handled.
    bool isGachaDrawPending() const;
    // Both draw answers: each accepted machine's prizes, checked whole, applied once and shown on its result
    // screens; a refusal restarts; the wait layer goes after the walk whatever the answer held.
    void processGachaPick(Json::Value& data);
    void processGachaPickCost(Json::Value& data);
    // The mail list; its answer is awaited (the bound restarts), since the mail screen waits on it.
    bool mailGet();
    // Takes go with the next batch; an empty id list sends nothing and gives false.
    bool mailTakeAttach(int64_t mailId);
    bool mailTakeAttachAll(std::vector<int64_t> mailIds);
    // Each accepted element replaces the mailbox; after a full walk an open mail screen and the HUD's mail
    // button are redrawn. A refusal restarts.
    void processMailGet(Json::Value& data);
    // The takes were credited when made: an accepted answer changes nothing; one without any element, or a
    // refusal, restarts.
    void processMailTakeAttach(Json::Value& data);

    // --- ranking boards ------------------------------------------------------------------------------------
    bool leaderboardActiveGet(int rankingFactor);
    bool rankingScorePut(const std::string& leaderboardId, int score);
    bool rankingMyscoreGet(const std::string& leaderboardId);
    // Both board queries are awaited (the bound restarts): the board waits behind the wait layer.
    bool rankingTopRangeGet(const std::string& leaderboardId, int start, int count);
    bool rankingMynearGet(const std::string& leaderboardId, int count);
    // No keys send a null lookup.
    bool rankingUserGet(const std::vector<std::string>& userKeys);
    // Acknowledgements; the first refusal restarts.
    void processLeaderboardActiveGet(Json::Value& data);
    void processRankingScorePut(Json::Value& data);
    void processRankingMyscoreGet(Json::Value& data);
    void processRankingUserGet(Json::Value& data);
    // Each accepted element fills the board the stage holds (dropped without one); the wait layer goes
    // whatever the answer held. The first refusal restarts.
    void processRankingTopRangeGet(Json::Value& data);
    void processRankingMynearGet(Json::Value& data);

    // --- missions, events and the global messages ---------------------------------------------------------
    bool tbUserEventAllGet();
    // The invitation screen's fresh user data; no wait layer.
    bool tbUserEventGet(int eventId);
    // The reward of the event's reached steps or days: the server sends it as mail.
    bool tbUserEventRewardCheckById(int eventId);
    // The rewards of the events of these types; nothing sends it yet.
    bool tbUserEventRewardCheckByType(std::vector<std::string> eventTypes);
    // Every entry of each accepted element's "user_event_list" applied, the event new mark refreshed after
    // each; a refused element is a failed check and the walk goes on.
    void processTbUserEventAllGet(Json::Value& data);
    // Each accepted element applied, then the event new mark; a refused element is a failed check.
    void processTbUserEventGet(Json::Value& data);
    // An accepted invitation's reward is on its way as mail: the HUD's mail mark shows. The walk ends
    // without a word at the first accepted element whose event is unknown; refusals are failed checks.
    void processTbUserEventRewardCheckById(Json::Value& data);
    // Each accepted element of the invitation's type: its reward is on its way as mail. Refusals are
    // failed checks.
    void processTbUserEventRewardCheckByType(Json::Value& data);
    // One user-event entry ("event_id", "event_value", "reset_value") applied to its event's record by the
    // event's type; an unknown id is logged and changes nothing.
    static void setEventDetailInfo(const Json::Value& entry);
    bool tbAchieveGet();
    // Behind the wait layer (the open mission screen at the daily reset) its answer has a bound.
    bool tbDailyMissionGet(bool behindWaitLayer = false);
    // A taken mission's reward, by its slot and the server action id of its list's last answer.
    bool tbDailyMissionRewardGet(int slot);
    bool tbAchieveRewardGet(int slot);
    // Each accepted element is the achievement list, then the HUD's badge; a refused one is a failed check.
    void processTbAchieveGet(Json::Value& data);
    // Each accepted element is the daily list, then the HUD's badge; a wait layer shown goes, and the
    // answer the daily reset asked for closes an open mission screen with a word.
    void processTbDailyMissionGet(Json::Value& data);
    // A refused daily reward is a failed check and asks for the daily list again.
    void processTbDailyMissionRewardGet(Json::Value& data);
    // A refused achievement reward restarts; the rest of the answer is not read.
    void processTbAchieveRewardGet(Json::Value& data);
    // --- the welcome programme's rewards
    // Each names the valid welcome-mission event; false, nothing queued, without one.
    bool welcomeMissionReward(int missionId);
    bool welcomeMissionCompleteReward();
    // Nothing of an accepted answer is read; the first refusal restarts.
    void processWelcomeMissionReward(Json::Value& data);
    void processWelcomeMissionCompleteReward(Json::Value& data);
    bool getGlobalMessage();
    // Queues every answered message for the HUD's ticker and lets it show the first.
    void processGetGlobalMessage(Json::Value& data);

    // --- tutorial and story progress ------------------------------------------------------------------------
    // Each sends the sequence's progress record unchanged ({"data": its progress string}).
    bool reqMyStorySet(const Json::Value& record);
    bool reqMyTutorialSet(const Json::Value& record);
    bool reqMyEventSet(const Json::Value& record);
    // The opening tutorial has ended.
    bool initTutorialComplete();
    // Nothing of an accepted answer is read; the first refused element restarts, once per answer.
    void processMyStorySet(Json::Value& data);
    void processMyTutorialSet(Json::Value& data);
    void processMyEventSet(Json::Value& data);
    // As above; an answer accepted whole, with an element, sends the analytics registration.
    void processInitTutorialComplete(Json::Value& data);

    // --- the store review --------------------------------------------------------------------------------
    // The player went to the store page to review; the report carries nothing else.
    bool tbUserReviewComplete();
    // Each accepted element marks the review done; a refused one is a failed check and leaves the mark.
    void processTbUserReviewComplete(Json::Value& data);

    // --- friends -------------------------------------------------------------------------------------------
    bool friendStatusGet(int64_t userId);
    void processFriendStatusGet(Json::Value& data);
    bool toyRepresentGet();
    // Each accepted element becomes the player's representative toy.
    void processToyRepresentGet(Json::Value& data);
    // A gift toy's box claimed; queued without waking the worker, so it goes with the next batch.
    bool receiveSocialGift(int64_t senderUserId);
    // Nothing of an accepted answer is read; the first refused element restarts.
    void processReceiveSocialGift(Json::Value& data);
    // The chosen representative toy, flushed at once; the choice is applied before the answer.
    bool toyRepresent(int64_t toyClientActionId, int toyId);
    // Nothing of an accepted answer is read; the first refused element restarts.
    void processToyRepresent(Json::Value& data);
    // The friends popup's lists and the friend requests: each is sent at once while the player waits
    // behind the wait layer, and its handler hides the layer first. A refused element ends the walk with
    // one restart, except the refusals of a request or an acceptance that the player is told of.
    bool friendListGet();
    bool friendWaitListGet();
    bool friendRecommendListGet();
    bool visitorListGet();
    // The text goes as sent, an empty one too.
    bool friendSearch(const char* text);
    bool friendApply(int64_t userId);
    bool friendAccept(int64_t userId);
    bool friendReject(int64_t userId);
    bool friendBookmarkAdd(int64_t userId);
    bool friendBookmarkRemove(int64_t userId);
    void processFriendListGet(Json::Value& data);
    void processFriendWaitListGet(Json::Value& data);
    void processFriendRecommendListGet(Json::Value& data);
    void processVisitorListGet(Json::Value& data);
    void processFriendSearch(Json::Value& data);
    void processFriendApply(Json::Value& data);
    void processFriendAccept(Json::Value& data);
    void processFriendReject(Json::Value& data);
    void processFriendBookmarkAdd(Json::Value& data);
    void processFriendBookmarkRemove(Json::Value& data);
    // --- gifts and the stamp card ---
    // A gift box to the receiver's town, carried by that toy; the analytics event goes now, the action with
    // the next batch, stamped with the time it was made.
    bool sendSocialGift(int64_t receiverId, int64_t toyClientActionId, int64_t giftBoxId);
    // The client applied the gift already: an accepted answer changes nothing; the first refusal restarts.
    void processSendSocialGift(Json::Value& data);
    // The gift badge's message was shown; waits for the next batch.
    bool confirmGiftBadge(int badgeType);
    void processConfirmGiftBadge(Json::Value& data);
    // The gift and stamp lists. Their answers nest the list in the first element; every entry must be
    // accepted, or nothing is stored and the first refused one restarts; an answer without an element
    // is refused.
    bool sendSocialGiftBoxList();
    void processSendSocialGiftBoxList(Json::Value& data);
    bool sendSocialGiftBoxListGuideTown();
    void processSendSocialGiftBoxListGuideTown(Json::Value& data);
    bool receiveSocialGiftBoxList();
    void processReceiveSocialGiftBoxList(Json::Value& data);
    bool receiveSocialGiftBoxListGuideTown();
    void processReceiveSocialGiftBoxListGuideTown(Json::Value& data);
    bool socialGiftStampList();
    void processSocialGiftStampList(Json::Value& data);

    // --- mini-games, the candy factory and the toy lab ------------------------------------------------------
    // The toy lab's cross event, asked at each HUD refresh.
    bool toyCompositeEventGet();
    // The support toys' mini-game state. A game's loading waits for the answer within the answer bound; after
    // the home's load it only refreshes the toys, and nothing waits.
    bool tbMiniGameToyInfo(bool loadingWaits);
    // The support toys' mini-game state; while a game loads, a complete walk moves its loading on once.
    void processTbMiniGameToyInfo(Json::Value& data);
    // --- the crane block game: the loading's requests, the continue and the end ---
    // {"mini_game_data": {"use_energy", "toy_client_action_id_list"}}; the list key absent when empty.
    bool tbCraneGameStart(int useEnergy, const std::vector<int64_t>& toyClientActionIds);
    // The game id stored; a complete walk, an empty one too, moves the loading on once.
    void processTbCraneGameStart(Json::Value& data);
    bool tbCraneGameInfo();
    // The rules stored; a complete walk moves the loading on once.
    void processTbCraneGameInfo(Json::Value& data);
    // "tb_crane_game_restart" with {"mini_game_data": {"game_id", "use_gem"}}.
    bool tbCraneGameContinue(int64_t gameId, int useGem);
    // Nothing of an accepted answer is read.
    void processTbCraneGameContinue(Json::Value& data);
    // "tb_crane_game_end" with the caller's data unchanged.
    bool tbCraneGameEnd(const Json::Value& data);
    // The wait layer hidden first; the result stored, paid out and shown.
    void processTbCraneGameEnd(Json::Value& data);
    // The block actions of the exchangers. Each answer reaches the exchanger once, after a walk without
    // refusal; one with an unknown block or item or a negative count is refused before anything moves.
    bool tbBlockInventoryGet();
    void processTbBlockInventoryGet(Json::Value& data);
    // "tb_block_combine" with {"block_assembly_list": [{"block_id", "combine_count"}]}.
    bool tbBlockCombine(int blockId, int count);
    void processTbBlockCombine(Json::Value& data);
    // "tb_block_exchange" with {"block_exchange_list": [{"item_id"}]}.
    bool tbBlockExchange(int itemId);
    void processTbBlockExchange(Json::Value& data);
    // The production of the factory with that client action id in the shown town; 0 for every factory.
    bool tbCandyFactoryProduceGet(int64_t clientActionId);
    void processTbCandyFactoryProduceGet(Json::Value& data);
    // Finishes that production now for the gems given.
    bool tbCandyFlashComplete(int64_t clientActionId, int gems);
    void processTbCandyFlashComplete(Json::Value& data);
    // Queued without waking the worker.
    bool tbCandyFactoryAllFactoryGet();
    void processTbCandyFactoryProductBatchAllGet(Json::Value& data);
    bool tbCandyFactoryProductGet(int64_t clientActionId, int objectId, bool single);
    void processTbCandyFactoryProductGet(Json::Value& data);
    void processTbCandyFactoryProductBatchGet(Json::Value& data);
    // The tutorial's action while a town tutorial runs, whatever `single` says.
    bool tbCandyFactoryMake(int64_t clientActionId, int objectId, int productId, int factoryCount, bool single);
    void processTbCandyFactoryMake(Json::Value& data);
    void processTbCandyFactoryMakeBatch(Json::Value& data);
    void processTbTutorialCandyMake(Json::Value& data);
    bool tbCandyFactoryReceive(int64_t clientActionId);
    void processTbCandyFactoryReceive(Json::Value& data);
    // The toy lab's actions; those with arguments queue nothing (false) before login.
    // The possible results of a pair (its wait layer up until the answer; a refused answer restarts).
    bool toyCompositeCombination(int toyId1, int toyId2);
    void processToyCompositeCombination(Json::Value& data);
    // Starts a cross in that lab of the two toys.
    bool toyComposite(int64_t labClientActionId, int objectId, int64_t toyClientActionId1, int64_t toyClientActionId2);
    void processToyComposite(Json::Value& data);
    bool toyCompositeStatus(int64_t labClientActionId);
    void processToyCompositeStatus(Json::Value& data);
    // The cross finished at that server time for the gems paid.
    bool toyCompositeCompleteCost(int64_t labClientActionId, int64_t completeTime, int completeGem);
    void processToyCompositeCompleteCost(Json::Value& data);
    // The ball sent to that toy factory (0: the storage); waits for the next send.
    bool toyCompositeReceive(int64_t labClientActionId, int64_t targetClientActionId, int64_t receivedTime);
    void processToyCompositeReceive(Json::Value& data);
    void processToyCompositeEventGet(Json::Value& data);

    // --- toys and map toys ---------------------------------------------------------------------------------
    bool tbToyGet(int64_t toyClientActionId);
    bool tbToyAllGet();
    bool tbToyMapObjectPoll(int64_t toyClientActionId, int64_t mapObjectClientActionId);
    bool tbToyMapObjectMove(int64_t toyClientActionId, int64_t fromMapObjectClientActionId,
                            int64_t toMapObjectClientActionId);
    bool tbToyMapObjectSell(int64_t toyClientActionId, int64_t mapObjectClientActionId);
    bool tbToyLock(int64_t toyClientActionId, int toyId, bool locked);
    bool tbToyFeed(int64_t toyClientActionId, int toyId, int count);
    bool tbToyFeedBatch(int64_t toyClientActionId, int toyId, int feedCount);
    bool tbToyMapObjectCoinAutogen(Showcase* showcase, int totalCoins, int64_t gatherTime);
    bool tbMapObjectCoinAutogen(int64_t mapObjectClientActionId, int coinCapacity, int64_t gatherTime);
    bool tbToyTownHallCoinAutogen(int64_t toyClientActionId, int64_t townHallClientActionId, int coinsPerHour,
                                  int64_t gatherTime);
    bool tbMapToyMake(int64_t clientActionId, int64_t mapObjectClientActionId, int toyId, int slotId);
    bool tbMapToyFinishCost(int64_t mapToyClientActionId, int64_t mapObjectClientActionId, int finishGems);
    bool tbMapToyOpen(int64_t mapToyClientActionId, int64_t fromMapObjectClientActionId);
    bool tbMapToySell(int64_t mapToyClientActionId, int64_t mapObjectClientActionId);
    bool tbMapToyGather(int64_t mapToyClientActionId, int64_t fromMapObjectClientActionId,
                        int64_t toMapObjectClientActionId, int64_t newToyClientActionId);
    bool tbToyCollectionGet(int64_t userId, int64_t targetId, bool toyBook, bool setBook);
    bool tbToyCollectionGetReward(int collectionId);
    bool tbToyMaxLevelListGet();
    bool tbToyCollectionPointAllGet();
    void processTbToyGet(Json::Value& data);
    void processTbToyCollectionGet(Json::Value& data);
    // Takes the wait layer of the claim down whatever the answer holds.
    void processTbToyCollectionGetReward(Json::Value& data);
    void processTbToyMapObjectPoll(Json::Value& data);
    void processTbToyMapObjectMove(Json::Value& data);
    void processTbToyMapObjectSell(Json::Value& data);
    // The answer of both feed actions: the presses were applied already, so it only confirms.
    void processTbToyFeed(Json::Value& data);
    void processTbMapToyMake(Json::Value& data);
    void processTbTutorialMapToyMake(Json::Value& data);
    void processTbMapToyFinishCost(Json::Value& data);
    void processTbMapToySell(Json::Value& data);
    void processTbMapToyOpen(Json::Value& data);
    void processTbMapToyGather(Json::Value& data);
    void processTbMapObjectCoinAutogen(Json::Value& data);
    void processTbToyMapObjectCoinAutogen(Json::Value& data);
    // The toy admin data applies a fully accepted answer once, whatever the number of its elements.
    void processTbToyLock(Json::Value& data);
    // Each listed map object reads its server record again; a refused element is logged and passed over.
    void processTbMapObjectGet(Json::Value& data);
    void processTbToyTownHallCoinAutogen(Json::Value& data);
    void processTbToyMaxLevelListGet(Json::Value& data);
    // Replaces the earned collection-point levels from each accepted element; a refused one is logged.
    void processTbToyCollectionPointAllGet(Json::Value& data);
    Toy* addOrUpdateToy(const Json::Value& record);

    // --- map objects ---------------------------------------------------------------------------------------
    using ObjectPairList = std::vector<std::pair<int64_t, int>>;  // (client action id, object id)
    bool tbObjectMake(Json::Value& record);
    bool tbObjectUnlockBuildTimeCost(int64_t clientActionId, int gemPrice);
    bool tbObjectOpen(int64_t clientActionId);
    bool tbObjectPoll(Json::Value& record);
    bool tbObjectKeep(int64_t clientActionId, int objectId);
    bool tbObjectMove(Json::Value& record);
    bool tbObjectDelete(ObjectPairList objects);
    bool tbObjectDeleteCost(ObjectPairList objects);
    bool tbObjectUpgrade(Json::Value& record);
    bool tbObjectUpgradeCost(Json::Value& record);
    bool tbObjectUpgradeFinish(int64_t clientActionId, int level);
    bool tbObjectSlotExtend(Json::Value& record);
    bool tbObjectSell(int64_t clientActionId);
    bool tbInventoryObjectSell(int objectId, int level, int count);
    bool tbInventoryDecoObjectSell(int objectId, int count);
    bool tbObjectDecoMake(Json::Value& record);
    bool tbObjectDecoMakeCost(Json::Value& record);
    bool tbObjectDecoMove(Json::Value& record);
    bool tbObjectDecoPoll(Json::Value& record);
    bool tbObjectDecoKeep(int64_t clientActionId, int objectId);
    bool tbObjectDecoUnlockBuildTimeCost(int64_t clientActionId, int gemPrice);
    bool tbObjectDecoOpen(int64_t clientActionId);
    bool tbObjectDecoSell(int64_t clientActionId);
    void processTbObjectMake(Json::Value& data);
    void processTbObjectDiscountMake(Json::Value& data);
    void processTbTutorialObjectMake(Json::Value& data);
    void processTbObjectUnlockBuildTimeCost(Json::Value& data);
    void processTbObjectOpen(Json::Value& data);
    void processTbObjectPoll(Json::Value& data);
    void processTbObjectKeep(Json::Value& data);
    void processTbObjectMove(Json::Value& data);
    void processTbObjectDelete(Json::Value& data);
    void processTbObjectDeleteCost(Json::Value& data);
    void processTbObjectUpgrade(Json::Value& data);
    void processTbObjectUpgradeCost(Json::Value& data);
    void processTbObjectUpgradeFinish(Json::Value& data);
    void processTbObjectSlotExtend(Json::Value& data);
    void processTbObjectSell(Json::Value& data);
    void processTbInventoryObjectSell(Json::Value& data);
    void processTbInventoryDecoObjectSell(Json::Value& data);
    void processTbObjectDecoMake(Json::Value& data);
    void processTbObjectDecoDiscountMake(Json::Value& data);
    void processTbObjectDecoMakeCost(Json::Value& data);
    void processTbObjectDecoMove(Json::Value& data);
    void processTbObjectDecoPoll(Json::Value& data);
    void processTbObjectDecoKeep(Json::Value& data);
    void processTbObjectDecoUnlockBuildTimeCost(Json::Value& data);
    void processTbObjectDecoOpen(Json::Value& data);
    void processTbObjectDecoSell(Json::Value& data);

private:
    Comm() = default;
    static Comm* createInstance();
    static void deleteInstance(Comm* ending);
    // One accepted energy purchase: the new energy asked for, then the offer's count and price.
    void completeEnergyPurchase(const Json::Value& element);
    // The answer of a candy purchase ends its wait, then starts the factories it names.
    void answerCandyPurchase(const char* handler, Json::Value& data, bool single);

    // The queues, shared with the worker.
    static std::mutex g_inputLock;
    static WorkerSignal g_inputCond;  // the worker sleeps on it until a flush hands it requests
    static std::deque<_INPUT_DATA> g_inputQ;  // oldest first, taken from the front; g_inputLock
    static bool g_end;                         // g_inputLock
    static uint64_t g_inputGeneration;         // g_inputLock: grows each time the queue is emptied
    static std::mutex g_outputLock;
    static std::condition_variable g_outputCond;  // a shutdown, or the responses a waiter awaits
    static std::size_t g_responsesAwaited;         // g_outputLock: 0 while nobody waits
    static std::vector<_OUTPUT_DATA> g_outputQ;  // oldest first; g_outputLock
    static bool g_shutdown;                      // g_outputLock
    static std::string g_shutdownTextKey;        // g_outputLock: a text key, or empty for an error code
    static int g_shutdownErrorCode;              // g_outputLock: resolved through the error table
    static std::string g_shutdownLog;            // g_outputLock
    static bool g_dataReset;                     // g_outputLock


    // Both queues emptied under their locks; the engine is not touched.
    static void emptyQueues();

    // {listKey: [record]}: the one-record list most actions carry.
    static Json::Value listOf(const char* listKey, Json::Value record);
    // {"user_list": [userId]}: the player's or a town's queries.
    static Json::Value userListOf(int64_t userId);
    // While a town tutorial runs, its id and order index go on the record; true then.
    static bool addTownTutorial(Json::Value& record);
    // Queues {"name", "data" unless null, "attachment" unless null} on the address.
    bool queueAction(const std::string& url, const char* name, Json::Value data, bool flush = true,
                     Json::Value attachment = Json::Value());
    void handShutdownOver();
    void runFrontResponse();
    void wakeWorkerPeriodically();
    void cancelMapBuilds();
    // True once every map object of the home stands; else `again` runs in 0.1 s, its wait tagged so that
    // the home's load can stop it.
    bool mapObjectsStand(const char* waiter, int tag, const std::function<void()>& again);
    void addToysPerTick(std::shared_ptr<const Json::Value> toys);
    void finishToyLoad();
    // A wait the player sees for an answer ends in the answer's handler. Whatever keeps the handler from
    // running within the bound (no answer, or its element dropped as a duplicated serial) restarts the game
    // with failureText; awaiting again starts the bound anew. Each call awaits one request more, with the
    // ids of the records it asks for (what an answer that pays out or charges is matched against).
    void awaitAnswer(const char* awaited, const char* failureText, std::vector<int64_t> records = {0});
    void stopAwaitingAnswer(const char* awaited);
    // The oldest request of the grant's wait answered by data: its entries cut to those the request asked
    // for, once each and no more than it posted, and the wait ended with its last request. False, logged,
    // when no request waits.
    bool takeGrantedAnswer(const CommGrant& grant, Json::Value& data);
    void stopAwaitingAnswers();
    bool isAwaitingAnswer(const char* awaited) const;
    void applyHomeRecord(const Json::Value& record);
    bool refuseHome(const Json::Value& record);
    // The standard confirmation of a map-object answer; successText logged per accepted entry when set.
    void confirmMapObjects(Json::Value& data, const char* handler, const char* failureText,
                           const char* successText);
    bool buildObjectMake(Json::Value& record, const char* tutorialName, const char* discountName,
                         const char* plainName);
    bool queueObjectList(const char* name, Json::Value record, bool flush);
    bool queueObjectDeletes(const char* name, const ObjectPairList& objects);

    _HTTP_COOKIE _cookie;         // g_inputLock
    std::string _savedCookieList;  // g_inputLock
    WorkerThread _worker;
    bool _initialised = false;
    zeloCurlTypes::_eZeloCurlApiFormatType _apiFormatType = zeloCurlTypes::ZELOCURL_API_FORMAT_JSON;
    int64_t _serial = 0;  // main thread
    int m_buildMapIndex = 0;
    int _tickCount = 0;
    int _reloginCount = 0;
    std::vector<std::string> _buildKeys;
    std::vector<std::string> _toyKeys;  // toy tasks still running
    // A wait the player sees: its bound's key and the records of each request it awaits, oldest first.
    struct AnswerWait {
        std::string key;
        std::deque<std::vector<int64_t>> requests;
    };
    std::vector<AnswerWait> _answerWaits;

    static int g_toyTaskCount;  // main thread; never reset, so toy task keys stay unique
    static Settings g_settings;  // g_inputLock
};
