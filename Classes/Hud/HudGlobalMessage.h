#pragma once
// The global-message ticker of the bottom HUD, and the process-wide queue of the messages it shows, first
// in, first out. Main thread.
#include <cstdint>
#include <deque>
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class HudGlobalMessage : public engine::Layer, public LayoutAnimated {
public:
    struct Message {
        int64_t userId = 0;
        std::string nickname;
        int toyId = 0;
    };

    static std::deque<Message> g_msgList;

    ENGINE_CREATE_FUNC(HudGlobalMessage)

    // Forgets every queued message.
    static void clearMsg();
    // Takes and shows the next message.
    void showMsg();

protected:
    HudGlobalMessage() = default;
};

using HudGlobalMessageLoader = LayoutLoader<HudGlobalMessage, engine::LayerLoader>;
