/*
 * Keeps the toy book and the set book from the last answers, derives the lists and counts shown
 * from them, and handles reward claims. The req methods send through Comm; the answer data goes to
 * resGetInfo or resGetReward, which update the books first, then the HUD marks, and end by taking
 * down the wait layer. getAllInfo sorts or filters the toy book on demand and returns a pointer to
 * a book held here, so its contents change with the next answer or filter. The screen pointer is
 * not owned and may be null.
 */
#include "ToyCollection/ToyCollectionDataManager.h"

#include <algorithm>

#include "Adjust/TDManager.h"
#include "Adjust/TDManagerHelper.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbToy.h"
#include "Data/TbTownRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Mail/MailMgr.h"
#include "Mission/MissionMgr.h"
#include "ToyCollection/ToyCollectionUI.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "Util/CommonUtil.h"

namespace {

constexpr char kToyBook[] = "TOY_BOOK";
constexpr char kSetBook[] = "SET_BOOK";

void hideWaitLayer() {
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
}

StageTownHud* townHud() {
    // Null outside the town stage, so callers check it before they touch a mark.
    StageTown* stage = StageTown::instance();
    return stage ? stage->getHud() : nullptr;
}

}  // namespace

// --- records ---------------------------------------------------------------------------------------------

void ToyCollectionDataManager::CollectionInfo::setData(const Json::Value& entry) {
    m_collectionId = SafeJson::getInt(entry, "collection_id");
    m_toyId = SafeJson::getInt(entry, "toy_id");
    m_statusText = SafeJson::getString(entry, "status");
    // The text is turned into a number once, here; the rest of the class compares only m_status.
    m_status = tbToyCollection::getStatusType(m_statusText);
    m_toyData = DataMgr::instance()->getTbToy(m_toyId);
}

void ToyCollectionDataManager::RewardInfo::setData(const Json::Value& entry) {
    m_collectionId = SafeJson::getInt(entry, "collection_id");
    m_statusText = SafeJson::getString(entry, "status");
    m_status = tbToyCollection::getRewardStatusType(m_statusText);
    m_rewardTypeText = SafeJson::getString(entry, "reward_type");
    m_rewardType = CommonUtil::replaceStr2ProductType(m_rewardTypeText);
    m_rewardId = SafeJson::getInt(entry, "reward_id");
    m_rewardValue = SafeJson::getInt(entry, "reward_value");
}

void ToyCollectionDataManager::AllInfo::clear() {
    m_collectionList.clear();
    m_setList.clear();
    m_rewardList.clear();
    m_ownedList.clear();
    m_notOwnedList.clear();
}

// Fills the flat list, the owned and not-owned lists and, for the set book, the sets in one pass
// over the entries. Clearing first means that an element without a "collection_list" leaves an
// empty book, not the old one.
void ToyCollectionDataManager::AllInfo::setData(const Json::Value& element, bool toyBook) {
    clear();
    const bool grouped = !toyBook;
    std::vector<CollectionInfo> group;
    int setId = 0;
    const Json::Value& entries = SafeJson::member(element, "collection_list");
    if (entries.isArray()) {
        for (const Json::Value& entry : entries) {
            CollectionInfo info;
            info.setData(entry);
            m_collectionList.push_back(info);
            if (grouped) {
                // a set is a run of consecutive entries with one set id
                if (setId == 0) {
                    // 0 stands for "no set begun yet", so the first entry opens a group without
                    // closing one. With set ids 5, 5, 7 the group of two is stored under 5 when
                    // the 7 arrives, and the group of one under 7 after the loop.
                    setId = info.m_collectionId;
                } else if (setId != info.m_collectionId) {
                    m_setList.emplace_back(setId, std::move(group));
                    // A moved-from vector has unspecified contents, so it must be cleared before
                    // the next set is collected in it.
                    group.clear();
                    setId = info.m_collectionId;
                }
                group.push_back(info);
            }
            if (info.m_status == tbToyCollection::GET) m_ownedList.push_back(info);
            else m_notOwnedList.push_back(info);
        }
    }
    // The last set has no following id to close it and is stored here; without this line it would
    // be lost.
    if (grouped && !group.empty()) m_setList.emplace_back(setId, std::move(group));
    const Json::Value& rewards = SafeJson::member(element, "collection_reward_list");
    if (!rewards.isArray()) return;
    for (const Json::Value& entry : rewards) {
        RewardInfo reward;
        reward.setData(entry);
        m_rewardList.push_back(reward);
    }
}

// --- requests and answers --------------------------------------------------------------------------------

// The set book is the player's own: it comes only with the own town's toy book.
void ToyCollectionDataManager::reqGetInfo() {
    const EnvMgr* env = EnvMgr::instance();
    const int64_t loginId = env->getLoginId();
    const int64_t shownUser = env->getUserId();
    Comm::instance()->tbToyCollectionGet(loginId, shownUser, true, shownUser == loginId);
}

