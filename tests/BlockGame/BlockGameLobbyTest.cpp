// The crane game's lobby over a town stage, opened as the centre opens it: the team it fills by itself (grade,
// level, toy id; no toy-box or resting toys), the auto-team switch and its file, the team's bonuses, Play,
// and the row of team cards with the picker they open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlockGame/BlockGameLayer.h"
#include "BlockGame/BlockGameLobbyTable.h"
#include "BlockGame/BlockGameLobbyTableItem.h"
#include "BlockGame/BlockGameLobbyTableView.h"
#include "BlockGame/BlockGameLobbyUI.h"
#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "Frame/FileMgr.h"
#include "engine/extensions/TableViewCell.h"
#include "tests/BlockGame/LobbyFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using namespace lobby_test;

// Each test opens the lobby on a stage with the toys and block-toy records it has set up, then
// reads widgets by name and the team as three slot ids. What a lobby shows at opening depends on
// that set-up, so own() and setBlockToys() come before openLobby().
class BlockGameLobbyTest : public LobbyFixture {
protected:
    // Writes the raw text straight to the file, without going through the buttons, so a test can
    // also keep content the buttons are not seen to write, such as "yes".
    static void keepSwitch(const std::string& content) {
        FileMgr::saveFile(BlockGameLobbyUI::kTeamSelectFile, content.data(), content.size());
    }
    // Walks from the lobby to its table, the table's view, the cell at the slot and the tagged
    // card inside that cell. A missing link gives null instead of a crash, so callers check the
    // result before reading widgets from it.
    static BlockGameLobbyTableItem* card(BlockGameLobbyUI* lobby, int slot) {
        BlockGameLobbyTableView* view = lobby && lobby->getTable() ? lobby->getTable()->getTableView() : nullptr;
        engine::TableViewCell* cell = view ? view->cellAtIndex(slot) : nullptr;
        return cell ? dynamic_cast<BlockGameLobbyTableItem*>(cell->getChildByTag(BlockGameLobbyTable::kCardTag)) : nullptr;
    }
};

