// The representative-toy chooser over a town stage: how the stage opens it, its three orders, its rows of
// six, the colour filter, the reveal's lock with any number of rows, the own toys while visiting, and what a
// card shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Frame/EnvMgr.h"
#include "Social/RepresentToySelectCell.h"
#include "Social/RepresentToySelectItem.h"
#include "Social/RepresentToySelectPopup.h"
#include "Social/RepresentToySelectTable.h"
#include "Social/SocialMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/LayersAndTags.h"
#include "engine/core/Director.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// Each test puts toys into the ToyMgr singleton, opens the chooser through the stage and reads the
// result back as client action ids, table rows, cards and labels. Records, toys, the
// representative and the visited user live in singletons, so the order of setup matters: records
// first, then toys, then any record taken away, then the chooser. Loops that open several choosers
// clear the toys and close the popup at each turn, because an open chooser would be handed back
// instead of a new one. The reveal runs on stepped time, so cards are read after a second has been
// stepped.
constexpr long kNeighbour = 2002;
// Owned, then left without its record by a table read again.
constexpr int kUnknownToyId = 35;

// Fixture with the toy records loaded and a town stage ready. Its helpers reach from the popup
// through its table to rows and cards, so the tests can check what is on show as well as what the
// popup reports.
class RepresentToySelectTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // Toy 35 has its record at this point, so a test can add it like the others and take the
        // record away afterwards.
        loadToyRecords(true);
        stage = townStage(false);
    }

    // 31 A red and blue, 32 S red, 33 D red twice and green, 34 B without colours, 36 C yellow in its third
    // colour only; 35 red while it has its record.
    static void loadToyRecords(bool withUnknown) {
        // The array is left open here: the optional record for toy 35 is appended first, and the
        // closing bracket is added just before parsing.
        std::string records = R"([
            {"toy_id": 31, "grade": "A", "toy_resource_code": "bear", "color_1": "RED", "color_2": "BLUE"},
            {"toy_id": 32, "grade": "S", "toy_resource_code": "bear", "color_1": "RED"},
            {"toy_id": 33, "grade": "D", "toy_resource_code": "cat", "color_1": "RED", "color_2": "RED", "color_3": "GREEN"},
            {"toy_id": 34, "grade": "B", "toy_resource_code": "bear"},
            {"toy_id": 36, "grade": "C", "toy_resource_code": "bear", "color_3": "YELLOW"})";
        if (withUnknown) records += R"(, {"toy_id": 35, "grade": "S", "toy_resource_code": "bear", "color_1": "RED"})";
        DataMgr::instance()->setTbToy(testkit::json((records + "]").c_str()));
    }
    // Replaces the whole table with one lacking toy 35. Toys already added stay in ToyMgr, which
    // leaves a toy whose record lookup gives null. Call it after adding the toys and before
    // opening the chooser or sorting.
    static void forgetUnknownRecord() { loadToyRecords(false); }

    // Only the id, kind, registration time and level vary between tests; the remaining arguments
    // are the same for all toys made here.
    static Toy* toy(long clientActionId, int toyId, int64_t regTime, int level) {
        return ToyMgr::instance()->addToy(clientActionId, toyId, regTime, level, -1, 0, 0, 0, 0, 0, 0);
    }
    // Toys of one kind, client action ids from `first` on, each registered later than the one before.
    static void toys(int count, long first = 100) {
        // With the default start, toys(3) gives ids 100, 101 and 102 registered at 1000, 1001 and
        // 1002, so the placed order shows 102 first. All are kind 31, hence red and blue, at level
        // 1.
        for (int k = 0; k < count; ++k) toy(first + k, 31, 1000 + k, 1);
    }
    // Opened from the profile, with every card of the reveal in place.
    RepresentToySelectPopup* openShown(const std::function<void(Toy*)>& onSelect = {}) {
        // Steps a full second after opening so that the reveal has ended. A test that needs the
        // state right after opening has to call the stage itself.
        RepresentToySelectPopup* chooser = stage->openRepresentToySelectPopup(ZLayer::kInfoPopup, onSelect);
        stepSeconds(1.0);
        return chooser;
    }

    // Reads the table's list after filter and sort, top card first, so one comparison checks both
    // which toys are shown and their order.
    static std::vector<long> shownIds(RepresentToySelectPopup* chooser) {
        std::vector<long> ids;
        for (const Toy* shown : chooser->getTable()->getToysOnShow()) ids.push_back(static_cast<long>(shown->getClientActionId()));
        return ids;
    }
    static RepresentToySelectTableView* viewOf(RepresentToySelectPopup* chooser) {
        return chooser->getTable()->getTableView();
    }
    // Looks only through the cells the table has in use and finds the row by its tag inside the
    // cell. The result is null for a row that is not in use, so callers check it before touching a
    // card.
    static RepresentToySelectCell* rowOf(RepresentToySelectPopup* chooser, ssize_t idx) {
        for (engine::TableViewCell* cell : viewOf(chooser)->getUsedCell()) {
            if (cell->getIdx() == idx) return dynamic_cast<RepresentToySelectCell*>(cell->getChildByTag(RepresentToySelectTable::kRowTag));
        }
        return nullptr;
    }
    // Names the timeline that finished last, so it tells something only once the reveal has run. A
    // card without an animation manager gives an empty name.
    static std::string timelineOf(RepresentToySelectItem* card) {
        engine::AnimationManager* manager = card->getAnimationManager();
        return manager ? manager->getLastCompletedSequenceName() : "";
    }

    StageTown* stage = nullptr;
};

