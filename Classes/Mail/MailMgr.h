#pragma once
// The mailbox state the home answer gives: when mail last arrived and when the player last read it.
// Main thread.
#include <cstdint>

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

private:
    MailMgr() = default;

    int64_t _receiveTime = 0;
    int64_t _readTime = 0;
};
