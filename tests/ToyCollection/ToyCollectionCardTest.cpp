// The collection book's toy cards and toy book rows: the faces of owned, not owned and hidden toys, the
// colour marks, tags and check marks, the touch, and the row's staggered reveal.
#include <gtest/gtest.h>

#include <string>

#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "ToyCollection/ToyCollectionCell.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "ToyCollection/ToyCollectionItem.h"
#include "Town/StageTown.h"
#include "UI/CommonToyballInfoPopup.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/ToyCollection/BooksTest.h"

namespace {

using Books = ToyCollectionDataManager;

// Tests here put a real row cell on the scene, feed its first card hand-made entries and read the
// result back from the card's named sprites. SetUp supplies what the cards look up while they
// draw: the layout folder, the pictures, the toy definitions and the toy ball item.
class ToyCollectionCardTest : public toy_collection_test::BooksTest {
protected:
    void SetUp() override {
        BooksTest::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // createByCCB finds its layout through this search path; with the paths emptied it returns
        // null, as the last test shows.
        files->addSearchPath("ccbi");
        // pictures the content does not carry: any picture will do under their names
        const std::string picture = files->getStringFromFile("dummy.png");
        for (const char* name : {"bear_03_profile_icon.png", "bear_03_profile_locked_icon.png", "mark_red_icon.png",
                                 "mark_red_locked_icon.png", "mark_blue_icon.png", "mark_blue_locked_icon.png",
                                 "mark_green_icon.png", "mark_green_locked_icon.png"}) {
            files->addOverlayFile(name, picture);
        }
        // Toys 1 to 4 differ in grade, colours and tag category, which choose the card's pictures
        // and marks. The resource codes of toys 5 and 6 are not plain names and serve the test for
        // refused codes.
        DataMgr::instance()->setTbToy(json(R"([
            {"toy_id": 1, "toy_resource_code": "bear", "grade": "S", "color_1": "RED", "link_item_id": 501},
            {"toy_id": 2, "toy_resource_code": "bear", "grade": "B", "color_1": "RED", "color_2": "BLUE", "color_3": "GREEN"},
            {"toy_id": 3, "toy_resource_code": "bear", "grade": "A", "color_1": "BLUE", "tag_category": "HIDDEN", "link_item_id": 501},
            {"toy_id": 4, "toy_resource_code": "bear", "grade": "C", "color_1": "GREEN", "tag_category": "LIMITED"},
            {"toy_id": 5, "toy_resource_code": "../../bear", "grade": "D", "color_1": "RED"},
            {"toy_id": 6, "toy_resource_code": "%n%n", "grade": "D", "color_1": "RED"}])"));
        DataMgr::instance()->setTbItem(json(R"([{"item_id": 501, "type": "TOY_BALL"}])"));
    }
    // Status 1 stands for an owned toy and 0 for one not owned. The set id matters to the check
    // mark test, which passes its own.
    static Books::CollectionInfo entry(int toyId, bool owned, int setId = 1) {
        Books::CollectionInfo info;
        info.m_collectionId = setId;
        info.m_toyId = toyId;
        info.m_status = owned ? 1 : 0;
        return info;
    }
    // Returns null when the layout fails to load, because gtest's ASSERT macros cannot be used in
    // a function that returns a value; the callers assert on the result.
    ToyCollectionCell* row() {
        ToyCollectionCell* cell = ToyCollectionCell::createByCCB();
        if (cell) scene()->addChild(cell);
        return cell;
    }
    static engine::Sprite* part(ToyCollectionItem* card, const char* name) {
        return CommonUtil::getChildByName<engine::Sprite>(card, name);
    }
    // True needs three things at once: the sprite exists, it is visible, and its texture is the
    // very one the cache hands out for the file. A hidden sprite with the right picture therefore
    // counts as not showing it.
    static bool shows(ToyCollectionItem* card, const char* name, const std::string& file) {
        engine::Sprite* sprite = part(card, name);
        return sprite && sprite->isVisible() && sprite->getTexture() == engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
    static bool visible(ToyCollectionItem* card, const char* name) {
        engine::Sprite* sprite = part(card, name);
        return sprite && sprite->isVisible();
    }
};

TEST_F(ToyCollectionCardTest, EachFaceShowsItsPicturesMarksAndTag) {
    struct Case {
        const char* name;
        int toyId;
        bool owned;
        bool toyBook;
        const char* img;  // null: no picture
        const char* bg;
        const char* frame;
        const char* firstMark;
        int marks;
        bool tag;
    };
    // The cases run on one card in this order, so they also check that the card drops what the
    // case before left: three marks go back to one, the picture disappears for the hidden toy and
    // returns once it is owned, and the limited tag goes away in the set row.
    const Case cases[] = {
        {"owned S", 1, true, true, "bear_03_profile_icon.png", "toy_book_card_s_bg.png", "toy_book_card_s_frame.png", "mark_red_icon.png", 1, false},
        {"not owned B", 2, false, true, "bear_03_profile_locked_icon.png", "toy_book_card_unacq_bg.png",
         "toy_book_card_unacq_b_frame.png", "mark_red_locked_icon.png", 3, false},
        {"hidden, not owned", 3, false, true, nullptr, "toy_book_card_hidden_bg.png", "toy_book_card_unacq_a_frame.png",
         "mark_blue_locked_icon.png", 1, false},
        {"hidden, owned", 3, true, true, "bear_03_profile_icon.png", "toy_book_card_a_bg.png", "toy_book_card_a_frame.png",
         "mark_blue_icon.png", 1, false},
        {"limited in the toy book", 4, true, true, "bear_03_profile_icon.png", "toy_book_card_c_bg.png",
         "toy_book_card_c_frame.png", "mark_green_icon.png", 1, true},
        {"limited in a set row", 4, true, false, "bear_03_profile_icon.png", "toy_book_card_c_bg.png",
         "toy_book_card_c_frame.png", "mark_green_icon.png", 1, false},
    };
    ToyCollectionCell* cell = row();
    ASSERT_NE(cell, nullptr);
    ToyCollectionItem* card = cell->getItem(0);
    ASSERT_NE(card, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Books::CollectionInfo info = entry(c.toyId, c.owned);
        card->setData(&info, c.toyBook);
        if (c.img) {
            EXPECT_TRUE(shows(card, "img", c.img));
        } else {
            EXPECT_FALSE(visible(card, "img"));
        }
        EXPECT_TRUE(shows(card, "bg", c.bg));
        EXPECT_TRUE(shows(card, "frame", c.frame));
        EXPECT_TRUE(shows(card, "sp_toyballColor_1", c.firstMark));
        const char* const marks[] = {"sp_toyballColor_1", "sp_toyballColor_2", "sp_toyballColor_3"};
        // Marks fill from the first sprite on: with one colour only index 0 is below the count and
        // visible, with three all of them are.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(visible(card, marks[i]), i < c.marks) << marks[i];
        EXPECT_EQ(visible(card, "img_tag"), c.tag);
        if (c.tag) {
            EXPECT_TRUE(shows(card, "img_tag", "toy_book_tag_limited.png"));
        }
    }
}

TEST_F(ToyCollectionCardTest, MarksAreCentredOnTheCardAsOneRow) {
    ToyCollectionCell* cell = row();
    ASSERT_NE(cell, nullptr);
    ToyCollectionItem* card = cell->getItem(0);
    const Books::CollectionInfo one = entry(1, true);
    card->setData(&one, true);
    EXPECT_FLOAT_EQ(part(card, "sp_toyballColor_1")->getPositionX(), 31.f);

    const Books::CollectionInfo three = entry(2, true);
    card->setData(&three, true);
    const float left = part(card, "sp_toyballColor_1")->getPositionX();
    const float middle = part(card, "sp_toyballColor_2")->getPositionX();
    const float right = part(card, "sp_toyballColor_3")->getPositionX();
    // The spacing is checked against the mark's own width, so the test holds for a picture of
    // another size: the outer marks stand at 31 minus and plus (width + 1).
    const float width = part(card, "sp_toyballColor_2")->getContentSize().width;
    EXPECT_FLOAT_EQ(middle, 31.f);
    EXPECT_FLOAT_EQ(middle - left, width + 1.f);
    EXPECT_FLOAT_EQ(right - middle, width + 1.f);
}

TEST_F(ToyCollectionCardTest, ASetRowChecksOwnedToysUntilTheRewardIsTaken) {
    // Gives sets 1 to 3 one reward record each, one per status; set 9 is left without a record.
    books->resGetInfo(json(R"({"result_list": [{"result": true, "collection_type": "SET_BOOK",
        "collection_reward_list": [{"collection_id": 1, "status": "NONE"}, {"collection_id": 2, "status": "COMPLETE"},
                                   {"collection_id": 3, "status": "RECEIVED"}]}]})"));
    struct Case {
        const char* name;
        int setId;
        bool owned;
        bool toyBook;
        bool checked;
    };
    // "Not owned" and "in the toy book" use set 2, which does get its check mark for an owned toy
    // in a set row, so the one changed condition explains the missing mark. Set 9 shows that a set
    // without a reward record gets no mark either.
    const Case cases[] = {
        {"reward not ready", 1, true, false, true}, {"reward ready", 2, true, false, true},
        {"reward taken", 3, true, false, false},    {"not owned", 2, false, false, false},
        {"in the toy book", 2, true, true, false},  {"set without a reward", 9, true, false, false},
    };
    ToyCollectionCell* cell = row();
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Books::CollectionInfo info = entry(1, c.owned, c.setId);
        cell->getItem(0)->setData(&info, c.toyBook);
        EXPECT_EQ(visible(cell->getItem(0), "img_chk"), c.checked);
    }
}