// --- opening ----------------------------------------------------------------------------------------------

TEST_F(RepresentToySelectTest, EachOpenerGetsItsLayerAndAnOpenChooserIsReusedWithTheNewCallback) {
    toys(2);
    Toy* chosenByProfile = nullptr;
    Toy* chosenByGift = nullptr;
    // The two openers write to separate variables, which shows later whose callback was kept.
    RepresentToySelectPopup* chooser =
        stage->openRepresentToySelectPopup(ZLayer::kInfoPopup, [&](Toy* picked) { chosenByProfile = picked; });
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(stage->getChildByTag(StageTag::kRepresentToySelect), chooser);
    EXPECT_EQ(chooser->getLocalZOrder(), ZLayer::kInfoPopup);
    EXPECT_TRUE(chooser->isOpen());

    // Opening again while the chooser is up must return the same object, with the second callback
    // replacing the first rather than joining it.
    EXPECT_EQ(stage->openRepresentToySelectPopup(ZLayer::kPopup, [&](Toy* picked) { chosenByGift = picked; }), chooser);
    Toy* first = ToyMgr::instance()->getToyFromIndex(0);
    // Calls the selection directly, so no tap or confirmation comes before the callback. The
    // chooser is gone from the stage afterwards, and its pointer is not used again.
    chooser->onSelect(first);
    EXPECT_EQ(chosenByGift, first);
    EXPECT_EQ(chosenByProfile, nullptr);
    EXPECT_EQ(stage->getChildByTag(StageTag::kRepresentToySelect), nullptr) << "a choice closes the chooser";

    // With the old chooser removed, the stage builds a new one on the layer asked for now. It
    // accepts an empty callback and starts in the placed order.
    RepresentToySelectPopup* fresh = stage->openRepresentToySelectPopup(ZLayer::kPopup, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_EQ(fresh->getSortMode(), RepresentToySelectTable::SORT_PLACE);
}

// --- orders -----------------------------------------------------------------------------------------------

TEST_F(RepresentToySelectTest, TheSortButtonTurnsThroughPlaceLevelAndRankEachInItsOrder) {
    // id: toy, registration, level
    toy(1, 31, 100, 5);           // A
    toy(2, 32, 300, 3);           // S
    toy(3, 33, 200, 5);           // D, level as toy 1, registered later
    toy(4, kUnknownToyId, 400, 1);  // no record
    toy(5, 34, 50, 9);            // B
    forgetUnknownRecord();
    RepresentToySelectPopup* chooser = openShown();
    ASSERT_NE(chooser, nullptr);
    struct Case {
        const char* label;
        std::vector<long> order;
    };
    // The cases follow the button from its starting point, Placed: the first press gives Level,
    // the second Rank and the third returns to Placed. Level runs 9, 5, 5, 3, 1; Rank runs S, A,
    // B, D and then the toy without a record.
    const Case cases[] = {
        {"Level", {5, 3, 1, 2, 4}},   // the same level: the later registration first
        {"Rank", {2, 1, 5, 3, 4}},    // the toy without a record last
        {"Placed", {4, 2, 3, 1, 5}},  // the latest registration first
    };
    EXPECT_EQ(testkit::labelText(chooser, "lbl_align_type"), "Placed");
    EXPECT_EQ(shownIds(chooser), (std::vector<long>{4, 2, 3, 1, 5}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        chooser->onAlign(nullptr);
        EXPECT_EQ(testkit::labelText(chooser, "lbl_align_type"), c.label);
        EXPECT_EQ(shownIds(chooser), c.order);
    }
}

TEST_F(RepresentToySelectTest, RankKeepsEveryToyWhenManyHaveNoRecord) {
    // Of the 40 toys, the 14 whose k divides by 3 keep their record and 26 lose it. The sort
    // therefore compares toys without records with one another, not just with known ones, and must
    // stay consistent when neither side has a grade.
    for (int k = 0; k < 40; ++k) toy(500 + k, k % 3 == 0 ? 31 : kUnknownToyId, 2000 - k, k % 7);
    forgetUnknownRecord();
    std::vector<Toy*> sorted;
    for (int k = 0; k < ToyMgr::instance()->getToyCount(); ++k) sorted.push_back(ToyMgr::instance()->getToyFromIndex(k));
    // The sort works in place on a plain vector, so no popup is needed.
    RepresentToySelectTable::sortToys(sorted, RepresentToySelectTable::SORT_RANK);
    ASSERT_EQ(sorted.size(), 40u);
    // Turns true at the first toy without a record and stays true, so any known toy found after
    // that point fails the check.
    bool recordsEnded = false;
    for (const Toy* shown : sorted) {
        const bool known = DataMgr::instance()->getTbToy(shown->getId()) != nullptr;
        EXPECT_FALSE(known && recordsEnded) << "a toy with a record after one without";
        recordsEnded = recordsEnded || !known;
    }
}

// --- rows -------------------------------------------------------------------------------------------------

TEST_F(RepresentToySelectTest, RowsHoldSixCardsAndTheFirstAndLastRowAreTaller) {
    struct Case {
        int toys;
        // One entry per expected row, so its size is also the expected row count: 13 toys fill 6 +
        // 6 + 1, three rows.
        std::vector<float> extra;  // over a plain row's height
        // Height at which the row's card holder sits. It is 0 in the first row, even when that is
        // the only one, and 16 in the last of several rows, matching the extra height there.
        std::vector<float> cardsAt;
        int cardsInLastRow;
    };
    // The first case has a plain row in the middle, whose height the others are measured against.
    const Case cases[] = {
        {13, {16.f, 0.f, 16.f}, {0.f, 0.f, 16.f}, 1},
        {7, {16.f, 16.f}, {0.f, 16.f}, 1},
        {6, {16.f}, {0.f}, 6},
    };
    // Measured once, from row 1 of the 13-toy case, and kept for the later cases. Neither 7 nor 6
    // toys produce a middle row, so the 13-toy case has to stay first.
    float plain = 0.f;
    long first = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toys);
        ToyMgr::instance()->clearAll();
        // The start moves up by 100 before each use, giving 200, 300 and 400, so ids never overlap
        // between cases.
        toys(c.toys, first += 100);
        RepresentToySelectPopup* chooser = openShown();
        ASSERT_NE(chooser, nullptr);
        RepresentToySelectTable* table = chooser->getTable();
        if (plain == 0.f) plain = table->tableCellSizeForIndex(viewOf(chooser), 1).height;
        ASSERT_GT(plain, 0.f);
        // Must hold before the loop, which asks the table for a height at each expected row index.
        ASSERT_EQ(table->numberOfCellsInTableView(viewOf(chooser)), static_cast<ssize_t>(c.extra.size()));
        for (std::size_t r = 0; r < c.extra.size(); ++r) {
            SCOPED_TRACE(r);
            EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(viewOf(chooser), static_cast<ssize_t>(r)).height, plain + c.extra[r]);
            RepresentToySelectCell* row = rowOf(chooser, static_cast<ssize_t>(r));
            ASSERT_NE(row, nullptr);
            EXPECT_FLOAT_EQ(row->getItem(0)->getParent()->getPositionY(), c.cardsAt[r]);
        }
        RepresentToySelectCell* last = rowOf(chooser, static_cast<ssize_t>(c.extra.size()) - 1);
        // Slots beyond the last toy stay in the row but are hidden. With 13 toys the last row
        // holds 13 - 12 = 1 card, so slot 0 is visible and slots 1 to 5 are not.
        for (int slot = 0; slot < RepresentToySelectCell::kColumns; ++slot)
            EXPECT_EQ(last->getItem(slot)->isVisible(), slot < c.cardsInLastRow) << slot;
        EXPECT_EQ(testkit::labelText(chooser, "lbl_toy_count"), std::to_string(c.toys));
        // Without this the next turn would get the same chooser back instead of one built for its
        // own toys.
        chooser->close();
    }
}

