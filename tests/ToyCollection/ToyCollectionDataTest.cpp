// The collection books from their answer data: sets as runs of one id, unknown texts, the colour lists,
// the grade order (a strict one, entries without a toy definition last) and the counts.
#include <gtest/gtest.h>

#include <vector>

#include "Data/DataMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "engine/base/Log.h"
#include "tests/ToyCollection/BooksTest.h"
#include "tests/support/MissionProgress.h"

namespace {

using Books = ToyCollectionDataManager;

// Feeds server answers straight into the data manager, without cards or a screen, and reads the
// books back. Four toys have a definition; the ids 98 and 99 used further down stand for unknown
// toys.
class ToyCollectionData : public toy_collection_test::BooksTest {
protected:
    void SetUp() override {
        BooksTest::SetUp();
        // Toys 12 and 40 share grade S, so sorting needs a second key; toy 12 has two colours and
        // belongs in two colour lists.
        DataMgr::instance()->setTbToy(json(R"([
            {"toy_id": 3, "grade": "A", "color_1": "GREEN"},
            {"toy_id": 12, "grade": "S", "color_1": "RED", "color_2": "BLUE"},
            {"toy_id": 40, "grade": "S", "color_1": "BLUE"},
            {"toy_id": 41, "grade": "D", "color_1": "RED"}])"));
    }
    static std::vector<int> toyIds(const std::vector<Books::CollectionInfo>& entries) {
        std::vector<int> ids;
        for (const Books::CollectionInfo& entry : entries) ids.push_back(entry.m_toyId);
        return ids;
    }
    // Searches the whole log, so the log has to be cleared before the call under test.
    static bool loggedNoneDataType() {
        for (const std::string& line : engine::engineLog().texts()) {
            if (line.find("None Data Type") != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(ToyCollectionData, SetsAreRunsOfOneIdAndTheToyBookIsNotGrouped) {
    // Set 7 comes back after set 9. Grouping joins neighbours only, so the ids 7, 7, 9, 7 give
    // three runs, and the last entry does not join the first two.
    const Json::Value entries = json(R"([{"collection_id": 7, "toy_id": 3, "status": "GET"},
        {"collection_id": 7, "toy_id": 12, "status": "NONE"}, {"collection_id": 9, "toy_id": 40, "status": "GET"},
        {"collection_id": 7, "toy_id": 41, "status": "NONE"}])");
    Json::Value data;
    for (const char* type : {"SET_BOOK", "TOY_BOOK"}) {
        Json::Value element;
        element["result"] = true;
        element["collection_type"] = type;
        element["collection_list"] = entries;
        data["result_list"].append(element);
    }
    books->resGetInfo(data);
    const Books::AllInfo* sets = books->getAllInfo(false, COLOR_ALL);
    ASSERT_EQ(sets->m_setList.size(), 3u);
    const std::vector<std::pair<int, std::vector<int>>> expected = {{7, {3, 12}}, {9, {40}}, {7, {41}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sets->m_setList[i].first, expected[i].first);
        EXPECT_EQ(toyIds(sets->m_setList[i].second), expected[i].second);
    }
    EXPECT_EQ(toyIds(sets->m_collectionList), (std::vector<int>{3, 12, 40, 41})) << "the set book keeps the server's order";
    const Books::AllInfo* toys = books->getAllInfo(true, COLOR_ALL);
    EXPECT_TRUE(toys->m_setList.empty());
    // The toy book is sorted by grade: toy 40 with S comes before toy 3 with A, though the server
    // sent toy 3 first.
    EXPECT_EQ(toyIds(toys->m_ownedList), (std::vector<int>{40, 3}));
    EXPECT_EQ(books->getCollectionSize(true), 4);
    // The lookup goes by collection id, not toy id, and returns null for an id the book does not
    // hold.
    EXPECT_EQ(books->getCollectionInfo(false, 9)->m_toyId, 40);
    EXPECT_EQ(books->getCollectionInfo(true, 8), nullptr);

    // Each answer replaces the book whole.
    books->resGetInfo(json(R"({"result_list": [{"result": true, "collection_type": "TOY_BOOK", "collection_list": []}]})"));
    EXPECT_EQ(books->getCollectionSize(true), 0);
    EXPECT_EQ(books->getMyToyOwnCount(), 0);
    // The answer carried no set book element, so the set book keeps its four entries.
    EXPECT_EQ(books->getCollectionSize(false), 4);
}

TEST_F(ToyCollectionData, UnknownTextsAreLoggedAndCountAsNothing) {
    engine::engineLog().clear();
    books->resGetInfo(json(R"({"result_list": [
        {"result": true, "collection_type": "FRIEND_BOOK", "collection_list": [{"collection_id": 1, "toy_id": 3, "status": "GET"}]},
        {"result": true, "collection_type": "SET_BOOK", "collection_list": [{"collection_id": 1, "toy_id": 3, "status": "MAYBE"}],
         "collection_reward_list": [{"collection_id": 1, "status": "DONE", "reward_type": "CURRENCY", "reward_id": 1, "reward_value": 5},
                                    {"collection_id": 2, "status": "COMPLETE", "reward_type": "CURRENCY", "reward_id": 2, "reward_value": 9}]}]})"));
    EXPECT_TRUE(loggedNoneDataType());
    EXPECT_EQ(books->getCollectionSize(true), 0) << "the unknown book is skipped";
    // An entry with an unknown status stays in the book and is listed as not owned.
    EXPECT_EQ(books->getAllInfo(false, COLOR_ALL)->m_notOwnedList.size(), 1u);
    EXPECT_EQ(books->getRewardInfo(1)->m_status, 0);
    EXPECT_EQ(books->getRewardInfo(2)->m_rewardType, PRODUCT_CURRENCY);
    EXPECT_EQ(books->getRewardInfo(2)->m_rewardValue, 9);
    // Only the COMPLETE record counts; the unknown status DONE became 0 and adds nothing.
    EXPECT_EQ(books->getSetBookRewardCount(), 1);
    EXPECT_EQ(books->getRewardInfo(3), nullptr);
}

TEST_F(ToyCollectionData, AColourListsEachToyOnceAndTheGradeOrderIsStrictWithUnknownToysLast) {
    books->resGetInfo(json(R"({"result_list": [{"result": true, "collection_type": "TOY_BOOK", "collection_list": [
        {"collection_id": 1, "toy_id": 99, "status": "GET"}, {"collection_id": 2, "toy_id": 40, "status": "GET"},
        {"collection_id": 3, "toy_id": 3, "status": "NONE"}, {"collection_id": 4, "toy_id": 41, "status": "NONE"},
        {"collection_id": 5, "toy_id": 12, "status": "GET"}, {"collection_id": 6, "toy_id": 98, "status": "NONE"}]}]})"));
    struct Case {
        COLOR_TYPE colour;
        std::vector<int> all, owned, notOwned;
    };
    // Under all colours grade decides first, S before A before D. Toys 12 and 40 tie on S and go
    // by toy id, although 40 was sent first; toys 98 and 99 have no definition and follow at the
    // end, also by id. They have no colour either, so no colour list holds them.
    const Case cases[] = {
        {COLOR_ALL, {12, 40, 3, 41, 98, 99}, {12, 40, 99}, {3, 41, 98}},
        {COLOR_RED, {12, 41}, {12}, {41}},  // red and blue, listed once
        {COLOR_BLUE, {12, 40}, {12, 40}, {}},
        {COLOR_VIOLET, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        const Books::AllInfo* book = books->getAllInfo(true, c.colour);
        EXPECT_EQ(toyIds(book->m_collectionList), c.all);
        EXPECT_EQ(toyIds(book->m_ownedList), c.owned);
        EXPECT_EQ(toyIds(book->m_notOwnedList), c.notOwned);
        // The count is of owned toys within the chosen view: the all and owned views give the same
        // number, and the not owned view gives 0 whatever the colour.
        EXPECT_EQ(books->getMyToyOwnCount(Books::SORT_ALL, c.colour), static_cast<int>(c.owned.size()));
        EXPECT_EQ(books->getMyToyOwnCount(Books::SORT_OWNED, c.colour), static_cast<int>(c.owned.size()));
        EXPECT_EQ(books->getMyToyOwnCount(Books::SORT_NOT_OWNED, c.colour), 0);
    }

    // Irreflexive and asymmetric over every pair, unknown toys included.
    const std::vector<Books::CollectionInfo>& entries = books->getAllInfo(true, COLOR_ALL)->m_collectionList;
    for (const Books::CollectionInfo& a : entries) {
        // Standard sorting has undefined behaviour when an element can come before itself or when
        // two elements each come before the other. The pairs include the ties 12 and 40, and 98
        // and 99.
        EXPECT_FALSE(Books::compareCollectionInfosByGradeId(a, a));
        for (const Books::CollectionInfo& b : entries) {
            EXPECT_FALSE(Books::compareCollectionInfosByGradeId(a, b) && Books::compareCollectionInfosByGradeId(b, a));
        }
    }
}

TEST_F(ToyCollectionData, AClaimMarksEveryRecordOfItsSetAndASetCountsOnceAtHomeOnly) {
    // Set 4 has two records and set 5 one, which separates counting records from counting sets.
    const Json::Value answer = json(R"({"result_list": [{"result": true, "collection_type": "SET_BOOK", "collection_reward_list": [
        {"collection_id": 4, "status": "COMPLETE"}, {"collection_id": 4, "status": "COMPLETE"}, {"collection_id": 5, "status": "COMPLETE"}]}]})");
    testkit::watchMission(MissionInfo::COMPLETE_SETBOOK_ID, "4");
    testkit::watchMission(MissionInfo::COMPLETE_SETBOOK_ID, "5");
    const auto progress = [](int setId) {
        return testkit::missionProgress(MissionInfo::COMPLETE_SETBOOK_ID, std::to_string(setId));
    };
    EnvMgr::instance()->setUserId(2002);  // a visit: the same answer reports nothing
    books->resGetInfo(answer);
    EXPECT_EQ(progress(4), 0);
    EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
    // The repeated answer must not add progress, and neither must set 4's second record. The visit
    // before did not use up the one report: at home the set still counts.
    books->resGetInfo(answer);
    books->resGetInfo(answer);
    EXPECT_EQ(progress(4), 1);
    EXPECT_EQ(progress(5), 1);
    // Rewards are counted by record, 2 for set 4 and 1 for set 5; the repeated answer replaced the
    // records instead of adding to them.
    EXPECT_EQ(books->getSetBookRewardCount(), 3);

    books->resGetReward(json(R"({"result_list": [{"result": true, "collection_id": 4}]})"));
    // One claim settles both records of set 4, which takes the count from 3 to 1 and leaves set 5.
    EXPECT_EQ(books->getSetBookRewardCount(), 1);
    books->resGetReward(json(R"({"result_list": [{"result": true, "collection_id": 77}]})"));
    EXPECT_EQ(books->getSetBookRewardCount(), 1);
}

}  // namespace
