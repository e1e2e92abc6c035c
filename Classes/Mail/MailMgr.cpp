#include "Mail/MailMgr.h"

#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"

namespace {
constexpr int64_t kDeleteSoonSeconds = 86400;
}  // namespace

bool MailMgr::setUserInfo(const Json::Value& info, bool) {
    _receiveTime = SafeJson::getInt64(info, "mail_receive_time");
    _readTime = SafeJson::getInt64(info, "mail_read_time");
    return hasNewMail();
}

bool MailMgr::isDeleteSoon() const {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    for (int64_t limit : _timeLimits) {
        if (limit - now <= kDeleteSoonSeconds) return true;
    }
    return false;
}

void MailMgr::setMailNewForce() {
    if (!isMailNew()) _receiveTime = EnvMgr::instance()->getCurrentTime();
}