TEST_F(ToyCollectionCardTest, ATouchOpensTheToyBallUnlessTheToyIsHiddenAndNotOwned) {
    StageTown* stage = StageTown::create();
    scene()->addChild(stage);
    ToyCollectionCell* cell = row();
    ASSERT_NE(cell, nullptr);
    ToyCollectionItem* card = cell->getItem(0);
    const auto popup = [stage] { return dynamic_cast<CommonToyballInfoPopup*>(stage->getChildByTag(StageTag::kInfoPopup)); };

    card->onBtn(nullptr);
    EXPECT_EQ(popup(), nullptr) << "a fresh card shows nothing";
    const Books::CollectionInfo unknown = entry(77, true);
    card->setData(&unknown, true);
    card->onBtn(nullptr);
    EXPECT_EQ(popup(), nullptr) << "an entry without a definition is not kept";

    // The same toy is used not owned and then owned, so ownership alone decides. The opening touch
    // comes last, because the earlier checks need a stage on which no popup has been opened yet.
    const Books::CollectionInfo hidden = entry(3, false);
    card->setData(&hidden, true);
    card->onBtn(nullptr);
    EXPECT_EQ(popup(), nullptr);
    const Books::CollectionInfo owned = entry(3, true);
    card->setData(&owned, true);
    card->onBtn(nullptr);
    EXPECT_NE(popup(), nullptr);
}

