#pragma once
// The toy collection book's data for the whole process: the last toy book and set book the server sent,
// the lists the collection screen shows, and the set reward claims. Made and destroyed by the singleton
// manager; main thread only.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>

#include "Data/ColorType.h"
#include "Util/ProductType.h"
#include "Util/Singleton.h"

class TbToy;
class ToyCollectionUI;

class ToyCollectionDataManager : public Singleton<ToyCollectionDataManager> {
public:
    // The owned filter of the book lists.
    enum SortType : int { SORT_ALL = 0, SORT_OWNED = 1, SORT_NOT_OWNED = 2 };

    // One book entry; in the set book its collection id is the set it belongs to.
    struct CollectionInfo {
        int m_collectionId = 0;
        int m_toyId = 0;
        std::string m_statusText;
        int m_status = 0;                  // 1 collected ("GET"), else 0
        const TbToy* m_toyData = nullptr;  // null when the static table has no such toy

        void setData(const Json::Value& entry);
    };

    // The reward of one set.
    struct RewardInfo {
        int m_collectionId = 0;
        std::string m_statusText;
        int m_status = 0;  // tbToyCollection::RewardStatus: 0 not complete, 1 complete, 2 taken
        std::string m_rewardTypeText;
        PRODUCT_TYPE m_rewardType = PRODUCT_NONE;
        int m_rewardId = 0;
        int m_rewardValue = 0;

        void setData(const Json::Value& entry);
    };

    using SetEntries = std::pair<int, std::vector<CollectionInfo>>;

    // One book.
    struct AllInfo {
        std::vector<CollectionInfo> m_collectionList;  // in the order received
        std::vector<SetEntries> m_setList;             // runs of one set id; the set book only
        std::vector<RewardInfo> m_rewardList;
        std::vector<CollectionInfo> m_ownedList;
        std::vector<CollectionInfo> m_notOwnedList;

        // Replaces the book whole from one answer element; the set book (toyBook false) is grouped.
        void setData(const Json::Value& element, bool toyBook);
        void clear();
    };

    ToyCollectionDataManager() = default;
    ~ToyCollectionDataManager() override = default;

    // Asks for the shown town's toy book, and the set book too in the own town.
    void reqGetInfo();
    void reqGetInfoSetBookOnly();
    // Claims a set's reward behind the wait layer.
    void reqGetReward(int collectionId);
    // The answer data of "tb_toy_collection_get" and of "tb_toy_collection_get_reward".
    void resGetInfo(const Json::Value& data);
    void resGetReward(const Json::Value& data);

    // The set book as received; the toy book sorted, whole (colour -1) or of one colour.
    AllInfo* getAllInfo(bool toyBook, COLOR_TYPE colour);
    static void sortByGrade(std::vector<CollectionInfo>& entries);
    // Higher grades first, then lower toy ids; entries without a definition last, by toy id.
    static bool compareCollectionInfosByGradeId(const CollectionInfo& a, const CollectionInfo& b);
    // Null when the book or the set book has none.
    const CollectionInfo* getCollectionInfo(bool toyBook, int collectionId) const;
    const RewardInfo* getRewardInfo(int collectionId) const;

    int getCollectionSize(bool toyBook) const;
    int getMyToyOwnCount() const;
    // For a colour, as the last getAllInfo(true, colour) built it; nothing is owned among the not-owned.
    int getMyToyOwnCount(SortType sort, COLOR_TYPE colour) const;
    // Set rewards complete and not yet taken.
    int getSetBookRewardCount() const;
    // Sets complete, their reward taken or not.
    int getCompletedSetCount() const;

    // The open screen registers on every open and withdraws when it goes, so that no answer reaches a
    // destroyed screen.
    void setToyCollectionUI(ToyCollectionUI* screen) { m_toyCollectionUI = screen; }
    void withdrawToyCollectionUI(const ToyCollectionUI* screen);

private:
    // A reward the answer gave: its mail is on the way, and it is reported.
    static void reportTakenReward(const RewardInfo& reward);
    // Each set's completion counts towards the missions once, not on every answer that repeats it.
    void reportCompletedSets();

    AllInfo m_toyBook;
    AllInfo m_setBook;
    AllInfo m_colourBook;
    ToyCollectionUI* m_toyCollectionUI = nullptr;
    std::set<int> m_reportedSets;
};
