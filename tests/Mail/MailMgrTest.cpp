// The mailbox's own rules, on a manual clock: the fill (dedupe, order, malformed entries), expiry and the
// warning span, the counts and the two times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Frame/EnvMgr.h"
#include "Mail/MailMgr.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

// These tests drive the MailMgr singleton directly, with no server or screen. They hand it mail
// lists as JSON text and read back what it holds: the order, the fields, the counts and the two
// times. A fill replaces the previous list, so one test can run several situations in turn.
// Because the clock is set to kNow before a test body runs, ages and end times are written as
// offsets from kNow and land exactly on the boundary being checked.
constexpr int64_t kNow = 1700000000;
constexpr int64_t kDay = 86400;

class MailMgrTest : public testkit::GameTest {
protected:
    // The clock is set after the base set-up and does not move within a test body, so an end time
    // of kNow - 10 is exactly 10 s past whenever it is checked.
    void SetUp() override {
        GameTest::SetUp();
        EnvMgr::instance()->setCurrentTime(kNow);
    }
    static MailMgr* mails() { return MailMgr::instance(); }
    // The text is pasted unparsed after the mail_list key, so a caller can also pass something
    // that is not an array.
    static void fill(const char* list) {
        mails()->setMailInfo(testkit::json((std::string(R"({"mail_list": )") + list + "}").c_str()));
    }
    static std::vector<int64_t> ids() {
        std::vector<int64_t> out;
        for (int i = 0; i < mails()->getMailCount(); ++i) out.push_back(mails()->getMailInfoByIndex(i)->mailId);
        return out;
    }
};

TEST_F(MailMgrTest, ARepeatedIdKeepsItsFirstPlaceWithTheLaterValuesAndTheListIsNewestFirst) {
    fill(R"([{"mail_id": 1, "send_time": 100, "msg_id": 1},
             {"mail_id": 2, "send_time": 300},
             {"mail_id": 1, "send_time": 200, "msg_id": 9},
             {"mail_id": 3, "send_time": 250}])");
    // Mail 1 occurs twice and is listed once. Its later send time of 200 decides its place, so the
    // order by time is 300, 250, 200, that is 2, 3, 1.
    EXPECT_EQ(ids(), (std::vector<int64_t>{2, 3, 1}));
    EXPECT_EQ(mails()->getMailInfoById(1)->msgId, 9);
    EXPECT_EQ(mails()->getMailInfoById(1)->sendTime, 200);
    EXPECT_EQ(mails()->getMailInfoByIndex(3), nullptr);
    EXPECT_EQ(mails()->getMailInfoByIndex(-1), nullptr);
}

TEST_F(MailMgrTest, MalformedEntriesReadAsTheirDefaultsAndNothingThrows) {
    fill(R"([{"mail_id": "77", "send_time": "x", "is_deletable": "yes", "attach": [1, 2],
              "msg_param": ["a", 5, {"k": 1}, null, true], "sender_nickname": null},
             "not a mail", {"mail_id": 9223372036854775807, "attach": {"type": 3, "id": "5", "value": 1e12}}])");
    // The bare string counts as a mail too, with default fields, so three entries give three
    // mails.
    ASSERT_EQ(mails()->getMailCount(), 3);
    const MailInfo* text = mails()->getMailInfoById(77);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->sendTime, 0);
    EXPECT_FALSE(text->deletable);
    EXPECT_EQ(text->attach.type, "");
    // Numbers and booleans turn into text, while the object and the null become empty strings.
    // They keep their slots, so later parameters do not shift.
    EXPECT_EQ(text->msgParams, (std::vector<std::string>{"a", "5", "", "", "true"}));
    const MailInfo* big = mails()->getMailInfoById(INT64_MAX);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->attach.id, 5);
    EXPECT_EQ(big->attach.value, 0) << "outside the 32-bit range";

    // A mail_list that is not an array empties the mailbox; the three mails from the fill above do
    // not survive it.
    fill(R"({"not": "a list"})");
    EXPECT_EQ(mails()->getMailCount(), 0);
}

