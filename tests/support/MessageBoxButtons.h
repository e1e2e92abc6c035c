#pragma once
// The buttons of the game's message box for tests: the items of its menu, in layout order (0 OK, 1 cancel).
// Header only, as the test kit does not link the game.
#include "UI/MsgBox.h"
#include "engine/menu/Menu.h"

namespace testkit {

inline engine::Node* messageBoxButton(MsgBox* box, int index) {
    engine::Node* root = box ? box->getChildByName("root") : nullptr;
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (dynamic_cast<engine::Menu*>(child) && static_cast<int>(child->getChildren().size()) > index)
            return child->getChildren().at(index);
    }
    return nullptr;
}

}  // namespace testkit
