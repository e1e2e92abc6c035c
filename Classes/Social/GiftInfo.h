#pragma once
// One sent or received gift. A value record; the two server shapes name the other user differently.
#include <cstdint>

#include <json/value.h>

#include "Social/Person.h"

struct GiftInfo {
    static constexpr int32_t kSentStatus = 1;     // recorded by the sender at once
    static constexpr int32_t kClaimedStatus = 2;  // the receiver took the box

    // A sent gift: the person is the receiver ("receiver_id"). Missing or mistyped keys read as 0 or false.
    static GiftInfo fromSentJson(const Json::Value& gift);
    // A received gift: the person is the sender ("sender_id", "sender_level", "sender_nickname",
    // "sender_img_url"), with the toy that carries it.
    static GiftInfo fromReceivedJson(const Json::Value& gift);

    int64_t giftId = 0;
    Person person;
    int64_t giftBoxId = 0;
    int32_t status = 0;
    int64_t sendTime = 0;  // server seconds
    bool sentToday = false;
    int32_t toyId = 0;     // received gifts only
    int32_t toyLevel = 0;  // received gifts only
};
