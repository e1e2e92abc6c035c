// The mailbox through the real dispatcher and the development server: the list screen fetching and
// listing the fixture's mail, a letter taking one attachment, take-all, the expiry countdown, closing, and
// the answers' refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Hud/StageTownHud.h"
#include "Mail/MailCell.h"
#include "Mail/MailDetailUI.h"
#include "Mail/MailMgr.h"
#include "Mail/MailTableView.h"
#include "Mail/MailUI.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "devserver/ScriptedReply.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

constexpr int64_t kCoinMail = 9001;
constexpr int64_t kGemMail = 9002;
constexpr int64_t kItemMail = 9003;

class MailboxServerThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        stage->initUI();
        ASSERT_TRUE(handleUntil([this] { return logged("processToyCompositeEventGet : "); }));
        InventoryMgr::instance()->setLevel(10);
        DataMgr::instance()->getTbFactor()->maxCurrency = 2000000000;
        // The senders, titles and bodies the server's language data holds.
        Json::Value lang;
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/lang_info.json"), lang);
        STR::setLangInfo(lang);
    }

    // The mail screen opened from the HUD and the fixture's list answered.
    MailUI* openMailbox() {
        stage->openMailUI();
        MailUI* mail = dynamic_cast<MailUI*>(stage->getChildByTag(StageTag::kMail));
        if (!mail) return nullptr;
        const int lists = loggedCount("processMailGet : ");
        handleUntil([lists] { return loggedCount("processMailGet : ") > lists; });
        step(30);  // the rows' reveal
        return mail;
    }
    static MailCell* rowOfMail(MailUI* mail, int64_t mailId) {
        for (engine::TableViewCell* cell : mail->getTableView()->getUsedCell()) {
            auto* row = dynamic_cast<MailCell*>(cell->getChildByTag(MailUI::kRowTag));
            if (row && row->getMailId() == mailId) return row;
        }
        return nullptr;
    }
    MailDetailUI* letter() const { return dynamic_cast<MailDetailUI*>(stage->getChildByTag(StageTag::kMailDetail)); }
    MsgBox* newestBox(engine::Node* parent) const {
        MsgBox* found = nullptr;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* box = dynamic_cast<MsgBox*>(child)) found = box;
        }
        return found;
    }
    // The take actions queued for the next batch, their ids in order.
    static std::vector<int64_t> queuedTakes() {
        std::vector<int64_t> ids;
        for (const auto& request : Comm::viewQueues().requests) {
            if (SafeJson::getString(request.action, "name") != "tb_mail_take_attach") continue;
            for (const Json::Value& id : request.action["data"]["mail_id_list"]) ids.push_back(SafeJson::toInt64(id));
        }
        return ids;
    }
    static int coins() { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }

    CountingStage* stage = nullptr;
};

TEST_F(MailboxServerThread, TheScreenWaitsHiddenForItsAnswerThenListsNewestFirst) {
    stage->openMailUI();
    auto* mail = dynamic_cast<MailUI*>(stage->getChildByTag(StageTag::kMail));
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_FALSE(testkit::shown(mail, "table_layer"));
    EXPECT_FALSE(testkit::shown(mail, "node_no_mail"));
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    ASSERT_TRUE(handleUntil([] { return loggedCount("processMailGet : ") > 0; }));
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_TRUE(testkit::shown(mail, "table_layer"));
    EXPECT_FALSE(testkit::shown(mail, "node_no_mail"));
    ASSERT_EQ(MailMgr::instance()->getMailCount(), 4);
    std::vector<int64_t> order;
    for (int i = 0; i < 4; ++i) order.push_back(MailMgr::instance()->getMailInfoByIndex(i)->mailId);
    EXPECT_EQ(order, (std::vector<int64_t>{kCoinMail, kGemMail, 9004, kItemMail}));

    // The rows appear one after another, 0.06 s apart.
    MailCell* first = rowOfMail(mail, kCoinMail);
    MailCell* second = rowOfMail(mail, kGemMail);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    step(1, 0.03f);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    step(2, 0.03f);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(testkit::labelText(first, "from"), "Town Post");
    EXPECT_EQ(testkit::labelText(first, "message"), "Coins for you");
    EXPECT_EQ(testkit::labelText(first, "attach_string"), std::string(STR::getCurrencyText(CURRENCY_COIN)) + " (+500)");
    EXPECT_EQ(testkit::labelText(first, "take_btn_string"), "Take");
    EXPECT_TRUE(testkit::shown(first, "time")) << "29 days left";
    EXPECT_FALSE(testkit::shown(first, "time_deadline"));
    MailCell* expiring = rowOfMail(mail, kItemMail);
    ASSERT_NE(expiring, nullptr);
    EXPECT_TRUE(testkit::shown(expiring, "time_deadline")) << "an hour and a half left";
    EXPECT_TRUE(MailMgr::instance()->isDeleteSoon());
}

