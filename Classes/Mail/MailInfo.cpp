/*
 * Turns one JSON entry of the mail list into a MailInfo value through the SafeJson readers. The
 * nested attachment and parameter list are fetched as members first and then read field by field,
 * so the result holds its own copies and no reference into the JSON.
 */
#include "Mail/MailInfo.h"

#include "Frame/SafeJson.h"

namespace {

// A parameter as the letter shows it: a text as it is, a number or truth value written out; a list or an
// object (which the conversion would refuse) empty.
std::string parameterText(const Json::Value& value) {
    // A null is neither list nor object; asString gives an empty text for it.
    if (value.isArray() || value.isObject()) return "";
    return value.asString();
}

}  // namespace

MailInfo MailInfo::fromJson(const Json::Value& entry) {
    MailInfo mail;
    mail.mailId = SafeJson::getInt64(entry, "mail_id");
    mail.mailType = SafeJson::getString(entry, "mail_type");
    mail.mailTypeCode = SafeJson::getInt(entry, "mail_type_code");
    mail.mailTypeCodeCopy = mail.mailTypeCode;
    mail.msgId = SafeJson::getInt(entry, "msg_id");
    mail.sendTime = SafeJson::getInt64(entry, "send_time");
    mail.senderId = SafeJson::getInt64(entry, "sender_id");
    mail.endTime = SafeJson::getInt64(entry, "end_time");
    mail.deletable = SafeJson::getBool(entry, "is_deletable");
    // The three sender texts are set only when their key is present; otherwise they stay empty as
    // in a new MailInfo.
    if (SafeJson::has(entry, "sender_img_url")) mail.senderImgUrl = SafeJson::getString(entry, "sender_img_url");
    if (SafeJson::has(entry, "sender_user_key")) mail.senderUserKey = SafeJson::getString(entry, "sender_user_key");
    if (SafeJson::has(entry, "sender_nickname")) mail.senderNickname = SafeJson::getString(entry, "sender_nickname");
    const Json::Value& attach = SafeJson::member(entry, "attach");
    mail.attach.type = SafeJson::getString(attach, "type");
    mail.attach.id = SafeJson::getInt64(attach, "id");
    mail.attach.value = SafeJson::getInt(attach, "value");
    const Json::Value& params = SafeJson::member(entry, "msg_param");
    if (params.isArray()) {
        // Empty texts are pushed as well, so that each parameter keeps its position: ["a", {}, 3]
        // becomes "a", "", "3".
        for (const Json::Value& param : params) mail.msgParams.push_back(parameterText(param));
    }
    return mail;
}
