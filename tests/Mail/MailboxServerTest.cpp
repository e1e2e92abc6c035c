// The mailbox through the real dispatcher and the development server: the list screen fetching and
// listing the fixture's mail, a letter taking one attachment, take-all, the expiry countdown, closing, and
// the answers' refusals.
#include <gtest/gtest.h>

#include <functional>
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
#include "Util/make_string.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

// These tests run the mailbox end to end: the stage logs in to the development server, the mail
// screen asks for the list, and the answer fills MailMgr, from which the rows and the letter are
// drawn. Taking an attachment credits InventoryMgr at once and marks the mail taken, while the
// matching action waits in Comm's queue for a batch. Some tests use the fixture's four mails, and
// others script an answer or set a list by hand to get exact contents. Answers take effect when
// the test pumps them with handleUntil, so what is checked before that call is the waiting state.
constexpr int64_t kCoinMail = 9001;
constexpr int64_t kGemMail = 9002;
constexpr int64_t kItemMail = 9003;

// Logs in once per test and gives the tests ways to open the mailbox, find a row or letter, and
// read the queued takes.
class MailboxServerThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        stage->initUI();
        // Waits until the log shows this answer handled before the tables below are loaded, so the
        // test's own content goes in after the start-up exchange up to that point.
        ASSERT_TRUE(handleUntil([this] { return logged("processToyCompositeEventGet : "); }));
        const Json::Value base = packagedContent();
        DataMgr* data = DataMgr::instance();
        data->loadFactor(base["factor_list"]);
        data->setTbItem(base["tb_base_item"]);
        data->setTbObject(base["tb_object"]);
        data->setTbObjectBalance(base["tb_object_balance_list"]);
        InventoryMgr::instance()->setLevel(10);
        // Set after loadFactor so that this value is the one in force. It still fits a signed
        // 32-bit integer, whose largest value is 2,147,483,647.
        data->getTbFactor()->maxCurrency = 2000000000;
        // The senders, titles and bodies the server's language data holds.
        Json::Value lang;
        // The label checks compare against texts from this file, such as the sender "Town Post",
        // so it has to be loaded before a row or letter is built.
        SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/lang_info_en.json"), lang);
        STR::setLangInfo(lang);
    }

    // The mail screen opened from the HUD and the fixture's list answered.
    MailUI* openMailbox() {
        stage->openMailUI();
        MailUI* mail = dynamic_cast<MailUI*>(stage->getChildByTag(StageTag::kMail));
        if (!mail) return nullptr;
        // Counted after the screen has opened but before its answer is handled, so the wait below
        // ends with this request's answer and not with one logged earlier.
        const int lists = loggedCount("processMailGet : ");
        handleUntil([lists] { return loggedCount("processMailGet : ") > lists; });
        step(30);  // the rows' reveal
        return mail;
    }
    // Searches the table's cells in use, so null means that no row currently shows this mail,
    // whether or not MailMgr still holds it. The pointer should be fetched again after the table
    // is rebuilt.
    static MailCell* rowOfMail(MailUI* mail, int64_t mailId) {
        for (engine::TableViewCell* cell : mail->getTableView()->getUsedCell()) {
            auto* row = dynamic_cast<MailCell*>(cell->getChildByTag(MailUI::kRowTag));
            if (row && row->getMailId() == mailId) return row;
        }
        return nullptr;
    }
    // Looks the letter up afresh at each call, so a null result is how the tests see that it has
    // closed.
    MailDetailUI* letter() const { return dynamic_cast<MailDetailUI*>(stage->getChildByTag(StageTag::kMailDetail)); }
    // The parent matters: the take-all confirmation is a child of the mail screen, while the
    // locked-currency and expiry messages are children of the stage.
    MsgBox* newestBox(engine::Node* parent) const { return testkit::lastChildOf<MsgBox>(parent); }
    // The take actions queued for the next batch, their ids in order.
    static std::vector<int64_t> queuedTakes() {
        std::vector<int64_t> ids;
        for (const auto& request : Comm::viewQueues().requests) {
            if (SafeJson::getString(request.action, "name") != "tb_mail_take_attach") continue;
            // One action can carry several ids, so they are flattened in queue order. Earlier
            // takes stay in the result while they are queued; tests that take repeatedly compare
            // with a previous reading or look at the last id.
            for (const Json::Value& id : request.action["data"]["mail_id_list"]) ids.push_back(SafeJson::toInt64(id));
        }
        return ids;
    }
    static int coins() { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }

    // Null until SetUp has logged in. A restart puts another stage in place, so a test that causes
    // one must fetch this pointer again before using it.
    CountingStage* stage = nullptr;
};