void ToyCollectionDataManager::reqGetInfoSetBookOnly() {
    const EnvMgr* env = EnvMgr::instance();
    // The flags ask for the toy book and the set book, in that order. resGetInfo replaces only the
    // books the answer contains, so the toy book already held stays as it is.
    Comm::instance()->tbToyCollectionGet(env->getLoginId(), env->getUserId(), false, true);
}

void ToyCollectionDataManager::reqGetReward(int collectionId) {
    Comm::instance()->tbToyCollectionGetReward(collectionId);
    // The layer stays up until an answer handler calls hideWaitLayer.
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
}

void ToyCollectionDataManager::resGetInfo(const Json::Value& data) {
    const Json::Value& elements = SafeJson::member(data, "result_list");
    if (elements.isArray()) {
        for (const Json::Value& element : elements) {
            const std::string type = SafeJson::getString(element, "collection_type");
            if (type == kSetBook) {
                m_setBook.setData(element, false);
                // Has to follow setData, because it reads the reward list that was just replaced.
                reportCompletedSets();
            } else if (type == kToyBook) {
                m_toyBook.setData(element, true);
            } else {
                GAME_FAILED_CHECK("None Data Type");
            }
        }
    }
    // Counted after the loop so that the mark follows the new set book. In another player's town
    // the mark is switched off even if rewards wait, since the set book is the player's own.
    const int claimable = getSetBookRewardCount();
    if (StageTownHud* hud = townHud()) hud->showCollectionNewMark(EnvMgr::instance()->amIHome() && claimable > 0);
    hideWaitLayer();
}

// Only what the server gave: a claim it refused or did not answer brings no mail and no report.
void ToyCollectionDataManager::reportTakenReward(const RewardInfo& reward) {
    MailMgr::instance()->addUnknownMail();
    if (StageTownHud* hud = townHud()) hud->showMailNewMark(true);
    TDManager::instance()->trackToyCollectionReward(reward.m_collectionId);
    TDManagerHelper::trackRewardGet(TDManagerHelper::RewardData(reward.m_rewardType, reward.m_rewardId, reward.m_rewardValue),
                                    TDManager::REASON_SET_BOOK_REWARD);
}

void ToyCollectionDataManager::reportCompletedSets() {
    if (!EnvMgr::instance()->amIHome()) return;
    for (const RewardInfo& reward : m_setBook.m_rewardList) {
        // Sets whose reward is already taken are passed over as well: only COMPLETE is reported,
        // not RECEIVED.
        if (reward.m_status != tbToyCollection::COMPLETE) continue;
        // insert gives second == false for an id already in the set, so a set reported once is
        // skipped when a later answer repeats it.
        if (!m_reportedSets.insert(reward.m_collectionId).second) continue;
        MissionMgr::instance()->onUpdateMission(MissionInfo::COMPLETE_SETBOOK_ID, 1, reward.m_collectionId, false);
    }
}

void ToyCollectionDataManager::resGetReward(const Json::Value& data) {
    const Json::Value& elements = SafeJson::member(data, "result_list");
    // Stays 0 when the answer has no elements; the screen is still told, with 0 as the id.
    int lastSetId = 0;
    if (elements.isArray()) {
        for (const Json::Value& element : elements) {
            lastSetId = SafeJson::getInt(element, "collection_id");
            for (RewardInfo& reward : m_setBook.m_rewardList) {
                // A reward already marked as taken is skipped, so a repeated answer neither
                // announces the mail nor tracks the reward a second time.
                if (reward.m_collectionId != lastSetId || reward.m_status == tbToyCollection::RECEIVED) continue;
                // The status is changed locally, without asking for the set book again, so the
                // counts below are right at once. m_statusText keeps the text the server sent.
                reward.m_status = tbToyCollection::RECEIVED;
                reportTakenReward(reward);
            }
        }
    }
    // Runs after the loop, so the screen finds the rewards already marked as taken when it
    // redraws.
    if (m_toyCollectionUI) m_toyCollectionUI->receivedRewardSetCell(lastSetId);
    if (StageTownHud* hud = townHud()) hud->refreshNewBtn();
    hideWaitLayer();
}

// --- lists -----------------------------------------------------------------------------------------------

bool ToyCollectionDataManager::compareCollectionInfosByGradeId(const CollectionInfo& a, const CollectionInfo& b) {
    // a strict order for std::sort: entries without a definition go last, among themselves by toy id
    if (!a.m_toyData || !b.m_toyData) {
        // If only one side has a definition, that side goes first. The grades below can be
        // compared only once both are known to be non-null.
        if (a.m_toyData != nullptr) return true;
        if (b.m_toyData != nullptr) return false;
        return a.m_toyId < b.m_toyId;
    }
    if (a.m_toyData->getGrade() != b.m_toyData->getGrade()) return a.m_toyData->getGrade() > b.m_toyData->getGrade();
    return a.m_toyId < b.m_toyId;
}