TEST_F(BlockGameLobbyTest, TheAutoTeamIsTheFirstThreeToysThatMayPlayByGradeLevelAndToyId) {
    struct Case {
        const char* name;
        std::vector<OwnedToy> toys;
        std::vector<BlockToyRecord> records;
        // Ids in slot order, with 0 for a slot left empty. A short team fills from the left, as in
        // {502, 0, 0}.
        std::vector<int64_t> team;
    };
    // The 50x numbers identify owned toys, while the tie-break uses the toy's kind. At equal grade
    // and level, 502 (A_RED) therefore comes before 501 (A_BLUE) although its own number is
    // higher. In the first case D_YELLOW at level 30 is the one dropped, because grade is compared
    // before level: S at 1, A at 9, B at 20.
    const Case cases[] = {
        {"the higher grade first, whatever the level",
         {{501, D_YELLOW, 30}, {502, B_GREEN, 20}, {503, A_RED, 9}, {504, S_RED, 1}}, {}, {504, 503, 502}},
        {"the higher level within a grade", {{501, A_RED, 3}, {502, A_BLUE, 7}, {503, B_GREEN, 1}}, {}, {502, 501, 503}},
        {"the lower toy id at equal grade and level", {{501, A_BLUE, 5}, {502, A_RED, 5}, {503, B_GREEN, 1}}, {},
         {502, 501, 503}},
        {"a toy kept in the toy box is left out",
         {{501, S_RED, 1, true}, {502, A_RED, 1}, {503, B_GREEN, 1}, {504, D_YELLOW, 1}}, {}, {502, 503, 504}},
        {"a toy resting a second longer is left out, one whose rest ends now plays",
         {{501, S_RED, 1}, {502, A_RED, 1}, {503, B_GREEN, 1}, {504, D_YELLOW, 1}},
         {{501, S_RED, 0, 0, 1}, {502, A_RED, 0, 0, 0}}, {502, 503, 504}},
        {"a toy without a block-toy record plays", {{501, S_RED, 1}, {502, A_RED, 1}, {503, B_GREEN, 1}},
         {{502, A_RED, 1, 5, -60}}, {501, 502, 503}},
        {"fewer than three that may play leave the team short",
         {{501, S_RED, 1, true}, {502, A_RED, 1}, {503, B_GREEN, 1}}, {{503, B_GREEN, 0, 0, 600}}, {502, 0, 0}},
        {"no toys, no team", {}, {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        own(c.toys);
        setBlockToys(c.records);
        BlockGameLobbyUI* lobby = openLobby();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(team(), c.team);
        // Slots fill from the left, so a toy in the third one means that the first two are taken
        // as well. Play and the bonus node go with a complete team, and the "select team" label
        // with an incomplete one.
        const bool complete = c.team[2] != 0;
        EXPECT_EQ(enabled(lobby, "btn_play"), complete);
        EXPECT_EQ(shown(lobby, "lbl_select_team"), !complete);
        EXPECT_EQ(shown(lobby, "node_team_bonus"), complete);
        lobby->close();
        // own() adds to the toys already held, so without this the next case would also pick from
        // this case's toys.
        disownAll();
    }
}

TEST_F(BlockGameLobbyTest, TheSwitchIsReadFromItsFileAtEachOpenAndAPressKeepsTheButtonsTag) {
    own({{501, S_RED, 1}, {502, A_RED, 1}, {503, B_GREEN, 1}});
    struct Case {
        const char* name;
        const char* kept;  // null: no file
        bool on;
    };
    // A missing file counts as on, but a file with text other than "1" counts as off. "yes"
    // therefore leaves the switch off and the slots empty.
    const Case cases[] = {
        {"no file", nullptr, true}, {"\"1\"", "1", true}, {"\"0\"", "0", false}, {"anything else", "yes", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed in each round, so that a file from an earlier round cannot stand in for the "no
        // file" case.
        FileMgr::removeFile(BlockGameLobbyUI::kTeamSelectFile);
        if (c.kept) keepSwitch(c.kept);
        BlockGameLobbyUI* lobby = openLobby();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(lobby->isAutoTeam(), c.on);
        // With the switch off no toy is picked, though three could play. The "0" round follows one
        // with a full team, so its zeros also show that the earlier team was not carried over.
        EXPECT_EQ(team(), c.on ? std::vector<int64_t>({501, 502, 503}) : std::vector<int64_t>({0, 0, 0}));
        EXPECT_EQ(shown(lobby, "btn_autoteam_on"), c.on);
        EXPECT_EQ(shown(lobby, "btn_autoteam_off"), !c.on);
        lobby->close();
    }

    // The "on" button (tag 0) turns it off, the "off" button (tag 1) on; the next lobby reads it back.
    FileMgr::removeFile(BlockGameLobbyUI::kTeamSelectFile);
    BlockGameLobbyUI* lobby = openLobby();
    // The visible button shows the present state, and its tag is the state to change to. Pressing
    // "on" therefore writes "0", empties the three slots at once and disables Play, without
    // reopening the lobby.
    testkit::tap(named(lobby, "btn_autoteam_on"));
    std::string kept;
    ASSERT_TRUE(FileMgr::loadFile(BlockGameLobbyUI::kTeamSelectFile, kept));
    EXPECT_EQ(kept, "0");
    EXPECT_EQ(team(), std::vector<int64_t>({0, 0, 0}));
    EXPECT_FALSE(enabled(lobby, "btn_play"));
    testkit::tap(named(lobby, "btn_autoteam_off"));
    ASSERT_TRUE(FileMgr::loadFile(BlockGameLobbyUI::kTeamSelectFile, kept));
    EXPECT_EQ(kept, "1");
    EXPECT_EQ(team(), std::vector<int64_t>({501, 502, 503}));
    lobby->close();
    EXPECT_TRUE(openLobby()->isAutoTeam());
}

// Box 1 holds the crane sum and the later boxes hold colour sums. A box with nothing to show is
// hidden and the next visible one moves into its place. With bonuses of 10, 5 and 0 for three red
// toys and no cranes, box 2 reads "+15%" and stands where box 1 would.
TEST_F(BlockGameLobbyTest, TheBonusesSumTheTeamsCranesAndEachMainColourPackedToTheLeft) {
    own({{501, S_RED, 1}, {502, A_RED, 1}, {503, C_RED, 1}});
    struct Case {
        const char* name;
        std::vector<BlockToyRecord> records;
        std::vector<std::string> boxes;  // the visible boxes' labels, left to right
    };
    // In the second case the cranes add up to 2 + 1 + 0 = 3 and red to 10 + 0 + 4 = 14. C_RED
    // counts under red alone, although its card shows three colour marks, so no further colour box
    // appears.
    const Case cases[] = {
        {"one colour, no cranes: the colour takes the first place",
         {{501, S_RED, 0, 10, 0}, {502, A_RED, 0, 5, 0}, {503, C_RED, 0, 0, 0}}, {"+15%"}},
        {"cranes and one colour", {{501, S_RED, 2, 10, 0}, {502, A_RED, 1, 0, 0}, {503, C_RED, 0, 4, 0}}, {"+3", "+14%"}},
        {"no records: nothing to show", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBlockToys(c.records);
        BlockGameLobbyUI* lobby = openLobby();
        ASSERT_NE(lobby, nullptr);
        float x[BlockGameLobbyUI::kBonusBoxCount];
        // The places from left to right are 96, 176, 256 and so on, counted from 0, while the box
        // names count from 1.
        for (int n = 0; n < BlockGameLobbyUI::kBonusBoxCount; ++n) x[n] = 96.f + 80.f * static_cast<float>(n);
        std::vector<std::string> labels;
        std::vector<float> places;
        for (int n = 1; n <= BlockGameLobbyUI::kBonusBoxCount; ++n) {
            const std::string box = "node_bonus_" + std::to_string(n);
            if (!shown(lobby, box)) continue;
            labels.push_back(text(lobby, "lbl_bonus_" + std::to_string(n)));
            places.push_back(named(lobby, box)->getPositionX());
        }
        EXPECT_EQ(labels, c.boxes);
        // Compares by order of visibility, not by box number: the first visible box must be at 96
        // even when it is box 2.
        for (std::size_t k = 0; k < places.size(); ++k) EXPECT_FLOAT_EQ(places[k], x[k]);
        lobby->close();
    }
    // Two colours: red then blue, by colour number.
    own({504, A_BLUE, 1});
    // 504 is grade A and pushes the C-grade 503 out of the team. Red is then 10 + 1 = 11 and blue
    // 3. The records are given out of team order, so the boxes cannot simply follow the order of
    // the list.
    setBlockToys({{501, S_RED, 0, 10, 0}, {504, A_BLUE, 0, 3, 0}, {502, A_RED, 0, 1, 0}});
    BlockGameLobbyUI* lobby = openLobby();
    EXPECT_EQ(team(), std::vector<int64_t>({501, 502, 504}));
    EXPECT_FALSE(shown(lobby, "node_bonus_1"));
    EXPECT_EQ(text(lobby, "lbl_bonus_2"), "+11%");
    EXPECT_EQ(text(lobby, "lbl_bonus_3"), "+3%");
}

TEST_F(BlockGameLobbyTest, PlayStartsAGameOnlyWithACompleteTeamAndTheLobbyStaysBeneath) {
    DataMgr::instance()->setGameCycleLobbyInfos(testkit::json(
        R"([{"game_cycle_type_id": 1, "game_cycle_type": "GC_BLOCK_MACHINE", "game_use_energy": 5, "game_retry_cost": 10}])"));
    // The game asks for 5 energy and 12 is held, so a lack of energy is not what stops the first
    // press.
    InventoryMgr::instance()->setCurrency(CURRENCY_ENERGY, 12, 0);
    own({{501, S_RED, 1}, {502, A_RED, 1}});
    BlockGameLobbyUI* lobby = openLobby();
    testkit::tap(named(lobby, "btn_play"));
    EXPECT_EQ(stage->getChildByTag(StageTag::kBlockGame), nullptr);
    // Calls the handler directly, past the disabled button: onPlay has to refuse an incomplete
    // team by itself.
    lobby->onPlay(nullptr);
    EXPECT_EQ(stage->getChildByTag(StageTag::kBlockGame), nullptr);

    own({503, B_GREEN, 1});
    // The lobby is already open when the third toy arrives. The team is picked again first and the
    // widgets refreshed after it, so that Play is enabled from the full slots before the tap.
    lobby->autoSelectTeam();
    lobby->refresh();
    testkit::tap(named(lobby, "btn_play"));
    step();
    EXPECT_NE(dynamic_cast<BlockGameLayer*>(stage->getChildByTag(StageTag::kBlockGame)), nullptr);
    // The local variable hides the fixture's lobby(), hence this->. The same pointer shows that
    // the lobby was neither closed nor replaced when the game was added.
    EXPECT_EQ(lobby, this->lobby());
}

TEST_F(BlockGameLobbyTest, ATapBesideTheBoardKeepsTheLobbyAndCloseEndsIt) {
    BlockGameLobbyUI* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    testkit::tapAt(engine::Vec2(4.f, 4.f));
    // Runs a frame before looking, so that a close set off by the tap would have had time to show.
    // isOpen() is checked as well as the pointer, because a lobby could still be on the stage
    // while closing.
    step();
    EXPECT_EQ(this->lobby(), lobby);
    EXPECT_TRUE(lobby->isOpen());
    testkit::tap(named(lobby, "btn_close"));
    step();
    EXPECT_EQ(this->lobby(), nullptr);
}

TEST_F(BlockGameLobbyTest, TheCardsShowTheirSlotsToysWithTheirBonusesAndAnEmptySlotAsEmpty) {
    own({{501, A_RED, 7}, {502, C_RED, 2}});
    // 501 has only a block bonus and 502 only a crane bonus, so each card hides one of the two
    // nodes. With two toys owned, the third slot stays empty.
    setBlockToys({{501, A_RED, 0, 7, 0}, {502, C_RED, 2, 0, 0}});
    BlockGameLobbyUI* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    BlockGameLobbyTableItem* first = card(lobby, 0);
    BlockGameLobbyTableItem* second = card(lobby, 1);
    BlockGameLobbyTableItem* third = card(lobby, 2);
    ASSERT_TRUE(first && second && third);

    // Crane bonus 0, block bonus 7: the block node halfway between the crane node and its own place.
    EXPECT_EQ(text(first, "lbl_name"), STR::getToyNameText(A_RED));
    EXPECT_EQ(text(first, "lbl_level"), "Lv.7");
    EXPECT_FALSE(shown(first, "node_crane"));
    EXPECT_TRUE(shown(first, "node_block"));
    EXPECT_EQ(text(first, "lbl_block_pnt"), "+7%");
    // With the crane node hidden, the block node moves to the midpoint, (52 + 36) / 2 = 44. On the
    // second card the block node is the hidden one, and it keeps its own place at 36.
    EXPECT_FLOAT_EQ(named(first, "node_block")->getPositionY(), (52.f + 36.f) / 2.f);
    EXPECT_NE(dynamic_cast<Toy*>(named(first, "node_toy")->getChildByTag(BlockGameLobbyTableItem::kFigureTag)), nullptr);
    // One colour: one mark at the centre.
    EXPECT_TRUE(shown(first, "img_color1"));
    EXPECT_FALSE(shown(first, "img_color2"));
    EXPECT_FLOAT_EQ(named(first, "img_color1")->getPositionX(), 0.f);

    EXPECT_TRUE(shown(second, "node_crane"));
    EXPECT_EQ(text(second, "lbl_crane_count"), "+2");
    EXPECT_FALSE(shown(second, "node_block"));
    EXPECT_FLOAT_EQ(named(second, "node_block")->getPositionY(), 36.f);
    // Three colours, gaps of 2, centred.
    const float left = named(second, "img_color1")->getPositionX();
    const float right = named(second, "img_color3")->getPositionX();
    EXPECT_TRUE(shown(second, "img_color3"));
    // The outer marks are mirror images about x = 0, so their positions cancel out. The next check
    // makes sure that mark 1 is on the left, which the sum alone would not show.
    EXPECT_FLOAT_EQ(left + right, 0.f);
    EXPECT_LT(left, named(second, "img_color2")->getPositionX());

    step();
    EXPECT_EQ(running(third->getAnimationManager()), "empty");
    EXPECT_TRUE(shown(third, "lbl_empty"));
}

TEST_F(BlockGameLobbyTest, ARowThatFitsSitsCentredAndLockedAndAnyCardOpensThePicker) {
    BlockGameLobbyUI* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    BlockGameLobbyTable* row = lobby->getTable();
    ASSERT_TRUE(row && row->getTableView());
    const float cardWidth = row->getCellRect().size.width;
    EXPECT_GT(cardWidth, 25.f);
    // The centring below holds only for a row wider than its three cards. If the layout's sizes
    // changed, this would stop the test here instead of letting it fail on a misleading position.
    ASSERT_LT(3.f * cardWidth, row->getContentSize().width);
    EXPECT_TRUE(row->getTableView()->isOpenAnimationLocked());
    EXPECT_FLOAT_EQ(row->getTableView()->getPositionX(), (row->getContentSize().width - 3.f * cardWidth) / 2.f + 20.f);

    // The run-in locks the row; a row that fits stays locked after it.
    row->startRunAction(card(lobby, 1), 0.f, 1);
    stepSeconds(0.5);
    EXPECT_TRUE(row->getTableView()->isOpenAnimationLocked());

    // The empty slot's card, like any other.
    testkit::tap(named(card(lobby, 2), "btn_slot"));
    EXPECT_NE(picker(), nullptr);
    EXPECT_TRUE(picker()->isOpen());
}

TEST_F(BlockGameLobbyTest, WithoutItsLayoutsTheLobbyIsNotAddedARowBuildsNoViewAndACardOpensNoPicker) {
    useLayouts(false);
    stage->openBlockGameLobbyUI();
    EXPECT_EQ(lobby(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: BlockGameLobbyUI loading failed."));
    // The layouts come back so that a real lobby and card can be built, and go away again below.
    // The card is then complete when clicked, and the picker is what fails to load.
    useLayouts(true);

    BlockGameLobbyUI* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    BlockGameLobbyTableItem* empty = card(lobby, 0);
    ASSERT_NE(empty, nullptr);
    useLayouts(false);
    BlockGameLobbyTable* row = BlockGameLobbyTable::create();
    // The row is created without a layout, so its load callback is called by hand. It must end
    // without a table view, and the log must name the card's layout as the cause.
    row->onNodeLoaded(row, nullptr);
    EXPECT_EQ(row->getTableView(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Failed to load BlockGameLobbyTableItem."));
    empty->onClick(nullptr);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: BlockGameLobbySelectToyUI loading failed."));
}

}  // namespace