TEST_F(MailboxServerThread, TheScreenWaitsHiddenForItsAnswerThenListsNewestFirst) {
    stage->openMailUI();
    auto* mail = dynamic_cast<MailUI*>(stage->getChildByTag(StageTag::kMail));
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getLocalZOrder(), ZLayer::kPopup);
    // Neither the table nor the empty note may show yet, because until the answer is handled the
    // screen cannot know which of the two applies.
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
    // Mail 9004 lies between the gem and item mails by send time, so the expected order is not
    // simply that of the ids.
    EXPECT_EQ(order, (std::vector<int64_t>{kCoinMail, kGemMail, 9004, kItemMail}));

    // The rows appear one after another, 0.06 s apart.
    MailCell* first = rowOfMail(mail, kCoinMail);
    MailCell* second = rowOfMail(mail, kGemMail);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // After 0.03 s the first row shows and the second, due at 0.06 s, does not. Two more steps
    // bring the total to 0.09 s, which is past the second row's turn.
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
    // Taken after the mailbox has loaded, so that the later comparison shows whether the take
    // itself caused a post.
    const std::size_t posts = server.requestsTo("/api/actions").size();
    engine::Node* take = CommonUtil::getChildByName<engine::Node>(rowOfMail(mail, kCoinMail), "take_btn");
    ASSERT_NE(take, nullptr);
    // Tapping the row's button credits nothing yet: it opens the letter, whose own button does the
    // taking.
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
    // Four mails less the one taken. The taken mail is still in the list at this point, but the
    // badge count leaves it out.
    EXPECT_EQ(MailMgr::instance()->getMailViewCount(), 3);

    // Closing the screen drops taken mails from MailMgr. Until then they stay findable by id,
    // which the check of the taken mark above relies on.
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
    // Button 0 agrees to the confirmation; the takes happen after this tap and not on the tap of
    // take-all.
    testkit::tap(testkit::messageBoxButton(confirm, 0));
    step(2);
    EXPECT_EQ(coins(), before + 500);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), gems + 5);
    // All four ids are queued in the order of the list. With no untaken mail left, the read time
    // also moves to the current time.
    EXPECT_EQ(queuedTakes(), (std::vector<int64_t>{kCoinMail, kGemMail, 9004, kItemMail}));
    EXPECT_EQ(MailMgr::instance()->getReadTime(), EnvMgr::instance()->getCurrentTime());
    MsgBox* done = newestBox(mail);
    ASSERT_NE(done, nullptr);
    // A second box has to appear, the word of completion, and not merely the confirmation found
    // again.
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
    // Called directly, which skips the confirmation, so a box found afterwards could only be the
    // completion message. No answer is handled between opening the screen and this call, so
    // takeAll works on the two mails set above.
    again->takeAll();
    EXPECT_EQ(newestBox(again), nullptr);
    EXPECT_FALSE(MailMgr::instance()->getMailInfoById(1)->taken);
    EXPECT_FALSE(MailMgr::instance()->getMailInfoById(2)->taken);
}

