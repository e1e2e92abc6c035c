// The portrait chooser on the town stage: its grid of five a row, the marked portrait, a tap, the confirmed
// choice as the server and the HUD see it, and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Pennant/Classes/PennantManager.h"
#include "PortraitMgr.h"
#include "Profile/PortraitEditTableCell.h"
#include "Profile/PortraitEditTableItem.h"
#include "Profile/PortraitEditTableLayer.h"
#include "Profile/PortraitEditTableView.h"
#include "Profile/PortraitEditUI.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "platform/PlatformReset.h"
#include "platform/sdk/pennant/PennantStandIn.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// Opens the portrait chooser on a running town stage and works it by taps, then reads the outcome
// from the grid, PortraitMgr, EnvMgr, the request queue and the drawn sprites. openWith has to
// come first, since view, row, shownIn, marked and tapItem all reach through the open editor
// without a null check. A tap only moves the selected number, and confirm turns it into the
// current one. Input and opening are followed by step, so that the stage has run before anything
// is read.
class PortraitEditUITest : public town_test::StageFixture {
protected:
    StageTown* stage = nullptr;

    void SetUp() override {
        StageFixture::SetUp();
        stage = townStage(true);
        step(2);
    }

    // The chooser over the list, the player's current portrait `current`.
    PortraitEditUI* openWith(const std::string& list, int current) {
        // The list and the current number go into the manager before the chooser opens, so it is
        // built from them.
        PortraitMgr::instance()->setProfileImageList(testkit::json(list));
        PortraitMgr::instance()->setCurrentID(current);
        stage->openPortraitEditUI();
        step(2);
        return editor();
    }
    PortraitEditUI* editor() const { return testkit::firstChildOf<PortraitEditUI>(stage); }
    PortraitEditTableView* view() const { return editor()->getTableLayer()->getTableView(); }
    // Gives null when the table has no cell at that index. The helpers below depend on this to
    // skip a row or to end a search.
    PortraitEditTableCell* row(int index) const {
        return dynamic_cast<PortraitEditTableCell*>(view()->cellAtIndex(index));
    }
    // The numbers shown by the row's visible items, left to right.
    std::vector<int> shownIn(int index) const {
        std::vector<int> ids;
        PortraitEditTableCell* cell = row(index);
        for (int column = 0; cell && column < PortraitEditTableCell::kColumns; ++column) {
            PortraitEditTableItem* item = cell->getItemAt(column);
            // A short row still has its unused items, only hidden, so visibility decides what
            // counts: a row holding just 6 gives {6}.
            if (item && item->isVisible()) ids.push_back(item->getId());
        }
        return ids;
    }
    // The numbers whose items carry the selected look, over the rows in use.
    std::vector<int> marked() const {
        std::vector<int> ids;
        const ssize_t rows = view()->getDataSource()->numberOfCellsInTableView(view());
        // Goes by the data source's row count and not up to the first missing cell, so a row
        // without a cell is passed over and later rows are still read. A number listed twice can
        // appear twice in the result.
        for (ssize_t index = 0; index < rows; ++index) {
            PortraitEditTableCell* cell = row(static_cast<int>(index));
            for (int column = 0; cell && column < PortraitEditTableCell::kColumns; ++column) {
                PortraitEditTableItem* item = cell->getItemAt(column);
                if (item && item->isVisible() && isShown(item, "mark")) ids.push_back(item->getId());
            }
        }
        return ids;
    }
    static bool isShown(engine::Node* root, const char* name) {
        engine::Node* node = CommonUtil::getChildByName<engine::Node>(root, name);
        return node && node->isVisible();
    }
    void tapItem(int id) {
        // Searches from row 0 and ends at the first index without a cell. When a number is listed
        // more than once, the first row that has it gets the tap.
        for (int index = 0; row(index); ++index) {
            if (PortraitEditTableItem* item = row(index)->getItem(id)) {
                testkit::tap(CommonUtil::getChildByName<engine::Node>(item, "btn_select"));
                step(2);
                return;
            }
        }
        ADD_FAILURE() << "no item shows " << id;
    }
    void tapNamed(engine::Node* root, const char* name) {
        engine::Node* button = CommonUtil::getChildByName<engine::Node>(root, name);
        // A fatal assertion leaves only this helper, which must therefore return void. The calling
        // test carries on after the failure.
        ASSERT_NE(button, nullptr) << name;
        testkit::tap(button);
        step(2);
    }
    MsgBox* messageBox() const { return testkit::firstChildOf<MsgBox>(stage); }
    void confirm() {
        tapNamed(editor(), "btn_ok");
        MsgBox* box = messageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMessage(), STR::getUIText("CHANGE_PROFILE_IMAGE_TEXT"));
        // Button 0 accepts the change and button 1 cancels it. The message is checked first, so
        // that the tap is known to answer the right question.
        testkit::tap(testkit::messageBoxButton(box, 0));
        step(2);
    }
    // Looks at requests still waiting in Comm, so the choice is checked without a server answer.
    static std::vector<Json::Value> queuedNamed(const char* name) {
        std::vector<Json::Value> found;
        for (const _INPUT_DATA& request : Comm::viewQueues().requests) {
            if (SafeJson::getString(request.action, "name") == name) found.push_back(request.action);
        }
        return found;
    }
    static bool pictures(engine::Node* root, const char* name, const std::string& file) {
        auto* sprite = root ? CommonUtil::getChildByName<engine::Sprite>(root, name) : nullptr;
        // Compares texture objects, not file names: the cache hands back the same texture for a
        // file it has already loaded. A missing root or sprite counts as not showing the picture.
        return sprite && sprite->getTexture() == engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
    static bool hudShows(const std::string& file) {
        return pictures(StageTown::instance()->getHud(), "portrait", file);
    }
    bool cardShows(const std::string& file) const {
        return pictures(stage->getChildByTag(StageTag::kProfile), "sp_portrait", file);
    }
};

