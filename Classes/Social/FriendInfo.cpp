#include "Social/FriendInfo.h"

FriendInfo::FriendStatus FriendInfo::getFriendStatusFromStr(const std::string& text) {
    if (text == "FRIEND") return FRIEND;
    if (text == "APPLY") return APPLY;
    if (text == "WAIT") return WAIT;
    return NONE;
}
