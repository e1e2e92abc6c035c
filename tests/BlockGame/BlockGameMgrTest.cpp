// The manager's team slots and block toys.
#include <gtest/gtest.h>

#include <array>

#include "BlockGame/BlockGameMgr.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

using testkit::json;

// The manager is one shared instance, so a test sets the slots it relies on before checking them.
// An id of 0 means an empty slot.
class BlockGameMgrSlots : public testkit::GameTest {
protected:
    static void setSlots(const std::array<int64_t, 3>& ids) {
        // Uses the overload that takes a slot number, which writes the id as given, zeros
        // included. The overload with an id alone looks for a free slot itself.
        for (int slot = 0; slot < 3; ++slot) BlockGameMgr::instance()->setLobbySlotToyActionId(slot, ids[static_cast<std::size_t>(slot)]);
    }
    static std::array<int64_t, 3> slots() {
        const BlockGameMgr* manager = BlockGameMgr::instance();
        return {manager->getLobbySlotToyActionId(0), manager->getLobbySlotToyActionId(1), manager->getLobbySlotToyActionId(2)};
    }
};

TEST_F(BlockGameMgrSlots, SettingAndResettingFindTheFirstFittingSlot) {
    struct Case {
        const char* label;
        std::array<int64_t, 3> before;
        bool set;  // else reset
        int64_t id;
        // The index of the slot that was changed, or -1 if none fitted, in which case the slots
        // stay as they were.
        int answer;
        std::array<int64_t, 3> after;
    };
    // Both searches go from slot 0 upwards. Setting 9 into {0, 5, 0} takes slot 0 and leaves slot
    // 2 free; resetting 7 in {7, 7, 0} clears slot 0 and keeps the second 7.
    const Case cases[] = {
        {"set into the first empty slot", {0, 5, 0}, true, 9, 0, {9, 5, 0}},
        {"set with every slot taken", {1, 2, 3}, true, 9, -1, {1, 2, 3}},
        {"reset empties the first holder only", {7, 7, 0}, false, 7, 0, {0, 7, 0}},
        {"reset of an id no slot holds", {1, 2, 3}, false, 9, -1, {1, 2, 3}},
    };
    BlockGameMgr* manager = BlockGameMgr::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        setSlots(c.before);
        EXPECT_EQ(c.set ? manager->setLobbySlotToyActionId(c.id) : manager->resetLobbySlotToyActionId(c.id), c.answer);
        EXPECT_EQ(slots(), c.after);
    }
}

TEST_F(BlockGameMgrSlots, SlotsOutsideTheThreeAreIgnoredAndTheTeamIsCompleteOnlyWhenAllAreTaken) {
    BlockGameMgr* manager = BlockGameMgr::instance();
    setSlots({4, 0, 6});
    EXPECT_FALSE(manager->isCompletedSelect());
    // Slots 3 and -1 lie just outside the range 0 to 2. Writing to them changes nothing, while
    // reading gives 0 for an id and null for a block toy.
    manager->setLobbySlotToyActionId(3, 8);
    manager->setLobbySlotToyActionId(-1, 8);
    EXPECT_EQ(slots(), (std::array<int64_t, 3>{4, 0, 6}));
    EXPECT_EQ(manager->getLobbySlotToyActionId(3), 0);
    EXPECT_EQ(manager->getLobbySlotBlockToy(-1), nullptr);
    manager->setLobbySlotToyActionId(1, 5);
    EXPECT_TRUE(manager->isCompletedSelect());
    EXPECT_TRUE(manager->isLobbySelectedToy(5));
    EXPECT_FALSE(manager->isLobbySelectedToy(7));
    manager->clearLobbySlotToyActionId();
    EXPECT_EQ(slots(), (std::array<int64_t, 3>{0, 0, 0}));
}

TEST_F(BlockGameMgrSlots, BlockToysKeepServerOrderAndATextOrMissingListReadsAsNone) {
    BlockGameMgr* manager = BlockGameMgr::instance();
    // Both records share one action id, which is too large for 32 bits. A search by that id stops
    // at the first, toy 11, while the search by toy id still reaches the second, toy 12.
    manager->setBlockToy(json(R"([{"toy_id": 11, "toy_client_action_id": 7000000001, "bonus_count": 2, "bonus_gauge": 10,
                                   "remain_time": 1700000000},
                                  {"toy_id": 12, "toy_client_action_id": 7000000001, "bonus_count": 5}])"));
    ASSERT_EQ(manager->getBlockToys().size(), 2u) << "a repeated toy keeps both";
    ASSERT_NE(manager->getBlockToy(7000000001), nullptr);
    EXPECT_EQ(manager->getBlockToy(7000000001)->toyId, 11) << "the first found";
    EXPECT_EQ(manager->getBlockToy(7000000001)->remainTime, 1700000000);
    EXPECT_EQ(manager->getBlockToyById(12)->bonusCount, 5);
    // The slot stores only the id and the record is looked up from it, so slot 2 also gets the
    // first match, with a gauge of 10.
    manager->setLobbySlotToyActionId(2, 7000000001);
    EXPECT_EQ(manager->getLobbySlotBlockToy(2)->bonusGauge, 10);

    // This is a JSON string that contains brackets, not an array. It must empty the list of two
    // records, not leave the old ones in place.
    manager->setBlockToy(json(R"("[]")"));
    EXPECT_TRUE(manager->getBlockToys().empty());
    manager->setBlockToy(Json::Value());
    EXPECT_TRUE(manager->getBlockToys().empty());
}

TEST_F(BlockGameMgrSlots, ClearEmptiesTheGameButKeepsTheLastRecordAndResult) {
    BlockGameMgr* manager = BlockGameMgr::instance();
    setSlots({1, 2, 3});
    manager->setGameId(5000000001);
    manager->setBlockGameInfo(json(R"({"base": {"default_count": 12}})"));
    BlockGame::BlockGameRecord record;
    record.totalScore = 99;
    manager->setGameRecord(record);
    manager->clear();
    EXPECT_EQ(slots(), (std::array<int64_t, 3>{0, 0, 0}));
    EXPECT_EQ(manager->getGameId(), 0);
    // The rules go back to zero values, but the pointer can still be followed after clear().
    EXPECT_EQ(manager->getBlockGameInfo()->defaultCount, 0);
    // The record outlives clear(), so the last score can still be read once the slots, game id and
    // rules are gone.
    EXPECT_EQ(manager->getGameRecord().totalScore, 99);
}

}  // namespace
