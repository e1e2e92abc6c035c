#pragma once
// What the title scene and the title animation layer show alike: the full-width pictures and the
// three "checking" texts of growing dots.
#include <string>

namespace engine {
class Node;
}

class TitleArt {
public:
    static constexpr int kCheckingLabelCount = 3;

    // Scales the node uniformly so that its content spans the visible width; nothing for a null node
    // or one without width.
    static void fitToScreenWidth(engine::Node* node);
    // The UI text "USER_CHECKING" followed by `dots` dots.
    static std::string checkingText(int dots);
};