TEST_F(MailboxServerThread, EachAttachmentKindIsCreditedWhenTakenWithItsFlightOrWithout) {
    struct Case {
        const char* attach;
        // Reads the balance or count that the attachment should change. It is called before and
        // after the take, and the difference is compared with added.
        std::function<int64_t()> held;
        int64_t added;
    };
    InventoryMgr* inventory = InventoryMgr::instance();
    // Builds a reader for one currency. Both lambdas capture by value, so the returned reader does
    // not depend on the outer lambda's argument, and the result is widened to match the type of
    // held.
    const auto currency = [inventory](CURRENCY_TYPE type) { return [inventory, type] { return int64_t{inventory->getCurrency(type)}; }; };
    // Capsules are paid out as gems: three of them add three times gemCapsuleValue to the gems.
    // The case for the capsule currency itself therefore expects 0.
    const int64_t capsuleGems = 3 * DataMgr::instance()->getTbFactor()->gemCapsuleValue;
    // With a factor of 0 the capsule case would pass even if nothing were credited.
    ASSERT_GT(capsuleGems, 0);
    // An added of 0 also marks content MailMgr does not know: currency id 99 and the type TOY.
    // They credit nothing and log an assertion, yet the mail still becomes taken.
    const Case cases[] = {
        {R"({"type": "CURRENCY", "id": 1, "value": 4})", currency(CURRENCY_GEM), 4},
        {R"({"type": "CURRENCY", "id": 2, "value": 40})", currency(CURRENCY_COIN), 40},
        {R"({"type": "CURRENCY", "id": 8, "value": 6})", currency(CURRENCY_CANDY), 6},
        {R"({"type": "CURRENCY", "id": 3, "value": 2})", currency(CURRENCY_ENERGY), 2},
        {R"({"type": "CURRENCY", "id": 6, "value": 1})", currency(CURRENCY_BLOCK_GOLD_TICKET), 1},
        {R"({"type": "CURRENCY", "id": 7, "value": 3})", currency(CURRENCY_GEM), capsuleGems},
        {R"({"type": "CURRENCY", "id": 7, "value": 3})", currency(CURRENCY_GEM_CAPSULE), 0},
        {R"({"type": "CURRENCY", "id": 99, "value": 3})", currency(CURRENCY_COIN), 0},
        {R"({"type": "ITEM", "id": 501, "value": 2})", [inventory] { return int64_t{inventory->getItemCount(501)}; }, 2},
        {R"({"type": "OBJECT", "id": 1001, "value": 1})",
         [inventory] { return int64_t{inventory->getObjectCountMappableAllLevel(1001)}; }, 1},
        {R"({"type": "ETC", "id": 1, "value": 3})", [inventory] { return inventory->getExp(); }, 3},
        {R"({"type": "TOY", "id": 11, "value": 1})", currency(CURRENCY_COIN), 0},
    };
    // Raised before each fill, so the twelve cases in two passes use ids 101 to 124. A new id
    // keeps the check of the last queued take from matching an earlier case.
    int64_t mailId = 100;
    for (const bool flight : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.attach) + (flight ? " with its flight" : " without"));
            // The id 0 is a placeholder overwritten on the next line. Mail 1 is never taken, so an
            // untaken mail remains after the take.
            Json::Value element = json(R"({"mail_list": [{"mail_id": 0}, {"mail_id": 1}]})");
            element["mail_list"][0]["mail_id"] = Json::Int64(++mailId);
            element["mail_list"][0]["attach"] = json(c.attach);
            MailMgr::instance()->setMailInfo(element);
            const int64_t before = c.held();
            if (flight) {
                MailMgr::instance()->takeAttach(mailId, engine::Vec2(100, 100));
                EXPECT_EQ(queuedTakes().back(), mailId) << "a take of any kind but a ticket is sent";
            } else {
                // This overload takes the mail itself and is told to fly nothing. The queue is
                // checked for the overload by id alone; here the credit and the taken mark are
                // what count.
                MailMgr::instance()->takeAttach(*MailMgr::instance()->getMailInfoById(mailId), false, engine::Vec2::ZERO);
            }
            // No frame is stepped between the take and this reading, so a credit that waited for
            // the flight to land would fail here.
            EXPECT_EQ(c.held() - before, c.added) << "at once";
            EXPECT_TRUE(MailMgr::instance()->getMailInfoById(mailId)->taken);
        }
    }
    EXPECT_TRUE(engineLogContains("Assert failed: Unknown attach currency type."));
    EXPECT_TRUE(engineLogContains("Assert failed: Unknown mail attach type in MailMgr::takeAttach."));
}