TEST_F(PortraitEditUITest, TheGridHasRowsOfFiveAndHidesTheSlotsPastTheList) {
    struct Case {
        const char* list;
        int rows;
        std::vector<std::vector<int>> shown;
    };
    // Rows are the list length divided by five, rounded up: 6 numbers need 2 rows and 11 need 3,
    // filled 5, 5 and 1. The last list also shows that repeated numbers keep their own slots.
    const Case cases[] = {
        {"[]", 0, {}},
        {"[1, 2, 3, 4, 5]", 1, {{1, 2, 3, 4, 5}}},
        {"[1, 2, 3, 4, 5, 6]", 2, {{1, 2, 3, 4, 5}, {6}}},
        {"[1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4]", 3, {{1, 2, 3, 4, 5}, {6, 7, 1, 2, 3}, {4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // An empty answer keeps the list before: the manager starts afresh.
        resetGame();
        PortraitEditUI* chooser = openWith(c.list, 1);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(view()->getDataSource()->numberOfCellsInTableView(view()), c.rows);
        for (int index = 0; index < static_cast<int>(c.shown.size()); ++index) {
            EXPECT_EQ(shownIn(index), c.shown[static_cast<std::size_t>(index)]) << "row " << index;
        }
        chooser->close();
        step(2);
    }
}

TEST_F(PortraitEditUITest, OpeningMarksTheCurrentPortraitOnly) {
    struct Case {
        const char* name;
        int current;
        std::vector<int> marked;
    };
    // Both -1 and 9 match no item in the list, so nothing is marked, yet the selected number still
    // starts out equal to the current one.
    const Case cases[] = {
        {"a listed number", 3, {3}},
        {"the login account's picture", -1, {}},
        {"a number the server no longer offers", 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PortraitEditUI* chooser = openWith("[1, 2, 3, 4, 5, 6]", c.current);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->getLocalZOrder(), ZLayer::kPopup);
        EXPECT_EQ(PortraitMgr::instance()->getSelectID(), c.current);
        EXPECT_EQ(marked(), c.marked);
        chooser->close();
        step(2);
    }
}

TEST_F(PortraitEditUITest, ATapMarksThatPortraitAndKeepsTheScroll) {
    // Four rows, more than the view shows: scrolled half way from the top.
    openWith("[1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 3, 6]", 2);
    const engine::Vec2 top = view()->getContentOffset();
    view()->setContentOffset(engine::Vec2(0.f, top.y / 2));
    step(2);
    const engine::Vec2 offset = view()->getContentOffset();
    // Proves the view really moved away from its opening position. Without it, the later offset
    // check could pass even if the tap sent the grid back there.
    ASSERT_NE(offset, top);
    tapItem(6);
    EXPECT_EQ(PortraitMgr::instance()->getSelectID(), 6);
    const std::vector<int> nowMarked = marked();
    // The list holds 6 three times, and rows without a cell are not read, so the number of marks
    // is left open. The check for an empty result matters because the loop would otherwise pass
    // with nothing marked.
    ASSERT_FALSE(nowMarked.empty());
    for (int id : nowMarked) EXPECT_EQ(id, 6);
    EXPECT_EQ(view()->getContentOffset(), offset);
    EXPECT_EQ(PortraitMgr::instance()->getCurrentID(), 2) << "only a confirmed choice is the portrait";
}

TEST_F(PortraitEditUITest, ConfirmingANewPortraitSavesItAndShowsItOnTheCardAndTheHud) {
    EnvMgr::instance()->setUserPictureUrl("2");
    // The profile card is put up before the chooser, so the save has to update a card that is
    // already showing portrait 2.
    stage->showProfilePopup(testkit::json(R"({"nickname": "me", "img_url": "2", "status": {"user_id": 1001}})"));
    step();
    openWith("[1, 2, 3, 4, 5, 6, 7]", 2);
    tapItem(4);
    confirm();
    EXPECT_EQ(editor(), nullptr) << "the chooser closed";
    EXPECT_EQ(PortraitMgr::instance()->getCurrentID(), 4);
    // Closing clears the selection to -1, while the confirmed number stays as the current one.
    EXPECT_EQ(PortraitMgr::instance()->getSelectID(), -1);
    EXPECT_EQ(EnvMgr::instance()->getUserPictureUrl(), "4");
    EXPECT_EQ(EnvMgr::instance()->getLoginPictureUrl(), "4");
    const std::vector<Json::Value> sent = queuedNamed("choice_my_profile_image");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"], testkit::json(R"({"choice_img_id": 4})"));
    // The icon name carries the number padded to four digits, so 4 becomes 0004.
    EXPECT_TRUE(hudShows("profile_0004_icon.png"));
    EXPECT_TRUE(cardShows("profile_0004_icon.png"));
}

TEST_F(PortraitEditUITest, ConfirmingTheCurrentPortraitSendsNothingAndCloses) {
    EnvMgr::instance()->setUserPictureUrl("2");
    // Nothing is tapped here: opening already sets the selection to the current 2, so confirming
    // saves an unchanged number.
    openWith("[1, 2, 3]", 2);
    confirm();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(queuedNamed("choice_my_profile_image").empty());
    EXPECT_EQ(PortraitMgr::instance()->getCurrentID(), 2);
    EXPECT_TRUE(hudShows("profile_0002_icon.png"));
}

TEST_F(PortraitEditUITest, CancellingTheBoxOrClosingKeepsThePortrait) {
    openWith("[1, 2, 3]", 2);
    tapItem(3);
    tapNamed(editor(), "btn_ok");
    ASSERT_NE(messageBox(), nullptr);
    // Cancelling closes only the question. The selection made by the tap is dropped later, when
    // the chooser itself closes.
    testkit::tap(testkit::messageBoxButton(messageBox(), 1));
    step(2);
    ASSERT_NE(editor(), nullptr) << "the chooser stays for another pick";
    tapNamed(editor(), "btn_close");
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(PortraitMgr::instance()->getCurrentID(), 2);
    EXPECT_EQ(PortraitMgr::instance()->getSelectID(), -1);
    EXPECT_TRUE(queuedNamed("choice_my_profile_image").empty());
}

TEST_F(PortraitEditUITest, TheSignInStateFollowsTheProvider) {
    struct Case {
        const char* provider;  // null: the platform SDK not initialised
        bool certified;
    };
    // The lower-case "apple" shows that the provider name is matched with regard to case.
    const Case cases[] = {{"APPLE", true}, {"GUEST", true}, {"ZELO", false}, {"apple", false}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provider ? c.provider : "no SDK");
        // Platform and game are both reset in each pass, so a sign-in from the case before cannot
        // decide this one. The null case depends on that, as it skips initialisation altogether.
        platform::resetPlatform();
        resetGame();
        if (c.provider) {
            platform::PennantStandIn& sdk = platform::PennantStandIn::instance();
            sdk.setSynchronousCallbacks(true);
            platform::PennantAccount account;
            account.userKey = "user-key";
            account.providerName = c.provider;
            account.accessToken = "token";
            // The account is in place before pennantInitialize runs, and the main thread queue is
            // emptied before the chooser opens, so the label reflects a finished sign-in.
            sdk.setSignedInAccount(account);
            PennantManager::instance()->pennantInitialize();
            ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
        }
        PortraitEditUI* chooser = openWith("[1, 2]", 1);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(isShown(chooser, "lbl_certified"), c.certified);
        chooser->close();
        step(2);
    }
    // Leaves no signed-in account behind for tests that run later in the same process.
    platform::resetPlatform();
}

}  // namespace