TEST_F(ToyCollectionCardTest, ResourceCodesThatAreNoPlainNamesNameNoFile) {
    // A picture is placed exactly where toy 5's code would lead, so its absence from the card
    // comes from the refused code and not from a missing file.
    engine::FileUtils::getInstance()->addOverlayFile("../../bear_03_profile_icon.png", engine::FileUtils::getInstance()->getStringFromFile("dummy.png"));
    ToyCollectionCell* cell = row();
    ASSERT_NE(cell, nullptr);
    for (int toyId : {5, 6}) {
        SCOPED_TRACE(toyId);
        // Cleared for each toy; otherwise the message logged for toy 5 would satisfy the check for
        // toy 6.
        engine::engineLog().clear();
        const Books::CollectionInfo info = entry(toyId, true);
        cell->getItem(0)->setData(&info, true);
        EXPECT_TRUE(engineLogContains("is not a plain name"));
        EXPECT_FALSE(shows(cell->getItem(0), "img", "../../bear_03_profile_icon.png"));
        EXPECT_TRUE(shows(cell->getItem(0), "bg", "toy_book_card_d_bg.png")) << "the rest of the card shows";
    }
}

TEST_F(ToyCollectionCardTest, ARowRevealsItsVisibleCardsOneByOneAndCallsBackAfterTheLastVisibleCard) {
    struct Case {
        const char* name;
        int entries;
        bool called;
    };
    // Three entries leave four of the seven columns empty, which checks that the callback does not
    // wait for columns without a card.
    for (const Case& c : {Case{"three entries", 3, true}, Case{"a full row", 7, true}}) {
        SCOPED_TRACE(c.name);
        ToyCollectionCell* cell = row();
        ASSERT_NE(cell, nullptr);
        for (int column = 0; column < ToyCollectionCell::kColumns; ++column) {
            const Books::CollectionInfo info = entry(1, true);
            if (column < c.entries) cell->setData(column, &info);
            else cell->setEmpty(column);
        }
        int calls = 0;
        cell->startRunAction(1, [&calls] { ++calls; });
        for (int column = 0; column < ToyCollectionCell::kColumns; ++column) EXPECT_FALSE(cell->getItem(column)->isVisible());
        // row 1: the first card at 7 steps of 0.02 s, one more step per column; frames of 5 ms
        step(26, 0.005f);
        // 26 frames of 5 ms make 0.13 s, just short of the first card's 0.14 s.
        EXPECT_FALSE(cell->getItem(0)->isVisible());
        // Four more frames reach 0.15 s, between the first card at 0.14 s and the second at 0.16
        // s.
        step(4, 0.005f);
        EXPECT_TRUE(cell->getItem(0)->isVisible());
        EXPECT_FALSE(cell->getItem(1)->isVisible());
        // By the end of this wait 0.35 s have passed; the seventh card was due at 7 + 6 = 13
        // steps, 0.26 s, and in the short row the third card at 9 steps, 0.18 s.
        stepSeconds(0.2);
        for (int column = 0; column < ToyCollectionCell::kColumns; ++column) {
            EXPECT_EQ(cell->getItem(column)->isVisible(), column < c.entries) << column;
        }
        EXPECT_EQ(calls, c.called ? 1 : 0);
        cell->removeFromParent();
    }
}

TEST_F(ToyCollectionCardTest, ARowWithoutItsLayoutIsAFailedCheck) {
    // With no search paths the layout file cannot be found; the factory has to log that and return
    // null rather than a cell without its parts.
    engine::FileUtils::getInstance()->setSearchPaths({});
    EXPECT_EQ(ToyCollectionCell::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Failed to load ToyCollectionCell."));
}

}  // namespace