TEST_F(MailboxServerThread, TheReadTimeFollowsTheLastUntakenMailAndALockedCurrencyIsNotTaken) {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    MailMgr* mails = MailMgr::instance();
    mails->setMailInfo(json(R"({"mail_list": [{"mail_id": 1, "attach": {"type": "ETC", "id": 1, "value": 1}},
        {"mail_id": 2, "attach": {"type": "ETC", "id": 1, "value": 1}}]})"));
    mails->takeAttach(1, engine::Vec2::ZERO);
    EXPECT_EQ(mails->getReadTime(), 0) << "one mail still waits";
    mails->takeAttach(2, engine::Vec2::ZERO);
    // The read time moves when the last untaken mail is taken, and it gets the clock's time.
    EXPECT_EQ(mails->getReadTime(), now);

    // A currency the player's level has not unlocked: take-all passes it over and sends nothing.
    InventoryMgr::instance()->setLevel(1);
    const int unlock = DataMgr::instance()->getCurrencyUnlockLevel(CURRENCY_CANDY);
    // If candy is already open at level 1 there is no locked currency to test with, so the rest is
    // skipped.
    if (unlock <= 1) GTEST_SKIP() << "the content's candy unlocks at level " << unlock;
    mails->setMailInfo(json(R"({"mail_list": [{"mail_id": 3, "attach": {"type": "CURRENCY", "id": 8, "value": 1}}]})"));
    const std::vector<int64_t> queued = queuedTakes();
    // True although the only mail holds a locked currency: this check does not look at the lock,
    // whereas takeAttachAll does and returns 0 mails taken.
    EXPECT_TRUE(mails->canTakeAttachAll());
    EXPECT_EQ(mails->takeAttachAll(), 0);
    EXPECT_FALSE(mails->getMailInfoById(3)->taken);
    EXPECT_EQ(queuedTakes(), queued);
}

TEST_F(MailboxServerThread, AnEmptyMailboxShowsItsNoteAndNothingToTake) {
    // Scripted before the mailbox opens, because opening it is what sends the request.
    server.scriptAction("tb_mail_get", devserver::ScriptedReply::answer(json(R"({"result_list": [{"result": true, "mail_list": []}]})")));
    MailUI* mail = openMailbox();
    ASSERT_NE(mail, nullptr);
    // The table layer shows even without rows; it is the note on top that tells an empty mailbox
    // from a filled one.
    EXPECT_TRUE(testkit::shown(mail, "table_layer"));
    EXPECT_TRUE(testkit::shown(mail, "node_no_mail"));
    EXPECT_EQ(testkit::labelText(mail, "lbl_no_message"), "No mail.");
    EXPECT_TRUE(mail->getTableView()->getUsedCell().empty());
    auto* takeAll = CommonUtil::getChildByName<engine::MenuItem>(mail, "btn_take_all");
    ASSERT_NE(takeAll, nullptr);
    EXPECT_FALSE(takeAll->isEnabled());
}