TEST_F(MailboxServerThread, ALetterTakesItsAttachmentAtOnceAndTheTakeRidesWithTheNextBatch) {
    MailUI* mail = openMailbox();
    ASSERT_NE(mail, nullptr);
    const int before = coins();
    const std::size_t posts = server.requestsTo("/api/actions").size();
    engine::Node* take = CommonUtil::getChildByName<engine::Node>(rowOfMail(mail, kCoinMail), "take_btn");
    ASSERT_NE(take, nullptr);
    testkit::tap(take);
    step(2);
    MailDetailUI* opened = letter();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(testkit::labelText(opened, "msg"), "Here are 500 coins to spend in your town.");
    EXPECT_EQ(testkit::labelText(opened, "attach_count"), "+500");
    EXPECT_TRUE(testkit::shown(opened, "sp_icon_price"));
    EXPECT_FALSE(testkit::shown(opened, "sp_icon_item"));

    testkit::tap(CommonUtil::getChildByName<engine::Node>(opened, "btn_take"));
    step(2);
    EXPECT_EQ(coins(), before + 500) << "credited when taken, before any flight lands";
    EXPECT_EQ(letter(), nullptr);
    EXPECT_TRUE(MailMgr::instance()->getMailInfoById(kCoinMail)->taken);
    EXPECT_EQ(MailMgr::instance()->getReadTime(), 0) << "other mails wait";
    EXPECT_EQ(queuedTakes(), (std::vector<int64_t>{kCoinMail}));
    EXPECT_EQ(server.requestsTo("/api/actions").size(), posts) << "the take wakes nobody";
    EXPECT_EQ(MailMgr::instance()->getMailViewCount(), 3);

    mail->close();
    EXPECT_EQ(MailMgr::instance()->getMailCount(), 3) << "the taken mail went with the screen";
}

TEST_F(MailboxServerThread, TakeAllCreditsWhatItMayAndSaysSoOnlyWhenSomethingWasTaken) {
    MailUI* mail = openMailbox();
    ASSERT_NE(mail, nullptr);
    const int gems = InventoryMgr::instance()->getCurrency(CURRENCY_GEM);
    const int before = coins();
    testkit::tap(CommonUtil::getChildByName<engine::Node>(mail, "btn_take_all"));
    step(2);
    MsgBox* confirm = newestBox(mail);
    ASSERT_NE(confirm, nullptr);
    testkit::tap(testkit::messageBoxButton(confirm, 0));
    step(2);
    EXPECT_EQ(coins(), before + 500);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), gems + 5);
    EXPECT_EQ(queuedTakes(), (std::vector<int64_t>{kCoinMail, kGemMail, 9004, kItemMail}));
    EXPECT_EQ(MailMgr::instance()->getReadTime(), EnvMgr::instance()->getCurrentTime());
    MsgBox* done = newestBox(mail);
    ASSERT_NE(done, nullptr);
    EXPECT_NE(done, confirm);
    EXPECT_TRUE(engineLogContains("MsgBox") || done->isOpen());

    // Only mails take-all passes over: nothing taken, nothing queued, no word of completion.
    mail->close();
    MailMgr::instance()->setMailInfo(json(R"({"mail_list": [
        {"mail_id": 1, "attach": {"type": "PICKUP_TICKET", "id": 1, "value": 1}},
        {"mail_id": 2, "attach": {"type": "GACHA_MAIL", "id": 1, "value": 1}}]})"));
    stage->openMailUI();
    auto* again = dynamic_cast<MailUI*>(stage->getChildByTag(StageTag::kMail));
    ASSERT_NE(again, nullptr);
    again->takeAll();
    EXPECT_EQ(newestBox(again), nullptr);
    EXPECT_FALSE(MailMgr::instance()->getMailInfoById(1)->taken);
    EXPECT_FALSE(MailMgr::instance()->getMailInfoById(2)->taken);
}

TEST_F(MailboxServerThread, TicketAndGachaMailsTakenByIdStayUntakenAndUnsent) {
    for (const char* type : {"PICKUP_TICKET", "GACHA_MAIL"}) {
        SCOPED_TRACE(type);
        Json::Value element = json(R"({"mail_list": [{"mail_id": 5, "attach": {"id": 1, "value": 1}}, {"mail_id": 6}]})");
        element["mail_list"][0]["attach"]["type"] = type;
        MailMgr::instance()->setMailInfo(element);
        const std::vector<int64_t> queued = queuedTakes();
        MailMgr::instance()->takeAttach(5, engine::Vec2::ZERO);
        EXPECT_FALSE(MailMgr::instance()->getMailInfoById(5)->taken);
        EXPECT_EQ(queuedTakes(), queued);
    }
    EXPECT_TRUE(engineLogContains("Assert failed: GACHA_MAIL deprecated."));
}

