#pragma once
// A friend relation as the server names it.
#include <string>

class FriendInfo {
public:
    // 2: the player asked the other; 3: the other asked the player.
    enum FriendStatus : int { NONE = 0, FRIEND = 1, APPLY = 2, WAIT = 3 };

    // "FRIEND", "APPLY" or "WAIT"; anything else is no relation.
    static FriendStatus getFriendStatusFromStr(const std::string& text);
};