TEST_F(MailboxServerThread, RowsLabelTheirTakeAndTimeAndALockedCurrencyOpensNoLetter) {
    // An answer without a mail list lets the screen finish loading. The mails are then set by
    // hand, so that their end times can be exact to the second.
    server.scriptAction("tb_mail_get", devserver::ScriptedReply::answer(json(R"({"result_list": [{"result": true}]})")));
    MailUI* mail = openMailbox();
    ASSERT_NE(mail, nullptr);
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    Json::Value element = json(R"({"mail_list": [
        {"mail_id": 1, "msg_id": 73, "is_deletable": true, "attach": {"type": "CURRENCY", "id": 1, "value": 1}},
        {"mail_id": 2, "is_deletable": true, "attach": {"type": "CURRENCY", "id": 8, "value": 1}}]})");
    // The row's deadline look starts at exactly one day: 86400 s left shows time_deadline and
    // 86401 s shows time. MailMgr's warning span differs by that one second, as isLimitedMail is
    // false with exactly a day left.
    element["mail_list"][0]["end_time"] = Json::Int64(now + 86400);
    element["mail_list"][1]["end_time"] = Json::Int64(now + 86401);
    MailMgr::instance()->setMailInfo(element);
    // Setting the list does not by itself redraw the open screen here; the rows looked up next
    // come from this refresh.
    mail->refresh();
    MailCell* ticket = rowOfMail(mail, 1);
    MailCell* candy = rowOfMail(mail, 2);
    ASSERT_NE(ticket, nullptr);
    ASSERT_NE(candy, nullptr);
    // Message id 73 with a gem attachment changes the button to the exchange text; other rows say
    // "Take".
    EXPECT_EQ(testkit::labelText(ticket, "take_btn_string"), STR::getUIText("DIA_TICKET_EXCHANGE"));
    EXPECT_TRUE(testkit::shown(ticket, "time_deadline")) << "a day left";
    EXPECT_EQ(testkit::labelText(ticket, "time_deadline"), MailCell::getTimeToString(86400));
    EXPECT_TRUE(testkit::shown(candy, "time")) << "a day and a second left";
    EXPECT_FALSE(testkit::shown(candy, "time_deadline"));

    // Lowered after the rows were built at level 10, so the refusal must come from a check made
    // when the button is pressed.
    InventoryMgr::instance()->setLevel(1);
    const int unlock = DataMgr::instance()->getCurrencyUnlockLevel(CURRENCY_CANDY);
    if (unlock <= 1) GTEST_SKIP() << "the content's candy unlocks at level " << unlock;
    candy->onTake(nullptr);
    step(2);
    EXPECT_EQ(letter(), nullptr);
    MsgBox* box = newestBox(stage);
    ASSERT_NE(box, nullptr);
    // The message names the level that unlocks the currency, so the expected text is formatted
    // with the same value the content gives.
    EXPECT_EQ(box->getMessage(), make_string::format(STR::getUIText("TOY_S_BONUS_LOCKED"), unlock));
}