void ToyCollectionDataManager::sortByGrade(std::vector<CollectionInfo>& entries) {
    // The sort is stable, so entries with equal grade and toy id keep their order and sorting an
    // already sorted list changes nothing.
    std::stable_sort(entries.begin(), entries.end(), compareCollectionInfosByGradeId);
}

// The colour counts only for the toy book. COLOR_ALL sorts the stored lists in place, so the order
// received is lost there; a single colour is copied into m_colourBook and leaves m_toyBook
// untouched.
ToyCollectionDataManager::AllInfo* ToyCollectionDataManager::getAllInfo(bool toyBook, COLOR_TYPE colour) {
    if (!toyBook) return &m_setBook;
    if (colour == COLOR_ALL) {
        sortByGrade(m_toyBook.m_collectionList);
        sortByGrade(m_toyBook.m_ownedList);
        sortByGrade(m_toyBook.m_notOwnedList);
        return &m_toyBook;
    }
    // The three lists are shared by all colours and must be emptied, or the previous filter's toys
    // would remain.
    m_colourBook.m_collectionList.clear();
    m_colourBook.m_ownedList.clear();
    m_colourBook.m_notOwnedList.clear();
    for (const CollectionInfo& entry : m_toyBook.m_collectionList) {
        // Without a definition the colours are unknown, so such an entry appears in the whole book
        // but under no colour.
        if (!entry.m_toyData) continue;
        const std::vector<COLOR_TYPE>& colours = entry.m_toyData->getColors();
        // One matching colour is enough: a toy with two colours is listed under both.
        if (std::find(colours.begin(), colours.end(), colour) == colours.end()) continue;
        m_colourBook.m_collectionList.push_back(entry);
        if (entry.m_status == tbToyCollection::GET) m_colourBook.m_ownedList.push_back(entry);
        else m_colourBook.m_notOwnedList.push_back(entry);
    }
    sortByGrade(m_colourBook.m_collectionList);
    sortByGrade(m_colourBook.m_ownedList);
    sortByGrade(m_colourBook.m_notOwnedList);
    return &m_colourBook;
}

// In the set book several entries share one collection id, and the first of them is returned. The
// pointer leads into the book's vector, so it must not be kept: the next answer rebuilds that
// vector, and sorting the toy book moves other entries into its place.
const ToyCollectionDataManager::CollectionInfo* ToyCollectionDataManager::getCollectionInfo(bool toyBook, int collectionId) const {
    const std::vector<CollectionInfo>& entries = (toyBook ? m_toyBook : m_setBook).m_collectionList;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [collectionId](const CollectionInfo& entry) { return entry.m_collectionId == collectionId; });
    return found == entries.end() ? nullptr : &*found;
}

const ToyCollectionDataManager::RewardInfo* ToyCollectionDataManager::getRewardInfo(int collectionId) const {
    const std::vector<RewardInfo>& rewards = m_setBook.m_rewardList;
    const auto found = std::find_if(rewards.begin(), rewards.end(),
                                    [collectionId](const RewardInfo& reward) { return reward.m_collectionId == collectionId; });
    return found == rewards.end() ? nullptr : &*found;
}

int ToyCollectionDataManager::getCollectionSize(bool toyBook) const {
    return static_cast<int>((toyBook ? m_toyBook : m_setBook).m_collectionList.size());
}

int ToyCollectionDataManager::getMyToyOwnCount() const { return static_cast<int>(m_toyBook.m_ownedList.size()); }

int ToyCollectionDataManager::getMyToyOwnCount(SortType sort, COLOR_TYPE colour) const {
    if (sort == SORT_NOT_OWNED) return 0;
    if (colour == COLOR_ALL) return getMyToyOwnCount();
    // Reads what the last filter left behind. Asked for a new colour before getAllInfo(true,
    // colour) has run, it would still give the previous colour's count.
    return static_cast<int>(m_colourBook.m_ownedList.size());
}

// With reward statuses 0, 1, 1, 2 this gives 2, the rewards that can be claimed, while
// getCompletedSetCount gives 3.
int ToyCollectionDataManager::getSetBookRewardCount() const {
    return static_cast<int>(std::count_if(m_setBook.m_rewardList.begin(), m_setBook.m_rewardList.end(),
                                          [](const RewardInfo& reward) { return reward.m_status == tbToyCollection::COMPLETE; }));
}

int ToyCollectionDataManager::getCompletedSetCount() const {
    return static_cast<int>(std::count_if(m_setBook.m_rewardList.begin(), m_setBook.m_rewardList.end(), [](const RewardInfo& reward) {
        return reward.m_status == tbToyCollection::COMPLETE || reward.m_status == tbToyCollection::RECEIVED;
    }));
}

void ToyCollectionDataManager::withdrawToyCollectionUI(const ToyCollectionUI* screen) {
    // Compares first, so a screen that goes away after another has registered does not remove the
    // newer one.
    if (m_toyCollectionUI == screen) m_toyCollectionUI = nullptr;
}
