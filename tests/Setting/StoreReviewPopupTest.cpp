// The store-review offer through real taps, the real dispatcher and the development server: the tenth
// levels, the two answers, the review request's box and the server's confirmation or refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Setting/StoreReviewPopup.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/app/Application.h"
#include "engine/label/Label.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

class StoreReviewPopupTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        stage = logInAsDeveloper();
        EnvMgr::instance()->setStoreReviewComplete(false);
    }

    template <class T>
    std::vector<T*> onStage() const {
        return testkit::childrenOf<T>(stage);
    }
    template <class T>
    T* only() const {
        return testkit::onlyChildOf<T>(stage);
    }

    // The offer made at that level, open and through its opening timeline; null when none was made.
    StoreReviewPopup* offerAt(int level) {
        InventoryMgr::instance()->setLevel(level);
        const bool shown = StoreReviewPopup::showPopupIfNeeded();
        step(10);
        StoreReviewPopup* offer = only<StoreReviewPopup>();
        EXPECT_EQ(shown, offer != nullptr);
        return offer;
    }
    // An elastic button calls back one frame after release.
    void press(engine::Node* root, const std::string& buttonName) {
        engine::Node* button = CommonUtil::findNodeByNameRecursive(root, buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        testkit::tap(button);
        step(2);
    }
    void pressBox(MsgBox* box, int index) {
        engine::Node* button = testkit::messageBoxButton(box, index);
        ASSERT_NE(button, nullptr);
        testkit::tap(button);
        step(2);
    }
    // "It's fun", then the review request's box; null when no single box came.
    MsgBox* answerItIsFun(int level) {
        StoreReviewPopup* offer = offerAt(level);
        if (!offer) return nullptr;
        press(offer, "btn_yes");
        EXPECT_TRUE(onStage<StoreReviewPopup>().empty());
        return only<MsgBox>();
    }
    static std::string labelText(engine::Node* root, const char* member) {
        auto* label = CommonUtil::getChildByName<engine::Label>(root, member);
        return label ? label->getString() : std::string("<none>");
    }
    static const std::vector<std::string>& openedUrls() { return engine::Application::getInstance()->getOpenedURLs(); }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(StoreReviewPopupTest, OfferedAtEveryTenthLevelOnlyWhileTheReviewIsNotDone) {
    struct Case {
        int level;
        bool done;
        bool offered;
    };
    const Case cases[] = {{10, false, true},  {20, false, true}, {30, false, true},
                          {15, false, false}, {1, false, false}, {20, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.done ? ", done" : ""));
        EnvMgr::instance()->setStoreReviewComplete(c.done);
        StoreReviewPopup* offer = offerAt(c.level);
        ASSERT_EQ(offer != nullptr, c.offered);
        if (!offer) continue;
        EXPECT_EQ(offer->getName(), "StoreReviewPopup");
        EXPECT_TRUE(offer->isOpen());
        EXPECT_EQ(labelText(offer, "tx_content"), STR::getUIText("STORE_REVIEW_SURVEY"));
        EXPECT_EQ(labelText(offer, "tx_no"), STR::getUIText("STORE_REVIEW_IDONTKNOWYET"));
        EXPECT_EQ(labelText(offer, "tx_yes"), STR::getUIText("STORE_REVIEW_ITISFUN"));
        offer->close();
    }
}

class StoreReviewWithoutStageTest : public testkit::GameTest {};

TEST_F(StoreReviewWithoutStageTest, NothingIsOffered) {
    ASSERT_EQ(StageTown::instance(), nullptr);
    InventoryMgr::instance()->setLevel(10);
    EnvMgr::instance()->setStoreReviewComplete(false);
    EXPECT_FALSE(StoreReviewPopup::showPopupIfNeeded());
}

TEST_F(StoreReviewPopupTest, ATapBesideTheBoardKeepsItAndTheHesitantAnswerOnlyCloses) {
    StoreReviewPopup* offer = offerAt(10);
    ASSERT_NE(offer, nullptr);
    testkit::tapAt(engine::Vec2(10, 10));
    step(2);
    ASSERT_EQ(only<StoreReviewPopup>(), offer);
    EXPECT_TRUE(offer->isOpen());

    press(offer, "btn_no");
    EXPECT_TRUE(onStage<StoreReviewPopup>().empty());
    EXPECT_TRUE(onStage<MsgBox>().empty());
    EXPECT_NE(offerAt(20), nullptr);
    EXPECT_TRUE(postedActions("tb_user_review_complete").empty());
}

// The request's text may hold a "%" in any language; it is shown as it stands.
TEST_F(StoreReviewPopupTest, TheReviewRequestShowsItsTextAsItStands) {
    const std::vector<std::string> texts = {STR::getUIText("STORE_REVIEW_REVIEWPLEASE"), "100% fun? %s %d %n",
                                            "Rate us: 100%% fun"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        STR::setLangInfo(json(R"({"langinfo": [{"id": "STORE_REVIEW_REVIEWPLEASE", "name": )" +
                              Json::valueToQuotedString(text.c_str()) + R"(, "type": "UI"}]})"));
        MsgBox* box = answerItIsFun(10);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMessage(), text);
        EXPECT_EQ(box->getType(), MsgBox::TYPE_OK_CANCEL);
        EXPECT_TRUE(box->getTitle().empty());
        pressBox(box, 1);
        EXPECT_TRUE(onStage<MsgBox>().empty());
    }
    EXPECT_FALSE(logged("make_string::format"));
}

// OK opens the store page and reports the review; the server's confirmation ends the offers for good.
TEST_F(StoreReviewPopupTest, AConfirmedReviewIsNeverOfferedAgain) {
    MsgBox* box = answerItIsFun(10);
    ASSERT_NE(box, nullptr);
    pressBox(box, 0);
    ASSERT_FALSE(openedUrls().empty());
    EXPECT_NE(openedUrls().back().find("play.google.com/store/apps/details?id="), std::string::npos);
    ASSERT_TRUE(handleUntil([] { return EnvMgr::instance()->getStoreReviewComplete(); }));
    EXPECT_EQ(postedActions("tb_user_review_complete").size(), 1u);
    EXPECT_EQ(offerAt(20), nullptr);
}

// A refused report leaves the mark: the store page was opened, and the next tenth level asks again, as
// does one where the box was cancelled.
TEST_F(StoreReviewPopupTest, ARefusedOrCancelledReviewIsOfferedAgain) {
    server.scriptAction("tb_user_review_complete", devserver::ScriptedReply::refusal("refused"));
    MsgBox* box = answerItIsFun(10);
    ASSERT_NE(box, nullptr);
    pressBox(box, 0);
    ASSERT_TRUE(handleUntil([this] { return logged("TbUserReviewComplete failed"); }));
    EXPECT_FALSE(EnvMgr::instance()->getStoreReviewComplete());

    box = answerItIsFun(20);
    ASSERT_NE(box, nullptr);
    pressBox(box, 1);
    EXPECT_EQ(postedActions("tb_user_review_complete").size(), 1u);
    EXPECT_FALSE(EnvMgr::instance()->getStoreReviewComplete());
    EXPECT_NE(offerAt(30), nullptr);
}

}  // namespace
