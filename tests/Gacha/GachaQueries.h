#pragma once
// What the gacha tests look for: the draws waiting in the client's queue and the message box over a scene.
#include <cstddef>
#include <string>

#include "Comm/Comm.h"
#include "Frame/SafeJson.h"
#include "UI/MsgBox.h"

namespace gacha_test {

// The queued "tb_gacha_pick" requests, and with `withCost` the "tb_gacha_pick_cost" ones too.
inline std::size_t queuedDraws(bool withCost = false) {
    std::size_t count = 0;
    for (const _INPUT_DATA& request : Comm::viewQueues().requests) {
        const std::string name = SafeJson::getString(request.action, "name");
        count += name == "tb_gacha_pick" || (withCost && name == "tb_gacha_pick_cost");
    }
    return count;
}

// The first message box among the scene's children; null when none shows.
inline MsgBox* messageBoxOver(engine::Node* scene) {
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* box = dynamic_cast<MsgBox*>(child)) return box;
    return nullptr;
}

}  // namespace gacha_test
