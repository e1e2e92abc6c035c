#include "Mail/MailMgr.h"

#include <memory>

#include "Frame/SafeJson.h"

namespace {

std::unique_ptr<MailMgr>& holder() {
    static std::unique_ptr<MailMgr> instance;
    return instance;
}

}  // namespace

MailMgr* MailMgr::instance() {
    if (!holder()) holder().reset(new MailMgr());
    return holder().get();
}

void MailMgr::destroyInstance() { holder().reset(); }

bool MailMgr::setUserInfo(const Json::Value& info, bool) {
    _receiveTime = SafeJson::getInt64(info, "mail_receive_time");
    _readTime = SafeJson::getInt64(info, "mail_read_time");
    return hasNewMail();
}
