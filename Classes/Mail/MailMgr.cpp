#include "Mail/MailMgr.h"

#include "Frame/SafeJson.h"

bool MailMgr::setUserInfo(const Json::Value& info, bool) {
    _receiveTime = SafeJson::getInt64(info, "mail_receive_time");
    _readTime = SafeJson::getInt64(info, "mail_read_time");
    return hasNewMail();
}
