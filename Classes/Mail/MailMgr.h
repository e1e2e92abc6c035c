#pragma once
// The mailbox as the server last listed it, newest first, with the two times of the home answer and the
// mails other features announced. Taking an attachment credits it here at once and then tells the server;
// the screens find their mails again by id, since every change of the list moves them. Main thread.
#include <cstdint>
#include <vector>

#include <json/value.h>

#include "Mail/MailInfo.h"
#include "Util/LazySingleton.h"
#include "engine/base/Geometry.h"

class MailMgr : public LazySingleton<MailMgr> {
    friend class LazySingleton<MailMgr>;

public:
    // Seconds a mail without an end time is kept after it was sent, and the warning span before an expiry.
    static constexpr int64_t kKeepSeconds = 2592000;
    static constexpr int64_t kLimitSeconds = 86400;

    virtual ~MailMgr() = default;

    // --- the list ------------------------------------------------------------------------------------------
    // One accepted element of the list answer: its "mail_list" replaces the mailbox (a repeated id keeps
    // its first place with the later values), sorted newest first; the announced mails are forgotten.
    void setMailInfo(const Json::Value& element);
    // Empties the list; the times and the announced count stay.
    void clear() { m_mails.clear(); }
    void insertMailInfo(const MailInfo& mail);
    void sortMailInfos();
    int getMailCount() const { return static_cast<int>(m_mails.size()); }
    // Null outside the list.
    MailInfo* getMailInfoByIndex(int64_t index);
    // The mail with that id in the list, or null.
    MailInfo* getMailInfoById(int64_t mailId);
    // The one pseudo-mail the list's advertisement button shows (mail id 0, never in the list).
    MailInfo* getAdvertisementMail() { return &m_advertisement; }

    // --- taking ------------------------------------------------------------------------------------------------
    // The mail of that id credited, its reward flying from `start` (world space), and its take queued. A
    // pickup ticket or a gacha mail, whose take the server is not told of, stays untaken.
    void takeAttach(int64_t mailId, engine::Vec2 start);
    // The attachment credited locally and the mail marked taken; nothing is sent. With the effect the
    // reward also flies from `start`; the amount never waits for the flight.
    void takeAttach(MailInfo& mail, bool showEffect, engine::Vec2 start);
    // Some untaken mail take-all would take.
    bool canTakeAttachAll() const;
    // Every mail take-all allows taken without effects and one take queued for them all; the number taken.
    int takeAttachAll();

    // --- expiry --------------------------------------------------------------------------------------------------
    // Seconds until the deletable mail expires (negative once past); meaningless for another mail.
    static int64_t getRemainTime(const MailInfo& mail);
    static bool isExpired(const MailInfo& mail) { return mail.deletable && getRemainTime(mail) <= 0; }
    // Removes the expired mails, keeping the order; true when one went.
    bool removeExpiredMail();
    void removeTakenMails();
    // Expires within a day (a failed check and false for null).
    bool isLimitedMail(const MailInfo* mail) const;
    // An untaken mail expires within a day: the HUD's warning.
    bool isDeleteSoon() const;

    // --- times, counts and the new mark ---------------------------------------------------------------------
    // Times above 0 only; others are logged and kept out.
    void setMailReceiveTime(int64_t time);
    void setMailReadTime(int64_t time);
    int64_t getReceiveTime() const { return m_receiveTime; }
    int64_t getReadTime() const { return m_readTime; }
    // The home answer's "user_info": both times; whether the mailbox is new. The flag is not read.
    bool setUserInfo(const Json::Value& info, bool fromHome);
    // Read before the last arrival, or mails listed.
    bool isMailNew() const { return m_readTime < m_receiveTime || !m_mails.empty(); }
    // Makes the mailbox new, as mail arriving now would.
    void setMailNewForce();
    // Untaken mails and announced ones: the HUD badge.
    int getMailViewCount() const;
    // A mail is on its way (a reward the server sends by mail); the next list answer counts it.
    void addUnknownMail() { ++m_unknownMailCount; }

private:
    MailMgr() = default;
    void applyAttach(MailInfo& mail, bool showEffect, engine::Vec2 start);
    bool allTaken() const;

    std::vector<MailInfo> m_mails;
    int64_t m_receiveTime = 0;
    int64_t m_readTime = 0;
    int m_unknownMailCount = 0;
    MailInfo m_advertisement;
};