TEST_F(MailMgrTest, ExpiryAndTheWarningSpanAtTheirBoundaries) {
    struct Case {
        const char* name;
        int64_t sendTime;
        int64_t endTime;
        bool deletable;
        bool limited;
        bool removed;
    };
    // Without an end time a mail lasts this long from its sending. An end time replaces that rule:
    // the mail sent 40 days ago with an hour to go stays.
    const int64_t keep = MailMgr::kKeepSeconds;
    for (const Case& c : {
             Case{"30 days less 23 h: 29 d 1 h ago", kNow - 29 * kDay - 3600, 0, true, true, false},
             Case{"exactly 29 days ago: a day left", kNow - 29 * kDay, 0, true, false, false},
             Case{"30 days and 1 s ago", kNow - keep - 1, 0, true, true, true},
             Case{"exactly 30 days ago", kNow - keep, 0, true, true, true},
             Case{"own end 10 s past", kNow - kDay, kNow - 10, true, false, true},
             Case{"own end in an hour", kNow - 40 * kDay, kNow + 3600, true, true, false},
             Case{"not deletable, long past", kNow - 90 * kDay, kNow - 10, false, false, false},
         }) {
        SCOPED_TRACE(c.name);
        Json::Value entry;
        entry["mail_id"] = 5;
        entry["send_time"] = Json::Int64(c.sendTime);
        entry["end_time"] = Json::Int64(c.endTime);
        entry["is_deletable"] = c.deletable;
        Json::Value element;
        element["mail_list"].append(entry);
        mails()->setMailInfo(element);
        EXPECT_EQ(mails()->isLimitedMail(mails()->getMailInfoById(5)), c.limited);
        EXPECT_EQ(mails()->isDeleteSoon(), c.limited);
        // This comes last because it may drop mail 5, which the warning checks above still need to
        // find.
        EXPECT_EQ(mails()->removeExpiredMail(), c.removed);
        EXPECT_EQ(mails()->getMailCount(), c.removed ? 0 : 1);
    }
    EXPECT_FALSE(mails()->isLimitedMail(nullptr));
    EXPECT_TRUE(engineLogContains("Assert failed: UnKonwn mail info."));
}

TEST_F(MailMgrTest, TheBadgeCountsUntakenAndAnnouncedMailsAndAFillForgetsTheAnnounced) {
    mails()->addUnknownMail();
    mails()->addUnknownMail();
    EXPECT_EQ(mails()->getMailViewCount(), 2);
    // The two announced mails are forgotten, so the count is 5 and not 7. The mails share the
    // default send time, and equal times keep the order given.
    fill(R"([{"mail_id": 1}, {"mail_id": 2}, {"mail_id": 3}, {"mail_id": 4}, {"mail_id": 5}])");
    EXPECT_EQ(mails()->getMailViewCount(), 5);
    mails()->getMailInfoById(2)->taken = true;
    mails()->getMailInfoById(4)->taken = true;
    EXPECT_EQ(mails()->getMailViewCount(), 3);
    mails()->removeTakenMails();
    EXPECT_EQ(ids(), (std::vector<int64_t>{1, 3, 5}));
}

TEST_F(MailMgrTest, TimesBelowOneAreRefusedAndAListedMailboxIsAlwaysNew) {
    mails()->setMailReceiveTime(500);
    mails()->setMailReadTime(600);
    mails()->setMailReceiveTime(0);
    mails()->setMailReadTime(-3);
    // The refused 0 and -3 leave the earlier 500 and 600 in place.
    EXPECT_EQ(mails()->getReceiveTime(), 500);
    EXPECT_EQ(mails()->getReadTime(), 600);
    EXPECT_TRUE(engineLogContains("invalid mail receive time."));
    EXPECT_TRUE(engineLogContains("invalid mail read time."));
    EXPECT_FALSE(mails()->isMailNew());
    fill(R"([{"mail_id": 1}])");
    EXPECT_TRUE(mails()->isMailNew());
    // The list is emptied first so that a listed mail cannot be what makes the mailbox new. The
    // forced receive time, kNow, is then later than the read time of 600.
    fill("[]");
    mails()->setMailNewForce();
    EXPECT_EQ(mails()->getReceiveTime(), kNow);
    EXPECT_TRUE(mails()->isMailNew());
}

}  // namespace
