#pragma once
// The bottom HUD's one-line ticker of other players' toy-ball results: "<nickname> <text> <toy>(<grade>)
// <text>" on a background fitted to the line, with a button that visits that player's town. The messages
// wait in one process-wide queue, first in, first out, filled by the server's global-message answers and
// emptied by every town load; the ticker shows one at a time and closes itself when none is left. Main
// thread.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

class HudGlobalMessage : public engine::Layer,
                         public engine::MemberVariableAssigner,
                         public LayoutSelectorResolver,
                         public LayoutAnimated {
public:
    struct Message {
        int64_t userId = 0;
        std::string nickname;
        int toyId = 0;
    };
    // The answers come from the server and may keep coming while the player's option is off.
    static constexpr std::size_t kMaxMessages = 50;

    static std::deque<Message> g_msgList;

    ENGINE_CREATE_FUNC(HudGlobalMessage)

    // Appends at the back; a full queue first drops its oldest message.
    static void insertMsg(int64_t userId, const std::string& nickname, int toyId);
    // Forgets every queued message; a message on display stays for its time.
    static void clearMsg();

    // Takes the front message and shows it for "GLOBAL_MESSAGE_SHOW_SECONDS", then the next one after
    // "GLOBAL_MESSAGE_SHOW_INTERVAL_SECONDS". Nothing is taken while the list is empty, a label is missing
    // or the player's option is off.
    void showMsg();
    // The end of the "close" timeline.
    void onCloseMsg();
    // Visits the town of the player of the message last shown.
    void onVisit(engine::Ref* sender);
    int64_t getVisitTarget() const { return _visitUserId; }

    // Hidden until a message shows.
    void onEnter() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    HudGlobalMessage() = default;

private:
    // A show time's end: closes the ticker when nothing waits, then takes the next message after the pause.
    void afterShow();
    void fillLine(const Message& message, const std::string& toyText);
    // Closes a ticker whose last show time is over, also when a chain ends on a message it could not show.
    void closeWhenIdle();

    engine::Scale9Sprite* _background = nullptr;  // "s9s_msgbg"
    engine::Label* _parts[4] = {};                // "lbl_msgpart_1" .. "lbl_msgpart_4"
    int64_t _visitUserId = 0;
    int _showsRunning = 0;  // show times not yet over
};

// Makes the layout class "HudGlobalMessage".
using HudGlobalMessageLoader = LayoutLoader<HudGlobalMessage, engine::LayerLoader>;