TEST_F(RepresentToySelectTest, ACardShowsItsToyAndMarksTheRepresentative) {
    // Registered at 300, 200 and 100, the toys land in slots 0, 1 and 2 of the first row in the
    // placed order.
    Toy* star = toy(1, 32, 300, 12);
    toy(2, 33, 200, 3);
    Toy* unknown = toy(3, kUnknownToyId, 100, 4);
    forgetUnknownRecord();
    // Set before opening, so the card already carries its mark when the reveal picks a timeline:
    // the representative ends on toy_select_open, the other on toy_default_open.
    SocialMgr::instance()->setRepresentToy(star, true);
    RepresentToySelectPopup* chooser = openShown();
    ASSERT_NE(chooser, nullptr);
    RepresentToySelectCell* row = rowOf(chooser, 0);
    ASSERT_NE(row, nullptr);
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    struct Case {
        int slot;
        bool selected;
        const char* timeline;
        const char* level;
        const char* card;
        const char* badge;
    };
    const Case cases[] = {
        {0, true, "toy_select_open", "Lv.12", "social_gift_toy_select_card_s.png", "social_gift_toy_select_rank_s.png"},
        {1, false, "toy_default_open", "Lv.3", "social_gift_toy_select_card_d.png", "social_gift_toy_select_rank_d.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        RepresentToySelectItem* card = row->getItem(c.slot);
        EXPECT_EQ(card->isSelected(), c.selected);
        EXPECT_EQ(timelineOf(card), c.timeline);
        EXPECT_EQ(testkit::labelText(card, "lbl_level"), c.level);
        // Compares texture pointers: the sprite must hold the very texture the cache returns for
        // the expected image name.
        EXPECT_EQ(CommonUtil::getChildByName<engine::Sprite>(card, "sp_toy_bg")->getTexture(), textures->addImage(c.card));
        EXPECT_EQ(CommonUtil::getChildByName<engine::Sprite>(card, "sp_grade")->getTexture(), textures->addImage(c.badge));
    }
    // Without its record a card shows and holds the toy, and draws nothing of it.
    RepresentToySelectItem* bare = row->getItem(2);
    EXPECT_TRUE(bare->isVisible());
    EXPECT_EQ(bare->getToy(), unknown);
    EXPECT_EQ(testkit::labelText(bare, "lbl_level"), "");
}

// --- the colour filter ------------------------------------------------------------------------------------

TEST_F(RepresentToySelectTest, AColourShowsEachOfItsToysOnceAndAllColoursShowEveryToyInTheCurrentOrder) {
    toy(1, 31, 100, 2);             // red, blue
    toy(2, 33, 200, 7);             // red twice, green
    toy(3, 36, 300, 5);             // yellow as its third colour
    toy(4, kUnknownToyId, 400, 9);  // no record
    toy(5, 34, 500, 1);             // no colour
    forgetUnknownRecord();
    RepresentToySelectPopup* chooser = openShown();
    ASSERT_NE(chooser, nullptr);
    // Levels 9, 7, 5, 2, 1 give the order 4, 2, 3, 1, 5, while the placed order would be 5, 4, 3,
    // 2, 1. The filter results below therefore also show that the chosen order was kept.
    chooser->onAlign(nullptr);  // LEVEL
    struct Case {
        COLOR_TYPE colour;
        std::vector<long> shown;
        bool mark;
    };
    // Red finds toy 2 once although two of its colours are red. Violet matches nothing, yet the
    // filter mark stays on, since it follows the chosen colour and not the number of hits. All
    // colours brings back the toys without a colour or a record, which no single colour can match.
    const Case cases[] = {
        {COLOR_RED, {2, 1}, true},
        {COLOR_YELLOW, {3}, true},
        {COLOR_VIOLET, {}, true},
        {COLOR_ALL, {4, 2, 3, 1, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        chooser->selectAttribute(c.colour);
        EXPECT_EQ(shownIds(chooser), c.shown);
        EXPECT_EQ(testkit::shown(chooser, "node_selectedFilter"), c.mark);
        EXPECT_EQ(testkit::labelText(chooser, "lbl_toy_count"), std::to_string(c.shown.size()));
    }
    // A new order keeps the colour.
    chooser->selectAttribute(COLOR_RED);
    chooser->onAlign(nullptr);  // RANK: A before D
    EXPECT_EQ(shownIds(chooser), (std::vector<long>{1, 2}));
}

TEST_F(RepresentToySelectTest, TheFilterButtonOpensTheColourPopupWhoseChoiceNarrowsTheList) {
    toys(3);
    // The only toy with green among its colours; the three others are red and blue.
    toy(9, 33, 5000, 1);
    RepresentToySelectPopup* chooser = openShown();
    ASSERT_NE(chooser, nullptr);
    chooser->onFind(nullptr);
    // The colour popup is a child of the chooser, not of the stage, and is found by its tag.
    auto* colours = dynamic_cast<CommonToyballAttributePopup*>(chooser->getChildByTag(RepresentToySelectPopup::kAttributePopupTag));
    ASSERT_NE(colours, nullptr);
    EXPECT_TRUE(colours->isOpen());
    colours->onSelectG(nullptr);
    EXPECT_EQ(shownIds(chooser), (std::vector<long>{9}));
    EXPECT_TRUE(testkit::shown(chooser, "node_selectedFilter"));
    // A choice closes the colour popup; the button opens one again.
    chooser->onFind(nullptr);
    // Looked up afresh, because the earlier pointer belongs to a popup that its own choice has
    // closed.
    auto* again = dynamic_cast<CommonToyballAttributePopup*>(chooser->getChildByTag(RepresentToySelectPopup::kAttributePopupTag));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isOpen());
}

TEST_F(RepresentToySelectTest, TheColourAlreadyChosenChangesNothing) {
    // Fourteen toys make three rows, enough for a reveal to lock the list, and all of them are
    // red, so the filter removes none.
    toys(14);
    RepresentToySelectPopup* chooser = openShown();
    ASSERT_NE(chooser, nullptr);
    // A real change from all colours to red. The step after it lets any reveal finish, so a lock
    // seen later can only come from the second choice.
    chooser->selectAttribute(COLOR_RED);
    stepSeconds(1.0);
    ASSERT_FALSE(viewOf(chooser)->isOpenAnimationLocked());
    RepresentToySelectItem* card = rowOf(chooser, 0)->getItem(0);
    ASSERT_TRUE(card->isVisible());
    chooser->selectAttribute(COLOR_RED);
    EXPECT_FALSE(viewOf(chooser)->isOpenAnimationLocked()) << "no new reveal";
    EXPECT_TRUE(card->isVisible()) << "no card hidden for a reveal";
}

// --- the reveal's lock ------------------------------------------------------------------------------------

TEST_F(RepresentToySelectTest, TheListTakesNoDragWhileCardsComeInAndUnlocksWithAnyNumberOfRows) {
    struct Case {
        int toys;
        bool lockedAtOnce;
    };
    // With no row or one row no card carries the reveal's end: the list must not stay locked.
    const Case cases[] = {{0, false}, {3, false}, {6, false}, {7, true}, {20, true}};
    long first = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toys);
        ToyMgr::instance()->clearAll();
        toys(c.toys, first += 100);
        RepresentToySelectPopup* chooser = stage->openRepresentToySelectPopup(ZLayer::kInfoPopup, nullptr);
        ASSERT_NE(chooser, nullptr);
        // Read before any time is stepped, which is why this test opens the chooser through the
        // stage and not through openShown.
        EXPECT_EQ(viewOf(chooser)->isOpenAnimationLocked(), c.lockedAtOnce);
        stepSeconds(1.0);
        EXPECT_FALSE(viewOf(chooser)->isOpenAnimationLocked());
        if (c.toys == 0) {
            EXPECT_EQ(testkit::labelText(chooser, "lbl_toy_count"), "0");
        }
        chooser->close();
    }
}

