#pragma once
// One mail of the mailbox and its one attachment, plain values copied as a whole.
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

// What the mail carries: a reward kind ("CURRENCY", "ITEM", "OBJECT", "ETC", "TOY", ...), which one, how many.
struct Attach {
    std::string type;
    int64_t id = 0;
    int32_t value = 0;
};

struct MailInfo {
    int64_t mailId = 0;
    std::string mailType;
    int32_t mailTypeCode = 0;
    int32_t mailTypeCodeCopy = 0;
    int64_t senderId = 0;
    std::string senderImgUrl;
    std::string senderUserKey;
    std::string senderNickname;
    int32_t msgId = 0;
    Attach attach;
    bool taken = false;
    std::vector<std::string> msgParams;
    int64_t sendTime = 0;
    int64_t endTime = 0;
    bool deletable = true;

    // One entry of the list answer's "mail_list"; what is missing or of another type reads as the default.
    static MailInfo fromJson(const Json::Value& entry);
};