TEST_F(MailboxServerThread, TheLetterShowsEachAttachmentKindsPictureNameAndAmount) {
    const int gemsPerCapsule = DataMgr::instance()->getTbFactor()->gemCapsuleValue;
    struct Case {
        const char* mail;
        // The one picture of the three that must show; the loop below also checks that the other
        // two are hidden.
        const char* icon;
        std::string name;
        std::string amount;
    };
    // The capsule case expects the gem's name and the amount in gems, twice gemsPerCapsule, not
    // "+2". The large coin amount checks the grouping of digits, 1234567 becoming "+1,234,567".
    const Case cases[] = {
        {R"({"attach": {"type": "ITEM", "id": 501, "value": 1}})", "sp_icon_toyball", "", "+1"},
        {R"({"attach": {"type": "OBJECT", "id": 1001, "value": 1}})", "sp_icon_item", STR::getObjectNameText(1001), "+1"},
        {R"({"attach": {"type": "CURRENCY", "id": 7, "value": 2}})", "sp_icon_price", STR::getCurrencyText(CURRENCY_GEM),
         "+" + std::to_string(2 * gemsPerCapsule)},
        {R"({"msg_id": 73, "attach": {"type": "CURRENCY", "id": 1, "value": 1}})", "sp_icon_price", "Daily gem ticket", "+1"},
        {R"({"attach": {"type": "CURRENCY", "id": 2, "value": 1234567}})", "sp_icon_price", STR::getCurrencyText(CURRENCY_COIN),
         "+1,234,567"},
        {R"({"attach": {"type": "PICKUP_TICKET", "id": 1, "value": 1}})", "sp_icon_item", "", "+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mail);
        Json::Value entry = json(c.mail);
        entry["mail_id"] = 8;
        Json::Value element;
        element["mail_list"].append(entry);
        MailMgr::instance()->setMailInfo(element);
        MailDetailUI* opened = MailDetailUI::createByCCB(MailMgr::instance()->getMailInfoById(8));
        ASSERT_NE(opened, nullptr);
        stage->addScreen(opened, ZLayer::kPopup, StageTag::kMailDetail);
        ASSERT_TRUE(opened->open());
        for (const char* icon : {"sp_icon_price", "sp_icon_toyball", "sp_icon_item"})
            EXPECT_EQ(testkit::shown(opened, icon), std::string(icon) == c.icon) << icon;
        // The toy ball case leaves its name empty in the table and is not checked for one, unlike
        // the pickup ticket, whose label must really be empty.
        if (std::string(c.icon) != "sp_icon_toyball") {
            EXPECT_EQ(testkit::labelText(opened, "attach_string"), c.name);
        }
        EXPECT_EQ(testkit::labelText(opened, "attach_count"), c.amount);
        // Closed before the next case, which adds its own letter under the same tag.
        opened->close();
    }
}

TEST_F(MailboxServerThread, ALetterOpenAcrossAFillFindsItsMailAgainOrTakesNothing) {
    MailMgr* mails = MailMgr::instance();
    mails->setMailInfo(json(R"({"mail_list": [{"mail_id": 5, "attach": {"type": "CURRENCY", "id": 2, "value": 10}}]})"));
    MailDetailUI* opened = MailDetailUI::createByCCB(mails->getMailInfoById(5));
    ASSERT_NE(opened, nullptr);
    stage->addScreen(opened, ZLayer::kPopup, StageTag::kMailDetail);
    ASSERT_TRUE(opened->open());
    // Mail 5 moves from the first place to the second and its amount from 10 to 30. A letter that
    // remembered the position, or the old values, would show the wrong mail here.
    mails->setMailInfo(json(R"({"mail_list": [{"mail_id": 4}, {"mail_id": 5, "attach": {"type": "CURRENCY", "id": 2, "value": 30}}]})"));
    opened->refresh();
    EXPECT_EQ(testkit::labelText(opened, "attach_count"), "+30") << "the same mail, moved in the list";

    mails->setMailInfo(json(R"({"mail_list": [{"mail_id": 4}]})"));
    const int before = coins();
    // Mail 5 is gone and mail 4 stands where it first stood. The take must find nothing by id,
    // credit nothing and leave mail 4 untaken.
    opened->onTake(nullptr);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(engineLogContains("Assert failed: Uh? flow error!"));
    EXPECT_FALSE(mails->getMailInfoById(4)->taken);
}

TEST_F(MailboxServerThread, TheAdvertisementLetterGrantsNothingNotEvenAMailWithoutAnId) {
    MailUI* mail = openMailbox();
    ASSERT_NE(mail, nullptr);
    // A mail without an id reads as id 0. If the advertisement letter, which has no mail of its
    // own, took by id 0, it would pay out these 9 coins.
    MailMgr::instance()->insertMailInfo(MailInfo::fromJson(json(R"({"attach": {"type": "CURRENCY", "id": 2, "value": 9}})")));
    MailCell* row = rowOfMail(mail, kCoinMail);
    ASSERT_NE(row, nullptr);
    row->onADReward(nullptr);
    step(2);
    MailDetailUI* opened = letter();
    ASSERT_NE(opened, nullptr);
    // The letter opened this way offers to watch an advertisement and has no amount, which tells
    // it apart from the coin mail's own letter.
    EXPECT_EQ(testkit::labelText(opened, "take_btn_string"), STR::getUIText("AD_WATCH"));
    EXPECT_EQ(testkit::labelText(opened, "attach_count"), "");
    const int before = coins();
    // Pressing the button closes the letter without a credit, and the mail with id 0 stays
    // untaken.
    opened->onTake(nullptr);
    step(2);
    EXPECT_EQ(letter(), nullptr);
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(MailMgr::instance()->getMailInfoById(0)->taken);
    EXPECT_TRUE(engineLogContains("Assert failed: mail id not found."));
}

TEST_F(MailboxServerThread, TicketAndGachaMailsTakenByIdStayUntakenAndUnsent) {
    for (const char* type : {"PICKUP_TICKET", "GACHA_MAIL"}) {
        SCOPED_TRACE(type);
        Json::Value element = json(R"({"mail_list": [{"mail_id": 5, "attach": {"id": 1, "value": 1}}, {"mail_id": 6}]})");
        element["mail_list"][0]["attach"]["type"] = type;
        MailMgr::instance()->setMailInfo(element);
        // Read again for each type, so that the comparison covers this take alone.
        const std::vector<int64_t> queued = queuedTakes();
        MailMgr::instance()->takeAttach(5, engine::Vec2::ZERO);
        // A take by id turns both kinds away before the mark and the queue: the mail stays
        // available and the server hears nothing.
        EXPECT_FALSE(MailMgr::instance()->getMailInfoById(5)->taken);
        EXPECT_EQ(queuedTakes(), queued);
    }
    EXPECT_TRUE(engineLogContains("Assert failed: GACHA_MAIL deprecated."));
}

TEST_F(MailboxServerThread, AFormatInTheBodyTakesOnlyTheParametersItCanFill) {
    // These two bodies replace the need for server texts: one has two places to fill, the other
    // has percent signs that must not act as conversions.
    STR::setLangInfo(json(R"({"langinfo": [
        {"id": 50, "name": "%s and %s", "type": "MAIL_DETAIL"},
        {"id": 51, "name": "100% %n", "type": "MAIL_DETAIL"}]})"));
    struct Case {
        int msgId;
        const char* params;
        const char* shown;
    };
    // Surplus parameters are dropped, so five values in a body with two places give "a and b". The
    // body "100% %n" is shown unchanged, with or without a parameter.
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
    // Guards the label check below, which compares the row with the time text for the same number
    // of seconds.
    ASSERT_GT(left, 60);
    EXPECT_EQ(testkit::labelText(row, "time_deadline"), MailCell::getTimeToString(left));
    // Moves the clock to the very second at which nothing is left. A mail expires at 0 s
    // remaining, not one second later.
    EnvMgr::instance()->setCurrentTime(EnvMgr::instance()->getCurrentTime() + left);
    // A little over a second gives the screen's countdown time to see the new clock, remove the
    // mail and its row, and put up the message.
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
        // The reason is looked for on the client's log line and the detail on the server's, so
        // both texts must come through separately.
        const char* reason;
        const char* detail;
    };
    // With several refusals in one answer, the first message is the one reported: "FIRST" and
    // "GONE". An empty result list brings no message, so the fallback "Take Mail Fail" is
    // expected.
    for (const Case& c : {
             Case{"tb_mail_get", R"({"result_list": [{"result": false, "message": "FIRST"}, {"result": false, "message": "SECOND"}]})",
                  "processMailGet failure.", "FIRST"},
             Case{"tb_mail_take_attach", R"({"result_list": []})", "processMailTakeAttach failure.", "Take Mail Fail"},
             Case{"tb_mail_take_attach", R"({"result_list": [{"result": false, "message": "GONE"}, {"result": false}]})",
                  "processMailTakeAttach failure.", "GONE"},
         }) {
        SCOPED_TRACE(c.answer);
        server.scriptAction(c.action, devserver::ScriptedReply::answer(json(c.answer)));
        // The log keeps the restarts of earlier cases, so each case counts from its own starting
        // value.
        const int restarts = loggedCount("ERRMSG CLIENT:");
        if (std::string(c.action) == "tb_mail_get") {
            Comm::instance()->mailGet();
        } else {
            // A take on its own only waits in the queue, so the list request after it is what gets
            // the batch sent and the scripted refusal answered.
            Comm::instance()->mailTakeAttach(1);
            Comm::instance()->mailGet();
        }
        ASSERT_TRUE(handleUntil([restarts] { return loggedCount("ERRMSG CLIENT:") > restarts; }));
        // Leaves room for a second restart to show itself before the count is checked. Two refused
        // results in one answer must still give exactly one.
        tick(3);
        EXPECT_EQ(loggedCount("ERRMSG CLIENT:"), restarts + 1);
        EXPECT_TRUE(logged(std::string("ERRMSG CLIENT:") + c.reason));
        EXPECT_TRUE(logged(std::string("ERRMSG SERVER:") + c.detail));
        // Scripts are cleared so that the refusal does not carry over into the next case.
        server.clearScripts();
        // The restart replaced the stage, so the fixture's pointer is fetched again. If there is
        // no stage of this type, the remaining cases have nothing to run on and the loop ends.
        stage = dynamic_cast<CountingStage*>(StageTown::instance());
        if (!stage) break;
    }
}

}  // namespace
}  // namespace comm_test
