#pragma once
// The mailbox state the home answer gives: when mail last arrived and when the player last read it.
// Main thread.
#include <cstdint>
#include <utility>
#include <vector>

#include <json/value.h>

#include "Util/LazySingleton.h"

class MailMgr : public LazySingleton<MailMgr> {
    friend class LazySingleton<MailMgr>;

public:
    // Reads "mail_receive_time" and "mail_read_time" (seconds) of the user record; true when mail
    // arrived after the last reading. The second argument is the home answer's mark and is not read.
    bool setUserInfo(const Json::Value& info, bool fromHome);
    bool hasNewMail() const { return _receiveTime > _readTime; }
    int64_t getReceiveTime() const { return _receiveTime; }
    int64_t getReadTime() const { return _readTime; }

    // The mailbox as its list answer leaves it: the count the HUD badge shows and the time limits (server
    // seconds) of the pending mails.
    int getMailViewCount() const { return _mailViewCount; }
    void setMailViewCount(int count) { _mailViewCount = count; }
    // One more mail known to be on its way; the next list answer gives the real count.
    void addUnknownMail() { ++_mailViewCount; }
    void setMailTimeLimits(std::vector<int64_t> limits) { _timeLimits = std::move(limits); }
    // A pending mail's time limit ends within a day of the server time.
    bool isDeleteSoon() const;
    // Mail arrived after the last reading, or mails are pending.
    bool isMailNew() const { return hasNewMail() || !_timeLimits.empty(); }
    // Marks the mailbox new, as mail arriving now would.
    void setMailNewForce();

private:
    MailMgr() = default;

    int64_t _receiveTime = 0;
    int64_t _readTime = 0;
    int _mailViewCount = 0;
    std::vector<int64_t> _timeLimits;
};