// --- visiting ---------------------------------------------------------------------------------------------

TEST_F(RepresentToySelectTest, WhileVisitingTheListShowsTheOwnTownsToysWithTheRepresentativeMarked) {
    toy(1, 31, 100, 2);
    Toy* representative = toy(2, 32, 200, 4);
    SocialMgr::instance()->setRepresentToy(representative, true);
    // The copy has to be taken before the list is cleared, since it is made from the toys present
    // at that moment.
    ToyMgr::instance()->copyMyTownToy();
    ToyMgr::instance()->clearAll();
    EnvMgr::instance()->setUserId(kNeighbour);
    // Registered last, so it would head the placed order if the chooser read the visited town's
    // toys.
    toy(50, 33, 900, 9);  // the neighbour's
    RepresentToySelectPopup* chooser = openShown();
    ASSERT_NE(chooser, nullptr);
    // Own toys 2 and 1, registered at 200 and 100. Id 50 must be missing, and the mark must still
    // find toy 2 after the live list was cleared.
    EXPECT_EQ(shownIds(chooser), (std::vector<long>{2, 1}));
    RepresentToySelectCell* row = rowOf(chooser, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getItem(0)->isSelected());
    EXPECT_FALSE(row->getItem(1)->isSelected());
}

}  // namespace