TEST_F(MailboxServerThread, AFormatInTheBodyTakesOnlyTheParametersItCanFill) {
    STR::setLangInfo(json(R"({"langinfo": [
        {"id": 50, "name": "%s and %s", "type": "MAIL_DETAIL"},
        {"id": 51, "name": "100% %n", "type": "MAIL_DETAIL"}]})"));
    struct Case {
        int msgId;
        const char* params;
        const char* shown;
    };
    for (const Case& c : {Case{50, R"(["3", "red"])", "3 and red"}, Case{50, R"(["a", "b", "c", "d", "e"])", "a and b"},
                          Case{51, "[]", "100% %n"}, Case{51, R"(["x"])", "100% %n"}}) {
        SCOPED_TRACE(c.params);
        Json::Value element = json(R"({"mail_list": [{"mail_id": 3, "attach": {"type": "ETC", "id": 1, "value": 2}}]})");
        element["mail_list"][0]["msg_id"] = c.msgId;
        element["mail_list"][0]["msg_param"] = json(c.params);
        MailMgr::instance()->setMailInfo(element);
        MailDetailUI* opened = MailDetailUI::createByCCB(MailMgr::instance()->getMailInfoById(3));
        ASSERT_NE(opened, nullptr);
        stage->addScreen(opened, ZLayer::kPopup, StageTag::kMailDetail);
        ASSERT_TRUE(opened->open());
        EXPECT_EQ(testkit::labelText(opened, "msg"), c.shown);
        EXPECT_EQ(testkit::labelText(opened, "attach_string"), "Experience");
        opened->close();
    }
}

TEST_F(MailboxServerThread, AnExpiringMailCountsDownAndGoesWithTheExpiryMessage) {
    MailUI* mail = openMailbox();
    ASSERT_NE(mail, nullptr);
    MailCell* row = rowOfMail(mail, kItemMail);
    ASSERT_NE(row, nullptr);
    const int64_t left = MailMgr::getRemainTime(*MailMgr::instance()->getMailInfoById(kItemMail));
    ASSERT_GT(left, 60);
    EXPECT_EQ(testkit::labelText(row, "time_deadline"), MailCell::getTimeToString(left));
    EnvMgr::instance()->setCurrentTime(EnvMgr::instance()->getCurrentTime() + left);
    stepSeconds(1.1);
    EXPECT_EQ(MailMgr::instance()->getMailInfoById(kItemMail), nullptr);
    EXPECT_EQ(MailMgr::instance()->getMailCount(), 3);
    EXPECT_EQ(rowOfMail(mail, kItemMail), nullptr);
    EXPECT_NE(newestBox(stage), nullptr) << "the expiry message";
}

TEST_F(MailboxServerThread, EveryRefusalRestartsOnceWithItsOwnText) {
    struct Case {
        const char* action;
        const char* answer;
        const char* reason;
        const char* detail;
    };
    for (const Case& c : {
             Case{"tb_mail_get", R"({"result_list": [{"result": false, "message": "FIRST"}, {"result": false, "message": "SECOND"}]})",
                  "processMailGet failure.", "FIRST"},
             Case{"tb_mail_take_attach", R"({"result_list": []})", "processMailTakeAttach failure.", "Take Mail Fail"},
             Case{"tb_mail_take_attach", R"({"result_list": [{"result": false, "message": "GONE"}, {"result": false}]})",
                  "processMailTakeAttach failure.", "GONE"},
         }) {
        SCOPED_TRACE(c.answer);
        server.scriptAction(c.action, devserver::ScriptedReply::answer(json(c.answer)));
        const int restarts = loggedCount("ERRMSG CLIENT:");
        if (std::string(c.action) == "tb_mail_get") {
            Comm::instance()->mailGet();
        } else {
            Comm::instance()->mailTakeAttach(1);
            Comm::instance()->mailGet();
        }
        ASSERT_TRUE(handleUntil([restarts] { return loggedCount("ERRMSG CLIENT:") > restarts; }));
        tick(3);
        EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), restarts + 1);
        EXPECT_TRUE(logged(std::string("ERRMSG CLIENT:") + c.reason));
        EXPECT_TRUE(logged(std::string("ERRMSG SERVER:") + c.detail));
        server.clearScripts();
        stage = dynamic_cast<CountingStage*>(StageTown::instance());
        if (!stage) break;
    }
}

}  // namespace
}  // namespace comm_test
