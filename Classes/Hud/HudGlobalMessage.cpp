#include "Hud/HudGlobalMessage.h"

std::deque<HudGlobalMessage::Message> HudGlobalMessage::g_msgList;

void HudGlobalMessage::clearMsg() { g_msgList.clear(); }
