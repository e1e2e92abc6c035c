#pragma once
// The process-wide queue of the global messages the ticker shows, first in, first out. Main thread.
#include <cstdint>
#include <deque>
#include <string>

class HudGlobalMessage {
public:
    struct Message {
        int64_t userId = 0;
        std::string nickname;
        int toyId = 0;
    };

    static std::deque<Message> g_msgList;

    // Forgets every queued message.
    static void clearMsg();

private:
    HudGlobalMessage() = delete;
};
